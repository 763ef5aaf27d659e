#!/bin/sh
# The LaTeX document of the hand computation: for each problem of the trace
# cases, in the exact mode (-f) and, when the problem has no fraction, in the
# float mode, PROGRAM with --latex writes the same text on standard output as
# without it, and a document that pdflatex compiles with no error and no
# overfull box; a case with an expected document (ATTENDUS/CAS-fractions.tex)
# gives it byte for byte.
# Exits with 77 (skipped) when pdflatex is not installed.
#   verifier_trace.sh PROGRAM ENTREES ATTENDUS
export LC_ALL=C
prog=$1
entrees=$2
attendus=$3
command -v pdflatex > /dev/null 2>&1 || { echo "pdflatex absent"; exit 77; }
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
echec=0
nbDocuments=0

for probleme in "$entrees"/*.txt; do
    cas=$(basename "$probleme" .txt)
    for mode in -f ""; do
        nom=$cas${mode:+-fractions}
        # A problem with fractions is read in the exact mode only.
        "$prog" $mode "$probleme" > "$tmp/$nom.sans" 2>&1 || {
            [ -z "$mode" ] && grep -q 'fraction se lit avec --fractions' "$tmp/$nom.sans" && continue
            echo "$nom: run without --latex failed"; echec=1; continue; }
        "$prog" $mode --latex "$tmp/$nom.tex" "$probleme" > "$tmp/$nom.avec" 2>&1 ||
            { echo "$nom: run with --latex failed"; echec=1; continue; }
        cmp -s "$tmp/$nom.sans" "$tmp/$nom.avec" || { echo "$nom: text changed by --latex"; echec=1; }
        if [ -f "$attendus/$nom.tex" ]; then
            cmp "$attendus/$nom.tex" "$tmp/$nom.tex" || { diff "$attendus/$nom.tex" "$tmp/$nom.tex"; echec=1; }
        fi
        if ! (cd "$tmp" && pdflatex -interaction=nonstopmode -halt-on-error "$nom.tex") > "$tmp/sortie" 2>&1; then
            echo "$nom: pdflatex failed"
            grep -A3 '^!' "$tmp/$nom.log"
            echec=1
            continue
        fi
        if grep -n 'Overfull\|^!' "$tmp/$nom.log"; then
            echo "$nom: error or overfull box"
            echec=1
        fi
        nbDocuments=$((nbDocuments + 1))
    done
done
# Six problems in the exact mode, five of them in the float mode too.
[ "$nbDocuments" -eq 11 ] || { echo "$nbDocuments documents compiled, expected 11"; echec=1; }
exit $echec
