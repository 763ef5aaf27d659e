#!/bin/bash
# Runs a typed-problem program once, in an empty folder, and checks its whole
# standard output byte for byte against an expected file, and, with -l, a
# file that it writes there.
#   verifier_sortie.sh -o EXPECTED_STDOUT [-i INPUT] [-l WRITTEN_FILE -L EXPECTED_FILE]
#                      -- PROGRAM [ARG]...
# INPUT is fed through a pipe (none: an empty one); the status must be 0 and
# nothing may be written on standard error.
export LC_ALL=C
. "$(dirname "$0")/../verifier_commun.sh"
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
creerDossierTemporaire
mkdir "$tmp/vide"
if [ -n "$entree" ]; then
    cat "$entree"
fi | (cd "$tmp/vide" && exec timeout 20 "$prog" "$@" >"$tmp/sortie" 2>"$tmp/erreurs")
verifierStatut $? 0
verifierVide "standard error" "$tmp/erreurs"
comparerFichier "standard output" "$sortieAttendue" "$tmp/sortie"
if [ -n "$fichierEcrit" ]; then
    comparerFichier "$fichierEcrit" "$fichierAttendu" "$tmp/vide/$fichierEcrit"
fi
exit $statut
