// lectures.cpp: a count, a real number or a letter typed at the console, as
// the dialogue of both variants reads them.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>

#include "lecteurs/nombresLus.h"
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
