#!/bin/bash
# Runs a program once from the folder of its problem files, so that the
# files it names in its output are named as given, and checks its exit
# status, its standard error and its standard output byte for byte.
#   verifier_puis.sh -c FOLDER [-s STATUS] [-e EXPECTED_STDERR] [-o EXPECTED_STDOUT]
#                    -- PROGRAM [ARG]...
# Without -e nothing may be written on standard error, without -o nothing on
# standard output; STATUS defaults to 0.
export LC_ALL=C
. "$(dirname "$0")/../verifier_commun.sh"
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
creerDossierTemporaire
prog=$1
shift
(cd "$dossier" && "$prog" "$@" </dev/null >"$tmp/sortie" 2>"$tmp/erreurs")
verifierStatut $? "$statutAttendu"
comparerFichier "standard error" "$erreursAttendues" "$tmp/erreurs"
comparerFichier "standard output" "$sortieAttendue" "$tmp/sortie"
exit $statut
