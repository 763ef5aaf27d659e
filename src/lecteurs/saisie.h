// saisie.h: the dialogue of the interactive entry, for both kinds of number:
// the part common to both variants, and the constraint loop of each. Numbers
// are read by the lireReel of their kind.

#ifndef SAISIE_H
#define SAISIE_H

#include <iostream>
#include <type_traits>

#include "lecteurs/nombresLus.h"
#include "simplexe.h"

template <class Pro>
bool saisirEnTete(Pro& monPro) {
    std::cout << "Combien de variables de décision a le problème? ";
    int nbVD = 0;
    if (!lireEntier(nbVD)) {
        return false;
    }
    while (nbVD < 0 || nbVD > 20) {
        std::cout << "Entre 0 et 20 : ";
        if (!lireEntier(nbVD)) {
            return false;
        }
    }
    monPro.nbVD = nbVD;

    std::cout << "Combien de contraintes? ";
    int nbCo = 0;
    if (!lireEntier(nbCo)) {
        return false;
    }
    while (nbCo < 0 || nbCo > 20 - nbVD) {
        std::cout << "Entre 0 et " << 20 - nbVD << " : ";
        if (!lireEntier(nbCo)) {
            return false;
        }
    }
    monPro.nbCo = nbCo;

    std::cout << "Quel est le but de la fonction (m : minimisation    M : maximisation) ? ";
    if (!lireLettre(monPro.typeOpt, "mM")) {
        return false;
    }

    std::cout << std::endl << "Coefficients de la fonction à optimiser " << std::endl;
    for (int k = 1; k <= nbVD; k++) {
        std::cout << "Coefficient de x" << k << " ";
        if (!lireReel(monPro.coeffsOpt[k - 1])) {
            return false;
        }
    }
    std::cout << std::endl << "Contraintes" << std::endl;
    return true;
}

template <class Pro>
bool saisirCoeffs(Pro& monPro, int noCo) {
    if (noCo < 1 || noCo > 20 || monPro.nbVD < 0 || monPro.nbVD > 20) {
        return false;
    }
    auto& co = monPro.contraintes[noCo - 1];
    std::cout << "Contrainte " << noCo << std::endl;
    for (int k = 1; k <= monPro.nbVD; k++) {
        std::cout << "Coefficient de x" << k << " ";
        if (!lireReel(co.coeffs[k - 1])) {
            return false;
        }
    }
    return true;
}

// The dialogue of a variant: the common beginning, then for each constraint
// its coefficients and what the variant asks after them.
//   saisirFin: reads the end of a constraint (its kind, its constant) and
//              tells whether it was read.
template <class Pro, class SaisirFin>
Pro saisirProbleme(SaisirFin saisirFin) {
    Pro monPro{};
    if (!saisirEnTete(monPro)) {
        return monPro;
    }
    for (int c = 1; c <= monPro.nbCo; c++) {
        if (!saisirCoeffs(monPro, c) || !saisirFin(monPro.contraintes[c - 1])) {
            return monPro;
        }
    }
    return monPro;
}

// The general variant: the kind of every constraint is asked.
template <class Pro>
Pro saisirVarianteGenerale() {
    return saisirProbleme<Pro>([](auto& co) {
        std::cout << "<= (i) ou >= (s) ou = (e) ";
        if (!lireLettre(co.typeCo, "ise")) {
            return false;
        }
        std::cout << "constante ";
        if (!lireReel(co.cste)) {
            return false;
        }
        std::cout << std::endl;
        return true;
    });
}

// The standard-form variant: every constraint is of the kind <=, and its
// constant may not be negative.
template <class Pro>
Pro saisirVarianteStandard() {
    return saisirProbleme<Pro>([](auto& co) {
        co.typeCo = 'i';
        // A negative constant is read again, the prompt not repeated; every
        // value read, refused or not, is followed by a line end.
        std::cout << "constante ";
        std::decay_t<decltype(co.cste)> cste = 0;
        do {
            if (!lireReel(cste)) {
                return false;
            }
            std::cout << std::endl;
        } while (cste < 0);
        co.cste = cste;
        return true;
    });
}

// The dialogue of the typed-problem programs (saisirProblemeTape), in one
// variant or the other.
//   estFormeStandard: true for the standard-form variant (every constraint
//           'i', its kind not asked, a negative constant refused), false for
//           the general one (the kind of every constraint asked).
// The other parameters and the result are saisirProblemeTape's.
IssueSaisie saisirProblemeVariante(const ContexteSaisie& contexte, LecteurReponses& lecteur,
                                   ProOptLinExact& donnees, bool estFormeStandard);

// Puts every field of a problem at 0 where it stands, as a value-initialised
// one (fichierProbleme.cpp): a problem built anew and copied over would
// initialise and copy every rational of it, and one value-initialised clears
// its 15,000 bytes before it initialises them.
void viderProbleme(ProOptLinExact& d);

#endif
