#!/bin/bash
# Checks that the big-M method ends as the two phases do: for each problem
# file, in floats and in fractions, with -s, the lines after the last
# tableau (after the line of an infeasible problem) are the same with
# --grand-M as without it: the report, the sensitivity block, the dual, the
# proof of the verdict; the status too.
#   verifier_rapport_grand_m.sh PROGRAM FILE...
export LC_ALL=C
prog=$1
shift
# The lines after the last tableau or the infeasibility line.
fin() {
    awk '/^ Z / || /^Problème non réalisable/ { n = NR } { l[NR] = $0 }
         END { for (i = n + 1; i <= NR; i++) print l[i] }'
}
for fichier in "$@"; do
    for mode in "" -f; do
        deux=$("$prog" $mode -s "$fichier")
        s1=$?
        grand=$("$prog" $mode -s --grand-M "$fichier")
        s2=$?
        if [ "$s1" != "$s2" ]; then
            echo "$fichier $mode: status $s2 with --grand-M, $s1 in two phases"
            exit 1
        fi
        if ! printf '%s\n' "$grand" | grep -q '^Méthode du grand M : '; then
            echo "$fichier $mode: the method is not said"
            exit 1
        fi
        if ! diff <(printf '%s\n' "$deux" | fin) <(printf '%s\n' "$grand" | fin); then
            echo "$fichier $mode: the end differs from the two phases' (< two phases, > big M)"
            exit 1
        fi
        if [ -z "$(printf '%s\n' "$grand" | fin)" ]; then
            echo "$fichier $mode: nothing after the last tableau"
            exit 1
        fi
    done
done
