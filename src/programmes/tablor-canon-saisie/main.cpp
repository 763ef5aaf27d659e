// tablor-canon-saisie: asks for a problem in standard form at the console
// (every constraint <=, no negative constant), then solves it and prints the
// whole simplex trace and the report. Options: exact fractions (-f), no
// prompts (-q), the sensitivity analysis (-s), the LP file (--ecrire-lp), the
// width (--largeur); the problem read from a file, as answers or written as
// algebra (refused when not in standard form); the usage (-h) tells them and
// the exit statuses.

#include "programmes/commun.h"

namespace {

const DescriptionProgramme description = {
    "tablor-canon-saisie",
    "Demande un programme linéaire sous forme standard (contraintes <=, constantes\n"
    "positives ou nulles), le résout par la méthode des tableaux du simplexe et\n"
    "affiche chaque tableau, puis le résultat.\n",
    true,
};

}  // namespace

int main(int argc, char* argv[]) { return executerProgrammeSaisie(argc, argv, description); }
