// saisieCommune.cpp: what the two variants of the interactive entry share:
// reading a count, a real number or a letter typed at the console, and the
// part of the dialogue that does not depend on the variant.

#include <cctype>
#include <iostream>
#include <limits>

#include "simplexe.h"

namespace {

// Tells whether the number just extracted was typed whole, that is followed by
// a space, a line end or the end of input. Looks at the end of input first: a
// peek on a stream that has reached it would mark the stream failed.
bool estNombreComplet() {
    if (std::cin.eof()) {
        return true;
    }
    const int suivant = std::cin.peek();
    return suivant == std::char_traits<char>::eof() || std::isspace(suivant) != 0;
}

// Reads a number of type T, again and again while the text typed is not one,
// discarding the rest of the line each time. Every round consumes at least one
// character, so the loop ends with the input at the latest.
template <typename T>
bool lireNombre(T& valeur) {
    T lu{};
    while (!(std::cin >> lu) || !estNombreComplet()) {
        if (std::cin.eof() || std::cin.bad()) {
            std::cin.setstate(std::ios::failbit);
            return false;
        }
        std::cin.clear();
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    valeur = lu;
    return true;
}

bool estLettreAdmise(char lettre, const char* lettresAdmises) {
    for (const char* p = lettresAdmises; *p != '\0'; p++) {
        if (*p == lettre) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool lireEntier(int& valeur) { return lireNombre(valeur); }

bool lireReel(float& valeur) { return lireNombre(valeur); }

bool lireLettre(char& lettre, const char* lettresAdmises) {
    char lu = '\0';
    do {
        if (!(std::cin >> lu)) {
            return false;
        }
    } while (!estLettreAdmise(lu, lettresAdmises));
    lettre = lu;
    return true;
}

bool saisirEnTeteProgOptLin(ProOptLin& monPro) {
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

bool saisirCoeffsContrainte(ProOptLin& monPro, int noCo) {
    if (noCo < 1 || noCo > 20 || monPro.nbVD < 0 || monPro.nbVD > 20) {
        return false;
    }
    Contrainte& co = monPro.contraintes[noCo - 1];
    std::cout << "Contrainte " << noCo << std::endl;
    for (int k = 1; k <= monPro.nbVD; k++) {
        std::cout << "Coefficient de x" << k << " ";
        if (!lireReel(co.coeffs[k - 1])) {
            return false;
        }
    }
    return true;
}
