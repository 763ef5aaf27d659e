#!/bin/bash
# Post-optimality (--puis) with variables free in sign or of a negative lower
# bound: the changed problem, solved from the last tableau of the run before
# in its standard form, ends on the report (and, with -s, the sensitivity
# block and the dual) that solving it alone gives, in floats and in
# fractions; its changes are said in the variables as read (EXPECTED_CHANGE,
# the line after "Changements "), and the way it was re-solved
# (EXPECTED_METHOD, a line of the output).
#   verifier_puis_libres.sh PROGRAM BEFORE AFTER EXPECTED_CHANGE EXPECTED_METHOD
export LC_ALL=C
. "$(dirname "$0")/../verifier_commun.sh"
prog=$1
avant=$2
apres=$3
changement=$4
methode=$5
creerDossierTemporaire

# From the last "Variables de décision " to the end, or the last two lines
# (the verdict of an unbounded or infeasible problem) when there is none.
extraireFin() {
    awk '/^Variables de décision $/ { fin = ""; vu = 1 }
         { fin = fin $0 "\n"; l1 = l2; l2 = $0 }
         END { if (vu) printf "%s", fin; else print l1 "\n" l2 }' "$1"
}

for mode in "-s" "-f -s"; do
    timeout 20 "$prog" $mode --puis "$apres" "$avant" >"$tmp/puis" 2>"$tmp/erreurs"
    verifierStatut $? 0
    comparerFichier "standard error ($mode --puis)" /dev/null "$tmp/erreurs"
    timeout 20 "$prog" $mode "$apres" >"$tmp/seul" 2>/dev/null
    verifierStatut $? 0
    extraireFin "$tmp/puis" >"$tmp/finPuis"
    extraireFin "$tmp/seul" >"$tmp/finSeul"
    comparerFichier "end of the output of $mode --puis $apres $avant" "$tmp/finSeul" "$tmp/finPuis"
    if [ "$(grep -c '^Problème modifié ' "$tmp/puis")" != 1 ]; then
        echo "$mode: no changed problem"
        statut=1
    fi
    if [ "$(grep -A1 '^Changements $' "$tmp/puis" | tail -1)" != "$changement" ]; then
        echo "$mode: the change said is not « $changement »:"
        grep -A2 '^Changements $' "$tmp/puis"
        statut=1
    fi
    if ! grep -qxF "$methode" "$tmp/puis"; then
        echo "$mode: « $methode » is not said"
        statut=1
    fi
done
exit $statut
