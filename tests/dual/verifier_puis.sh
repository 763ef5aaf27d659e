#!/bin/bash
# Runs a program once from the folder of its problem files, so that the
# files it names in its output are named as given, and checks its exit
# status, its standard error and its standard output byte for byte.
#   verifier_puis.sh -c FOLDER [-s STATUS] [-e EXPECTED_STDERR] [-o EXPECTED_STDOUT]
#                    -- PROGRAM [ARG]...
# Without -e nothing may be written on standard error, without -o nothing on
# standard output; STATUS defaults to 0.
export LC_ALL=C
dossier=.
statutAttendu=0
erreursAttendues=/dev/null
sortieAttendue=/dev/null
while getopts c:s:e:o: option; do
    case $option in
        c) dossier=$OPTARG ;;
        s) statutAttendu=$OPTARG ;;
        e) erreursAttendues=$OPTARG ;;
        o) sortieAttendue=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
prog=$1
shift
(cd "$dossier" && "$prog" "$@" </dev/null >"$tmp/sortie" 2>"$tmp/erreurs")
statut=$?
echec=0
if [ "$statut" -ne "$statutAttendu" ]; then
    echo "statut $statut, attendu $statutAttendu"
    echec=1
fi
if ! cmp -s "$erreursAttendues" "$tmp/erreurs"; then
    echo "sortie d'erreur :"
    diff "$erreursAttendues" "$tmp/erreurs"
    echec=1
fi
if ! cmp -s "$sortieAttendue" "$tmp/sortie"; then
    echo "sortie standard :"
    diff "$sortieAttendue" "$tmp/sortie"
    echec=1
fi
exit $echec
