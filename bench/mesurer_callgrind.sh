#!/bin/bash
# Instruction counts (valgrind --tool=callgrind) of the typed runs measured in
# the README: the 10 x 10 problem against a one-line program, and the means
# over the five problems of each family at 20 x 20 in float mode, with -s and
# with --fractions, beside glpsol --exact on the same files.
#   mesurer_callgrind.sh DOSSIER_BUILD [GLPSOL]
# DOSSIER_BUILD: a Release build holding tablor-saisie.
set -e
build=$1
glpsol=${2:-glpsol}
bench=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Instructions of one command, its standard output dropped.
compter() {
    valgrind --tool=callgrind --callgrind-out-file="$tmp/cg" "$@" >"$tmp/sortie" 2>/dev/null
    awk '/^(summary|totals):/ { print $2; exit }' "$tmp/cg"
}

# Mean over the five files of a family.
moyenne() {
    local famille=$1
    shift
    local total=0
    for n in 1 2 3 4 5; do
        total=$((total + $(compter "$@" "$bench/famille-$famille-$n.txt")))
    done
    echo $((total / 5))
}

printf '#include <iostream>\nint main() { std::cout << "x" << std::endl; }\n' >"$tmp/ligne.cpp"
c++ -O2 -o "$tmp/ligne" "$tmp/ligne.cpp"
ligne=$(compter "$tmp/ligne")
dix=$(compter "$build/tablor-saisie" "$bench/probleme-10x10.txt")
echo "programme d'une ligne : $ligne"
echo "probleme-10x10.txt : $dix ($(awk -v a="$dix" -v b="$ligne" 'BEGIN { printf "%.2f", a / b }') fois)"
for famille in a b; do
    flottant=$(moyenne $famille "$build/tablor-saisie")
    sensibilite=$(moyenne $famille "$build/tablor-saisie" -s)
    fractions=$(moyenne $famille "$build/tablor-saisie" --fractions)
    total=0
    for n in 1 2 3 4 5; do
        total=$((total + $(compter "$glpsol" --exact --lp "$bench/famille-$famille-$n.txt" -o "$tmp/glpsol.txt")))
    done
    exact=$((total / 5))
    echo "famille $famille : flottant $flottant, -s $sensibilite, --fractions $fractions, glpsol --exact $exact"
done
