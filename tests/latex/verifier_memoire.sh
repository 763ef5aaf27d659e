#!/bin/bash
# The LaTeX document of a long run is written as the run goes: the
# Klee-Minty cube of 13 variables (8,191 pivots with the most negative
# reduced cost) runs with --latex under a limit of 40 MB of address space,
# where a document held whole (about 30 MB, copied once more to be written)
# does not fit. The document is complete: every tableau, the report (the
# optimum 5^13 in floats), its end.
# Not for a sanitized program, which reserves far more address space.
#   verifier_memoire.sh PROGRAM
export LC_ALL=C
prog=$1
n=13
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

# max sum 2^(n-j) x_j, x_1 <= 5, 2 sum_{j<i} 2^(i-j) x_j + x_i <= 5^i.
{
    echo max
    for ((j = 1; j <= n; j++)); do printf ' + %d x%d' $((2 ** (n - j))) $j; done
    printf '\nst\n'
    for ((i = 1; i <= n; i++)); do
        for ((j = 1; j < i; j++)); do printf ' + %d x%d' $((2 * 2 ** (i - j))) $j; done
        printf ' + x%d <= %d\n' $i $((5 ** i))
    done
    echo end
} > "$tmp/klee-minty.txt"

(ulimit -v 40000 && exec timeout 120 "$prog" --latex "$tmp/doc.tex" "$tmp/klee-minty.txt") \
    > "$tmp/sortie.txt" 2> "$tmp/erreurs"
rc=$?
echec=0
[ "$rc" -eq 0 ] || { echo "status $rc"; head -5 "$tmp/erreurs"; exit 1; }
nb=$(grep -c '^\\textbf{Tableau no ' "$tmp/doc.tex")
[ "$nb" -eq $((2 ** n - 1)) ] || { echo "$nb numbered tableaux, expected $((2 ** n - 1))"; echec=1; }
grep -q "la fonction objectif vaut 1.2207e+09" "$tmp/doc.tex" || { echo "no report"; echec=1; }
[ "$(tail -n 1 "$tmp/doc.tex")" = '\end{document}' ] || { echo "document not ended"; echec=1; }
exit $echec
