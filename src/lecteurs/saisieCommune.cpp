// saisieCommune.cpp: what the two variants of the interactive entry share:
// the part of the dialogue that does not depend on the variant, and the words
// of the answers (the console's numbers are read in lectures.cpp).

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>

#include "lecteurs/saisie.h"
#include "simplexe.h"

bool saisirEnTeteProgOptLin(ProOptLin& monPro) { return saisirEnTete(monPro); }

bool saisirCoeffsContrainte(ProOptLin& monPro, int noCo) { return saisirCoeffs(monPro, noCo); }

// ---------------------------------------------------------------------------
// Words of the answers, shared by the dialogue of the typed-problem programs
// and the problem files
// ---------------------------------------------------------------------------

namespace {

// Tells whether mot is modele in any case of its ASCII letters (modele in
// lower case).
bool estMotSansCasse(const char* mot, const char* modele) {
    for (; *modele != '\0'; mot++, modele++) {
        const char c = *mot >= 'A' && *mot <= 'Z' ? static_cast<char>(*mot - 'A' + 'a') : *mot;
        if (c != *modele) {
            return false;
        }
    }
    return *mot == '\0';
}

// Tells whether mot is one of the words of a list ended by nullptr, in any
// case.
bool estDansListe(const char* mot, const char* const* liste) {
    for (; *liste != nullptr; liste++) {
        if (estMotSansCasse(mot, *liste)) {
            return true;
        }
    }
    return false;
}

const char* const motsMaximiser[] = {"max",          "maximum",  "maximise", "maximiser",
                                     "maximisation", "maximize", nullptr};
const char* const motsMinimiser[] = {"min",          "minimum",  "minimise", "minimiser",
                                     "minimisation", "minimize", nullptr};

// The words of each kind, exactly as they are written; "≤" and "≥" in UTF-8.
struct MotSorte {
    const char* mot;
    char typeCo;
};
const MotSorte motsSortes[] = {
    {"i", 'i'}, {"<=", 'i'}, {"=<", 'i'}, {"<", 'i'}, {"\xE2\x89\xA4", 'i'},
    {"s", 's'}, {">=", 's'}, {"=>", 's'}, {">", 's'}, {"\xE2\x89\xA5", 's'},
    {"e", 'e'}, {"=", 'e'},
};

}  // namespace

bool lireMotBut(const char* mot, char& typeOpt) {
    // The single letters are taken as they are: m and M differ.
    if (mot[0] == 'M' && mot[1] == '\0') {
        typeOpt = 'M';
        return true;
    }
    if (mot[0] == 'm' && mot[1] == '\0') {
        typeOpt = 'm';
        return true;
    }
    if (estDansListe(mot, motsMaximiser)) {
        typeOpt = 'M';
        return true;
    }
    if (estDansListe(mot, motsMinimiser)) {
        typeOpt = 'm';
        return true;
    }
    return false;
}

bool lireMotSorte(const char* mot, char& typeCo) {
    for (const MotSorte& m : motsSortes) {
        if (std::strcmp(mot, m.mot) == 0) {
            typeCo = m.typeCo;
            return true;
        }
    }
    return false;
}
