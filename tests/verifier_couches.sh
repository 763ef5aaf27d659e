#!/bin/sh
# verifier_couches.sh SRC: checks that the includes of src/ point down the
# layers only, and that no files include each other in a loop.
#   programmes -> rendus, lecteurs, analyses -> moteur
# A file may include the files of its own folder, those of the layers below
# it, and simplexe.h (the library's manual, which every layer follows).
# Prints every include that points elsewhere and exits 1; exits 0 when none.

src=${1:?usage: verifier_couches.sh SRC}
cd "$src" || exit 2

# The folders a file of a folder may include, besides its own.
permis() {
    case $1 in
        moteur) echo "" ;;
        analyses) echo "moteur" ;;
        lecteurs) echo "moteur" ;;
        rendus) echo "moteur analyses" ;;
        programmes) echo "moteur analyses lecteurs rendus" ;;
        *) echo "?" ;;
    esac
}

statut=0
aretes=$(mktemp)
trap 'rm -f "$aretes"' EXIT
for fichier in $(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort); do
    couche=${fichier%%/*}
    [ "$couche" = "$fichier" ] && couche=haut
    for inclus in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$fichier"); do
        echo "$fichier $inclus" >> "$aretes"
        [ "$inclus" = simplexe.h ] && continue
        cible=${inclus%%/*}
        if [ "$cible" = "$inclus" ]; then
            echo "$fichier: #include \"$inclus\": pas dans un dossier de couche"
            statut=1
            continue
        fi
        if [ "$couche" = haut ]; then
            echo "$fichier: #include \"$inclus\": simplexe.h n'inclut aucune couche"
            statut=1
            continue
        fi
        [ "$cible" = "$couche" ] && continue
        case " $(permis "$couche") " in
            *" $cible "*) ;;
            *)
                echo "$fichier: #include \"$inclus\": $couche ne peut pas inclure $cible"
                statut=1
                ;;
        esac
    done
done

# Includes that go round: tsort names the files of a loop on standard error.
if ! tsort "$aretes" > /dev/null 2> "$aretes.boucle"; then
    echo "inclusions en boucle :"
    cat "$aretes.boucle"
    statut=1
fi
rm -f "$aretes.boucle"
exit $statut
