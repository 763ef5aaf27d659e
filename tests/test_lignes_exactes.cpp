// test_lignes_exactes.cpp: the exact row operations of a pivot (a row
// divided by its pivot, a multiple of the pivot row taken from another row)
// give, cell for cell, the reduced fractions of GMP's general arithmetic,
// for short fractions, for results that outgrow one limb and for operands at
// the limit of the short ones.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "moteur/nombres.h"

namespace {

mpq_class fraction(const char* texte) {
    mpq_class q(texte);
    q.canonicalize();
    return q;
}

// Row 0 holds the cells, row 1 the pivot row; column 3 the coefficient.
void remplir(TableauSimplexeExact& ts, const std::vector<const char*>& cellules,
             const std::vector<const char*>& pivots, const char* coeff) {
    ts.nbVD = static_cast<int>(cellules.size()) - 1;
    ts.nbCo = 2;
    for (std::size_t k = 0; k < cellules.size(); k++) {
        ts.tableau[0][2 + k] = fraction(cellules[k]);
        ts.tableau[1][2 + k] = fraction(pivots[k]);
    }
    ts.tableau[0][3] = fraction(coeff);
}

struct Cas {
    const char* cellule;
    const char* pivot;
    const char* coeff;
};

// 2^62 - 1 is the largest short magnitude, 2^62 the first long one.
const Cas cas[] = {
    {"3", "2", "5"},
    {"-7/3", "5/6", "9/4"},
    {"1/6", "1/3", "1/2"},             // the difference is 0
    {"0", "-11/7", "14/3"},
    {"4611686018427387903", "4611686018427387903", "4611686018427387903"},
    {"-4611686018427387903/4611686018427387901", "3/4611686018427387902", "2"},
    {"4611686018427387904", "3", "2"},  // a long operand
    {"1/4611686018427387904", "5", "7/3"},
    {"9223372036854775807/3", "9223372036854775806/5", "-1/7"},
    {"18446744073709551615/4", "-3/2", "-5"},
    {"123456789/987654321", "-555555555/777777777", "333333333/444444443"},
    {"5/3", "7/4", "2"},   // denominators prime to each other
    {"1/6", "1/4", "1"},   // a common factor of the denominators, none left in the result
    {"1/6", "1/10", "1"},  // 1/6 - 1/10 = 1/15: the common factor divides the difference
    {"-13/35", "9/14", "-5/6"},
    {"4611686018427387903/6", "5/16", "1"},  // a difference beyond 64 bits over a common factor
};

}  // namespace

TEST(LignesExactes, RetrancherDonneLaFractionDeGmp) {
    for (const Cas& c : cas) {
        // The coefficient is the cell of row 0 in column 3, so column 3
        // itself is the coefficient less the coefficient times the pivot row.
        static TableauSimplexeExact ts;
        remplir(ts, {c.cellule, c.pivot, c.coeff}, {c.pivot, c.cellule, c.coeff}, c.coeff);
        std::vector<mpq_class> attendu;
        const mpq_class coeff = ts.tableau[0][3];
        for (int j = 2; j <= 4; j++) {
            attendu.push_back(ts.tableau[0][j] - coeff * ts.tableau[1][j]);
        }
        retrancherLigne(ts, 0, 1, 3, 2);
        for (int j = 2; j <= 4; j++) {
            EXPECT_EQ(ts.tableau[0][j], attendu[static_cast<std::size_t>(j - 2)])
                << c.cellule << " " << c.pivot << " " << c.coeff << " col " << j;
            EXPECT_EQ(mpz_sgn(ts.tableau[0][j].get_den_mpz_t()), 1);
            mpq_class reduite = ts.tableau[0][j];
            reduite.canonicalize();
            EXPECT_EQ(mpz_cmp(reduite.get_num_mpz_t(), ts.tableau[0][j].get_num_mpz_t()), 0);
            EXPECT_EQ(mpz_cmp(reduite.get_den_mpz_t(), ts.tableau[0][j].get_den_mpz_t()), 0);
        }
    }
}

TEST(LignesExactes, DiviserDonneLaFractionDeGmp) {
    for (const Cas& c : cas) {
        static TableauSimplexeExact ts;
        remplir(ts, {c.cellule, c.pivot, c.coeff}, {c.pivot, c.cellule, c.coeff}, c.coeff);
        const mpq_class coeff = ts.tableau[0][3];
        std::vector<mpq_class> attendu;
        for (int j = 2; j <= 4; j++) {
            attendu.push_back(ts.tableau[0][j] / coeff);
        }
        diviserLigne(ts, 0, 3, 2);
        for (int j = 2; j <= 4; j++) {
            EXPECT_EQ(ts.tableau[0][j], attendu[static_cast<std::size_t>(j - 2)])
                << c.cellule << " " << c.coeff << " col " << j;
            mpq_class reduite = ts.tableau[0][j];
            reduite.canonicalize();
            EXPECT_EQ(mpz_cmp(reduite.get_num_mpz_t(), ts.tableau[0][j].get_num_mpz_t()), 0);
            EXPECT_EQ(mpz_cmp(reduite.get_den_mpz_t(), ts.tableau[0][j].get_den_mpz_t()), 0);
        }
    }
}

TEST(LignesExactes, QuotientDonneLaFractionDeGmp) {
    for (const Cas& c : cas) {
        const mpq_class a = fraction(c.cellule);
        const mpq_class b = fraction(c.coeff);
        mpq_class quotient = 99;
        diviserNombre(quotient, a, b);
        EXPECT_EQ(quotient, a / b) << c.cellule << " / " << c.coeff;
        mpq_class reduite = quotient;
        reduite.canonicalize();
        EXPECT_EQ(mpz_cmp(reduite.get_num_mpz_t(), quotient.get_num_mpz_t()), 0);
        EXPECT_EQ(mpz_cmp(reduite.get_den_mpz_t(), quotient.get_den_mpz_t()), 0);
    }
    // 0, and a quotient that outgrows one limb.
    mpq_class quotient = 5;
    diviserNombre(quotient, fraction("0"), fraction("-3/7"));
    EXPECT_EQ(quotient, 0);
    diviserNombre(quotient, fraction("4611686018427387903/5"), fraction("1/4611686018427387901"));
    EXPECT_EQ(quotient, fraction("4611686018427387903/5") * fraction("4611686018427387901"));
}

TEST(LignesExactes, DenominateursRepetesLeLongDUneLigne) {
    // The row's and the pivot row's denominators repeat from cell to cell,
    // then change, then come back: every cell as GMP computes it.
    static TableauSimplexeExact ts;
    remplir(ts, {"2/7", "-3/7", "5/7", "1/2", "9/7", "4/3", "-8/7"},
            {"1/3", "2/3", "5/3", "1/3", "-7/5", "2/3", "4/3"}, "6/5");
    const mpq_class coeff = ts.tableau[0][3];
    std::vector<mpq_class> attendu;
    for (int j = 2; j <= 8; j++) {
        attendu.push_back(ts.tableau[0][j] - coeff * ts.tableau[1][j]);
    }
    retrancherLigne(ts, 0, 1, 3, 6);
    for (int j = 2; j <= 8; j++) {
        EXPECT_EQ(ts.tableau[0][j], attendu[static_cast<std::size_t>(j - 2)]) << "col " << j;
    }
}

TEST(LignesExactes, NumeroDeVariableLuSurLesLimbes) {
    // An int for an integer within the int range, -1 for anything else,
    // the limits of int on both sides included.
    const std::pair<const char*, int> cas[] = {
        {"0", 0},
        {"7", 7},
        {"-3", -3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -1},
        {"-2147483649", -1},
        {"1/2", -1},
        {"-40/3", -1},
        {"18446744073709551616", -1},   // 2^64: two limbs
        {"-18446744073709551615", -1},  // one full limb, negative
        {"36893488147419103232/2", -1},  // 2^64 once reduced
    };
    for (const auto& c : cas) {
        EXPECT_EQ(versEntier(fraction(c.first)), c.second) << c.first;
    }
}
