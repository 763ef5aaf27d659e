// nombresExacts.cpp: numbers read exactly from their text (a fraction p/q,
// a decimal with its exponent), for the problem files and the dialogue in
// exact numbers.

#include <cctype>
#include <cstring>

#include "lecteurs/nombresLus.h"
#include "simplexe.h"

// ---------------------------------------------------------------------------
// Numbers read from their text
// ---------------------------------------------------------------------------

namespace {

// Largest exponent accepted: 10^999 is far beyond any datum, and bounds the
// size of what a few characters can make the arithmetic handle.
const long exposantMax = 999;

// An integer fraction p/q with q not 0, an optional sign in front.
bool lireFraction(const char* texte, mpq_class& valeur) {
    const char* p = texte;
    const bool negatif = *p == '-';
    if (*p == '+' || *p == '-') {
        p++;
    }
    const char* numerateur = p;
    while (*p >= '0' && *p <= '9') {
        p++;
    }
    if (p == numerateur || *p != '/') {
        return false;
    }
    const std::string num(numerateur, p);
    const char* denominateur = ++p;
    while (*p >= '0' && *p <= '9') {
        p++;
    }
    if (p == denominateur || *p != '\0') {
        return false;
    }
    mpq_class q;
    q.get_num().set_str(num, 10);
    q.get_den().set_str(denominateur, 10);
    if (q.get_den() == 0) {
        return false;
    }
    q.canonicalize();
    valeur = negatif ? mpq_class(-q) : q;
    return true;
}

}  // namespace

bool lireDecimalCourt(const char* texte, mpq_class& valeur) {
    const char* p = texte;
    const bool estNegatif = *p == '-';
    if (*p == '+' || *p == '-') {
        p++;
    }
    // At most 19 digits: their integer stays below 10^19 < 2^64.
    unsigned long long chiffres = 0;
    int nbChiffres = 0;
    int nbDecimales = 0;
    for (; *p >= '0' && *p <= '9'; p++, nbChiffres++) {
        chiffres = chiffres * 10 + static_cast<unsigned>(*p - '0');
    }
    if (*p == '.') {
        for (p++; *p >= '0' && *p <= '9'; p++, nbChiffres++, nbDecimales++) {
            chiffres = chiffres * 10 + static_cast<unsigned>(*p - '0');
        }
    }
    if (nbChiffres == 0 || nbChiffres > 19) {
        return false;
    }
    int exposant = 0;
    if (*p == 'e' || *p == 'E') {
        p++;
        const bool exposantNegatif = *p == '-';
        if (*p == '+' || *p == '-') {
            p++;
        }
        const char* debut = p;
        for (; *p >= '0' && *p <= '9' && p - debut < 3; p++) {
            exposant = exposant * 10 + (*p - '0');
        }
        if (p == debut) {
            return false;
        }
        exposant = exposantNegatif ? -exposant : exposant;
    }
    if (*p != '\0') {
        return false;
    }
    // chiffres * 10^puissance, the power of ten kept within 64 bits.
    const int puissance = exposant - nbDecimales;
    if (puissance < -19 || puissance > 19) {
        return false;
    }
    unsigned long long dix = 1;
    for (int k = 0; k < (puissance < 0 ? -puissance : puissance); k++) {
        dix *= 10;
    }
    unsigned long long num = chiffres;
    unsigned long long den = 1;
    if (puissance >= 0) {
        if (chiffres != 0 && dix > ~0ULL / chiffres) {
            return false;
        }
        num = chiffres * dix;
    } else {
        // 10^k = 2^k 5^k: the common factors are 2s and 5s only.
        den = dix;
        while (num % 10 == 0 && den % 10 == 0 && num != 0) {
            num /= 10;
            den /= 10;
        }
        while (num % 2 == 0 && den % 2 == 0 && num != 0) {
            num /= 2;
            den /= 2;
        }
        while (num % 5 == 0 && den % 5 == 0 && num != 0) {
            num /= 5;
            den /= 5;
        }
        if (num == 0) {
            den = 1;
        }
    }
    static_assert(sizeof(unsigned long) == sizeof(unsigned long long),
                  "GMP's unsigned long holds 64 bits");
    mpz_set_ui(valeur.get_num_mpz_t(), static_cast<unsigned long>(num));
    mpz_set_ui(valeur.get_den_mpz_t(), static_cast<unsigned long>(den));
    if (estNegatif) {
        mpz_neg(valeur.get_num_mpz_t(), valeur.get_num_mpz_t());
    }
    return true;
}

bool lireNombreExact(const char* texte, mpq_class& valeur) {
    if (lireFraction(texte, valeur)) {
        return true;
    }
    NombreDecimal nombre;
    if (!analyserNombreDecimal(texte, exposantMax, nombre)) {
        return false;
    }
    const long exposant = nombre.exposant - nombre.nbDecimales;
    mpz_class puissance;
    mpz_ui_pow_ui(puissance.get_mpz_t(), 10,
                  static_cast<unsigned long>(exposant < 0 ? -exposant : exposant));
    mpq_class q;
    q.get_num().set_str(nombre.chiffres, 10);
    if (exposant >= 0) {
        q.get_num() *= puissance;
    } else {
        q.get_den() = puissance;
    }
    q.canonicalize();
    valeur = nombre.estNegatif ? mpq_class(-q) : q;
    return true;
}

bool lireReel(mpq_class& valeur) { return lireMotNombre(valeur, lireNombreExact); }

