#!/bin/bash
# verifier_couches_cas.sh VERIFIER SRC: the layer check fails on a copy of SRC
# given each fault below, with the line that names it, and passes on SRC.
verifier=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
statut=0

sh "$verifier" "$src" >/dev/null || { echo "SRC refusé"; statut=1; }

# One fault per line: file, the include added at its top, what the check says.
while IFS='|' read -r fichier inclus attendu; do
    rm -rf "$tmp/src"
    cp -r "$src" "$tmp/src"
    sed -i "1i #include \"$inclus\"" "$tmp/src/$fichier"
    if sortie=$(sh "$verifier" "$tmp/src"); then
        echo "$fichier + $inclus : accepté"
        statut=1
    elif ! grep -qF "$attendu" <<<"$sortie"; then
        echo "$fichier + $inclus : « $attendu » manque dans :"
        echo "$sortie"
        statut=1
    fi
done <<'CAS'
moteur/resolution.h|rendus/texte.h|moteur ne peut pas inclure rendus
moteur/exact.cpp|lecteurs/saisie.h|moteur ne peut pas inclure lecteurs
analyses/preuve.cpp|rendus/texte.h|analyses ne peut pas inclure rendus
rendus/texte.h|programmes/commun.h|rendus ne peut pas inclure programmes
lecteurs/saisie.h|analyses/x.h|lecteurs ne peut pas inclure analyses
simplexe.h|moteur/nombres.h|simplexe.h n'inclut aucune couche
moteur/tableau.h|moteur/resolution.h|inclusions en boucle
CAS
exit $statut
