#!/bin/bash
# Solves a problem file and checks that the run ends well (status 0, nothing
# on standard error) with the verdict expected: the line of the report that
# gives it ("la fonction objectif vaut 36", "le problème n'a pas de solution
# réalisable", ...).
#   verifier_verdict.sh PROGRAM VERDICT [ARG]...
export LC_ALL=C
prog=$1
verdict=$2
shift 2
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
"$prog" "$@" >"$tmp/sortie" 2>"$tmp/erreurs"
rc=$?
if [ "$rc" -ne 0 ] || [ -s "$tmp/erreurs" ] || ! grep -qxF "$verdict" "$tmp/sortie"; then
    echo "status $rc, expected 0; standard error:"
    cat "$tmp/erreurs"
    echo "report:"
    sed -n '/^Variables de décision $/,$p' "$tmp/sortie"
    tail -n 1 "$tmp/sortie"
    echo "expected: $verdict"
    exit 1
fi
