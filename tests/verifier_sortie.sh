#!/bin/sh
# Runs a program with standard input closed and arguments it must ignore, and
# checks that it exits with 0, writes nothing on standard error and writes on
# standard output exactly the expected file, byte for byte.
#   verifier_sortie.sh PROGRAM EXPECTED_FILE
prog=$1
attendu=$2
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

"$prog" --aide -v fichier.txt <&- >"$tmp/sortie" 2>"$tmp/erreurs"
rc=$?
statut=0
if [ "$rc" -ne 0 ]; then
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
exit $statut
