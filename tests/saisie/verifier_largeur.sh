#!/bin/bash
# Runs a program in a real terminal of a given width (a detached tmux pane),
# its answers from a file, and checks that the screen, wrapped lines joined,
# reads the expected output: tableaux wider than the terminal are split in
# blocks that fit it.
#   verifier_largeur.sh COLONNES PROGRAM EXPECTED_OUTPUT [VAR=VALUE]... -- [ARG]...
# The VAR=VALUE pairs are set in the program's environment (COLUMNS=...).
export LC_ALL=C.UTF-8
unset TMUX
colonnes=$1
prog=$2
attendu=$3
shift 3
environnement=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    environnement+=("$1")
    shift
done
shift
tmp=$(mktemp -d) || exit 2
prise="$tmp/tmux.sock"
terminal() { tmux -u -S "$prise" "$@"; }
trap 'terminal kill-server 2>/dev/null; rm -rf "$tmp"' EXIT

printf 'set -g remain-on-exit on\nset -g history-limit 10000\n' >"$tmp/tmux.conf"
commande=$(printf '%q ' env "${environnement[@]}" "$prog" "$@")
commande="$commande; echo \$? >$(printf '%q' "$tmp/statut.0")"
commande="$commande; mv $(printf '%q %q' "$tmp/statut.0" "$tmp/statut")"
tmux -u -S "$prise" -f "$tmp/tmux.conf" new-session -d -x "$colonnes" -y 40 "$commande" || exit 2
for ((essai = 0; essai < 400; essai++)); do
    [ -s "$tmp/statut" ] && [ "$(terminal display-message -p '#{pane_dead}')" = 1 ] && break
    sleep 0.05
done
if [ ! -s "$tmp/statut" ]; then
    echo "the program is still running after 20 s"
    exit 1
fi
statut=0
rc=$(cat "$tmp/statut")
if [ "$rc" != 0 ]; then
    echo "exit status $rc, expected 0"
    statut=1
fi
terminal capture-pane -p -J -N -S - -E - | sed '/^Pane is dead/,$d' >"$tmp/ecran"
sed -i -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$tmp/ecran"
sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$attendu" >"$tmp/attendu"
if ! cmp -s "$tmp/ecran" "$tmp/attendu"; then
    echo "the screen differs from $attendu:"
    diff "$tmp/attendu" "$tmp/ecran"
    statut=1
fi
exit $statut
