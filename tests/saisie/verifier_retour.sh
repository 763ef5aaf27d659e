#!/bin/bash
# Runs a program in a real terminal of a given width (a detached tmux pane)
# and checks its own wrapping of the text lines, the screen read as it shows
# (wrapped lines not joined): no screen line wider than the terminal; from the
# line FROM on, the screen, each continuation line (begun 4 spaces further in
# than its line) joined to the line before it, reads the same as the output
# of the same run at width 0 (so no word is cut, none lost); and the screen
# holds the lines of EXCERPT, in a row, as written by hand.
#   verifier_retour.sh COLONNES FROM EXCERPT PROGRAM [ARG]...
export LC_ALL=C.UTF-8
unset TMUX
colonnes=$1
depuis=$2
extrait=$3
prog=$4
shift 4
tmp=$(mktemp -d) || exit 2
prise="$tmp/tmux.sock"
terminal() { tmux -u -S "$prise" "$@"; }
trap 'terminal kill-server 2>/dev/null; rm -rf "$tmp"' EXIT

printf 'set -g remain-on-exit on\nset -g history-limit 10000\n' >"$tmp/tmux.conf"
commande=$(printf '%q ' env -u COLUMNS "$prog" "$@")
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
if [ "$(cat "$tmp/statut")" != 0 ]; then
    echo "exit status $(cat "$tmp/statut"), expected 0"
    statut=1
fi
# Screen lines as the program wrote them: -J would join the terminal's own
# wraps, which must not happen.
terminal capture-pane -p -N -S - -E - | sed '/^Pane is dead/,$d' >"$tmp/ecran"
"$prog" --largeur 0 "$@" >"$tmp/entier" || statut=1
python3 - "$tmp/ecran" "$tmp/entier" "$colonnes" "$depuis" "$extrait" <<'FIN' || statut=1
import sys
ecran = open(sys.argv[1], encoding="utf-8").read().rstrip("\n").split("\n")
entier = open(sys.argv[2], encoding="utf-8").read().rstrip("\n").split("\n")
colonnes, depuis = int(sys.argv[3]), sys.argv[4]
extrait = open(sys.argv[5], encoding="utf-8").read().rstrip("\n").split("\n")
faute = False
for no, ligne in enumerate(ecran, 1):
    if len(ligne) > colonnes:
        print(f"screen line {no} is {len(ligne)} columns wide: {ligne}")
        faute = True
def joindre(lignes):
    faites = []
    for ligne in lignes:
        retrait = len(ligne) - len(ligne.lstrip(" "))
        if faites and ligne.strip():
            avant = faites[-1][1]
            if retrait == avant + 4:
                faites[-1][0] += " " + ligne.strip()
                continue
        faites.append([ligne, retrait])
    return [l for l, _ in faites]
def apres(lignes):
    return lignes[lignes.index(depuis):] if depuis in lignes else None
joint, attendu = apres(joindre(ecran)), apres(entier)
if joint is None or attendu is None or joint != attendu:
    print(f"from \"{depuis}\" on, the screen joined differs from the output at width 0")
    faute = True
n = len(extrait)
if not any(ecran[k:k + n] == extrait for k in range(len(ecran))):
    print("the screen does not hold the expected lines:")
    print("\n".join(extrait))
    faute = True
sys.exit(1 if faute else 0)
FIN
exit $statut
