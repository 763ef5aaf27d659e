#!/bin/bash
# Runs a typed-problem program once, in an empty folder, and checks its exit
# status and its standard error byte for byte, and of its standard output the
# parts that are not tableaux: the "Problème saisi" block (its heading up to
# the empty line after it), then the report from "Variables de décision " to
# the end (the multiple-optima line and the sensitivity block included), or,
# when there is no such line, the last line alone (the verdict of an
# unbounded or infeasible problem).
#   verifier_fichier.sh [-i INPUT] [-s STATUS] [-e EXPECTED_STDERR]
#                       [-o EXPECTED_PARTS] [-l WRITTEN_FILE -L EXPECTED_FILE]
#                       -- PROGRAM [ARG]...
# INPUT is fed through a pipe (none: an empty one); STATUS defaults to 0;
# without -e nothing may be written on standard error, without -o nothing on
# standard output. -l names a file that the program writes in its folder
# (a relative path), compared with EXPECTED_FILE.
export LC_ALL=C
. "$(dirname "$0")/../verifier_commun.sh"
entree=
statutAttendu=0
erreursAttendues=/dev/null
partiesAttendues=/dev/null
fichierEcrit=
fichierAttendu=
while getopts i:s:e:o:l:L: option; do
    case $option in
        i) entree=$OPTARG ;;
        s) statutAttendu=$OPTARG ;;
        e) erreursAttendues=$OPTARG ;;
        o) partiesAttendues=$OPTARG ;;
        l) fichierEcrit=$OPTARG ;;
        L) fichierAttendu=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
prog=$1
shift
creerDossierTemporaire
mkdir "$tmp/vide"

if [ -n "$entree" ]; then
    cat "$entree"
fi | (cd "$tmp/vide" && exec timeout 20 "$prog" "$@" >"$tmp/sortie" 2>"$tmp/erreurs")
rc=$?

awk '
    /^Problème saisi $/ { bloc = 1 }
    bloc { print; if ($0 == "") bloc = 0; next }
    /^Variables de décision $/ { rapport = 1 }
    rapport { print; next }
    { dernier = $0; vu = 1 }
    END { if (!rapport && vu) print dernier }
' "$tmp/sortie" >"$tmp/parties"

verifierStatut "$rc" "$statutAttendu"
comparerFichier "standard error" "$erreursAttendues" "$tmp/erreurs"
comparerFichier "standard output (problem block and report)" "$partiesAttendues" "$tmp/parties"
if [ -n "$fichierEcrit" ]; then
    comparerFichier "$fichierEcrit" "$fichierAttendu" "$tmp/vide/$fichierEcrit"
fi
exit $statut
