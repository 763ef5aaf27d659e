#!/bin/bash
# Runs a program whose standard input is a pipe that holds a complete answer
# file and is never closed, and checks that the program ends within its time
# limit with status 0, nothing on standard error, exactly the expected output,
# and that it has read nothing from the pipe.
#   verifier_sans_lecture.sh PROGRAM INPUT EXPECTED
. "$(dirname "$0")/../verifier_commun.sh"
prog=$1
entree=$2
attendu=$3
creerDossierTemporaire

mkfifo "$tmp/tube" || exit 2
# Opened for reading and writing, the pipe has a writer for as long as this
# script runs: a read past its content would wait instead of ending.
exec 3<>"$tmp/tube"
cat "$entree" >&3

timeout 20 "$prog" <&3 >"$tmp/sortie" 2>"$tmp/erreurs"
verifierStatut $? 0
verifierVide "standard error" "$tmp/erreurs"
comparerFichier "standard output" "$attendu" "$tmp/sortie"
taille=$(wc -c <"$entree")
if ! timeout 5 head -c "$taille" <&3 | cmp -s - "$entree"; then
    echo "the program read from its standard input"
    statut=1
fi
exit $statut
