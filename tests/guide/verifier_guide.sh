#!/bin/bash
# Runs a typed-problem program with --guide, its input fed through a pipe,
# and checks its exit status, its standard error byte for byte, and its
# standard output: byte for byte against expected files put end to end (-o),
# or holding the lines of a file, each whole and in their order (-l), or the same as
# the run of the same input without --guide (-r: the rule chose every pivot);
# with -j (-x), the program also writes the JSON record (the LaTeX document),
# which must hold the given text.
#   verifier_guide.sh -i INPUT [-s STATUS] [-e EXPECTED_STDERR] [-o EXPECTED]...
#                     [-l LINES] [-r] [-j TEXT] [-x TEXT] -- PROGRAM [ARG]...
# STATUS defaults to 0; without -e nothing may be written on standard error.
export LC_ALL=C.UTF-8
. "$(dirname "$0")/../verifier_commun.sh"
entree=
statutAttendu=0
erreursAttendues=/dev/null
attendus=()
lignes=/dev/null
commeRegle=0
json=
latex=
while getopts i:s:e:o:l:rj:x: option; do
    case $option in
        i) entree=$OPTARG ;;
        s) statutAttendu=$OPTARG ;;
        e) erreursAttendues=$OPTARG ;;
        o) attendus+=("$OPTARG") ;;
        l) lignes=$OPTARG ;;
        r) commeRegle=1 ;;
        j) json=$OPTARG ;;
        x) latex=$OPTARG ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
prog=$1
shift
creerDossierTemporaire
documents=()
[ -n "$json" ] && documents+=(--json "$tmp/trace.json")
[ -n "$latex" ] && documents+=(--latex "$tmp/trace.tex")

timeout 20 "$prog" --guide "${documents[@]}" "$@" <"$entree" >"$tmp/sortie" 2>"$tmp/erreurs"
verifierStatut $? "$statutAttendu"
comparerFichier "standard error" "$erreursAttendues" "$tmp/erreurs"
if [ ${#attendus[@]} -gt 0 ]; then
    cat "${attendus[@]}" >"$tmp/attendu"
    comparerFichier "standard output (the files ${attendus[*]})" "$tmp/attendu" "$tmp/sortie"
fi
# Each line in its order: the search for the next one starts after the last.
noDebut=1
while IFS= read -r ligne; do
    no=$(tail -n +"$noDebut" "$tmp/sortie" | grep -n -x -F -m 1 -- "$ligne" | cut -d: -f1)
    if [ -z "$no" ]; then
        echo "standard output lacks, after its line $((noDebut - 1)), the line: $ligne"
        statut=1
        break
    fi
    noDebut=$((noDebut + no))
done <"$lignes"
for document in "json;$json" "tex;$latex"; do
    texte=${document#*;}
    if [ -n "$texte" ] && ! grep -q -F -- "$texte" "$tmp/trace.${document%%;*}"; then
        echo "the ${document%%;*} document lacks: $texte"
        statut=1
    fi
done
if [ "$commeRegle" = 1 ]; then
    timeout 20 "$prog" "$@" <"$entree" >"$tmp/regle" 2>/dev/null
    comparerFichier "standard output (the run without --guide)" "$tmp/regle" "$tmp/sortie"
fi
if [ "$statut" != 0 ]; then
    echo "standard output was:"
    cat "$tmp/sortie"
fi
exit $statut
