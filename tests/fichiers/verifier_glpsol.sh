#!/bin/bash
# Gives each problem to a typed-problem program with --ecrire-lp, then the LP
# file to glpsol, and checks that both say the same: the same optimum (to
# 1e-5 of its magnitude, the program printing six digits), or both no
# feasible point, or both an unbounded objective.
#   verifier_glpsol.sh GLPSOL PROGRAM [-f] PROBLEM...
export LC_ALL=C
glpsol=$1
prog=$2
shift 2
options=
if [ "$1" = -f ]; then
    options=-f
    shift
fi
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
statut=0
for probleme in "$@"; do
    if ! "$prog" $options --ecrire-lp "$tmp/probleme.lp" "$probleme" >"$tmp/sortie"; then
        echo "$probleme: the program failed"
        statut=1
        continue
    fi
    "$glpsol" --nopresol --lp "$tmp/probleme.lp" -o "$tmp/solution.txt" >"$tmp/glpsol.txt" 2>&1
    # The verdict's line: the last but what proves it.
    rapport=$(grep -v '^Direction non bornée : \|^Preuve : ' "$tmp/sortie" | tail -n 1)
    if grep -q "^la fonction objectif vaut " "$tmp/sortie"; then
        valeur=$(sed -n 's/^la fonction objectif vaut //p' "$tmp/sortie")
        attendu=$(sed -n 's/^Objective: *[^=]*= *\([^ ]*\) .*/\1/p' "$tmp/solution.txt")
        if ! grep -q "OPTIMAL LP SOLUTION FOUND" "$tmp/glpsol.txt" ||
            ! awk -v a="$valeur" -v b="$attendu" 'BEGIN {
                if (a ~ /\//) { split(a, q, "/"); a = q[1] / q[2] }
                d = a - b; if (d < 0) d = -d; m = b < 0 ? -b : b; if (m < 1) m = 1
                exit !(d <= 1e-5 * m) }'; then
            echo "$probleme: optimum $valeur, glpsol: $attendu"
            statut=1
        fi
    elif [ "$rapport" = "le problème n'a pas de solution réalisable" ]; then
        if ! grep -q "HAS NO PRIMAL FEASIBLE SOLUTION" "$tmp/glpsol.txt"; then
            echo "$probleme: infeasible, not for glpsol"
            statut=1
        fi
    elif [ "$rapport" = "la fonction objectif n'est pas bornée" ]; then
        if ! grep -q "UNBOUNDED" "$tmp/glpsol.txt"; then
            echo "$probleme: unbounded, not for glpsol"
            statut=1
        fi
    else
        echo "$probleme: unexpected report: $rapport"
        statut=1
    fi
done
exit $statut
