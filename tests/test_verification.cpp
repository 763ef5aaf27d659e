// test_verification.cpp: every verdict of a float run checked against the
// problem's data in double precision, the tableau recomputed from the data
// for a basis, and the runs that recompute a drifted tableau.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "capture.h"
#include "problemes_integres.h"
#include "simplexe.h"

namespace {

// tablor's problem after nbPivots pivots (2 reach the optimum), then marked
// final by the call that finds nothing to enter when nbPivots is 2.
TableauSimplexe tableauTablor(int nbPivots) {
    TableauSimplexe ts = creerPremierTableauSimplexe(problemeTablor());
    for (int k = 0; k < nbPivots; k++) {
        EXPECT_TRUE(calculerTableauSuivantSimplexe(ts));
    }
    if (nbPivots == 2) {
        EXPECT_FALSE(calculerTableauSuivantSimplexe(ts));
        EXPECT_TRUE(ts.estTableauFinal);
    }
    return ts;
}

TEST(Recalcul, LeTableauDeTablorRecalculeEstLeMeme) {
    const TableauSimplexe ts = tableauTablor(2);
    TableauSimplexe r;
    ASSERT_TRUE(recalculerTableauSimplexe(ts, problemeTablor(), r));
    // Final rows: x2 = 30, x1 = 10, x5 = 120; objective row 2460, 0, 0, 7.5, 132, 0.
    for (int i = 0; i <= 3; i++) {
        for (int j = 2; j <= 7; j++) {
            EXPECT_NEAR(r.tableau[i][j], ts.tableau[i][j], 1e-4 * (1 + std::fabs(ts.tableau[i][j])))
                << i << ", " << j;
        }
        EXPECT_EQ(r.tableau[i][0], ts.tableau[i][0]);
        EXPECT_EQ(r.tableau[i][1], ts.tableau[i][1]);
    }
    EXPECT_EQ(r.tableau[3][2], 2460.0f);
    EXPECT_EQ(r.tableau[3][5], 7.5f);
    EXPECT_EQ(r.tableau[3][6], 132.0f);
    // The columns of the basic variables are exact, with no bound; the others
    // carry a bound far below single precision's.
    EXPECT_EQ(r.tableau[0][4], 1.0f);
    EXPECT_EQ(r.erreurs[0][4], 0.0f);
    EXPECT_EQ(r.tableau[1][4], 0.0f);
    EXPECT_EQ(r.erreurs[1][4], 0.0f);
    EXPECT_GT(r.erreurs[0][2], 0.0f);
    EXPECT_LT(r.erreurs[0][2], 1e-6f);
    // Nothing entered the recomputed tableau, and it is not marked.
    EXPECT_EQ(r.noVarEntrante, -1);
    EXPECT_FALSE(r.estTableauFinal);
    TableauSimplexe r2;
    EXPECT_TRUE(verifierVerdictSimplexe(ts, problemeTablor(), r2));
}

TEST(Verification, UnFauxOptimumEstDementi) {
    // After one pivot x1 can still enter (-9.43): a tableau marked final there
    // is contradicted by the data, and the recomputed one says x1 enters.
    TableauSimplexe ts = tableauTablor(1);
    ts.estTableauFinal = true;
    TableauSimplexe r;
    EXPECT_FALSE(verifierVerdictSimplexe(ts, problemeTablor(), r));
    EXPECT_EQ(chercherNoColVarEntrante(r), 3);
    // A reduced cost drifted to 0 in the tableau itself changes nothing: the
    // data say x1 enters.
    ts.tableau[3][3] = 0.0f;
    EXPECT_FALSE(verifierVerdictSimplexe(ts, problemeTablor(), r));
    EXPECT_EQ(chercherNoColVarEntrante(r), 3);
}

TEST(Verification, UnFauxNonBorneEstDementi) {
    // x1's column has positive entries after one pivot: not unbounded.
    TableauSimplexe ts = tableauTablor(1);
    ts.estNonBorne = true;
    TableauSimplexe r;
    EXPECT_FALSE(verifierVerdictSimplexe(ts, problemeTablor(), r));
    EXPECT_GE(chercherNoLigVarSortante(r, 3), 0);
}

TEST(Verification, UneValeurQuiADeriveEstDementie) {
    TableauSimplexe ts = tableauTablor(2);
    TableauSimplexe r;
    // x1 = 10 in row 1: 10.01 is 1e-3 off, beyond what the report may show.
    ts.tableau[1][2] = 10.01f;
    EXPECT_FALSE(verifierVerdictSimplexe(ts, problemeTablor(), r));
    // A unit in the last place is rounding, not drift.
    ts.tableau[1][2] = std::nextafter(10.0f, 11.0f);
    EXPECT_TRUE(verifierVerdictSimplexe(ts, problemeTablor(), r));
    // So is the objective value.
    ts = tableauTablor(2);
    ts.tableau[3][2] = 2461.0f;
    EXPECT_FALSE(verifierVerdictSimplexe(ts, problemeTablor(), r));
    // A negative basic value, beyond its bound, is contradicted too.
    ts = tableauTablor(2);
    ts.tableau[2][2] = -1.0f;
    EXPECT_FALSE(verifierVerdictSimplexe(ts, problemeTablor(), r));
}

TEST(Verification, UneBaseSinguliereNePeutEtreRecalculee) {
    // x1 basic in two rows.
    TableauSimplexe ts = tableauTablor(2);
    ts.tableau[0][0] = 1.0f;
    TableauSimplexe r;
    EXPECT_FALSE(recalculerTableauSimplexe(ts, problemeTablor(), r));
    EXPECT_FALSE(verifierVerdictSimplexe(ts, problemeTablor(), r));
    EXPECT_EQ(r.nbCo, -1);
    // A variable number out of range.
    ts = tableauTablor(2);
    ts.tableau[0][0] = 9.0f;
    EXPECT_FALSE(recalculerTableauSimplexe(ts, problemeTablor(), r));
}

TEST(Verification, FinDePhase1) {
    // x1 <= 1, x1 >= 2: phase 1 ends with the sum 1 > 0, which the data confirm.
    ProOptLin pro{};
    pro.nbVD = 1;
    pro.nbCo = 2;
    pro.typeOpt = 'M';
    pro.coeffsOpt[0] = 1;
    pro.contraintes[0] = {{1}, 'i', 1};
    pro.contraintes[1] = {{1}, 's', 2};
    TableauSimplexe ts = creerPremierTableauFormeGenerale(pro, true);
    ASSERT_EQ(ts.noPhase, 1);
    while (calculerTableauSuivantSimplexe(ts)) {
    }
    ASSERT_TRUE(ts.estTableauFinal);
    EXPECT_EQ(ts.tableau[2][2], -1.0f);
    TableauSimplexe r;
    EXPECT_TRUE(verifierVerdictSimplexe(ts, pro, r));
    // A sum drifted to 0 would make the problem look feasible: contradicted.
    ts.tableau[2][2] = 0.0f;
    ts.tableau[1][2] = 0.0f;
    EXPECT_FALSE(verifierVerdictSimplexe(ts, pro, r));
}

TEST(Verification, TableauDeLaFormeGenerale) {
    // The transport problem at its optimum, a redundant row removed and the
    // artificial columns gone: the recomputed tableau has the same cells.
    ProOptLin pro{};
    pro.nbVD = 4;
    pro.nbCo = 4;
    pro.typeOpt = 'm';
    const float couts[4] = {8, 6, 4, 9};
    for (int k = 0; k < 4; k++) {
        pro.coeffsOpt[k] = couts[k];
    }
    pro.contraintes[0] = {{1, 1, 0, 0}, 'e', 30};
    pro.contraintes[1] = {{0, 0, 1, 1}, 'e', 20};
    pro.contraintes[2] = {{1, 0, 1, 0}, 'e', 25};
    pro.contraintes[3] = {{0, 1, 0, 1}, 'e', 25};
    TableauSimplexe ts = creerPremierTableauFormeGenerale(pro, true);
    while (calculerTableauSuivantSimplexe(ts)) {
    }
    for (int i = 0; i < ts.nbCo;) {
        const int v = static_cast<int>(ts.tableau[i][0]);
        if (ts.sorteVar[v - 1] != 'a') {
            i++;
        } else if (chercherNoColChasse(ts, i) >= 0) {
            pivoterSimplexe(ts, i, chercherNoColChasse(ts, i));
            i++;
        } else {
            retirerLigneSimplexe(ts, i);
        }
    }
    EXPECT_EQ(ts.nbCo, 3);
    commencerPhase2Simplexe(ts, pro);
    EXPECT_EQ(ts.nbVar, 4);
    while (calculerTableauSuivantSimplexe(ts)) {
    }
    ASSERT_TRUE(ts.estTableauFinal);
    EXPECT_EQ(ts.tableau[3][2], -270.0f);
    TableauSimplexe r;
    ASSERT_TRUE(verifierVerdictSimplexe(ts, pro, r));
    for (int i = 0; i <= 3; i++) {
        for (int j = 2; j <= 6; j++) {
            EXPECT_FLOAT_EQ(r.tableau[i][j], ts.tableau[i][j]) << i << ", " << j;
        }
    }
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

ProOptLin problemeStandard(int nbVD, const std::vector<float>& couts,
                           const std::vector<std::vector<float>>& contraintes) {
    ProOptLin pro{};
    pro.nbVD = nbVD;
    pro.nbCo = static_cast<int>(contraintes.size());
    pro.typeOpt = 'M';
    for (size_t k = 0; k < couts.size(); k++) {
        pro.coeffsOpt[k] = couts[k];
    }
    for (size_t i = 0; i < contraintes.size(); i++) {
        for (int k = 0; k < nbVD; k++) {
            pro.contraintes[i].coeffs[k] = contraintes[i][k];
        }
        pro.contraintes[i].typeCo = 'i';
        pro.contraintes[i].cste = contraintes[i].back();
    }
    return pro;
}

TEST(Runs, SansRecalculQuandLeVerdictTient) {
    // The built-in problems and the classic cycling examples.
    const std::vector<ProOptLin> problemes = {
        problemeTablor(),
        problemeTablorCanon(),
        problemeStandard(4, {0.75f, -20, 0.5f, -6},
                         {{0.25f, -8, -1, 9, 0}, {0.5f, -12, -0.5f, 3, 0}, {0, 0, 1, 0, 1}}),
        problemeStandard(4, {10, -57, -9, -24},
                         {{0.5f, -5.5f, -2.5f, 9, 0}, {0.5f, -1.5f, -0.5f, 1, 0}, {1, 0, 0, 0, 1}}),
        problemeStandard(4, {2, 3, -1, -12},
                         {{-2, -9, 1, 9, 0}, {1.0f / 3, 1, -1.0f / 3, -2, 0}, {2, 3, -1, -12, 2}}),
    };
    const float optimums[5] = {2460, 2400, 1.25f, 1, 2};
    for (size_t k = 0; k < problemes.size(); k++) {
        ResSimplexe res{};
        const std::string trace = capturer([&] { res = resoudreSimplexeStandard(problemes[k]); });
        EXPECT_EQ(trace.find("recalculé"), std::string::npos) << trace;
        EXPECT_EQ(res.etat, 'o');
        EXPECT_NEAR(res.optimum, optimums[k], 1e-6f * optimums[k]);
    }
}

TEST(Runs, PetitsCoefficientsEtDonneesMalEchelonnees) {
    struct Cas {
        const char* nom;
        ProOptLin pro;
        char etat;
        double optimum;
    };
    const Cas cas[] = {
        // 0.00001 is a pivot, not noise: x1 = 100000.
        {"petitPivot", problemeStandard(2, {1, 0}, {{0.00001f, 1, 1}, {1, 0, 1000000}}), 'o',
         100000},
        // -60 and -4 in the first objective row are reduced costs, whatever
        // the tiny coefficients of other columns: optimum 6.
        {"petitesColonnes",
         problemeStandard(8, {-3, 60, -0.002f, 0.03f, -0.002f, 0, 0, 4},
                          {{1000, -10000, 1, -20, 0, 2e6f, 1e5f, -1000, 0},
                           {0.001f, 0.01f, 1e-6f, 1e-5f, 1e-6f, 1, 0.1f, 0.001f, 0.001f}}),
         'o', 6},
        // Everything scaled by 1e-10: a column of zeros in the constraints
        // with a cost of 1.3e-10 is unbounded.
        {"donneesMinuscules", problemeStandard(2, {1e-10f, 1.3e-10f}, {{1e-10f, 0, 2e-10f}}), 'n',
         0},
        // And by 1e10.
        {"donneesEnormes", problemeStandard(2, {3e10f, 2e10f}, {{1e10f, 1e10f, 4e10f}}), 'o',
         1.2e11},
    };
    for (const Cas& c : cas) {
        ResSimplexe res{};
        const std::string trace = capturer([&] { res = resoudreSimplexeStandard(c.pro); });
        ASSERT_EQ(res.etat, c.etat) << c.nom << "\n" << trace;
        if (c.etat == 'o') {
            EXPECT_NEAR(res.optimum, c.optimum, 1e-5 * c.optimum) << c.nom;
        }
    }
}

TEST(Runs, RapportImprecis) {
    ResSimplexe res{};
    res.etat = 'p';
    EXPECT_EQ(capturer([&] { afficherResultatSimplexe(res); }),
              "Calcul impossible en simple précision : les données sont trop mal "
              "conditionnées\n");
    // A typed problem's report points to the exact mode, for an overflow
    // too; the other verdicts read as in the library's report.
    EXPECT_EQ(capturer([&] { afficherResultatSaisi(res); }),
              "Calcul impossible en simple précision : les données sont trop mal "
              "conditionnées (relancez avec --fractions)\n");
    res.etat = 'd';
    EXPECT_EQ(capturer([&] { afficherResultatSimplexe(res); }),
              "Calcul impossible en simple précision : une valeur dépasse 3.40282e+38\n");
    EXPECT_EQ(capturer([&] { afficherResultatSaisi(res); }),
              "Calcul impossible en simple précision : une valeur dépasse 3.40282e+38 (relancez "
              "avec --fractions)\n");
    for (char etat : {'n', 'i', 'r'}) {
        res.etat = etat;
        EXPECT_EQ(capturer([&] { afficherResultatSaisi(res); }),
                  capturer([&] { afficherResultatSimplexe(res); }));
    }
}

}  // namespace
