#!/bin/bash
# Checks the pivot counts that an example's comment gives for each rule
# ("#   plus-petit-indice    5"): the program solves the example under each
# rule, in floats and in fractions, and prints that many tableaux after a
# pivot, and the rule's line.
#   verifier_regles.sh PROGRAM FILE
export LC_ALL=C
prog=$1
fichier=$2
nb=0
while read -r diese regle reste; do
    [ "$diese" = "#" ] || continue
    case $regle in
        plus-negatif | plus-petit-indice | plus-grand-accroissement | plus-forte-pente) ;;
        *) continue ;;
    esac
    attendu=${reste##* }
    for mode in "" -f; do
        sortie=$("$prog" $mode --regle "$regle" "$fichier") || {
            echo "$regle $mode: status $?"
            exit 1
        }
        obtenu=$(printf '%s\n' "$sortie" | grep -c '^Tableau no ')
        if [ "$obtenu" != "$attendu" ]; then
            echo "$fichier: $regle $mode: $obtenu pivots, the comment says $attendu"
            exit 1
        fi
        if ! printf '%s\n' "$sortie" | grep -q '^Règle d'; then
            echo "$fichier: $regle $mode: the rule is not said"
            exit 1
        fi
    done
    nb=$((nb + 1))
done <"$fichier"
if [ "$nb" != 4 ]; then
    echo "$fichier: $nb rules in the comment, 4 expected"
    exit 1
fi
