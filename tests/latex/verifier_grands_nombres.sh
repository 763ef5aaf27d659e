#!/bin/sh
# A run whose cells hold numbers of 1,000 and 2,000 digits (1e-999 x + 7 y <=
# 1e999, exact): its LaTeX document compiles with pdflatex, with no error and
# no overfull box; a cell shows the first 20 digits and the count, while the
# text output writes the digits; a line of the report breaks inside the
# number. ("ff" of "chiffres" is a ligature that pdftotext cannot read.)
# Exits with 77 (skipped) when pdflatex or pdftotext is not installed.
#   verifier_grands_nombres.sh PROGRAM
export LC_ALL=C
prog=$1
command -v pdflatex > /dev/null 2>&1 || { echo "pdflatex absent"; exit 77; }
command -v pdftotext > /dev/null 2>&1 || { echo "pdftotext absent"; exit 77; }
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
echec=0

printf 'max x + y\nst\n c1: 1e-999 x + 7 y <= 1e999\nend\n' > "$tmp/grand.txt"
"$prog" -f -s --latex "$tmp/grand.tex" "$tmp/grand.txt" > "$tmp/sortie.txt" 2>&1 ||
    { echo "run failed"; cat "$tmp/sortie.txt"; exit 1; }
# x = 10^1998: 1,999 digits in the cells of the last tableaux.
grep -q '[0-9]\{1000\}' "$tmp/sortie.txt" && ! grep -q 'chiffres' "$tmp/sortie.txt" ||
    { echo "numbers shortened in the text output"; echec=1; }
grep -q '\$10000000000000000000\\ldots\\mbox{ (1999 chiffres)}\$' "$tmp/grand.tex" ||
    { echo "no shortened cell in the document"; echec=1; }
if ! (cd "$tmp" && pdflatex -interaction=nonstopmode -halt-on-error grand.tex) > "$tmp/log" 2>&1; then
    echo "pdflatex failed"
    grep -A3 '^!' "$tmp/grand.log"
    exit 1
fi
if grep -n 'Overfull\|^!' "$tmp/grand.log"; then
    echo "error or overfull box"
    echec=1
fi
pdftotext "$tmp/grand.pdf" "$tmp/grand.pdf.txt" || exit 1
grep -q "(1999 ch" "$tmp/grand.pdf.txt" || { echo "count of digits not on the pages"; echec=1; }
# The report's line of x goes on over the next lines of the page.
sed -n '/^x = 1[0-9]*$/{n;p;q;}' "$tmp/grand.pdf.txt" | grep -qx '[0-9]\{40,\}' ||
    { echo "the line of x not broken inside its number"; echec=1; }
exit $echec
