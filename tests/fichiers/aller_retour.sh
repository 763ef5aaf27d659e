#!/bin/bash
# The "Problème saisi" block read back: each problem is solved, the lines of
# its block (after the heading, up to the empty line) are saved as a file, and
# that file solved again must print exactly the same, tableaux and report.
# Besides the problems given, NB random problems typed as answers (fixed
# seeds: 1 to 6 variables and 1 to 6 constraints, every goal and kind,
# decimals of either sign) go through the same round trip.
#   aller_retour.sh PROGRAM NB [-f] [PROBLEM]...
export LC_ALL=C
prog=$1
nb=$2
shift 2
options=
if [ "$1" = -f ]; then
    options=-f
    shift
fi
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

for graine in $(seq 1 "$nb"); do
    awk -v graine="$graine" 'BEGIN {
        srand(graine)
        nbVD = 1 + int(rand() * 6); nbCo = 1 + int(rand() * 6)
        print nbVD, nbCo, (rand() < 0.5 ? "m" : "M")
        for (k = 0; k < nbVD; k++) printf "%s ", nombre()
        print ""
        for (c = 0; c < nbCo; c++) {
            for (k = 0; k < nbVD; k++) printf "%s ", nombre()
            r = rand()
            print (r < 0.5 ? "i" : (r < 0.8 ? "s" : "e")), nombre()
        }
    }
    # A decimal of up to 3 digits after the point, of either sign, 0 often.
    function nombre(   v) {
        if (rand() < 0.2) return "0"
        v = int(rand() * 20000 - 10000) / (rand() < 0.5 ? 1000 : 10)
        return v
    }' >"$tmp/aleatoire-$graine.txt"
    set -- "$@" "$tmp/aleatoire-$graine.txt"
done

statut=0
for probleme in "$@"; do
    "$prog" $options "$probleme" >"$tmp/aller" 2>&1
    rcAller=$?
    sed -n '/^Problème saisi $/,/^$/p' "$tmp/aller" | sed '1d;$d' >"$tmp/bloc.txt"
    "$prog" $options "$tmp/bloc.txt" >"$tmp/retour" 2>&1
    rcRetour=$?
    # The same problem, the same answer: the block read back, the report (a
    # problem file names its écart variables eK, where answers number them).
    for sens in aller retour; do
        { sed -n '/^Problème saisi $/,/^$/p' "$tmp/$sens"
          sed -n '/^Variables de décision $/,$p' "$tmp/$sens"
          tail -n 1 "$tmp/$sens"; } >"$tmp/$sens.essentiel"
    done
    if [ ! -s "$tmp/bloc.txt" ] || [ "$rcAller" -ne 0 ] || [ "$rcRetour" -ne 0 ] ||
        ! cmp -s "$tmp/aller.essentiel" "$tmp/retour.essentiel"; then
        echo "$probleme: its block does not solve the same (status $rcAller, then $rcRetour):"
        cat "$tmp/bloc.txt"
        diff "$tmp/aller.essentiel" "$tmp/retour.essentiel" | head -20
        statut=1
    fi
done
exit $statut
