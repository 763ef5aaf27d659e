// saisieStandard.cpp: the interactive entry of tablor-canon, in standard form:
// every constraint is of the kind <=, and its constant may not be negative.

#include <iostream>

#include "simplexe.h"

ProOptLin saisirProgOptLin() {
    ProOptLin monPro{};
    if (!saisirEnTeteProgOptLin(monPro)) {
        return monPro;
    }
    for (int c = 1; c <= monPro.nbCo; c++) {
        if (!saisirCoeffsContrainte(monPro, c)) {
            return monPro;
        }
        Contrainte& co = monPro.contraintes[c - 1];
        co.typeCo = 'i';
        // A negative constant is read again, the prompt not repeated; every
        // value read, refused or not, is followed by a line end.
        std::cout << "constante ";
        float cste = 0.0f;
        do {
            if (!lireReel(cste)) {
                return monPro;
            }
            std::cout << std::endl;
        } while (cste < 0.0f);
        co.cste = cste;
    }
    return monPro;
}
