#!/bin/bash
# Runs a program whose standard input is a pipe that holds a complete answer
# file and is never closed, and checks that the program ends within its time
# limit with status 0, nothing on standard error, exactly the expected output,
# and that it has read nothing from the pipe.
#   verifier_sans_lecture.sh PROGRAM INPUT EXPECTED
prog=$1
entree=$2
attendu=$3
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

mkfifo "$tmp/tube" || exit 2
# Opened for reading and writing, the pipe has a writer for as long as this
# script runs: a read past its content would wait instead of ending.
exec 3<>"$tmp/tube"
cat "$entree" >&3

timeout 20 "$prog" <&3 >"$tmp/sortie" 2>"$tmp/erreurs"
rc=$?
statut=0
if [ "$rc" -eq 124 ]; then
    echo "still running after 20 s: killed"
    statut=1
elif [ "$rc" -ne 0 ]; then
    echo "exit status $rc, expected 0"
    statut=1
fi
if [ -s "$tmp/erreurs" ]; then
    echo "unexpected output on standard error:"
    cat "$tmp/erreurs"
    statut=1
fi
if ! cmp -s "$tmp/sortie" "$attendu"; then
    echo "standard output differs from $attendu:"
    diff "$attendu" "$tmp/sortie"
    statut=1
fi
taille=$(wc -c <"$entree")
if ! timeout 5 head -c "$taille" <&3 | cmp -s - "$entree"; then
    echo "the program read from its standard input"
    statut=1
fi
exit $statut
