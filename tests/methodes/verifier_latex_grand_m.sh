#!/bin/sh
# The LaTeX document of a big-M run: written with the same text on standard
# output as without --latex, compiled by pdflatex with no error and no
# overfull box, and holding every line of LIGNES (the Z rows, the costs and
# the row operations, b M + a in math) as it is.
# Exits with 77 (skipped) when pdflatex is not installed.
#   verifier_latex_grand_m.sh PROGRAM PROBLEM_FILE LIGNES
export LC_ALL=C
prog=$1
probleme=$2
lignes=$3
command -v pdflatex > /dev/null 2>&1 || { echo "pdflatex absent"; exit 77; }
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
"$prog" --grand-M -f "$probleme" > "$tmp/sans.txt" 2>&1 || { echo "run without --latex failed"; exit 1; }
"$prog" --grand-M -f --latex "$tmp/doc.tex" "$probleme" > "$tmp/avec.txt" 2>&1 ||
    { echo "run with --latex failed"; exit 1; }
cmp -s "$tmp/sans.txt" "$tmp/avec.txt" || { echo "text output changed by --latex"; exit 1; }
if ! (cd "$tmp" && pdflatex -interaction=nonstopmode -halt-on-error doc.tex) > "$tmp/sortie" 2>&1; then
    echo "pdflatex failed"
    grep -A3 '^!' "$tmp/doc.log"
    exit 1
fi
if grep -n 'Overfull\|^!' "$tmp/doc.log"; then
    echo "error or overfull box"
    exit 1
fi
echec=0
while IFS= read -r ligne; do
    grep -Fxq -- "$ligne" "$tmp/doc.tex" || { echo "missing: $ligne"; echec=1; }
done < "$lignes"
exit $echec
