// The nearest float of an exact number whose numerator or denominator needs
// more than one limb, as the cells of a long run become: checked against the
// definition (no float nearer, a tie to the even mantissa), on ties built on
// purpose and on numbers drawn at random.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>

#include "rendus/texte.h"
#include "simplexe.h"

namespace {

// Tells whether f is the float nearest to v, ties to the even mantissa.
bool estLePlusProche(const mpq_class& v, float f) {
    const mpq_class ecart = abs(v - mpq_class(static_cast<double>(f)));
    for (const float voisin : {std::nextafter(f, -INFINITY), std::nextafter(f, INFINITY)}) {
        if (!std::isfinite(voisin)) {
            continue;
        }
        const mpq_class autre = abs(v - mpq_class(static_cast<double>(voisin)));
        if (autre < ecart) {
            return false;
        }
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        if (autre == ecart && (bits & 1u) != 0) {
            return false;
        }
    }
    return true;
}

mpq_class deuxPuissance(int e) {
    mpq_class p = 1;
    if (e >= 0) {
        mpz_mul_2exp(p.get_num_mpz_t(), p.get_num_mpz_t(), static_cast<mp_bitcnt_t>(e));
    } else {
        mpz_mul_2exp(p.get_den_mpz_t(), p.get_den_mpz_t(), static_cast<mp_bitcnt_t>(-e));
    }
    return p;
}

// Halfway points between two floats, numerator beyond one limb, and the
// numbers just beside them, over one and three limbs of denominator.
TEST(ArrondiLong, MilieuxEtVoisins) {
    for (const int e : {70, 100, 126}) {
        for (const int impair : {0, 1}) {
            // 2^e (1 + impair 2^-23) + 2^(e-24): halfway to the next float.
            const mpq_class base = deuxPuissance(e) * (1 + impair * deuxPuissance(-23));
            const mpq_class milieu = base + deuxPuissance(e - 24);
            const mpq_class cas[] = {milieu,
                                     mpq_class(milieu + 1),
                                     mpq_class(milieu - 1),
                                     mpq_class(milieu * 3 / (deuxPuissance(90) + 1)),
                                     mpq_class(-milieu),
                                     mpq_class((milieu + 1) / deuxPuissance(200))};
            for (const mpq_class& v : cas) {
                float f = NAN;
                ASSERT_TRUE(arrondirAuFloatLePlusProche(v, f)) << v.get_str();
                EXPECT_TRUE(estLePlusProche(v, f)) << v.get_str() << " -> " << f;
            }
            float f = NAN;
            ASSERT_TRUE(arrondirAuFloatLePlusProche(milieu, f));
            // The tie goes to the even mantissa: up from an odd one.
            EXPECT_EQ(static_cast<double>(f),
                      (impair ? base + 2 * deuxPuissance(e - 24) : base).get_d());
        }
    }
    // Beyond the float range: 2^128 - 2^103 and above have no float.
    float f = 0.0f;
    EXPECT_FALSE(arrondirAuFloatLePlusProche(deuxPuissance(128) - deuxPuissance(103), f));
    EXPECT_TRUE(std::isinf(f));
    EXPECT_TRUE(arrondirAuFloatLePlusProche(
        mpq_class((deuxPuissance(128) - deuxPuissance(103) - 1) * 7 / 7), f));
    EXPECT_EQ(f, FLT_MAX);
}

// Random fractions of two to four limbs each, of every size the floats hold.
TEST(ArrondiLong, FractionsAuHasard) {
    std::mt19937_64 hasard(2026);
    gmp_randclass tirage(gmp_randinit_default);
    tirage.seed(7);
    int nbVus = 0;
    for (int essai = 0; essai < 4000; essai++) {
        const int bitsNum = 64 + static_cast<int>(hasard() % 200);
        const int bitsDen = 64 + static_cast<int>(hasard() % 200);
        mpq_class v(tirage.get_z_bits(bitsNum), tirage.get_z_bits(bitsDen) + 1);
        v.canonicalize();
        if (hasard() % 2 == 0) {
            v = -v;
        }
        float f = NAN;
        if (!arrondirAuFloatLePlusProche(v, f)) {
            EXPECT_GE(abs(v), deuxPuissance(128) - deuxPuissance(103)) << v.get_str();
            continue;
        }
        if (abs(v) < deuxPuissance(-126)) {
            continue;
        }
        nbVus++;
        ASSERT_TRUE(estLePlusProche(v, f)) << v.get_str() << " -> " << f;
    }
    EXPECT_GT(nbVus, 2000);
}

}  // namespace
