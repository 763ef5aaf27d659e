#!/bin/bash
# Cuts a complete answer file after every byte and feeds each beginning to a
# program through a pipe. Every run must end within its time limit. A cut
# before the first character of the last answer must end with status 1, the
# message of an interrupted entry on standard error, and on standard output a
# beginning of the prompts, shorter than all of them, and no solving. A cut
# inside the last answer leaves a shorter last number, read normally: the
# problem is complete, so all the prompts are written, then the problem as
# read and the solving trace.
#   couper_entree.sh PROGRAM INPUT EXPECTED_PROMPTS EXPECTED_MESSAGE
export LC_ALL=C
prog=$1
entree=$2
invites=$3
message=$4
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

taille=$(wc -c <"$entree")
tailleInvites=$(wc -c <"$invites")
contenu=$(cat "$entree")
sansDernier=${contenu%[[:space:]]*}
debutDernier=$((${#sansDernier} + 1))

statut=0
for ((n = 0; n < taille; n++)); do
    head -c "$n" "$entree" | timeout 20 "$prog" >"$tmp/sortie" 2>"$tmp/erreurs"
    rc=$?
    tailleSortie=$(wc -c <"$tmp/sortie")
    if [ "$rc" -eq 124 ]; then
        echo "cut after $n bytes: still running after 20 s, killed"
        statut=1
    elif [ "$n" -le "$debutDernier" ]; then
        if [ "$rc" -ne 1 ]; then
            echo "cut after $n bytes: exit status $rc, expected 1"
            statut=1
        fi
        if ! cmp -s "$tmp/erreurs" "$message"; then
            echo "cut after $n bytes: standard error is not the expected message:"
            cat "$tmp/erreurs"
            statut=1
        fi
        if [ "$tailleSortie" -ge "$tailleInvites" ] ||
            ! head -c "$tailleSortie" "$invites" | cmp -s - "$tmp/sortie"; then
            echo "cut after $n bytes: standard output is not a beginning of the prompts:"
            cat "$tmp/sortie"
            echo
            statut=1
        fi
    else
        if [ "$rc" -ne 0 ] || [ -s "$tmp/erreurs" ]; then
            echo "cut after $n bytes, inside the last answer: exit status $rc, expected 0"
            cat "$tmp/erreurs"
            statut=1
        fi
        { cat "$invites"; printf 'Problème saisi \n'; } >"$tmp/debut"
        if ! head -c "$(wc -c <"$tmp/debut")" "$tmp/sortie" | cmp -s - "$tmp/debut"; then
            echo "cut after $n bytes, inside the last answer: the prompts and the problem"
            echo "as read were expected:"
            cat "$tmp/sortie"
            statut=1
        fi
    fi
done
exit $statut
