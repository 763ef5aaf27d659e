// test_moteur.cpp: the engine's operations on small hand-made tableaux: first
// tableau, entering and leaving choices, pivot, final and unbounded marks,
// smallest-index rule, rounding noise, out-of-range arguments.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

#include "problemes_integres.h"
#include "simplexe.h"

namespace {

std::uint32_t bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Every field of two tableaux, cells compared bit for bit (so -0 differs from
// 0 and a NaN equals the same NaN), the cells that are never read included.
::testing::AssertionResult memeTableau(const TableauSimplexe& a, const TableauSimplexe& b) {
    if (a.nbVD != b.nbVD || a.nbCo != b.nbCo) {
        return ::testing::AssertionFailure() << "counts differ";
    }
    for (int i = 0; i < 21; i++) {
        for (int j = 0; j < 43; j++) {
            if (bits(a.tableau[i][j]) != bits(b.tableau[i][j])) {
                return ::testing::AssertionFailure()
                       << "cell (" << i << ", " << j << "): " << a.tableau[i][j] << " vs "
                       << b.tableau[i][j];
            }
        }
    }
    for (int k = 0; k < 40; k++) {
        if (bits(a.coeffsOpt[k]) != bits(b.coeffsOpt[k])) {
            return ::testing::AssertionFailure() << "coeffsOpt[" << k << "] differs";
        }
    }
    if (a.noVarEntrante != b.noVarEntrante || a.noVarSortante != b.noVarSortante) {
        return ::testing::AssertionFailure() << "noVarEntrante or noVarSortante differs";
    }
    if (a.estTableauFinal != b.estTableauFinal || a.estNonBorne != b.estNonBorne) {
        return ::testing::AssertionFailure() << "a mark differs";
    }
    if (a.nbPivotsDegeneres != b.nbPivotsDegeneres) {
        return ::testing::AssertionFailure() << "nbPivotsDegeneres differs";
    }
    return ::testing::AssertionSuccess();
}

// A tableau before any pivot, every cell 0.
TableauSimplexe tableauVide(int nbVD, int nbCo) {
    TableauSimplexe ts{};
    ts.nbVD = nbVD;
    ts.nbCo = nbCo;
    ts.noVarEntrante = -1;
    ts.noVarSortante = -1;
    ts.estTableauFinal = false;
    ts.estNonBorne = false;
    ts.nbPivotsDegeneres = 0;
    return ts;
}

// Fills row i from column 0 on.
void ligne(TableauSimplexe& ts, int i, std::initializer_list<float> valeurs) {
    int j = 0;
    for (float v : valeurs) {
        ts.tableau[i][j++] = v;
    }
}

// Fills the objective row from column 2 on (its columns 0 and 1 are never read).
void ligneZ(TableauSimplexe& ts, std::initializer_list<float> valeurs) {
    int j = 2;
    for (float v : valeurs) {
        ts.tableau[ts.nbCo][j++] = v;
    }
}

// A tableau whose objective row, from column 3, holds the given values, with
// one constraint row of positive entries so that no choice is unbounded.
TableauSimplexe tableauObjectif(int nbVD, int nbCo, std::initializer_list<float> z) {
    TableauSimplexe ts = tableauVide(nbVD, nbCo);
    for (int i = 0; i < nbCo; i++) {
        ts.tableau[i][0] = static_cast<float>(nbVD + 1 + i);
        ts.tableau[i][2] = 1;
        for (int j = 3; j < nbVD + nbCo + 3; j++) {
            ts.tableau[i][j] = 1;
        }
    }
    int j = 3;
    for (float v : z) {
        ts.tableau[nbCo][j++] = v;
    }
    return ts;
}

// Fills every cell and every coefficient with a distinct marker value, so that
// a write anywhere shows.
void marquerToutesLesCellules(TableauSimplexe& ts) {
    for (int i = 0; i < 21; i++) {
        for (int j = 0; j < 43; j++) {
            ts.tableau[i][j] = static_cast<float>(100 * i + j) + 0.5f;
        }
    }
    for (int k = 0; k < 40; k++) {
        ts.coeffsOpt[k] = static_cast<float>(k) + 0.25f;
    }
}

// ---------------------------------------------------------------------------
// Records: field order of the bookkeeping fields
// ---------------------------------------------------------------------------

TEST(Enregistrements, OrdreDesChamps) {
    EXPECT_LT(offsetof(TableauSimplexe, noVarSortante), offsetof(TableauSimplexe, estTableauFinal));
    EXPECT_LT(offsetof(TableauSimplexe, estTableauFinal), offsetof(TableauSimplexe, estNonBorne));
    EXPECT_LT(offsetof(TableauSimplexe, estNonBorne), offsetof(TableauSimplexe, nbPivotsDegeneres));
    EXPECT_LT(offsetof(TableauSimplexe, nbPivotsDegeneres), offsetof(TableauSimplexe, nbVar));
    EXPECT_LT(offsetof(TableauSimplexe, nbVar), offsetof(TableauSimplexe, erreurs));
    EXPECT_LT(offsetof(ResSimplexe, optimum), offsetof(ResSimplexe, etat));
    // Nothing but padding after etat.
    EXPECT_LE(sizeof(ResSimplexe) - offsetof(ResSimplexe, etat), alignof(ResSimplexe));
}

// ---------------------------------------------------------------------------
// Capacity
// ---------------------------------------------------------------------------

TEST(Capacite, BornesDeLaTaille) {
    EXPECT_TRUE(verifierTailleProbleme(0, 0));
    EXPECT_TRUE(verifierTailleProbleme(20, 0));
    EXPECT_TRUE(verifierTailleProbleme(0, 20));
    EXPECT_TRUE(verifierTailleProbleme(10, 10));
    EXPECT_FALSE(verifierTailleProbleme(-1, 0));
    EXPECT_FALSE(verifierTailleProbleme(0, -1));
    EXPECT_FALSE(verifierTailleProbleme(21, 0));
    EXPECT_FALSE(verifierTailleProbleme(0, 21));
    EXPECT_FALSE(verifierTailleProbleme(11, 10));
    EXPECT_FALSE(verifierTailleProbleme(INT_MAX, INT_MAX));
    EXPECT_FALSE(verifierTailleProbleme(INT_MIN, 5));
    EXPECT_FALSE(verifierTailleProbleme(5, INT_MIN));
}

// ---------------------------------------------------------------------------
// First tableau
// ---------------------------------------------------------------------------

TEST(PremierTableau, ProblemeDeTablor) {
    const TableauSimplexe ts = creerPremierTableauSimplexe(problemeTablor());
    EXPECT_EQ(ts.nbVD, 2);
    EXPECT_EQ(ts.nbCo, 3);
    const float lignes[3][8] = {{3, 0, 240, 3, 7, 1, 0, 0},
                                {4, 0, 5, 0.125f, 0.125f, 0, 1, 0},
                                {5, 0, 595, 17.5f, 10, 0, 0, 1}};
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 8; j++) {
            EXPECT_EQ(ts.tableau[i][j], lignes[i][j]) << "row " << i << ", column " << j;
        }
    }
    const float z[6] = {0, -39, -69, 0, 0, 0};
    for (int j = 2; j < 8; j++) {
        EXPECT_EQ(ts.tableau[3][j], z[j - 2]) << "objective row, column " << j;
    }
    const float couts[5] = {39, 69, 0, 0, 0};
    for (int k = 0; k < 5; k++) {
        EXPECT_EQ(ts.coeffsOpt[k], couts[k]) << "coeffsOpt[" << k << "]";
    }
    EXPECT_EQ(ts.noVarEntrante, -1);
    EXPECT_EQ(ts.noVarSortante, -1);
    EXPECT_FALSE(ts.estTableauFinal);
    EXPECT_FALSE(ts.estNonBorne);
    EXPECT_EQ(ts.nbPivotsDegeneres, 0);
    // Cells outside the used rows and columns are 0.
    for (int i = 0; i < 21; i++) {
        for (int j = 0; j < 43; j++) {
            if (i <= 3 && j <= 7 && !(i == 3 && j < 2)) {
                continue;
            }
            EXPECT_EQ(bits(ts.tableau[i][j]), 0u) << "cell (" << i << ", " << j << ")";
        }
    }
    for (int k = 5; k < 40; k++) {
        EXPECT_EQ(bits(ts.coeffsOpt[k]), 0u) << "coeffsOpt[" << k << "]";
    }
}

TEST(PremierTableau, LesLettresNeSontPasConsultees) {
    const ProOptLin maxi = problemeTablor();
    ProOptLin mini = maxi;
    mini.typeOpt = 'm';
    EXPECT_TRUE(memeTableau(creerPremierTableauSimplexe(mini), creerPremierTableauSimplexe(maxi)));
    ProOptLin sortes = maxi;
    sortes.contraintes[0].typeCo = 's';
    sortes.contraintes[1].typeCo = 'e';
    EXPECT_TRUE(
        memeTableau(creerPremierTableauSimplexe(sortes), creerPremierTableauSimplexe(maxi)));
}

TEST(PremierTableau, CoefficientNulDonneMoinsZeroEtConstanteNegativeGardee) {
    ProOptLin pro{};
    pro.nbVD = 2;
    pro.nbCo = 1;
    pro.coeffsOpt[0] = 0;
    pro.coeffsOpt[1] = -2;
    pro.contraintes[0] = {{1, 1}, 'i', -3};
    const TableauSimplexe ts = creerPremierTableauSimplexe(pro);
    EXPECT_TRUE(std::signbit(ts.tableau[1][3]));
    EXPECT_EQ(ts.tableau[1][3], 0.0f);
    EXPECT_EQ(ts.tableau[1][4], 2.0f);
    EXPECT_FALSE(std::signbit(ts.tableau[1][5]));  // the slack column is a plain 0
    EXPECT_EQ(ts.tableau[0][2], -3.0f);
}

TEST(PremierTableau, CapaciteComplete) {
    // 20 variables: the last column used is 22 and the objective row is row 20.
    ProOptLin pro{};
    pro.nbVD = 5;
    pro.nbCo = 15;
    for (int k = 0; k < 5; k++) {
        pro.coeffsOpt[k] = static_cast<float>(k + 1);
    }
    for (int i = 0; i < 15; i++) {
        pro.contraintes[i].cste = static_cast<float>(i);
        for (int k = 0; k < 5; k++) {
            pro.contraintes[i].coeffs[k] = static_cast<float>(10 * i + k);
        }
    }
    const TableauSimplexe ts = creerPremierTableauSimplexe(pro);
    ASSERT_EQ(ts.nbCo, 15);
    for (int i = 0; i < 15; i++) {
        EXPECT_EQ(ts.tableau[i][0], static_cast<float>(6 + i));
        EXPECT_EQ(ts.tableau[i][2], static_cast<float>(i));
        EXPECT_EQ(ts.tableau[i][7], static_cast<float>(10 * i + 4));
        for (int j = 8; j <= 22; j++) {
            EXPECT_EQ(ts.tableau[i][j], j == 8 + i ? 1.0f : 0.0f);
        }
    }
    EXPECT_EQ(ts.tableau[15][7], -5.0f);
    EXPECT_EQ(ts.tableau[15][22], 0.0f);

    ProOptLin pleinVD{};
    pleinVD.nbVD = 20;
    for (int k = 0; k < 20; k++) {
        pleinVD.coeffsOpt[k] = 1;
    }
    const TableauSimplexe tsVD = creerPremierTableauSimplexe(pleinVD);
    EXPECT_EQ(tsVD.tableau[0][22], -1.0f);
    EXPECT_EQ(tsVD.coeffsOpt[19], 1.0f);

    ProOptLin pleinCo{};
    pleinCo.nbCo = 20;
    pleinCo.contraintes[19].cste = 7;
    const TableauSimplexe tsCo = creerPremierTableauSimplexe(pleinCo);
    EXPECT_EQ(tsCo.tableau[19][0], 20.0f);
    EXPECT_EQ(tsCo.tableau[19][2], 7.0f);
    EXPECT_EQ(tsCo.tableau[19][22], 1.0f);
}

TEST(PremierTableau, HorsCapaciteDonneUnTableauVide) {
    const TableauSimplexe vide = tableauVide(0, 0);
    const int tailles[][2] = {{21, 0},  {0, 21},      {-1, 3},      {3, -1},
                              {11, 10}, {INT_MAX, 1}, {1, INT_MAX}, {INT_MIN, INT_MIN}};
    for (const auto& t : tailles) {
        ProOptLin pro = problemeTablor();
        pro.nbVD = t[0];
        pro.nbCo = t[1];
        EXPECT_TRUE(memeTableau(creerPremierTableauSimplexe(pro), vide))
            << "nbVD " << t[0] << ", nbCo " << t[1];
    }
}

// ---------------------------------------------------------------------------
// Entering variable
// ---------------------------------------------------------------------------

TEST(VarEntrante, LaPremiereDesPlusNegativesGagne) {
    // Objective row -5, -5, 0: the first column wins, x1 enters.
    EXPECT_EQ(chercherNoColVarEntrante(tableauObjectif(2, 1, {-5, -5, 0})), 3);
    EXPECT_EQ(chercherNoColVarEntrante(tableauObjectif(3, 1, {-1, -7, -3, 0})), 4);
    EXPECT_EQ(chercherNoColVarEntrante(tableauObjectif(3, 1, {-1, -2, -7, -7})), 5);
    EXPECT_EQ(chercherNoColVarEntrante(tableauObjectif(3, 1, {2, 0, -0.5f, 1})), 5);
}

TEST(VarEntrante, AucuneEntreeNegative) {
    EXPECT_EQ(chercherNoColVarEntrante(tableauObjectif(2, 1, {0, 3, 0})), -1);
    EXPECT_EQ(chercherNoColVarEntrante(tableauObjectif(2, 1, {-0.0f, -0.0f, 0})), -1);
    EXPECT_EQ(chercherNoColVarEntrante(tableauObjectif(2, 1, {1, 2, 3})), -1);
}

TEST(VarEntrante, LesColonnesDEcartParticipent) {
    // x3 and x4 are slack variables (nbVD = 2): the most negative entry is x4's.
    EXPECT_EQ(chercherNoColVarEntrante(tableauObjectif(2, 2, {-1, -2, 3, -4})), 6);
    EXPECT_EQ(chercherNoColVarEntrante(tableauObjectif(2, 2, {0, 0, -1, 0})), 5);
}

TEST(VarEntrante, SansAucuneVariable) {
    EXPECT_EQ(chercherNoColVarEntrante(tableauVide(0, 0)), -1);
    EXPECT_EQ(chercherNoColVarEntrante(tableauVide(0, 3)), -1);
}

// ---------------------------------------------------------------------------
// Leaving variable
// ---------------------------------------------------------------------------

// Three constraint rows on one decision variable; entries in column 3 and
// right-hand sides as given.
TableauSimplexe tableauColonne(std::initializer_list<float> entrees,
                               std::initializer_list<float> valeurs) {
    const int nbCo = static_cast<int>(entrees.size());
    TableauSimplexe ts = tableauVide(1, nbCo);
    int i = 0;
    for (float e : entrees) {
        ts.tableau[i][0] = static_cast<float>(2 + i);
        ts.tableau[i][3] = e;
        ts.tableau[i][4 + i] = 1;
        i++;
    }
    i = 0;
    for (float v : valeurs) {
        ts.tableau[i++][2] = v;
    }
    ts.tableau[nbCo][3] = -1;
    return ts;
}

TEST(VarSortante, LePlusPetitQuotientLaPremiereLigneSurEgalite) {
    // Quotients 4, 2, 2 in rows 0 to 2: row 1 leaves.
    EXPECT_EQ(chercherNoLigVarSortante(tableauColonne({1, 2, 3}, {4, 4, 6}), 3), 1);
    EXPECT_EQ(chercherNoLigVarSortante(tableauColonne({1, 1, 1}, {3, 3, 3}), 3), 0);
    EXPECT_EQ(chercherNoLigVarSortante(tableauColonne({1, 1, 1}, {9, 8, 1}), 3), 2);
    // A quotient of 0 beats every positive one.
    EXPECT_EQ(chercherNoLigVarSortante(tableauColonne({4, 1, 1}, {1, 0, 5}), 3), 1);
}

TEST(VarSortante, LesEntreesNullesOuNegativesSontIgnorees) {
    // Row 0's quotient would be -4 and row 1's infinite or undefined.
    EXPECT_EQ(chercherNoLigVarSortante(tableauColonne({-1, 0, 2}, {4, 5, 6}), 3), 2);
    EXPECT_EQ(chercherNoLigVarSortante(tableauColonne({0, -0.0f, 2}, {0, 0, 6}), 3), 2);
    EXPECT_EQ(chercherNoLigVarSortante(tableauColonne({-2, 3, 0}, {-8, 9, 0}), 3), 1);
}

TEST(VarSortante, AucuneLigneNeConvient) {
    EXPECT_EQ(chercherNoLigVarSortante(tableauColonne({-1, 0, -0.0f}, {4, 5, 6}), 3), -1);
    // No constraint at all.
    TableauSimplexe ts = tableauVide(1, 0);
    ts.tableau[0][3] = -1;
    EXPECT_EQ(chercherNoLigVarSortante(ts, 3), -1);
}

TEST(VarSortante, LaLigneObjectifNeParticipePas) {
    // The objective row's entry is positive and its quotient would be the smallest.
    TableauSimplexe ts = tableauColonne({1, 1}, {5, 6});
    ts.tableau[2][2] = 0;
    ts.tableau[2][3] = 10;
    EXPECT_EQ(chercherNoLigVarSortante(ts, 3), 0);
}

// ---------------------------------------------------------------------------
// Pivot
// ---------------------------------------------------------------------------

// max 3 x1 + 2 x2 s.t. x1 + x2 <= 4, 2 x1 + x2 <= 6; every value of its first
// pivot is exact in single precision.
TableauSimplexe tableauDeuxContraintes() {
    TableauSimplexe ts = tableauVide(2, 2);
    ts.coeffsOpt[0] = 3;
    ts.coeffsOpt[1] = 2;
    ligne(ts, 0, {3, 0, 4, 1, 1, 1, 0});
    ligne(ts, 1, {4, 0, 6, 2, 1, 0, 1});
    ligneZ(ts, {0, -3, -2, 0, 0});
    return ts;
}

TEST(Pivot, EffetSurChaqueLigne) {
    TableauSimplexe ts = tableauDeuxContraintes();
    // Cells that are never read keep whatever they hold.
    ts.tableau[2][0] = 11;
    ts.tableau[2][1] = 12;
    ts.tableau[0][7] = 13;
    ts.tableau[3][4] = 14;
    ASSERT_EQ(chercherNoColVarEntrante(ts), 3);
    ASSERT_EQ(chercherNoLigVarSortante(ts, 3), 1);  // quotients 4 and 3
    EXPECT_TRUE(calculerTableauSuivantSimplexe(ts));

    const float attendu[3][7] = {
        {3, 0, 1, 0, 0.5f, 1, -0.5f}, {1, 3, 3, 1, 0.5f, 0, 0.5f}, {11, 12, 9, 0, -0.5f, 0, 1.5f}};
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 7; j++) {
            EXPECT_EQ(ts.tableau[i][j], attendu[i][j]) << "row " << i << ", column " << j;
        }
    }
    EXPECT_EQ(ts.tableau[1][3], 1.0f);  // pivot cell
    EXPECT_EQ(ts.tableau[0][3], 0.0f);  // the rest of the pivot column
    EXPECT_EQ(ts.tableau[2][3], 0.0f);
    EXPECT_EQ(ts.noVarEntrante, 1);
    EXPECT_EQ(ts.noVarSortante, 4);
    EXPECT_FALSE(ts.estTableauFinal);
    EXPECT_FALSE(ts.estNonBorne);
    EXPECT_EQ(ts.nbPivotsDegeneres, 0);
    EXPECT_EQ(ts.tableau[0][7], 13.0f);
    EXPECT_EQ(ts.tableau[3][4], 14.0f);
    EXPECT_EQ(ts.coeffsOpt[0], 3.0f);

    // Second pivot: x2 enters (the only negative entry), quotients 2 and 6:
    // row 0 (x3) leaves.
    EXPECT_TRUE(calculerTableauSuivantSimplexe(ts));
    const float attendu2[3][7] = {
        {2, 2, 2, 0, 1, 2, -1}, {1, 3, 2, 1, 0, -1, 1}, {11, 12, 10, 0, 0, 1, 1}};
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 7; j++) {
            EXPECT_EQ(ts.tableau[i][j], attendu2[i][j]) << "row " << i << ", column " << j;
        }
    }
    EXPECT_EQ(ts.noVarEntrante, 2);
    EXPECT_EQ(ts.noVarSortante, 3);

    // Optimal: the third call marks the tableau final.
    EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
    EXPECT_TRUE(ts.estTableauFinal);
    EXPECT_EQ(ts.noVarEntrante, 2);
    EXPECT_EQ(ts.noVarSortante, 3);
}

TEST(Pivot, NormaliserLaisseLesColonnes0Et1) {
    TableauSimplexe ts = tableauVide(2, 1);
    ligne(ts, 0, {3, 7, 8, -4, 2, 0, 1});
    normaliserLigneSimplexe(ts, 0, 3);
    // Columns 2 to n+2 = 5 are divided; column 6 is beyond the tableau's width.
    const float attendu[7] = {3, 7, -2, 1, -0.5f, -0.0f, 1};
    for (int j = 0; j < 7; j++) {
        EXPECT_EQ(bits(ts.tableau[0][j]), bits(attendu[j])) << "column " << j;
    }
    // A zero divided by a negative pivot is a negative zero.
    EXPECT_TRUE(std::signbit(ts.tableau[0][5]));
}

TEST(Pivot, MazLaisseLesColonnes0Et1EtLaLignePivot) {
    TableauSimplexe ts = tableauVide(1, 2);
    ligne(ts, 0, {2, 5, 1, 1, 1, 0});  // pivot row, already normalised
    ligne(ts, 1, {3, 6, 4, 2, 0, 1});
    ts.tableau[2][0] = 8;
    ts.tableau[2][1] = 9;
    ligneZ(ts, {0, -3, 0, 0});
    mazLignesSimplexe(ts, 0, 3);
    const float attendu[3][6] = {{2, 5, 1, 1, 1, 0}, {3, 6, 2, 0, -2, 1}, {8, 9, 3, 0, 3, 0}};
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 6; j++) {
            EXPECT_EQ(ts.tableau[i][j], attendu[i][j]) << "row " << i << ", column " << j;
        }
    }
}

TEST(Pivot, ProblemeDeTablor) {
    TableauSimplexe ts = creerPremierTableauSimplexe(problemeTablor());
    ASSERT_EQ(chercherNoColVarEntrante(ts), 4);
    ASSERT_EQ(chercherNoLigVarSortante(ts, 4), 0);  // quotient 240/7
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(ts.noVarEntrante, 2);
    EXPECT_EQ(ts.noVarSortante, 3);
    EXPECT_EQ(ts.tableau[0][0], 2.0f);
    EXPECT_EQ(ts.tableau[0][1], 69.0f);
    EXPECT_EQ(ts.tableau[0][2], 240.0f / 7.0f);
    EXPECT_EQ(ts.tableau[0][4], 1.0f);

    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(ts.noVarEntrante, 1);
    EXPECT_EQ(ts.noVarSortante, 4);
    EXPECT_EQ(ts.tableau[1][0], 1.0f);
    EXPECT_EQ(ts.tableau[1][1], 39.0f);

    EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
    EXPECT_TRUE(ts.estTableauFinal);
    const float z[6] = {2460, 0, 0, 7.5f, 132, 0};
    for (int j = 2; j < 8; j++) {
        EXPECT_NEAR(ts.tableau[3][j], z[j - 2], 1e-3f * (1 + std::fabs(z[j - 2])))
            << "objective row, column " << j;
    }
    EXPECT_EQ(ts.nbPivotsDegeneres, 0);
}

TEST(Pivot, UneVariableDEcartSortieRentre) {
    // x1 and x2 are basic, so the slack x3 has left the basis; its entry in
    // the objective row is the most negative: it enters again.
    TableauSimplexe ts = tableauVide(2, 2);
    ts.coeffsOpt[0] = 1;
    ts.coeffsOpt[1] = 1;
    ligne(ts, 0, {1, 1, 2, 1, 0, 1, -1});  // x1 basic
    ligne(ts, 1, {2, 1, 1, 0, 1, 0, 1});   // x2 basic
    ligneZ(ts, {3, 0, 0, -1, 0.5f});       // x3, a slack, has the most negative entry
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(ts.noVarEntrante, 3);
    EXPECT_EQ(ts.noVarSortante, 1);
    EXPECT_EQ(ts.tableau[0][0], 3.0f);
    EXPECT_EQ(ts.tableau[0][1], 0.0f);  // a slack variable's objective coefficient
    EXPECT_EQ(ts.tableau[2][2], 5.0f);
}

// ---------------------------------------------------------------------------
// Final and unbounded marks
// ---------------------------------------------------------------------------

TEST(Marques, TableauFinal) {
    TableauSimplexe ts = tableauObjectif(2, 2, {0, 1, -0.0f, 2});
    ts.noVarEntrante = 2;
    ts.noVarSortante = 3;
    ts.nbPivotsDegeneres = 1;
    TableauSimplexe attendu = ts;
    attendu.estTableauFinal = true;
    EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
    EXPECT_TRUE(memeTableau(ts, attendu));
    EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
    EXPECT_TRUE(memeTableau(ts, attendu));
}

TEST(Marques, TableauNonBorne) {
    // max x1 s.t. -x1 <= 5: x1 enters, its column has no positive entry.
    TableauSimplexe ts = tableauVide(1, 2);
    ts.coeffsOpt[0] = 1;
    ligne(ts, 0, {2, 0, 5, -1, 1, 0});
    ligne(ts, 1, {3, 0, 4, 0, 0, 1});
    ligneZ(ts, {0, -1, 0, 0});
    TableauSimplexe attendu = ts;
    attendu.estNonBorne = true;
    EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
    EXPECT_TRUE(ts.estNonBorne);
    EXPECT_FALSE(ts.estTableauFinal);
    EXPECT_TRUE(memeTableau(ts, attendu));
    EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
    EXPECT_TRUE(memeTableau(ts, attendu));
    // The entering column is still the one with no positive entry.
    EXPECT_EQ(chercherNoColVarEntrante(ts), 3);
}

TEST(Marques, SansContrainteEtCoefficientPositif) {
    TableauSimplexe ts = tableauVide(2, 0);
    ligneZ(ts, {0, -0.0f, -3});
    EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
    EXPECT_TRUE(ts.estNonBorne);
    EXPECT_FALSE(ts.estTableauFinal);
}

TEST(Marques, SansVariable) {
    TableauSimplexe ts = tableauVide(0, 0);
    EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
    EXPECT_TRUE(ts.estTableauFinal);
    EXPECT_FALSE(ts.estNonBorne);
}

TEST(Marques, UneValeurQuiADebordeArreteLeRun) {
    // A basic value, or the objective's, that overflowed (inf, NaN) ends the
    // run as it stands, though a column could still enter.
    const float debordements[] = {std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN()};
    for (const float debordement : debordements) {
        for (const int i : {1, 2}) {
            TableauSimplexe ts = tableauDeuxContraintes();
            ts.tableau[i][2] = debordement;
            EXPECT_FALSE(calculerTableauSuivantSimplexe(ts)) << "row " << i;
            EXPECT_TRUE(ts.estTableauFinal) << "row " << i;
            EXPECT_FALSE(ts.estNonBorne) << "row " << i;
            EXPECT_EQ(ts.tableau[0][0], 3) << "no pivot, row " << i;
        }
    }
}

TEST(Marques, UnTableauDejaMarqueNeChangePlus) {
    // A negative entry remains, but the tableau is already marked.
    TableauSimplexe final = tableauDeuxContraintes();
    final.estTableauFinal = true;
    const TableauSimplexe copieFinal = final;
    EXPECT_FALSE(calculerTableauSuivantSimplexe(final));
    EXPECT_TRUE(memeTableau(final, copieFinal));

    TableauSimplexe nonBorne = tableauDeuxContraintes();
    nonBorne.estNonBorne = true;
    const TableauSimplexe copieNonBorne = nonBorne;
    EXPECT_FALSE(calculerTableauSuivantSimplexe(nonBorne));
    EXPECT_TRUE(memeTableau(nonBorne, copieNonBorne));
}

// ---------------------------------------------------------------------------
// Degenerate pivots and the smallest-index rule
// ---------------------------------------------------------------------------

TEST(Degeneres, CompteEtRemiseAZero) {
    // max x1 + x2 s.t. x1 <= 0, x2 <= 3: the first pivot (x1 enters, quotient
    // 0) leaves the objective at 0; the second (x2 enters) raises it to 3.
    TableauSimplexe ts = tableauVide(2, 2);
    ts.coeffsOpt[0] = 1;
    ts.coeffsOpt[1] = 1;
    ligne(ts, 0, {3, 0, 0, 1, 0, 1, 0});
    ligne(ts, 1, {4, 0, 3, 0, 1, 0, 1});
    ligneZ(ts, {0, -1, -1, 0, 0});
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(ts.noVarEntrante, 1);
    EXPECT_EQ(ts.tableau[2][2], 0.0f);
    EXPECT_EQ(ts.nbPivotsDegeneres, 1);
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(ts.noVarEntrante, 2);
    EXPECT_EQ(ts.tableau[2][2], 3.0f);
    EXPECT_EQ(ts.nbPivotsDegeneres, 0);
}

TEST(Degeneres, CompteLesPivotsALaSuite) {
    TableauSimplexe ts = tableauVide(2, 2);
    ts.coeffsOpt[0] = 1;
    ts.coeffsOpt[1] = 1;
    ligne(ts, 0, {3, 0, 0, 1, 0, 1, 0});
    ligne(ts, 1, {4, 0, 3, 0, 1, 0, 1});
    ligneZ(ts, {0, -1, -1, 0, 0});
    ts.nbPivotsDegeneres = 2;
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(ts.nbPivotsDegeneres, 3);
}

TEST(Marques, UnObjectifNonFiniArreteLesPivots) {
    // x1 could enter, but the objective value has overflowed: NaN, or inf.
    const float valeurs[2] = {std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity()};
    for (float z : valeurs) {
        TableauSimplexe ts = tableauVide(1, 1);
        ts.coeffsOpt[0] = 1;
        ligne(ts, 0, {2, 0, 1, 1, 1});
        ligneZ(ts, {z, -1, 0});
        const TableauSimplexe avant = ts;
        EXPECT_FALSE(calculerTableauSuivantSimplexe(ts)) << z;
        EXPECT_TRUE(ts.estTableauFinal) << z;
        EXPECT_FALSE(ts.estNonBorne) << z;
        TableauSimplexe attendu = avant;
        attendu.estTableauFinal = true;
        EXPECT_TRUE(memeTableau(ts, attendu)) << z;
    }
}

// A problem whose constraints are given as their coefficients followed by
// their constant.
ProOptLin construireProbleme(const std::vector<float>& couts,
                             const std::vector<std::vector<float>>& lignes) {
    ProOptLin pro{};
    pro.nbVD = static_cast<int>(couts.size());
    pro.nbCo = static_cast<int>(lignes.size());
    for (int k = 0; k < pro.nbVD; k++) {
        pro.coeffsOpt[k] = couts[k];
    }
    for (int i = 0; i < pro.nbCo; i++) {
        for (int k = 0; k < pro.nbVD; k++) {
            pro.contraintes[i].coeffs[k] = lignes[i][k];
        }
        pro.contraintes[i].cste = lignes[i].back();
    }
    return pro;
}

TEST(Degeneres, UnObjectifQuiDebordeNArretePasLaFin) {
    struct CasDebordement {
        const char* quoi;
        std::vector<float> couts;
        std::vector<std::vector<float>> lignes;
    };
    const CasDebordement cas[] = {
        // Beale's cycling example with two more variables whose pivots
        // overflow the objective: +inf first, then inf - inf = NaN.
        {"Beale, +inf puis NaN",
         {0.75f, -20, 0.5f, -6, 1e20f, 1e20f},
         {{0.25f, -8, -1, 9, 0, 0, 0},
          {0.5f, -12, -0.5f, 3, 0, 0, 0},
          {0, 0, 1, 0, 0, 0, 1},
          {0, 0, 0, 0, 1, 0, 1e20f},
          {0, 0, 0, 0, 0, 1, -1e20f}}},
        // Typed at the console by a fuzzer: a constant of -3e38 sends the
        // objective value to NaN, and on such a tableau the smallest-index
        // rule went round a cycle of ten pivots for ever.
        {"constante -3e38",
         {0, 7, 60, 3, 7, 0, 7, 39, 60},
         {{3, 7, 39, 60, 3, 7, 2, 3, 4, 2},
          {7, 39, 7, 5, 0, 6, 60, 3, 7, 0},
          {7, 3, -2, 39, 96, 21, 9, 21, -92, 2121},
          {-1, -1, -2, 32, 228, 1, 1, -1, -92, -2},
          {-2, 32, 22, -2, -2, 1, -2, 32, 0, 21},
          {-2, -2, 32, 22, -2, -2, 1, -2, 32, -2},
          {32, 22, -2, -2, 1, -2, 32, 32, 22, 2.5f},
          {108.5f, 240, 1, 0, 22, 0, 7, 0, 1, -3.00000001e38f},
          {1, 2, 0, 3, 79, 1203, 33, 9, 62, 3}}},
    };
    for (const CasDebordement& c : cas) {
        TableauSimplexe ts = creerPremierTableauSimplexe(construireProbleme(c.couts, c.lignes));
        int nbPivots = 0;
        while (nbPivots < 1000 && calculerTableauSuivantSimplexe(ts)) {
            nbPivots++;
        }
        EXPECT_LT(nbPivots, 1000) << c.quoi;
        EXPECT_TRUE(ts.estTableauFinal) << c.quoi;
    }
}

TEST(IndiceMin, ChoixDeLaVariableEntrante) {
    // n = 4; the first negative entry is x1's, the most negative x2's.
    TableauSimplexe ts = tableauObjectif(2, 2, {-1, -5, -3, 0});
    ts.nbPivotsDegeneres = 3;  // n - 1: the most negative entry still wins
    EXPECT_EQ(chercherNoColVarEntrante(ts), 4);
    ts.nbPivotsDegeneres = 4;  // n: the smallest-index rule takes over
    EXPECT_EQ(chercherNoColVarEntrante(ts), 3);
    ts.nbPivotsDegeneres = 50;
    EXPECT_EQ(chercherNoColVarEntrante(ts), 3);

    // Zeros, -0 included, and positive entries are passed over.
    TableauSimplexe ts2 = tableauObjectif(2, 2, {0, -0.0f, 2, -1});
    ts2.nbPivotsDegeneres = 4;
    EXPECT_EQ(chercherNoColVarEntrante(ts2), 6);
    TableauSimplexe ts3 = tableauObjectif(2, 2, {0, -0.0f, 2, 1});
    ts3.nbPivotsDegeneres = 4;
    EXPECT_EQ(chercherNoColVarEntrante(ts3), -1);
}

TEST(IndiceMin, ChoixDeLaVariableSortante) {
    // n = 1 + 3; quotients 2, 2, 2, the basic variables x4, x2, x3.
    TableauSimplexe ts = tableauColonne({1, 2, 3}, {2, 4, 6});
    ts.tableau[0][0] = 4;
    ts.tableau[1][0] = 2;
    ts.tableau[2][0] = 3;
    ts.nbPivotsDegeneres = 3;
    EXPECT_EQ(chercherNoLigVarSortante(ts, 3), 0);  // the lowest row
    ts.nbPivotsDegeneres = 4;
    EXPECT_EQ(chercherNoLigVarSortante(ts, 3), 1);  // the lowest variable, x2

    // A strictly smaller quotient still wins, whatever its basic variable.
    TableauSimplexe ts2 = tableauColonne({1, 2, 3}, {2, 4, 3});
    ts2.tableau[0][0] = 2;
    ts2.tableau[1][0] = 3;
    ts2.tableau[2][0] = 4;
    ts2.nbPivotsDegeneres = 4;
    EXPECT_EQ(chercherNoLigVarSortante(ts2, 3), 2);

    // Rows whose entry is not positive are still passed over.
    TableauSimplexe ts3 = tableauColonne({1, -1, 1}, {5, 0, 5});
    ts3.tableau[0][0] = 4;
    ts3.tableau[1][0] = 2;
    ts3.tableau[2][0] = 3;
    ts3.nbPivotsDegeneres = 4;
    EXPECT_EQ(chercherNoLigVarSortante(ts3, 3), 2);
}

TEST(IndiceMin, PrendLaMainPuisLaRend) {
    // nbVD = 3, nbCo = 2, n = 5; every value below is exact.
    TableauSimplexe ts = tableauVide(3, 2);
    ts.coeffsOpt[0] = 1;
    ts.coeffsOpt[1] = 4;
    ts.coeffsOpt[2] = 2;
    ligne(ts, 0, {4, 0, 0, 0, 1, -1, 1, 0});
    ligne(ts, 1, {5, 0, 10, 1, 7, -2, 0, 1});
    ligneZ(ts, {0, -1, -4, -2, 0, 0});
    ts.nbPivotsDegeneres = 4;

    // 4 < n: the most negative entry, x2, enters; row 0 (quotient 0) leaves;
    // the objective stays 0, a fifth degenerate pivot in a row.
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(ts.noVarEntrante, 2);
    EXPECT_EQ(ts.noVarSortante, 4);
    EXPECT_EQ(ts.nbPivotsDegeneres, 5);
    const float z1[6] = {0, -1, 0, -6, 4, 0};
    for (int j = 2; j < 8; j++) {
        EXPECT_EQ(ts.tableau[2][j], z1[j - 2]) << "column " << j;
    }

    // 5 >= n: the smallest-index rule enters x1 (the first negative entry)
    // rather than x3 (the most negative one); x5 leaves and the objective
    // rises to 10, so the count goes back to 0.
    EXPECT_EQ(chercherNoColVarEntrante(ts), 3);
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(ts.noVarEntrante, 1);
    EXPECT_EQ(ts.noVarSortante, 5);
    EXPECT_EQ(ts.nbPivotsDegeneres, 0);
    const float z2[6] = {10, 0, 0, -1, -3, 1};
    for (int j = 2; j < 8; j++) {
        EXPECT_EQ(ts.tableau[2][j], z2[j - 2]) << "column " << j;
    }

    // The most-negative rule is back: x4 (-3) rather than x3 (-1), the first negative.
    EXPECT_EQ(chercherNoColVarEntrante(ts), 6);
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(ts.noVarEntrante, 4);
    EXPECT_EQ(ts.noVarSortante, 2);
}

// ---------------------------------------------------------------------------
// Rounding noise: the bound of every cell's rounding error
// ---------------------------------------------------------------------------

TEST(SeuilsDeBruit, UneDonneeNEstJamaisDuBruit) {
    // A tableau made by hand holds data, however small: 3.46e-6 is a pivot
    // (quotient 0) and -1.7e-6 a reduced cost.
    EXPECT_EQ(chercherNoLigVarSortante(tableauColonne({3.46e-6f, 2, 1}, {0, 4, 1}), 3), 0);
    EXPECT_EQ(chercherNoColVarEntrante(tableauObjectif(2, 1, {0, -1.7e-6f, 0})), 4);
    // The first tableau of a problem has every bound 0.
    const TableauSimplexe ts = creerPremierTableauSimplexe(problemeTablor());
    for (int i = 0; i < 21; i++) {
        for (int j = 0; j < 43; j++) {
            EXPECT_EQ(ts.erreurs[i][j], 0.0f) << i << ", " << j;
        }
    }
}

TEST(SeuilsDeBruit, UnResiduDansSaBorneNEstPasUnPivot) {
    // 3.46e-6 with a bound of 4e-6 can be 0: row 2 (quotient 1) leaves.
    TableauSimplexe ts = tableauColonne({3.46e-6f, 2, 1}, {0, 4, 1});
    ts.erreurs[0][3] = 4e-6f;
    EXPECT_EQ(chercherNoLigVarSortante(ts, 3), 2);
    // Above its bound it is a value again.
    ts.erreurs[0][3] = 3e-6f;
    EXPECT_EQ(chercherNoLigVarSortante(ts, 3), 0);
    // A column of residues only: nothing can leave, the objective is unbounded.
    ts = tableauColonne({3e-6f, 5e-5f}, {1, 1});
    ts.erreurs[0][3] = 3e-6f;
    ts.erreurs[1][3] = 1e-4f;
    EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
    EXPECT_TRUE(ts.estNonBorne);
}

TEST(SeuilsDeBruit, UnCoutDansSaBorneNEntrePas) {
    // -1.7e-6 with a bound of 2e-6, in an optimal tableau: nothing enters.
    TableauSimplexe ts = tableauObjectif(2, 1, {0, -1.7e-6f, 0});
    ts.erreurs[1][4] = 2e-6f;
    EXPECT_EQ(chercherNoColVarEntrante(ts), -1);
    EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
    EXPECT_TRUE(ts.estTableauFinal);
    EXPECT_FALSE(ts.estNonBorne);
    // -3 beside it enters, under the smallest-index rule too.
    ts = tableauObjectif(2, 1, {-1e-6f, -3, 0});
    ts.erreurs[1][3] = 1e-6f;
    EXPECT_EQ(chercherNoColVarEntrante(ts), 4);
    ts.nbPivotsDegeneres = 3;
    EXPECT_EQ(chercherNoColVarEntrante(ts), 4);
}

// ---------------------------------------------------------------------------
// Rounding noise in the elimination
// ---------------------------------------------------------------------------

TEST(Bruit, ResidusMisAZeroValeursVraiesGardees) {
    // Rows 0 and 1 both hold 41 x1 + 41 x2 = 1 (with their own slack): every
    // cell of row 1 less 41 times row 0 normalised is 0 in exact arithmetic
    // but the slack columns. In float 41 * fl(1/41) is 0.99999994, and the
    // residue 6e-8 left in column 2 is within its bound.
    TableauSimplexe ts = tableauVide(2, 2);
    ligne(ts, 0, {3, 0, 1, 41, 41, 1, 0});
    ligne(ts, 1, {4, 0, 1, 41, 41, 0, 1});
    normaliserLigneSimplexe(ts, 0, 3);
    EXPECT_EQ(ts.tableau[0][3], 1.0f);
    EXPECT_EQ(ts.erreurs[0][3], 0.0f);   // the pivot is exactly 1
    EXPECT_EQ(ts.erreurs[0][4], 0.0f);   // 41 / 41 is exact
    EXPECT_GT(ts.erreurs[0][2], 0.0f);   // 1 / 41 is rounded,
    EXPECT_LT(ts.erreurs[0][2], 1e-9f);  // by less than half a unit in the last place
    EXPECT_NE(1.0f - 41.0f * ts.tableau[0][2], 0.0f);
    mazLignesSimplexe(ts, 0, 3);
    EXPECT_EQ(bits(ts.tableau[1][2]), bits(0.0f));  // the residue, stored as 0
    EXPECT_GT(ts.erreurs[1][2], 5e-8f);             // a 0 that may be a residue
    EXPECT_EQ(ts.tableau[1][4], 0.0f);              // 41 - 41: exact
    EXPECT_EQ(ts.erreurs[1][4], 0.0f);
    EXPECT_EQ(ts.tableau[1][5], -41.0f * ts.tableau[0][5]);  // a genuine value
    EXPECT_EQ(ts.tableau[1][6], 1.0f);                       // 1 - 41 * 0: exact
    EXPECT_EQ(ts.erreurs[1][6], 0.0f);
    EXPECT_EQ(ts.tableau[1][3], 0.0f);  // the pivot column is cleared exactly
    EXPECT_EQ(ts.erreurs[1][3], 0.0f);
}

TEST(Bruit, UneDifferenceExacteDeDonneesEstUneValeur) {
    // The next float above 0.3f less 2 * 0.15f (exactly 0.3f) leaves one unit
    // in the last place, 3e-8: every operand is data and no operation rounds,
    // so it is a value, kept with the bound 0.
    TableauSimplexe ts = tableauVide(1, 2);
    ligne(ts, 0, {2, 0, 0.15f, 1, 0.5f, 0});
    ligne(ts, 1, {3, 0, std::nextafter(0.3f, 1.0f), 2, 0, 1});
    mazLignesSimplexe(ts, 0, 3);
    EXPECT_EQ(ts.tableau[1][2], std::nextafter(0.3f, 1.0f) - 0.3f);
    EXPECT_EQ(ts.erreurs[1][2], 0.0f);
    EXPECT_EQ(ts.tableau[1][3], 0.0f);
    EXPECT_EQ(ts.tableau[1][4], -1.0f);
    EXPECT_EQ(ts.tableau[1][5], 1.0f);
    // 1.001 - 1 and 0 - 1e-7 are values too; -0 - 0 keeps its sign.
    ts = tableauVide(4, 1);
    ligne(ts, 0, {5, 0, 1, 1, 1, 0, 1e-7f, 0});
    ligneZ(ts, {1.001f, 1, 1.0f, 0, 0, -0.0f});
    mazLignesSimplexe(ts, 0, 3);
    EXPECT_EQ(ts.tableau[1][2], 1.001f - 1.0f);
    EXPECT_EQ(ts.tableau[1][4], 0.0f);
    EXPECT_EQ(ts.tableau[1][6], -1e-7f);
    EXPECT_TRUE(std::signbit(ts.tableau[1][7]));
}

TEST(Bruit, LesBornesSePropagent) {
    // A cell already uncertain by 1e-6 stays so after an exact operation, and
    // the pivot row's uncertainty comes in multiplied by the row's coefficient.
    TableauSimplexe ts = tableauVide(1, 1);
    ligne(ts, 0, {2, 0, 4, 2, 1});
    ligneZ(ts, {5, 3, 0});
    ts.erreurs[0][2] = 2e-6f;
    ts.erreurs[1][2] = 1e-6f;
    normaliserLigneSimplexe(ts, 0, 3);
    EXPECT_EQ(ts.tableau[0][2], 2.0f);
    EXPECT_FLOAT_EQ(ts.erreurs[0][2], 1e-6f);  // 2e-6 / 2, the division exact
    mazLignesSimplexe(ts, 0, 3);
    EXPECT_EQ(ts.tableau[1][2], -1.0f);        // 5 - 3 * 2
    EXPECT_FLOAT_EQ(ts.erreurs[1][2], 4e-6f);  // 1e-6 + 3 * 1e-6
}

TEST(Bruit, LesValeursNonFiniesNeSontPasDuBruit) {
    TableauSimplexe ts = tableauVide(1, 1);
    const float inf = std::numeric_limits<float>::infinity();
    ligne(ts, 0, {2, 0, 1, 1, inf});
    ligneZ(ts, {inf, 1, 0});
    mazLignesSimplexe(ts, 0, 3);
    EXPECT_EQ(ts.tableau[1][2], inf);   // inf - 1
    EXPECT_EQ(ts.tableau[1][4], -inf);  // 0 - inf
}

// ---------------------------------------------------------------------------
// Result extraction
// ---------------------------------------------------------------------------

TEST(Resultat, LectureDuTableau) {
    TableauSimplexe ts = tableauVide(2, 3);
    ligne(ts, 0, {2, 0, 30});
    ligne(ts, 1, {4, 0, 7});
    ligne(ts, 2, {5, 0, 120});
    ligneZ(ts, {2460});
    const ResSimplexe res = stockerResultatsSimplexe(ts);
    EXPECT_EQ(res.nbVD, 2);
    EXPECT_EQ(res.nbCo, 3);
    EXPECT_EQ(bits(res.vd[0]), 0u);  // x1 not basic
    EXPECT_EQ(res.vd[1], 30.0f);
    EXPECT_EQ(bits(res.co[0]), 0u);  // x3 not basic: saturated
    EXPECT_EQ(res.co[1], 7.0f);
    EXPECT_EQ(res.co[2], 120.0f);
    EXPECT_EQ(res.optimum, 2460.0f);
    EXPECT_EQ(res.etat, 'o');

    ts.estNonBorne = true;
    EXPECT_EQ(stockerResultatsSimplexe(ts).etat, 'n');
}

// ---------------------------------------------------------------------------
// Indices and counts out of range
// ---------------------------------------------------------------------------

TEST(HorsBornes, IndicesDePivot) {
    TableauSimplexe ts = tableauDeuxContraintes();  // n = 4: columns 3 to 6
    marquerToutesLesCellules(ts);
    const TableauSimplexe avant = ts;
    const int lignesMauvaises[] = {-1, 2, 3, 20, 21, 1000, INT_MAX, INT_MIN};
    const int colonnesMauvaises[] = {-1, 0, 1, 2, 7, 22, 23, 1000, INT_MAX, INT_MIN};
    for (int l : lignesMauvaises) {
        normaliserLigneSimplexe(ts, l, 3);
        mazLignesSimplexe(ts, l, 3);
        EXPECT_TRUE(memeTableau(ts, avant)) << "row " << l;
    }
    for (int c : colonnesMauvaises) {
        normaliserLigneSimplexe(ts, 0, c);
        mazLignesSimplexe(ts, 0, c);
        EXPECT_TRUE(memeTableau(ts, avant)) << "column " << c;
        EXPECT_EQ(chercherNoLigVarSortante(ts, c), -1) << "column " << c;
    }
}

TEST(HorsBornes, ComptesHorsCapacite) {
    const int tailles[][2] = {{21, 0}, {0, 21},      {-1, 2},      {2, -1},
                              {15, 6}, {INT_MAX, 0}, {0, INT_MAX}, {INT_MIN, INT_MIN},
                              {-5, 25}};
    for (const auto& t : tailles) {
        SCOPED_TRACE(::testing::Message() << "nbVD " << t[0] << ", nbCo " << t[1]);
        TableauSimplexe ts = tableauVide(t[0], t[1]);
        marquerToutesLesCellules(ts);
        for (int i = 0; i < 21; i++) {
            for (int j = 3; j < 23; j++) {
                ts.tableau[i][j] = -1;  // negative everywhere: a pivot would be chosen
            }
        }
        const TableauSimplexe avant = ts;
        EXPECT_EQ(chercherNoColVarEntrante(ts), -1);
        for (int c = -1; c <= 24; c++) {
            EXPECT_EQ(chercherNoLigVarSortante(ts, c), -1);
        }
        for (int l = -1; l <= 21; l++) {
            for (int c = 2; c <= 23; c++) {
                normaliserLigneSimplexe(ts, l, c);
                mazLignesSimplexe(ts, l, c);
            }
        }
        EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
        EXPECT_TRUE(memeTableau(ts, avant));
        const ResSimplexe res = stockerResultatsSimplexe(ts);
        EXPECT_EQ(res.nbVD, 0);
        EXPECT_EQ(res.nbCo, 0);
        EXPECT_EQ(res.etat, 'r');
    }
}

TEST(HorsBornes, NumerosDeVariableAberrants) {
    // Column 0 holding numbers that name no variable: they are ignored.
    const float numeros[] = {0,
                             -1,
                             -3.5f,
                             4,
                             5,
                             40,
                             1e30f,
                             -1e30f,
                             std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()};
    for (float v : numeros) {
        SCOPED_TRACE(::testing::Message() << "column 0 holds " << v);
        TableauSimplexe ts = tableauVide(1, 2);  // variables x1 to x3
        ligne(ts, 0, {v, 0, 8});
        ligne(ts, 1, {3, 0, 9});
        ligneZ(ts, {1});
        const ResSimplexe res = stockerResultatsSimplexe(ts);
        EXPECT_EQ(res.vd[0], 0.0f);
        EXPECT_EQ(res.co[0], 0.0f);
        EXPECT_EQ(res.co[1], 9.0f);
        for (int k = 1; k < 20; k++) {
            EXPECT_EQ(bits(res.vd[k]), 0u);
        }
        for (int k = 2; k < 20; k++) {
            EXPECT_EQ(bits(res.co[k]), 0u);
        }
    }
    // A pivot row whose column 0 an int cannot hold gives noVarSortante -1.
    TableauSimplexe ts = tableauVide(1, 1);
    ligne(ts, 0, {std::numeric_limits<float>::quiet_NaN(), 0, 2, 1, 1});
    ligneZ(ts, {0, -1, 0});
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(ts.noVarEntrante, 1);
    EXPECT_EQ(ts.noVarSortante, -1);
}

TEST(HorsBornes, TableauAPleineCapacitePivote) {
    // 20 variables, 10 constraints: every pivot touches column 22 and row 10.
    ProOptLin pro{};
    pro.nbVD = 10;
    pro.nbCo = 10;
    for (int k = 0; k < 10; k++) {
        pro.coeffsOpt[k] = static_cast<float>(k + 1);
        for (int i = 0; i < 10; i++) {
            pro.contraintes[i].coeffs[k] = static_cast<float>(1 + (i + k) % 3);
        }
    }
    for (int i = 0; i < 10; i++) {
        pro.contraintes[i].cste = static_cast<float>(10 + i);
    }
    TableauSimplexe ts = creerPremierTableauSimplexe(pro);
    int nbPivots = 0;
    while (calculerTableauSuivantSimplexe(ts) && nbPivots < 1000) {
        nbPivots++;
    }
    EXPECT_TRUE(ts.estTableauFinal);
    EXPECT_GT(nbPivots, 0);
    for (int j = 3; j <= 22; j++) {
        EXPECT_GE(ts.tableau[10][j], 0.0f) << "column " << j;
    }
}

}  // namespace
