#!/bin/sh
# Checks the manual pages: each page renders with groff and every warning
# enabled without a word on standard error or standard output, its header
# names the project's version, and each link page holds only the ".so" request
# of the page it shares, which renders the same way from a man1 folder.
#   verifier_pages.sh GROFF MAN_FOLDER VERSION
export LC_ALL=C
groff=$1
dossier=$2
version=$3
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
ln -s "$dossier" "$tmp/man1" || exit 2

statut=0
# rendre PAGE: renders man1/PAGE from the folder that holds man1.
rendre() {
    (cd "$tmp" && "$groff" -man -ww -z "man1/$1") >"$tmp/messages" 2>&1
    rc=$?
    if [ "$rc" -ne 0 ] || [ -s "$tmp/messages" ]; then
        echo "$1: groff -man -ww -z exits with $rc and writes:"
        cat "$tmp/messages"
        statut=1
    fi
}

for page in tablor.1 tablor-saisie.1; do
    rendre "$page"
    if ! grep -q "^\\.TH .* \"tablor $version\" " "$dossier/$page"; then
        echo "$page: its .TH line does not name tablor $version:"
        grep '^\.TH' "$dossier/$page"
        statut=1
    fi
done
for lien in tablor-canon.1:tablor.1 tablor-canon-saisie.1:tablor-saisie.1; do
    page=${lien%%:*}
    cible=${lien#*:}
    printf '.so man1/%s\n' "$cible" >"$tmp/attendu"
    if ! cmp -s "$dossier/$page" "$tmp/attendu"; then
        echo "$page: expected the single line .so man1/$cible"
        statut=1
    fi
    rendre "$page"
done
exit $statut
