#!/bin/sh
# The LaTeX document and the JSON record of an integer program whose
# tableaux grow past 20 rows (the two-variable problem with 17 more
# constraints: nodes of 21 rows by branch and bound, 25 rows by the cuts),
# in both modes: the run ends with status 0, the largest tableau of the JSON
# record has the rows of the text's largest, more than 20, and the document compiles
# without an error or an overfull box (that part skipped without pdflatex).
#   verifier_rendus_larges.sh PROGRAM PROBLEM DOSSIER
prog=$1
probleme=$2
dossier=$3
rm -rf "$dossier" && mkdir -p "$dossier" || exit 1
echec=0
for cas in "separation-fractions -f" "coupes-fractions -f --coupes" "separation" "coupes --coupes"; do
    set -- $cas
    nom=$1
    shift
    if ! "$prog" -q "$@" --latex "$dossier/$nom.tex" --json "$dossier/$nom.json" "$probleme" \
        > "$dossier/$nom.txt" 2> "$dossier/$nom.err"; then
        echo "$nom : statut non nul"
        cat "$dossier/$nom.err"
        echec=1
        continue
    fi
    # The text's largest tableau: its rows between the "Base" line and the Z row.
    lignes=$(awk '/^Base / { n = 0; compte = 1; next }
                  /^ Z / { compte = 0; if (n > plus) plus = n } compte { n++ }
                  END { print plus }' "$dossier/$nom.txt")
    json=$(python3 -c 'import json, sys
t = [e for e in json.load(open(sys.argv[1]))["etapes"] if e["sorte"] == "tableau"]
print(max(len(e["lignes"]) for e in t))' "$dossier/$nom.json") || {
        echo "$nom : JSON illisible"
        echec=1
    }
    if [ "$lignes" != "$json" ] || [ "$lignes" -le 20 ]; then
        echo "$nom : tableau le plus grand de $lignes lignes dans le texte, $json dans le JSON"
        echec=1
    fi
    if command -v pdflatex > /dev/null 2>&1; then
        if ! (cd "$dossier" && pdflatex -interaction=nonstopmode -halt-on-error "$nom.tex") \
            > "$dossier/$nom.sortie" 2>&1; then
            echo "$nom : pdflatex a échoué"
            grep -A3 '^!' "$dossier/$nom.log"
            echec=1
        elif grep -n 'Overfull\|^!' "$dossier/$nom.log"; then
            echo "$nom : erreur ou boîte trop pleine"
            echec=1
        fi
    fi
done
exit $echec
