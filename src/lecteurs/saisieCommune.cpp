// saisieCommune.cpp: what the two variants of the interactive entry share:
// reading a count, a real number or a letter typed at the console, and the
// part of the dialogue that does not depend on the variant.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>

#include "lecteurs/saisie.h"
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

namespace {

// A word written as a decimal number within the float range (1e99 is not;
// 1e-50, below it, is read as 0, as strtof reads it).
bool convertirReel(const char* mot, float& valeur) {
    NombreDecimal nombre;
    if (!analyserNombreDecimal(mot, 1000000000L, nombre)) {
        return false;
    }
    const float lu = std::strtof(mot, nullptr);
    if (!std::isfinite(lu)) {
        return false;
    }
    valeur = lu;
    return true;
}

}  // namespace

bool lireReel(float& valeur) { return lireMotNombre(valeur, convertirReel); }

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
