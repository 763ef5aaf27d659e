#!/bin/sh
# The LaTeX document of a typed-problem program's run: PROGRAM with --latex
# writes the same text on standard output as without it, and a document that
# pdflatex compiles with no error and no overfull box, whose pages hold the
# trace, the report and the sensitivity block; a document that cannot be
# created is refused before the run: "NOM: FICHIER : reason", status 2,
# nothing on standard output.
# Exits with 77 (skipped) when pdflatex or pdftotext is not installed.
#   verifier_programme.sh PROGRAM PROBLEM_FILE
export LC_ALL=C
prog=$1
probleme=$2
command -v pdflatex > /dev/null 2>&1 || { echo "pdflatex absent"; exit 77; }
command -v pdftotext > /dev/null 2>&1 || { echo "pdftotext absent"; exit 77; }
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
echec=0

"$prog" -s -q "$probleme" > "$tmp/sans.txt" 2>&1 || { echo "run without --latex failed"; exit 1; }
"$prog" -s -q --latex "$tmp/doc.tex" "$probleme" > "$tmp/avec.txt" 2>&1 ||
    { echo "run with --latex failed"; echec=1; }
cmp -s "$tmp/sans.txt" "$tmp/avec.txt" || { echo "text output changed by --latex"; echec=1; }
if ! (cd "$tmp" && pdflatex -interaction=nonstopmode -halt-on-error doc.tex) > "$tmp/sortie" 2>&1; then
    echo "pdflatex failed"
    grep -A3 '^!' "$tmp/doc.log"
    exit 1
fi
if grep -n 'Overfull\|^!' "$tmp/doc.log"; then
    echo "error or overfull box"
    echec=1
fi
pdftotext -layout "$tmp/doc.pdf" "$tmp/doc.txt" || exit 1
for texte in "Problème saisi" "Phase 1" "Premier tableau" "Variables de décision" \
    "Analyse de sensibilité" "Problème dual" "Solution duale"; do
    grep -q "$texte" "$tmp/doc.txt" || { echo "not on the pages: $texte"; echec=1; }
done

"$prog" -s -q --latex "$tmp/absent/doc.tex" "$probleme" > "$tmp/erreur.txt" 2> "$tmp/erreurs"
rc=$?
[ "$rc" -eq 2 ] || { echo "status $rc for an unwritable document, expected 2"; echec=1; }
printf '%s: %s : No such file or directory\n' "$(basename "$prog" | sed 's/_san$//')" \
    "$tmp/absent/doc.tex" > "$tmp/erreurs.attendues"
cmp -s "$tmp/erreurs" "$tmp/erreurs.attendues" || { echo "message:"; cat "$tmp/erreurs"; echec=1; }
[ -s "$tmp/erreur.txt" ] && { echo "standard output written for an unwritable document"; echec=1; }
exit $echec
