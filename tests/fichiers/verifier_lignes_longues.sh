#!/bin/sh
# verifier_lignes_longues.sh PROGRAMME FICHIER: runs PROGRAMME -f -s on a
# problem of 20 variables whose objective line, and whose dual solution, are
# longer than 1,024 characters, with a LaTeX document, and checks that both
# lines are whole in the text and in the document: the objective of the
# standard form ends with its 20th term, the dual solution with every yK and
# w, the optimum of the report.

programme=${1:?usage: verifier_lignes_longues.sh PROGRAMME FICHIER}
fichier=${2:?usage: verifier_lignes_longues.sh PROGRAMME FICHIER}
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

echec() {
    echo "$1" >&2
    exit 1
}

"$programme" -f -s "$fichier" --latex "$dossier/doc.tex" > "$dossier/sortie.txt" ||
    echec "statut $? de $programme"

optimum=$(sed -n 's/^la fonction objectif vaut //p' "$dossier/sortie.txt")
[ -n "$optimum" ] || echec "pas de valeur optimale"

duale=$(grep '^Solution duale : ' "$dossier/sortie.txt")
[ ${#duale} -gt 1024 ] || echec "ligne duale de ${#duale} caractères seulement"
for k in $(seq 1 20); do
    case "$duale" in
        *"y$k = "*) ;;
        *) echec "y$k manque : $duale" ;;
    esac
done
case "$duale" in
    *" ; w = $optimum") ;;
    *) echec "la ligne duale ne finit pas par w = $optimum : $duale" ;;
esac

objectif=$(sed -n '/^Forme standard $/{n;p;}' "$dossier/sortie.txt")
[ ${#objectif} -gt 1024 ] || echec "objectif de ${#objectif} caractères seulement"
case "$objectif" in
    "Maximiser z = "*"/6941 x20") ;;
    *) echec "l'objectif de la forme standard est coupé : $objectif" ;;
esac

# The document may break a long number every ten digits (\allowbreak{}).
sed 's/\\allowbreak{}//g' "$dossier/doc.tex" > "$dossier/doc-sans-coupures.tex"
grep -qxF "Solution duale : ${duale#Solution duale : }\\par" "$dossier/doc-sans-coupures.tex" ||
    echec "la ligne duale du document LaTeX n'est pas entière"
grep -qxF "${objectif}\\par" "$dossier/doc-sans-coupures.tex" ||
    echec "l'objectif du document LaTeX n'est pas entier"
