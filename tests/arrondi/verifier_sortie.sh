#!/bin/bash
# Runs a typed-problem program once, in an empty folder, and checks its whole
# standard output byte for byte against an expected file, and, with -l, a
# file that it writes there.
#   verifier_sortie.sh -o EXPECTED_STDOUT [-i INPUT] [-l WRITTEN_FILE -L EXPECTED_FILE]
#                      -- PROGRAM [ARG]...
# INPUT is fed through a pipe (none: an empty one); the status must be 0 and
# nothing may be written on standard error.
export LC_ALL=C
entree=
sortieAttendue=
fichierEcrit=
fichierAttendu=
while getopts i:o:l:L: option; do
    case $option in
        i) entree=$OPTARG ;;
        o) sortieAttendue=$OPTARG ;;
        l) fichierEcrit=$OPTARG ;;
        L) fichierAttendu=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
prog=$1
shift
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/vide"
if [ -n "$entree" ]; then
    cat "$entree"
else
    :
fi | (cd "$tmp/vide" && exec timeout 20 "$prog" "$@" >"$tmp/sortie" 2>"$tmp/erreurs")
rc=$?
echec=0
if [ "$rc" -ne 0 ]; then
    echo "statut $rc, 0 attendu"
    echec=1
fi
if [ -s "$tmp/erreurs" ]; then
    echo "erreurs inattendues :"
    cat "$tmp/erreurs"
    echec=1
fi
if ! diff -u "$sortieAttendue" "$tmp/sortie"; then
    echec=1
fi
if [ -n "$fichierEcrit" ] && ! diff -u "$fichierAttendu" "$tmp/vide/$fichierEcrit"; then
    echec=1
fi
exit $echec
