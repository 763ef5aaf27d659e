#ifndef TABLOR_MOTEUR_ARRONDI_H
#define TABLOR_MOTEUR_ARRONDI_H

// The float nearest to an exact number of one-limb numerator and
// denominator, the cells of most tableaux, worked out inline: the texts of
// a tableau's cells call it for every one of them.

#include <gmpxx.h>

#include <cstdint>
#include <cstring>

// An integer converts to the nearest float directly; a quotient of two
// numbers below 2^53 is the nearest double, and the float nearest to that
// double is the float nearest to the number unless the double lies exactly
// halfway between two floats (no float boundary can lie between a number and
// its nearest double without being nearer). Returns false, arrondi
// undefined, for the numbers it leaves to arrondirAuFloatLePlusProche: 0,
// longer ones, those ties and the subnormal range.
inline bool arrondirFractionCourte(const mpq_class& valeur, float& arrondi) {
    const mpz_srcptr num = valeur.get_num_mpz_t();
    const mpz_srcptr den = valeur.get_den_mpz_t();
    if (mpz_size(num) != 1 || mpz_size(den) != 1) {
        return false;
    }
    const mp_limb_t ampleur = mpz_getlimbn(num, 0);
    const mp_limb_t diviseur = mpz_getlimbn(den, 0);
    if (diviseur == 1) {
        const float absolu = static_cast<float>(ampleur);
        arrondi = mpz_sgn(num) < 0 ? -absolu : absolu;
        return true;
    }
    const mp_limb_t limite = mp_limb_t{1} << 53;
    if (ampleur >= limite || diviseur >= limite) {
        return false;
    }
    const double quotient = static_cast<double>(ampleur) / static_cast<double>(diviseur);
    std::uint64_t bits;
    std::memcpy(&bits, &quotient, sizeof bits);
    const bool estMilieu = (bits & ((std::uint64_t{1} << 29) - 1)) == (std::uint64_t{1} << 28);
    if (estMilieu || quotient < 0x1p-126) {
        return false;
    }
    const float absolu = static_cast<float>(quotient);
    arrondi = mpz_sgn(num) < 0 ? -absolu : absolu;
    return true;
}

#endif
