#!/bin/bash
# Solves LP files both with a typed-problem program and with glpsol, and
# checks that both say the same: the same optimum (to 1e-5 of its magnitude),
# or both no feasible point, or both an unbounded objective.
#   verifier_lp_glpsol.sh GLPSOL PROGRAM LP...
#       every file must be read and solved right; glpsol is given the file
#       with its "\* ... *\" comments taken out (it reads them on one line
#       only) and "max:" or "min:" written Maximize or Minimize.
#   verifier_lp_glpsol.sh --modeles GLPSOL PROGRAM MODEL...
#       each MathProg model is written in the LP format by glpsol --wlp; the
#       files of a problem the programs solve (at most 20 x 20, non-negative
#       variables, integer ones included) must be read and solved right; the
#       others must be refused for their size (an integer program's branches
#       included), a free variable or a section not handled, an empty model as
#       empty. Writes the counts.
export LC_ALL=C
modeles=0
if [ "$1" = --modeles ]; then
    modeles=1
    shift
fi
glpsol=$1
prog=$2
shift 2
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
statut=0
nbEcrits=0
nbLus=0
nbJustes=0

# comparer FILE GLPK_FILE: 0 when the program and glpsol agree.
comparer() {
    "$prog" "$1" >"$tmp/sortie" 2>"$tmp/erreurs"
    "$glpsol" --nopresol --lp "$2" -o "$tmp/solution.txt" >"$tmp/glpsol.txt" 2>&1
    rapport=$(tail -n 1 "$tmp/sortie")
    if grep -q "^la fonction objectif vaut " "$tmp/sortie"; then
        valeur=$(sed -n 's/^la fonction objectif vaut //p' "$tmp/sortie")
        attendu=$(sed -n 's/^Objective: *[^=]*= *\([^ ]*\) .*/\1/p' "$tmp/solution.txt")
        grep -qE "OPTIMAL LP SOLUTION FOUND|INTEGER OPTIMAL SOLUTION FOUND" "$tmp/glpsol.txt" &&
            awk -v a="$valeur" -v b="$attendu" 'BEGIN {
                d = a - b; if (d < 0) d = -d; m = b < 0 ? -b : b; if (m < 1) m = 1
                exit !(d <= 1e-5 * m) }' && return 0
        echo "$1: optimum $valeur, glpsol: $attendu"
    elif [ "$rapport" = "le problème n'a pas de solution réalisable" ]; then
        grep -q "HAS NO PRIMAL FEASIBLE SOLUTION" "$tmp/glpsol.txt" && return 0
        echo "$1: infeasible, not for glpsol"
    elif [ "$rapport" = "la fonction objectif n'est pas bornée" ]; then
        grep -q "UNBOUNDED" "$tmp/glpsol.txt" && return 0
        echo "$1: unbounded, not for glpsol"
    else
        echo "$1: not solved: $(cat "$tmp/erreurs") $rapport"
    fi
    return 1
}

for fichier in "$@"; do
    if [ $modeles = 0 ]; then
        perl -0pe 's/\\\*.*?\*\\//gs; s/^max:/Maximize\n/mi; s/^min:/Minimize\n/mi' "$fichier" \
            >"$tmp/glpk.lp"
        comparer "$fichier" "$tmp/glpk.lp" || statut=1
        continue
    fi
    nom=$(basename "$fichier" .mod)
    if ! timeout 20 "$glpsol" --check -m "$fichier" --wlp "$tmp/$nom.lp" >/dev/null 2>&1; then
        continue
    fi
    nbEcrits=$((nbEcrits + 1))
    if "$prog" "$tmp/$nom.lp" >/dev/null 2>"$tmp/refus"; then
        nbLus=$((nbLus + 1))
        if comparer "$tmp/$nom.lp" "$tmp/$nom.lp"; then
            nbJustes=$((nbJustes + 1))
        else
            statut=1
        fi
    elif ! grep -qE "trop de (variables|contraintes)|variable libre|positives ou nulles|section « .* » non traitée|problème vide" "$tmp/refus"; then
        echo "$nom: refused: $(cat "$tmp/refus")"
        statut=1
    fi
done
if [ $modeles = 1 ]; then
    echo "$nbEcrits models written by glpsol --wlp, $nbLus read and solved, $nbJustes with glpsol's answer"
    [ $nbLus -gt 0 ] || statut=1
fi
exit $statut
