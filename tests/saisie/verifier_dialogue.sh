#!/bin/bash
# Feeds a prepared answer file to a program through a pipe, and checks its exit
# status, its standard error, and its standard output byte for byte against
# the expected files put end to end.
#   verifier_dialogue.sh PROGRAM INPUT STATUS EXPECTED_STDERR EXPECTED_STDOUT...
# EXPECTED_STDERR is a file, or - when nothing may be written there.
. "$(dirname "$0")/../verifier_commun.sh"
prog=$1
entree=$2
statutAttendu=$3
erreursAttendues=$4
shift 4
creerDossierTemporaire
cat "$@" >"$tmp/attendu"

cat "$entree" | timeout 20 "$prog" >"$tmp/sortie" 2>"$tmp/erreurs"
verifierStatut "${PIPESTATUS[1]}" "$statutAttendu"
if [ "$erreursAttendues" = - ]; then
    verifierVide "standard error" "$tmp/erreurs"
else
    comparerFichier "standard error" "$erreursAttendues" "$tmp/erreurs"
fi
comparerFichier "standard output (the files $*)" "$tmp/attendu" "$tmp/sortie"
exit $statut
