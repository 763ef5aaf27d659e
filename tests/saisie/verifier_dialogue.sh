#!/bin/sh
# Feeds a prepared answer file to a program through a pipe, and checks its exit
# status, its standard error, and its standard output byte for byte against
# the expected files put end to end.
#   verifier_dialogue.sh PROGRAM INPUT STATUS EXPECTED_STDERR EXPECTED_STDOUT...
# EXPECTED_STDERR is a file, or - when nothing may be written there.
prog=$1
entree=$2
statutAttendu=$3
erreursAttendues=$4
shift 4
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

cat "$@" >"$tmp/attendu"
if [ "$erreursAttendues" = - ]; then
    : >"$tmp/erreursAttendues"
else
    cp "$erreursAttendues" "$tmp/erreursAttendues"
fi

cat "$entree" | timeout 20 "$prog" >"$tmp/sortie" 2>"$tmp/erreurs"
rc=$?
statut=0
if [ "$rc" -eq 124 ]; then
    echo "still running after 20 s: killed"
    statut=1
elif [ "$rc" -ne "$statutAttendu" ]; then
    echo "exit status $rc, expected $statutAttendu"
    statut=1
fi
if ! cmp -s "$tmp/erreurs" "$tmp/erreursAttendues"; then
    echo "standard error differs:"
    diff "$tmp/erreursAttendues" "$tmp/erreurs"
    statut=1
fi
if ! cmp -s "$tmp/sortie" "$tmp/attendu"; then
    echo "standard output differs from $*:"
    diff "$tmp/attendu" "$tmp/sortie"
    statut=1
fi
exit $statut
