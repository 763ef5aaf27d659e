#!/bin/bash
# Runs a typed-problem program on an answer file and checks its exit status,
# its standard error and its standard output, byte for byte.
#   verifier_reponses.sh [-s STATUS] [-e MESSAGE] [-b GOAL] [-k KIND] [-n] [-r]
#                        [-o EXPECTED_STDOUT]... -- PROGRAM INPUT [ARG]...
# INPUT is fed through a pipe, or with -n named as the FICHIER argument, by
# its name alone, from its folder (after the ARGs). -b and -k replace every
# @BUT@ and @SORTE@ of INPUT by the words given. STATUS defaults to 0;
# MESSAGE is the expected standard error, a line end added (without -e,
# nothing may be written there); standard output must be the -o files put
# end to end (none: nothing), or with -r only its lines from "Variables de
# décision" on, the report.
export LC_ALL=C
. "$(dirname "$0")/../verifier_commun.sh"
statutAttendu=0
message=
but=
sorte=
estNomme=0
estRapport=0
creerDossierTemporaire
: >"$tmp/attendu"
while getopts s:e:b:k:nro: option; do
    case $option in
        s) statutAttendu=$OPTARG ;;
        e) message=$OPTARG ;;
        b) but=$OPTARG ;;
        k) sorte=$OPTARG ;;
        n) estNomme=1 ;;
        r) estRapport=1 ;;
        o) cat "$OPTARG" >>"$tmp/attendu" || exit 2 ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
prog=$1
entree=$2
shift 2

mkdir "$tmp/dossier"
fichier="$tmp/dossier/$(basename "$entree")"
cp "$entree" "$fichier" || exit 2
if [ -n "$but" ] || [ -n "$sorte" ]; then
    # Bash's own replacement: the words may hold any character sed treats
    # specially.
    contenu=$(cat "$fichier"; printf x)
    contenu=${contenu%x}
    contenu=${contenu//@BUT@/$but}
    contenu=${contenu//@SORTE@/$sorte}
    printf '%s' "$contenu" >"$fichier"
fi
if [ -n "$message" ]; then
    printf '%s\n' "$message" >"$tmp/erreursAttendues"
else
    : >"$tmp/erreursAttendues"
fi

if [ "$estNomme" = 1 ]; then
    (cd "$tmp/dossier" && exec timeout 20 "$prog" "$@" "$(basename "$fichier")" \
        </dev/null >"$tmp/sortie" 2>"$tmp/erreurs")
    rc=$?
else
    cat "$fichier" | timeout 20 "$prog" "$@" >"$tmp/sortie" 2>"$tmp/erreurs"
    rc=${PIPESTATUS[1]}
fi
if [ "$estRapport" = 1 ]; then
    sed -n '/^Variables de décision/,$p' "$tmp/sortie" >"$tmp/rapport"
    mv "$tmp/rapport" "$tmp/sortie"
fi

verifierStatut "$rc" "$statutAttendu"
comparerFichier "standard error" "$tmp/erreursAttendues" "$tmp/erreurs"
comparerFichier "standard output" "$tmp/attendu" "$tmp/sortie"
exit $statut
