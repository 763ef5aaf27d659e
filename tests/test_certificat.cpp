// test_certificat.cpp: float runs answer for the problem as typed. Decimal
// data are not floats (0.3 + 0.7 is not 0.4 + 0.6 once rounded); the verdicts
// are certified against the numbers as typed, and a tableau that the exact
// data contradict is replaced by the exact tableau of its basis.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "capture.h"
#include "simplexe.h"

namespace {

// A problem typed as text: the numbers of every constraint, then its kind
// letter and its constant.
struct CasTape {
    const char* nom;
    char typeOpt;
    std::vector<const char*> couts;
    std::vector<std::vector<const char*>> contraintes;  // coefficients, then the constant
    const char* sortes;
    char etat;
    double optimum;
    std::vector<double> vd;
};

// The same problem twice: every number as typed, and the float nearest it.
void construire(const CasTape& c, ProOptLin& flottant, ProOptLinExact& exact) {
    exact = ProOptLinExact{};
    exact.nbVD = static_cast<int>(c.couts.size());
    exact.nbCo = static_cast<int>(c.contraintes.size());
    exact.typeOpt = c.typeOpt;
    for (size_t k = 0; k < c.couts.size(); k++) {
        ASSERT_TRUE(lireNombreExact(c.couts[k], exact.coeffsOpt[k]));
    }
    for (size_t i = 0; i < c.contraintes.size(); i++) {
        const auto& l = c.contraintes[i];
        for (size_t k = 0; k + 1 < l.size(); k++) {
            ASSERT_TRUE(lireNombreExact(l[k], exact.contraintes[i].coeffs[k]));
        }
        ASSERT_TRUE(lireNombreExact(l.back(), exact.contraintes[i].cste));
        exact.contraintes[i].typeCo = c.sortes[i];
    }
    // The floats as the programs make them: each number rounded to nearest.
    flottant = arrondirProgOptLin(exact);
}

const std::vector<CasTape>& tableDesCas() {
    static const std::vector<CasTape> cas = {
        // Balanced transport with decimal quantities: 0.3 + 0.7 and 0.4 + 0.6
        // differ by 3e-8 in float, but not as typed.
        {"transportDecimal",
         'm',
         {"4", "6", "5", "3"},
         {{"1", "1", "0", "0", "0.3"},
          {"0", "0", "1", "1", "0.7"},
          {"1", "0", "1", "0", "0.4"},
          {"0", "1", "0", "1", "0.6"}},
         "eeee",
         'o',
         3.5,
         {0.3, 0, 0.1, 0.6}},
        // Perfectly conditioned; its only point is (1, 1).
        {"troisEquations",
         'M',
         {"1", "1"},
         {{"0.1", "0.2", "0.3"}, {"1", "1", "2"}, {"1", "-1", "0"}},
         "eee",
         'o',
         2,
         {1, 1}},
        // Blending: the fourth equation is the sum of the other three.
        {"melangeDependant",
         'm',
         {"2.3", "1.7", "3.1", "0.9"},
         {{"1", "1", "0", "0", "0.7"},
          {"0", "0", "1", "1", "0.3"},
          {"0.2", "0", "0.5", "0", "0.11"},
          {"1.2", "1", "1.5", "1", "1.11"}},
         "eeee",
         'o',
         1.79,
         {0.55, 0.15, 0, 0.3}},
        // Transport with spare supply: <= supplies, >= demands.
        {"transportExcedent",
         'm',
         {"4", "6", "5", "3"},
         {{"1", "1", "0", "0", "0.5"},
          {"0", "0", "1", "1", "0.6"},
          {"1", "0", "1", "0", "0.3"},
          {"0", "1", "0", "1", "0.4"}},
         "iiss",
         'o',
         2.4,
         {0.3, 0, 0, 0.4}},
        // Decimal demands one hundredth beyond the supplies: infeasible as
        // typed, whatever float rounding makes of it.
        {"transportInsuffisant",
         'm',
         {"4", "6", "5", "3"},
         {{"1", "1", "0", "0", "0.3"},
          {"0", "0", "1", "1", "0.7"},
          {"1", "0", "1", "0", "0.41"},
          {"0", "1", "0", "1", "0.6"}},
         "iiss",
         'i',
         0,
         {}},
        // Numbers near the float range's end: the float tableaux overflow
        // (inf, nan), and a verdict read on them says nothing; the exact
        // tableau of the basis decides.
        {"tableauxDebordants",
         'M',
         {"3e38", "3e38", "3e38"},
         {{"3e38", "3e38", "1", "3e38"}, {"-3e38", "1", "1", "0"}, {"1", "0", "1", "1e-30"}},
         "ise",
         'o',
         3e38,
         {0, 1, 1e-30}},
        // The same range, and an answer whose values are 1e-38 and a
        // subnormal 8.2e-42: the float tableaux carry the optimum to four
        // digits only, which the double check, its own bounds wide, passed.
        {"valeursSousNormales",
         'M',
         {"3e38", "1", "3e38"},
         {{"3e38", "3e38", "-1/405", "3"}, {"3e38", "-1/405", "3", "0"}, {"1", "0", "1", "8"}},
         "iii",
         'o',
         0.0024691358024691358,
         {0, 1e-38, 8.2304e-42}},
        // Cells that overflow, and pivots on rows that the data make a little
        // negative: phase 1's value goes down and up again, round a cycle of
        // twelve pivots, none of them degenerate. Counting the pivots without
        // a new best value brings the smallest-index rule in, and the run
        // ends on the exact verdict. The variables in the order a problem
        // file gives them: x1, x3, x4, x5, x6, x7, x2.
        {"pivotsSansFin",
         'M',
         {"0", "0", "0", "0", "0", "0", "0"},
         {{"7", "60", "7", "1", "2121", "0", "0", "2"},
          {"32", "1", "0", "-92", "0", "0", "0", "0"},
          {"-2", "22", "-2", "1", "3", "3e38", "0", "38"},
          {"0", "0", "0", "30", "3e38", "3e38", "-1", "0"},
          {"0", "0", "0", "30", "0", "0", "0", "99"},
          {"0", "0", "0", "1", "0", "1", "3e38", "1"},
          {"1", "1", "3", "7", "2", "3e38", "239", "40"},
          {"0", "32", "-1", "0", "0", "0", "0", "-1"}},
         "iieseiei",
         'i',
         0,
         {}},
    };
    return cas;
}

class Certificat : public ::testing::TestWithParam<CasTape> {};

TEST_P(Certificat, LeProblemeTapeALaReponseExacte) {
    const CasTape& c = GetParam();
    ProOptLin flottant;
    ProOptLinExact exact;
    construire(c, flottant, exact);
    ResSimplexe res{};
    const std::string trace = capturer([&] { res = resoudreProgOptLin(flottant, exact); });
    ASSERT_EQ(res.etat, c.etat) << trace;
    // The exact run on the same data gives the same verdict.
    ResSimplexeExact resExact{};
    capturer([&] { resExact = resoudreProgOptLin(exact); });
    EXPECT_EQ(resExact.etat, c.etat);
    if (c.etat != 'o') {
        return;
    }
    EXPECT_NEAR(res.optimum, c.optimum, 1e-6 * std::fabs(c.optimum) + 1e-12);
    EXPECT_DOUBLE_EQ(resExact.optimum.get_d(), c.optimum);
    for (size_t k = 0; k < c.vd.size(); k++) {
        EXPECT_NEAR(res.vd[k], c.vd[k], 1e-6) << "x" << k + 1;
        EXPECT_FALSE(std::signbit(res.vd[k])) << "x" << k + 1;
    }
    for (int i = 0; i < res.nbCo; i++) {
        EXPECT_FALSE(std::signbit(res.co[i])) << "constraint " << i + 1;
        // An écart is 0 exactly where the exact one is.
        EXPECT_EQ(res.co[i] == 0.0f, resExact.co[i] == 0) << "constraint " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Certificat, ::testing::ValuesIn(tableDesCas()),
                         [](const ::testing::TestParamInfo<CasTape>& info) {
                             return std::string(info.param.nom);
                         });

// Solving the rounded floats alone answers another problem: the balanced
// transport problem is infeasible for them.
TEST(Certificat, LesFlottantsSeulsSontUnAutreProbleme) {
    ProOptLin flottant;
    ProOptLinExact exact;
    construire(tableDesCas()[0], flottant, exact);
    ResSimplexe res{};
    capturer([&] { res = resoudreProgOptLin(flottant); });
    EXPECT_EQ(res.etat, 'i');
}

// The run that went round: it ends because the smallest-index rule takes
// over, after as many pivots as there are variables none of which passed the
// best value of phase 1, though they changed it, as the line says.
TEST(Certificat, LaRegleDuPlusPetitIndiceArreteLeTourEnRond) {
    const CasTape* cas = nullptr;
    for (const CasTape& c : tableDesCas()) {
        cas = std::string(c.nom) == "pivotsSansFin" ? &c : cas;
    }
    ASSERT_NE(cas, nullptr);
    ProOptLin flottant;
    ProOptLinExact exact;
    construire(*cas, flottant, exact);
    const PresentationRun pres = {nullptr, true, 0, nullptr, 0};
    TableauSimplexe dernier;
    ResSimplexe res{};
    const std::string trace =
        capturer([&] { res = resoudreProgOptLin(flottant, exact, pres, dernier); });
    EXPECT_EQ(res.etat, 'i');
    EXPECT_NE(trace.find("Règle du plus petit indice : 17 pivots de suite sans que la fonction "
                         "objectif dépasse sa meilleure valeur\n"),
              std::string::npos)
        << trace;
}

// The exact tableau of a basis, and its rounding: a cell that is 0 for the
// exact data is 0, with no error; the others are the nearest floats.
TEST(Certificat, TableauExactDUneBase) {
    ProOptLin flottant;
    ProOptLinExact exact;
    construire(tableDesCas()[1], flottant, exact);
    TableauSimplexe ts = creerPremierTableauFormeGenerale(flottant, true);
    TableauSimplexeExact te;
    ASSERT_TRUE(calculerTableauExactDeBase(ts, exact, te));
    // The first basis: the artificial variables, values the constants.
    EXPECT_EQ(te.tableau[0][2], mpq_class(3, 10));
    EXPECT_EQ(te.tableau[1][2], 2);
    EXPECT_EQ(te.tableau[2][2], 0);
    // Phase 1's objective value: minus the sum of the artificial variables.
    EXPECT_EQ(te.tableau[3][2], mpq_class(-23, 10));
    TableauSimplexe arrondi;
    arrondirTableauExact(te, arrondi);
    EXPECT_EQ(arrondi.tableau[0][2], 0.3f);
    EXPECT_EQ(arrondi.tableau[2][2], 0.0f);
    EXPECT_EQ(arrondi.erreurs[2][2], 0.0f);
    EXPECT_GT(arrondi.erreurs[0][2], 0.0f);
    EXPECT_EQ(arrondi.nbVar, ts.nbVar);
    // A basis whose matrix is singular has no tableau.
    ts.tableau[1][0] = ts.tableau[0][0];
    EXPECT_FALSE(calculerTableauExactDeBase(ts, exact, te));
}

}  // namespace
