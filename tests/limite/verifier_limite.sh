#!/bin/bash
# Runs a typed-problem program on a problem and checks that the run ends:
# status 0, nothing on standard error, the number of pivots (the "Tableau no "
# headings) and the last lines of standard output, byte for byte.
#   verifier_limite.sh PROGRAM PROBLEM PIVOTS EXPECTED_END [ARG]...
# PROBLEM is a problem file, or km:N for the Klee–Minty cube of dimension N,
# written here: max sum 2^(N-j) xj under sum_{j<i} 2^(i-j+1) xj + xi <= 5^i,
# i = 1..N, which the most negative coefficient rule solves in 2^N - 1
# pivots. PIVOTS is "-" when the count is not checked; EXPECTED_END holds the
# lines the output must end with.
export LC_ALL=C
prog=$1
probleme=$2
nbPivotsAttendu=$3
finAttendue=$4
shift 4
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

if [[ $probleme == km:* ]]; then
    n=${probleme#km:}
    {
        printf 'max'
        for ((j = 1; j <= n; j++)); do
            [ "$j" -gt 1 ] && printf ' +'
            printf ' %d x%d' $((1 << (n - j))) "$j"
        done
        printf '\nst\n'
        cinq=1
        for ((i = 1; i <= n; i++)); do
            cinq=$((cinq * 5))
            printf ' '
            for ((j = 1; j < i; j++)); do
                printf ' %d x%d +' $((1 << (i - j + 1))) "$j"
            done
            printf ' x%d <= %d\n' "$i" "$cinq"
        done
        printf 'end\n'
    } >"$tmp/probleme.txt"
    probleme=$tmp/probleme.txt
fi

# A run that does not end fails within a minute, its output cut at 200 MB
# (the longest run here writes 90 MB).
(ulimit -f 204800 && exec timeout 60 "$prog" "$@" "$probleme") >"$tmp/sortie" 2>"$tmp/erreurs"
rc=$?
statut=0
if [ "$rc" -ne 0 ]; then
    echo "exit status $rc, expected 0"
    statut=1
fi
if [ -s "$tmp/erreurs" ]; then
    echo "standard error:"
    head -c 2000 "$tmp/erreurs"
    statut=1
fi
nbPivots=$(grep -c '^Tableau no ' "$tmp/sortie")
if [ "$nbPivotsAttendu" != - ] && [ "$nbPivots" -ne "$nbPivotsAttendu" ]; then
    echo "$nbPivots pivots, expected $nbPivotsAttendu"
    statut=1
fi
# The proof that follows a verdict has tests of its own: the end compared is
# the verdict's.
grep -v '^Preuve : \|^Direction non bornée : ' "$tmp/sortie" | tail -n "$(wc -l <"$finAttendue")" >"$tmp/fin"
if ! cmp -s "$tmp/fin" "$finAttendue"; then
    echo "end of standard output differs:"
    diff "$finAttendue" "$tmp/fin"
    statut=1
fi
exit $statut
