#!/bin/bash
# Runs a program once, in an empty folder, and checks its exit status, its
# standard error and its standard output, byte for byte against expected
# files.
#   verifier_appel.sh [-i INPUT] [-s STATUS] [-e EXPECTED_STDERR]
#                     [-o EXPECTED_STDOUT]... [-d DESTINATION] -- PROGRAM [ARG]...
# INPUT is fed through a pipe; without it the pipe is empty. STATUS defaults
# to 0. Without -e nothing may be written on standard error; without -o
# nothing on standard output; several -o are the files put end to end.
# DESTINATION sends standard output elsewhere, and it is not compared: a path
# such as /dev/full, "fermee" for a closed standard output, or "tube-ferme" for
# a pipe whose reading end is already closed.
export LC_ALL=C
. "$(dirname "$0")/../verifier_commun.sh"
entree=
statutAttendu=0
erreursAttendues=
destination=
creerDossierTemporaire
: >"$tmp/attendu"
while getopts i:s:e:o:d: option; do
    case $option in
        i) entree=$OPTARG ;;
        s) statutAttendu=$OPTARG ;;
        e) erreursAttendues=$OPTARG ;;
        o) cat "$OPTARG" >>"$tmp/attendu" || exit 2 ;;
        d) destination=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
prog=$1
shift
# The program runs from another folder: a relative path is made absolute.
case $prog in
    /*) ;;
    */*) prog=$PWD/$prog ;;
esac
if [ -n "$erreursAttendues" ]; then
    cp "$erreursAttendues" "$tmp/erreursAttendues" || exit 2
else
    : >"$tmp/erreursAttendues"
fi
mkdir "$tmp/vide"

# The program, its input from the pipe, its standard output on descriptor 3,
# or closed.
lancer() {
    if [ -n "$entree" ]; then
        cat "$entree"
    fi | (
        cd "$tmp/vide" || exit 2
        if [ "$destination" = fermee ]; then
            exec timeout 20 "$prog" "$@" >&- 2>"$tmp/erreurs"
        fi
        exec timeout 20 "$prog" "$@" >&3 2>"$tmp/erreurs"
    )
}

case $destination in
    "")
        lancer "$@" 3>"$tmp/sortie"
        ;;
    fermee)
        lancer "$@"
        ;;
    tube-ferme)
        # Opened for reading and writing first, the named pipe can then be
        # opened for writing alone without waiting; once the reading end is
        # closed, nobody reads it.
        mkfifo "$tmp/tube" || exit 2
        exec 4<>"$tmp/tube" 3>"$tmp/tube" 4<&-
        lancer "$@"
        ;;
    *)
        lancer "$@" 3>"$destination"
        ;;
esac
rc=$?
exec 3>&-

verifierStatut "$rc" "$statutAttendu"
comparerFichier "standard error" "$tmp/erreursAttendues" "$tmp/erreurs"
if [ -z "$destination" ]; then
    comparerFichier "standard output" "$tmp/attendu" "$tmp/sortie"
fi
exit $statut
