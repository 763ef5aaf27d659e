#!/bin/bash
# Runs a program with standard input closed and arguments it must ignore, and
# checks that it exits with 0, writes nothing on standard error and writes on
# standard output exactly the expected file, byte for byte.
#   verifier_sortie.sh PROGRAM EXPECTED_FILE
. "$(dirname "$0")/verifier_commun.sh"
prog=$1
attendu=$2
creerDossierTemporaire

"$prog" --aide -v fichier.txt <&- >"$tmp/sortie" 2>"$tmp/erreurs"
verifierStatut $? 0
verifierVide "standard error" "$tmp/erreurs"
comparerFichier "standard output" "$attendu" "$tmp/sortie"
exit $statut
