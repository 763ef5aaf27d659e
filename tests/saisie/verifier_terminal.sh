#!/bin/bash
# Runs a program in a real terminal (a detached tmux pane) and types its
# answers one by one, each only once its prompt is on the screen: before every
# answer, the line under the cursor must read exactly the expected prompt and
# the cursor must stand right after it. A prompt that stayed in the program's
# output buffer would never show, and the step fails after its time limit.
# At the end the program must have exited with status 0 and the whole screen,
# scrolled-off lines included, must read the expected dialogue then the
# expected trace.
#   verifier_terminal.sh [-o OPTION]... PROGRAM STEPS EXPECTED_DIALOGUE EXPECTED_TRACE...
# Each -o gives the program one argument. The expected trace is the files put
# end to end.
# STEPS has one line per answer: the expected text of the cursor line, "|",
# the answer, which is typed followed by Enter.
export LC_ALL=C.UTF-8
unset TMUX
options=()
while getopts o: option; do
    [ "$option" = o ] || exit 2
    options+=("$OPTARG")
done
shift $((OPTIND - 1))
prog=$1
etapes=$2
dialogue=$3
shift 3
tmp=$(mktemp -d) || exit 2
prise="$tmp/tmux.sock"
terminal() { tmux -u -S "$prise" "$@"; }
trap 'terminal kill-server 2>/dev/null; rm -rf "$tmp"' EXIT

printf 'set -g remain-on-exit on\nset -g history-limit 10000\n' >"$tmp/tmux.conf"
commande="$(printf '%q ' "$prog" "${options[@]}")$(printf '; echo $? >%q' "$tmp/statut.0")"
commande="$commande; mv $(printf '%q %q' "$tmp/statut.0" "$tmp/statut")"
tmux -u -S "$prise" -f "$tmp/tmux.conf" new-session -d -x 200 -y 40 "$commande" || exit 2

# Waits until the cursor line reads exactly $1, the cursor right after it.
attendreInvite() {
    local attendu=$1 ligne x y
    for ((essai = 0; essai < 200; essai++)); do
        read -r x y <<<"$(terminal display-message -p '#{cursor_x} #{cursor_y}')"
        ligne=$(terminal capture-pane -p -N -S "$y" -E "$y")
        if [ "$ligne" = "$attendu" ] && [ "$x" -eq "${#attendu}" ]; then
            return 0
        fi
        sleep 0.05
    done
    echo "prompt not on the screen after 10 s: expected \"$attendu\", cursor line \"$ligne\""
    echo "(cursor at column $x)"
    return 1
}

statut=0
noEtape=0
while IFS='|' read -r invite reponse; do
    noEtape=$((noEtape + 1))
    if ! attendreInvite "$invite"; then
        echo "at step $noEtape"
        terminal capture-pane -p -N
        exit 1
    fi
    terminal send-keys -l -- "$reponse"
    terminal send-keys Enter
done <"$etapes"

# The program's exit status, written by the shell that runs it in the pane
# (tmux's own record of it comes late, or not at all, when the pane dies).
for ((essai = 0; essai < 200; essai++)); do
    [ -s "$tmp/statut" ] && break
    sleep 0.05
done
if [ ! -s "$tmp/statut" ]; then
    echo "the program is still running 10 s after the last answer"
    exit 1
fi
# Once the pane is dead, tmux has read all that was written to the terminal.
for ((essai = 0; essai < 200; essai++)); do
    [ "$(terminal display-message -p '#{pane_dead}')" = 1 ] && break
    sleep 0.05
done
rc=$(cat "$tmp/statut")
if [ "$rc" != 0 ]; then
    echo "exit status $rc, expected 0"
    statut=1
fi

# The screen without the line tmux adds for the dead pane and the empty lines
# below the last line written.
terminal capture-pane -p -N -S - -E - | sed '/^Pane is dead/,$d' >"$tmp/ecran"
sed -i -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$tmp/ecran"
cat "$dialogue" "$@" >"$tmp/attendu"
if ! cmp -s "$tmp/ecran" "$tmp/attendu"; then
    echo "the screen differs from $dialogue then $*:"
    diff "$tmp/attendu" "$tmp/ecran"
    statut=1
fi
exit $statut
