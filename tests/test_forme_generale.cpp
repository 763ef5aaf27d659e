// test_forme_generale.cpp: problems solved as typed, through
// resoudreProgOptLin: minimisation, >= and = constraints, negative constants,
// the two phases, infeasible and unbounded problems, redundant constraints,
// overflow; and the standard run on negative constants.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "capture.h"
#include "problemes_integres.h"
#include "simplexe.h"

namespace {

// One problem as typed: each constraint is its coefficients followed by its
// constant, kinds gives the kind letter of each constraint in order.
struct CasGeneral {
    const char* nom;
    int nbVD;
    int nbCo;
    char typeOpt;
    std::vector<float> couts;
    std::vector<std::vector<float>> contraintes;
    const char* sortes;
    char etat;
    float optimum;
    std::vector<float> vd;  // empty: not checked one by one (several optima)
    std::vector<float> co;
    int nbRetirees;  // lines "... redondante : sa ligne est retirée"
};

ProOptLin probleme(const CasGeneral& c) {
    ProOptLin pro{};
    pro.nbVD = c.nbVD;
    pro.nbCo = c.nbCo;
    pro.typeOpt = c.typeOpt;
    for (size_t k = 0; k < c.couts.size(); k++) {
        pro.coeffsOpt[k] = c.couts[k];
    }
    for (size_t i = 0; i < c.contraintes.size(); i++) {
        const std::vector<float>& l = c.contraintes[i];
        for (size_t k = 0; k + 1 < l.size(); k++) {
            pro.contraintes[i].coeffs[k] = l[k];
        }
        pro.contraintes[i].typeCo = c.sortes[i];
        pro.contraintes[i].cste = l.back();
    }
    return pro;
}

int compter(const std::string& texte, const std::string& motif) {
    int nb = 0;
    for (std::string::size_type p = texte.find(motif); p != std::string::npos;
         p = texte.find(motif, p + 1)) {
        nb++;
    }
    return nb;
}

// Transport: supplies 30 and 20, demands 25 and 25, costs 8 6 / 4 9; the four
// equations have one too many (supplies and demands both sum to 50).
const CasGeneral kTransport = {
    "transportEquilibre",
    4,
    4,
    'm',
    {8, 6, 4, 9},
    {{1, 1, 0, 0, 30}, {0, 0, 1, 1, 20}, {1, 0, 1, 0, 25}, {0, 1, 0, 1, 25}},
    "eeee",
    'o',
    270,
    {5, 25, 20, 0},
    {0, 0, 0, 0},
    1};

const std::vector<CasGeneral>& tableDesCas() {
    static const std::vector<CasGeneral> cas = {
        // min 0.6 x1 + 0.35 x2, 5 x1 + 7 x2 >= 8, 4 x1 + 2 x2 >= 15, 2 x1 + x2 >= 3.
        {"regime",
         2,
         3,
         'm',
         {0.6f, 0.35f},
         {{5, 7, 8}, {4, 2, 15}, {2, 1, 3}},
         "sss",
         'o',
         2.25f,
         {3.75f, 0},
         {10.75f, 0, 4.5f},
         0},
        // max 3 x1 + 2 x2, x1 + x2 <= 4, x1 + 3 x2 = 6: 11 at (3, 1).
        {"egalite", 2, 2, 'M', {3, 2}, {{1, 1, 4}, {1, 3, 6}}, "ie", 'o', 11, {3, 1}, {0, 0}, 0},
        // x1 <= 1 and x1 >= 2.
        {"incompatibles", 1, 2, 'M', {1}, {{1, 1}, {1, 2}}, "is", 'i', 0, {}, {}, 0},
        // max -x1, -x1 <= -2: the row multiplied by -1 is x1 >= 2.
        {"constanteNegative", 1, 1, 'M', {-1}, {{-1, -2}}, "i", 'o', -2, {2}, {0}, 0},
        // A negative constant on a >= row makes it <=: -x1 - x2 >= -4.
        {"superieureInversee", 2, 1, 'M', {1, 2}, {{-1, -1, -4}}, "s", 'o', 8, {0, 4}, {0}, 0},
        // min x1 - x2, x1 + x2 <= 4: no artificial variable, no phase 1.
        {"minimisationSansPhase1", 2, 1, 'm', {1, -1}, {{1, 1, 4}}, "i", 'o', -4, {0, 4}, {0}, 0},
        // A minimum of 0 is written 0, not -0.
        {"minimumNul", 2, 1, 'm', {1, 1}, {{1, 1, 4}}, "i", 'o', 0, {0, 0}, {4}, 0},
        kTransport,
        // Phase 1 is optimal at once with x4 basic at 0 in -x1 - x2 = 0:
        // x1 drives it out.
        {"artificielleChassee",
         2,
         2,
         'M',
         {1, 1},
         {{1, 0, 3}, {-1, -1, 0}},
         "ie",
         'o',
         0,
         {0, 0},
         {3, 0},
         0},
        // Two copies of one equation: the second is redundant.
        {"equationRepetee",
         2,
         2,
         'M',
         {1, 2},
         {{1, 1, 2}, {2, 2, 4}},
         "ee",
         'o',
         4,
         {0, 2},
         {0, 0},
         1},
        // 0 = 0 alone: the only row is removed; then x1 can grow.
        {"ligneNulle", 1, 1, 'M', {1}, {{0, 0}}, "e", 'n', 0, {}, {}, 1},
        // 0 = 5: no feasible point.
        {"equationImpossible", 1, 1, 'M', {1}, {{0, 5}}, "e", 'i', 0, {}, {}, 0},
        // No decision variable: 0 <= -1 has no feasible point, 0 >= -3 holds.
        {"sansVariableImpossible", 0, 1, 'M', {}, {{-1}}, "i", 'i', 0, {}, {}, 0},
        {"sansVariableRealisable", 0, 1, 'm', {}, {{-3}}, "s", 'o', 0, {}, {3}, 0},
        // max x1, x1 - x2 >= 1: feasible, then x1 grows with x2.
        {"nonBornePhase2", 2, 1, 'M', {1, 0}, {{1, -1, 1}}, "s", 'n', 0, {}, {}, 0},
        // min -x1, x1 >= 1: unbounded below.
        {"minimisationNonBornee", 1, 1, 'm', {-1}, {{1, 1}}, "s", 'n', 0, {}, {}, 0},
        // 1e20 x1 with 1e-20 x1 <= 1e20: x1 = 1e40 overflows the floats.
        {"depassement", 1, 1, 'M', {1e20f}, {{1e-20f, 1e20f}}, "i", 'd', 0, {}, {}, 0},
        // The same through the two phases: max 1e30 x1, x1 <= 1e10, x1 >= 1.
        {"depassementPhase2", 1, 2, 'M', {1e30f}, {{1, 1e10f}, {1, 1}}, "is", 'd', 0, {}, {}, 0},
        // Kinds: any letter but s and e is <=.
        {"lettreQuelconque", 2, 1, 'x', {3, 2}, {{1, 1, 4}}, "?", 'o', 12, {4, 0}, {0}, 0},
        // No constraint, minimising positive costs: 0 at once.
        {"sansContrainte", 2, 0, 'm', {1, 2}, {}, "", 'o', 0, {0, 0}, {}, 0},
    };
    return cas;
}

const CasGeneral& cas(const std::string& nom) {
    for (const CasGeneral& c : tableDesCas()) {
        if (nom == c.nom) {
            return c;
        }
    }
    ADD_FAILURE() << "no case " << nom;
    return tableDesCas()[0];
}

class FormeGenerale : public ::testing::TestWithParam<CasGeneral> {};

TEST_P(FormeGenerale, ReponseConnue) {
    const CasGeneral& c = GetParam();
    const ProOptLin pro = probleme(c);
    ResSimplexe res{};
    const std::string trace = capturer([&] { res = resoudreProgOptLin(pro); });
    ASSERT_EQ(res.etat, c.etat) << trace;
    EXPECT_EQ(res.nbVD, c.nbVD);
    EXPECT_EQ(res.nbCo, c.nbCo);
    EXPECT_EQ(compter(trace, " redondante : sa ligne est retirée\n"), c.nbRetirees) << trace;
    EXPECT_EQ(compter(trace, "Tableau recalculé"), 0) << trace;
    if (c.etat == 'o') {
        EXPECT_NEAR(res.optimum, c.optimum, 1e-5f * (1 + std::fabs(c.optimum))) << trace;
        EXPECT_FALSE(std::signbit(res.optimum) && res.optimum == 0) << "a -0 optimum";
        for (size_t k = 0; k < c.vd.size(); k++) {
            EXPECT_NEAR(res.vd[k], c.vd[k], 1e-5f) << "x" << k + 1 << "\n" << trace;
        }
        for (size_t k = 0; k < c.co.size(); k++) {
            EXPECT_NEAR(res.co[k], c.co[k], 1e-5f) << "constraint " << k + 1;
        }
        EXPECT_EQ(compter(trace, "Tableau final "),
                  trace.find("Phase 1") == std::string::npos ? 1 : 2);
    }
    if (c.etat == 'i') {
        EXPECT_EQ(compter(trace,
                          "Problème non réalisable : la somme des variables "
                          "artificielles vaut "),
                  1);
        EXPECT_EQ(trace.find("Phase 2"), std::string::npos);
    }
    if (c.etat == 'n') {
        const std::string fin = " peut croître sans limite\n";
        ASSERT_GE(trace.size(), fin.size());
        EXPECT_EQ(trace.substr(trace.size() - fin.size()), fin);
    }
    const bool aDesArtificielles = std::string(c.sortes).find_first_of("se") != std::string::npos;
    bool aUneConstanteNegative = false;
    for (const std::vector<float>& l : c.contraintes) {
        aUneConstanteNegative = aUneConstanteNegative || l.back() < 0;
    }
    // A >= row turned into <= by its negative constant needs no artificial.
    if (!aUneConstanteNegative) {
        EXPECT_EQ(trace.find("Phase 1 : minimiser la somme des variables artificielles\n") !=
                      std::string::npos,
                  aDesArtificielles)
            << trace;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FormeGenerale, ::testing::ValuesIn(tableDesCas()),
                         [](const ::testing::TestParamInfo<CasGeneral>& info) {
                             return std::string(info.param.nom);
                         });

// ---------------------------------------------------------------------------
// Whole traces, worked out by hand
// ---------------------------------------------------------------------------

TEST(TracesGenerales, ContraintesIncompatibles) {
    // max x1, x1 <= 1, x1 >= 2: écarts x2 (+1) and x3 (-1), artificial x4.
    const ProOptLin pro = probleme(cas("incompatibles"));
    ResSimplexe res{};
    const std::string trace = capturer([&] { res = resoudreProgOptLin(pro); });
    const std::string fin =
        "                               0         0         0        -1\n"
        "                              x1        x2        x3        x4\n"
        "x1         0         1         1         1         0         0\n"
        "x4        -1         1         0        -1        -1         1\n"
        " Z                  -1         0         1         1         0\n"
        "\n";
    EXPECT_EQ(trace,
              "Variables d'écart : x2 x3\n"
              "Variables artificielles : x4\n"
              "\n"
              "Phase 1 : minimiser la somme des variables artificielles\n"
              "Premier tableau \n"
              "                               0         0         0        -1\n"
              "                              x1        x2        x3        x4\n"
              "x2         0         1         1         1         0         0\n"
              "x4        -1         2         1         0        -1         1\n"
              " Z                  -2        -1         0         1         0\n"
              "\n"
              "Tableau no 2\n"
              "Variable entrante x1   Variable sortante x2\n" +
                  fin + "Tableau final \n" + fin +
                  "Problème non réalisable : la somme des variables artificielles vaut 1\n");
    EXPECT_EQ(res.etat, 'i');
    const std::string rapport = capturer([&] { afficherResultatSimplexe(res); });
    EXPECT_EQ(rapport, "le problème n'a pas de solution réalisable\n");
}

// max -x1, -x1 <= -2, in both runs: the row is multiplied by -1 (x1 >= 2).
const char* const kTraceConstanteNegative =
    "Contrainte 1 multipliée par -1 : sa constante était négative\n"
    "Variables d'écart : x2\n"
    "Variables artificielles : x3\n"
    "\n"
    "Phase 1 : minimiser la somme des variables artificielles\n"
    "Premier tableau \n"
    "                               0         0        -1\n"
    "                              x1        x2        x3\n"
    "x3        -1         2         1        -1         1\n"
    " Z                  -2        -1         1         0\n"
    "\n"
    "Tableau no 2\n"
    "Variable entrante x1   Variable sortante x3\n"
    "                               0         0        -1\n"
    "                              x1        x2        x3\n"
    "x1         0         2         1        -1         1\n"
    " Z                   0         0         0         1\n"
    "\n"
    "Tableau final \n"
    "                               0         0        -1\n"
    "                              x1        x2        x3\n"
    "x1         0         2         1        -1         1\n"
    " Z                   0         0         0         1\n"
    "\n"
    "Phase 2 : optimiser la fonction objectif\n"
    "Premier tableau \n"
    "                              -1         0\n"
    "                              x1        x2\n"
    "x1        -1         2         1        -1\n"
    " Z                  -2         0         1\n"
    "\n"
    "Tableau final \n"
    "                              -1         0\n"
    "                              x1        x2\n"
    "x1        -1         2         1        -1\n"
    " Z                  -2         0         1\n"
    "\n";

TEST(TracesGenerales, ConstanteNegativeDansLesDeuxRuns) {
    const ProOptLin pro = probleme(cas("constanteNegative"));
    ResSimplexe general{};
    ResSimplexe standard{};
    EXPECT_EQ(capturer([&] { general = resoudreProgOptLin(pro); }), kTraceConstanteNegative);
    EXPECT_EQ(capturer([&] { standard = resoudreSimplexeStandard(pro); }), kTraceConstanteNegative);
    for (const ResSimplexe& res : {general, standard}) {
        EXPECT_EQ(res.etat, 'o');
        EXPECT_EQ(res.vd[0], 2.0f);
        EXPECT_EQ(res.co[0], 0.0f);
        EXPECT_EQ(res.optimum, -2.0f);
    }
}

TEST(TracesGenerales, LaLigneRetireeEstNommeeEtLesContraintesGardentLeurNumero) {
    // The transport problem: one of the four equations is redundant.
    ResSimplexe res{};
    const std::string trace = capturer([&] { res = resoudreProgOptLin(probleme(kTransport)); });
    const std::string::size_type p = trace.find(" redondante : sa ligne est retirée\n");
    ASSERT_NE(p, std::string::npos) << trace;
    const std::string::size_type debut = trace.rfind('\n', p) + 1;
    const std::string ligne = trace.substr(debut, p - debut);
    EXPECT_TRUE(ligne == "Contrainte 2" || ligne == "Contrainte 3" || ligne == "Contrainte 4")
        << ligne;
    // Phase 2 has three rows; the report still has four constraints.
    const std::string phase2 = trace.substr(trace.find("Phase 2"));
    EXPECT_EQ(compter(phase2.substr(0, phase2.find("\n\n")), "\nx"), 3) << phase2;
    EXPECT_EQ(res.nbCo, 4);
    const std::string rapport = capturer([&] { afficherResultatSimplexe(res); });
    EXPECT_NE(rapport.find("La contrainte 4 est saturée\n"), std::string::npos) << rapport;
}

TEST(TracesGenerales, AnnonceDeLaFormeGenerale) {
    // Every line of the announcement, in order: the goal, the constraints
    // multiplied by -1, the écarts, the artificial variables, an empty line.
    ProOptLin pro{};
    pro.nbVD = 2;
    pro.nbCo = 4;
    pro.typeOpt = 'm';
    pro.coeffsOpt[0] = 1;
    pro.coeffsOpt[1] = 1;
    pro.contraintes[0] = {{1, 1}, 'i', 10};
    pro.contraintes[1] = {{1, 0}, 'i', -1};  // x1 >= 1
    pro.contraintes[2] = {{1, -1}, 'e', 0};
    pro.contraintes[3] = {{0, 1}, 's', -3};  // -x2 <= 3
    const std::string trace = capturer([&] { resoudreProgOptLin(pro); });
    EXPECT_EQ(trace.substr(0, trace.find("Phase 1")),
              "Minimisation : les tableaux maximisent l'opposé de la fonction objectif\n"
              "Contrainte 2 multipliée par -1 : sa constante était négative\n"
              "Contrainte 4 multipliée par -1 : sa constante était négative\n"
              "Variables d'écart : x3 x4 x5\n"
              "Variables artificielles : x6 x7\n"
              "\n");
}

TEST(TracesGenerales, LaFormeStandardDonneLaTraceDuRunStandard) {
    // tablor's problem typed as is, and with an unused 'm'-less goal letter:
    // the same trace and result as the standard run.
    ProOptLin pro = problemeTablor();
    pro.typeOpt = 'M';
    ResSimplexe a{};
    ResSimplexe b{};
    const std::string general = capturer([&] { a = resoudreProgOptLin(pro); });
    const std::string standard = capturer([&] { b = resoudreSimplexeStandard(pro); });
    EXPECT_EQ(general, standard);
    EXPECT_EQ(general.substr(0, 16), "Premier tableau ");
    EXPECT_EQ(a.optimum, b.optimum);
    EXPECT_EQ(a.vd[0], b.vd[0]);
    EXPECT_EQ(a.vd[1], b.vd[1]);
    EXPECT_EQ(a.co[2], b.co[2]);
}

TEST(TracesGenerales, DepassementDansLeRapport) {
    ResSimplexe res{};
    capturer([&] { res = resoudreProgOptLin(probleme(cas("depassement"))); });
    EXPECT_EQ(capturer([&] { afficherResultatSimplexe(res); }),
              "Calcul impossible en simple précision : une valeur dépasse 3.40282e+38\n");
    // The standard run reports it the same way.
    capturer([&] { res = resoudreSimplexeStandard(probleme(cas("depassement"))); });
    EXPECT_EQ(res.etat, 'd');
}

TEST(TracesGenerales, RefuseHorsCapacite) {
    // The general run takes 20 variables and 20 constraints whatever their
    // sum; the standard run, 20 of the two together.
    const int tailles[][2] = {{21, 1}, {1, 21}, {-1, 0}, {0, -1}};
    for (const auto& taille : tailles) {
        ProOptLin pro{};
        pro.nbVD = taille[0];
        pro.nbCo = taille[1];
        ResSimplexe res{};
        EXPECT_EQ(capturer([&] { res = resoudreProgOptLin(pro); }), "");
        EXPECT_EQ(res.etat, 'r');
        EXPECT_EQ(res.nbVD, 0);
    }
    ProOptLin pro{};
    pro.nbVD = 15;
    pro.nbCo = 6;
    ResSimplexe res{};
    EXPECT_EQ(capturer([&] { res = resoudreSimplexeStandard(pro); }), "");
    EXPECT_EQ(res.etat, 'r');
    capturer([&] { res = resoudreProgOptLin(pro); });
    EXPECT_EQ(res.etat, 'o');
    EXPECT_EQ(res.nbVD, 15);
    EXPECT_EQ(res.nbCo, 6);
}

// ---------------------------------------------------------------------------
// The tableau of the general form
// ---------------------------------------------------------------------------

TEST(PremierTableauGeneral, VariablesEtBase) {
    // max x1 + x2: x1 + x2 <= 4, x1 >= 1, x2 = 2, -x1 <= -0.5 (x1 >= 0.5).
    ProOptLin pro{};
    pro.nbVD = 2;
    pro.nbCo = 4;
    pro.typeOpt = 'M';
    pro.coeffsOpt[0] = 1;
    pro.coeffsOpt[1] = 1;
    pro.contraintes[0] = {{1, 1}, 'i', 4};
    pro.contraintes[1] = {{1, 0}, 's', 1};
    pro.contraintes[2] = {{0, 1}, 'e', 2};
    pro.contraintes[3] = {{-1, 0}, 'i', -0.5f};
    const TableauSimplexe ts = creerPremierTableauFormeGenerale(pro, true);
    // x3 (<=), x4 (>=), x5 (row 4 became >=); artificials x6, x7, x8.
    EXPECT_EQ(ts.nbVar, 8);
    EXPECT_EQ(std::string(ts.sorteVar, 8), "ddessaaa");
    const int noCo[8] = {0, 0, 1, 2, 4, 2, 3, 4};
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(ts.noCoVar[k], noCo[k]) << "x" << k + 1;
    }
    EXPECT_EQ(ts.noPhase, 1);
    EXPECT_TRUE(ts.estInversee[3]);
    // Basis: x3, x6, x7, x8; row 4 holds 1 0 | 0 0 -1 | 0 0 1 = 0.5.
    const float base[4] = {3, 6, 7, 8};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(ts.tableau[i][0], base[i]);
    }
    const float ligne4[11] = {8, -1, 0.5f, 1, 0, 0, 0, -1, 0, 0, 1};
    for (int j = 0; j < 11; j++) {
        EXPECT_EQ(ts.tableau[3][j], ligne4[j]) << "column " << j;
        EXPECT_FALSE(ts.tableau[3][j] == 0 && std::signbit(ts.tableau[3][j]))
            << "column " << j << " is -0";
    }
    // Phase 1's objective row: -(rows 2 to 4), artificial columns 0.
    const float z[9] = {-3.5f, -2, -1, 0, 1, 1, 0, 0, 0};
    for (int j = 2; j <= 10; j++) {
        EXPECT_EQ(ts.tableau[4][j], z[j - 2]) << "column " << j;
    }
    // The cells are data: no error bound.
    for (int j = 2; j <= 10; j++) {
        EXPECT_EQ(ts.erreurs[3][j], 0.0f);
    }
    // The kinds and the goal ignored: every constraint <=, so no artificial.
    const TableauSimplexe ignore = creerPremierTableauFormeGenerale(pro, false);
    EXPECT_EQ(ignore.nbVar, 7);
    EXPECT_EQ(ignore.noPhase, 1);  // the negative constant still needs one
    EXPECT_EQ(std::string(ignore.sorteVar, 7), "ddeeesa");
}

}  // namespace
