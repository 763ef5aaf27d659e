#!/bin/bash
# Checks the project's Debian package: unpacked into an empty folder, it must
# hold the four programs and their manual pages (compressed), the copyright
# file, the changelog and the example problems; the unpacked tablor must run
# and print exactly the expected output; and the package's Depends field must
# name, for every shared library that one of the four programs needs (its
# NEEDED entries), the package that holds that library on this machine.
#   verifier_paquet.sh PACKAGE EXPECTED_TABLOR_OUTPUT
export LC_ALL=C
paquet=$1
attendu=$2
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
racine=$tmp/racine
programmes=(tablor tablor-canon tablor-saisie tablor-canon-saisie)

mkdir "$racine" || exit 2
if ! dpkg-deb -x "$paquet" "$racine"; then
    echo "$paquet: cannot be unpacked"
    exit 1
fi
statut=0
for prog in "${programmes[@]}"; do
    if [ ! -x "$racine/usr/bin/$prog" ]; then
        echo "usr/bin/$prog: missing from the package"
        statut=1
    fi
    if ! gzip -t "$racine/usr/share/man/man1/$prog.1.gz" 2>/dev/null; then
        echo "usr/share/man/man1/$prog.1.gz: missing from the package, or not gzip"
        statut=1
    fi
done
# --- Package documentation: the copyright file, the changelog and the
# example problems.
doc=$racine/usr/share/doc/tablor
if ! head -n 1 "$doc/copyright" 2>/dev/null | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'; then
    echo "usr/share/doc/tablor/copyright: missing, or not in the machine-readable format"
    statut=1
fi
if ! gzip -t "$doc/changelog.gz" 2>/dev/null; then
    echo "usr/share/doc/tablor/changelog.gz: missing from the package, or not gzip"
    statut=1
fi
if [ "$(ls "$doc/exemples" 2>/dev/null | wc -l)" -lt 12 ]; then
    echo "usr/share/doc/tablor/exemples: fewer than 12 example problems"
    statut=1
fi
# --- End of package documentation.
[ "$statut" -eq 0 ] || exit 1

"$racine/usr/bin/tablor" </dev/null >"$tmp/sortie" 2>"$tmp/erreurs"
rc=$?
if [ "$rc" -ne 0 ]; then
    echo "the unpacked tablor exits with $rc, expected 0"
    statut=1
fi
if [ -s "$tmp/erreurs" ]; then
    echo "the unpacked tablor writes on standard error:"
    cat "$tmp/erreurs"
    statut=1
fi
if ! cmp -s "$tmp/sortie" "$attendu"; then
    echo "the output of the unpacked tablor differs from $attendu:"
    diff "$attendu" "$tmp/sortie"
    statut=1
fi

# The packages named in Depends, one a line, without versions, alternatives
# taken one by one.
depends=$(dpkg-deb --info "$paquet" | sed -n 's/^ Depends: //p')
echo "Depends: $depends"
printf '%s\n' "$depends" | tr ',|' '\n\n' |
    sed -e 's/(.*//' -e 's/:.*//' -e 's/[[:space:]]//g' -e '/^$/d' >"$tmp/dependances"

# paquetDe PATH: the package that holds the file PATH. The file can be
# recorded under another name of the same file: through its real path, or
# with or without /usr where /lib is a link to /usr/lib.
paquetDe() {
    local chemin reel essai trouve
    chemin=$1
    reel=$(readlink -f "$chemin")
    for essai in "$chemin" "${chemin#/usr}" "/usr$chemin" "$reel" "${reel#/usr}" "/usr$reel"; do
        trouve=$(dpkg -S "$essai" 2>/dev/null | grep -v '^diversion ' | head -n 1) || continue
        if [ -n "$trouve" ]; then
            printf '%s\n' "${trouve%%: *}" | tr ',' '\n' | sed -e 's/:.*//' -e 's/[[:space:]]//g'
            return 0
        fi
    done
    return 1
}

for prog in "${programmes[@]}"; do
    fichier=$racine/usr/bin/$prog
    bibliotheques=$(readelf -d "$fichier" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
    if [ -z "$bibliotheques" ]; then
        echo "$prog: no NEEDED entry found"
        statut=1
        continue
    fi
    for biblio in $bibliotheques; do
        chemin=$(ldd "$fichier" | awk -v nom="$biblio" '$1 == nom && $2 == "=>" { print $3 }')
        if [ -z "$chemin" ] || [ ! -e "$chemin" ]; then
            echo "$prog: $biblio is not found on this machine"
            statut=1
            continue
        fi
        if ! paquetsBiblio=$(paquetDe "$chemin"); then
            echo "$prog: $biblio ($chemin) belongs to no installed package"
            statut=1
            continue
        fi
        for p in $paquetsBiblio; do
            if grep -qxF "$p" "$tmp/dependances"; then
                echo "$prog: $biblio: $p"
            else
                echo "$prog: $biblio comes from $p, which Depends does not name"
                statut=1
            fi
        done
    done
done
# --- Package documentation: lintian reports no error (E:) on the package.
if command -v lintian >/dev/null; then
    lintian --allow-root "$paquet" >"$tmp/lintian" 2>&1
    if grep -q '^E: ' "$tmp/lintian"; then
        echo "lintian reports errors:"
        grep '^E: ' "$tmp/lintian"
        statut=1
    fi
else
    echo "lintian is not installed: the package is not checked by it"
    statut=1
fi
# --- End of package documentation.
exit $statut
