// tablor-saisie: asks for a problem at the console, asking the kind of every
// constraint, then solves it and prints the whole simplex trace and the
// report. Options: exact fractions (-f), no prompts (-q), the sensitivity
// analysis (-s), the LP file (--ecrire-lp), the width (--largeur); the
// problem read from a file, as answers or written as algebra; the usage (-h)
// tells them and the exit statuses.

#include "programmes/commun.h"

namespace {

const DescriptionProgramme description = {
    "tablor-saisie",
    "Demande un programme linéaire, avec le type de chaque contrainte (<=, >= ou =),\n"
    "le résout par la méthode des tableaux du simplexe et affiche chaque tableau,\n"
    "puis le résultat.\n",
    false,
};

}  // namespace

int main(int argc, char* argv[]) { return executerProgrammeSaisie(argc, argv, description); }
