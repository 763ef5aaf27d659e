// saisieGenerale.cpp: the interactive entry of tablor, which asks for the kind
// of every constraint.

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
        std::cout << "<= (i) ou >= (s) ou = (e) ";
        if (!lireLettre(co.typeCo, "ise")) {
            return monPro;
        }
        std::cout << "constante ";
        if (!lireReel(co.cste)) {
            return monPro;
        }
        std::cout << std::endl;
    }
    return monPro;
}
