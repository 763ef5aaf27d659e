// tablor-canon-saisie: asks for a problem in standard form at the console
// (every constraint <=, no negative constant), then solves it and prints the
// whole simplex trace and the report. Exits with 1, without solving, when
// standard input ends before the problem is complete.

#include <iostream>

#include "simplexe.h"

int main() {
    ProOptLin monProgOptLin = saisirProgOptLin();
    if (std::cin.fail()) {
        std::cerr << "Saisie interrompue : fin de l'entrée" << std::endl;
        return 1;
    }
    afficherProgOptLin(monProgOptLin);
    ResSimplexe res = resoudreProgOptLin(monProgOptLin);
    afficherResultatSimplexe(res);
    return 0;
}
