#!/bin/sh
# Compiles the LaTeX documents that DOCUMENTS writes into DOSSIER with
# pdflatex, fails on an error or an overfull box in the log, then reads the
# pages back with pdftotext and looks for the headings and a few numbers.
# Exits with 77 (skipped) when pdflatex or pdftotext is not installed.
#
# Usage: verifier_latex.sh DOCUMENTS DOSSIER

documents=$1
dossier=$2
command -v pdflatex > /dev/null 2>&1 || { echo "pdflatex absent"; exit 77; }
command -v pdftotext > /dev/null 2>&1 || { echo "pdftotext absent"; exit 77; }
rm -rf "$dossier" && mkdir -p "$dossier" || exit 1
"$documents" "$dossier" || { echo "documents non écrits"; exit 1; }

echec=0

# compiler NOM: the PDF of NOM.tex, its log free of errors and overfull boxes.
compiler() {
    if ! (cd "$dossier" && pdflatex -interaction=nonstopmode -halt-on-error "$1.tex") \
        > "$dossier/$1.sortie" 2>&1; then
        echo "$1 : pdflatex a échoué"
        grep -A3 '^!' "$dossier/$1.log"
        echec=1
        return 1
    fi
    if grep -n 'Overfull\|^!' "$dossier/$1.log"; then
        echo "$1 : erreur ou boîte trop pleine"
        echec=1
    fi
    pdftotext -layout "$dossier/$1.pdf" "$dossier/$1.txt" || echec=1
}

# contient NOM TEXTE...: each text is on the pages of NOM.pdf. The "fi" of
# the bitmap fonts is a ligature that pdftotext cannot read: it
# comes out as one control character: either is taken.
contient() {
    nom=$1
    shift
    for texte in "$@"; do
        motif=$(printf '%s' "$texte" | sed 's/fi/\\(fi\\|.\\)/g')
        if ! grep -q -- "$motif" "$dossier/$nom.txt"; then
            echo "$nom : « $texte » absent des pages"
            echec=1
        fi
    done
}

for nom in tablor tablor-fractions regime regime-fractions vingt-variables; do
    compiler "$nom"
done

contient tablor "Problème saisi" "Maximiser z = 39 x1 + 69 x2" "3 x1 + 7 x2 ≤ 240" \
    "Premier tableau" "Tableau no 2" "Variable entrante x2 , variable sortante x3" \
    "Tableau no 3" "Variable entrante x1 , variable sortante x4" "Tableau final" \
    "34.2857" "0.714286" "−0.0178571" "2365.71" "Variables de décision" "x1 = 10" \
    "la fonction objectif vaut 2460" "La contrainte 3 est non saturée : 120"
contient tablor-fractions "Premier tableau" "Tableau final" "Tableau no 3" \
    "la fonction objectif vaut 2460" "16560" "1765"
contient regime "Minimiser z = 0.6 x1 + 0.35 x2" "Phase 1 : minimiser la somme" \
    "Phase 2 : optimiser la fonction objectif" "−26" "−2.25" "x1 = 3.75" \
    "la fonction objectif vaut 2.25" "La contrainte 1 est non saturée : 10.75"
contient regime-fractions "Forme standard" "Phase 1 : minimiser la somme" \
    "Phase 2 : optimiser la fonction objectif" "Tableau no 5" "x1 = 15/4" \
    "la fonction objectif vaut 9/4" "La contrainte 1 est non saturée : 43/4"
contient vingt-variables "Premier tableau" "Tableau final" "x26"

exit $echec
