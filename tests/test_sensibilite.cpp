// test_sensibilite.cpp: the sensitivity analysis read off a final basis and
// the dual problem, printed byte for byte on textbook problems whose answers
// are worked out by hand, in both number modes; the exact tableau of a
// basis; the multiple-optima line.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "capture.h"
#include "simplexe.h"

namespace {

// A problem written compactly: the goal ("max" or "min") and the objective's
// coefficients, then each constraint after a ";": its coefficients, its kind
// ("<=", ">=", "=") and its constant. Every number is read exactly (into
// donnees) and as the float nearest (into monPro).
struct ProblemeDouble {
    ProOptLin monPro;
    ProOptLinExact donnees;
};

ProblemeDouble lireProblemeCompact(const std::string& texte) {
    ProblemeDouble pd{};
    std::istringstream flux(texte);
    std::string mot;
    flux >> mot;
    pd.monPro.typeOpt = pd.donnees.typeOpt = mot == "min" ? 'm' : 'M';
    int noCo = -1;
    int noCoeff = 0;
    while (flux >> mot) {
        if (mot == ";") {
            noCo++;
            noCoeff = 0;
            pd.monPro.nbCo = pd.donnees.nbCo = noCo + 1;
            continue;
        }
        if (mot == "<=" || mot == ">=" || mot == "=") {
            const char type = mot == "<=" ? 'i' : (mot == ">=" ? 's' : 'e');
            pd.monPro.contraintes[noCo].typeCo = pd.donnees.contraintes[noCo].typeCo = type;
            flux >> mot;
            EXPECT_TRUE(lireNombreExact(mot.c_str(), pd.donnees.contraintes[noCo].cste)) << mot;
            pd.monPro.contraintes[noCo].cste = std::strtof(mot.c_str(), nullptr);
            continue;
        }
        mpq_class valeur;
        EXPECT_TRUE(lireNombreExact(mot.c_str(), valeur)) << mot;
        const float flottant = std::strtof(mot.c_str(), nullptr);
        if (noCo < 0) {
            pd.donnees.coeffsOpt[noCoeff] = valeur;
            pd.monPro.coeffsOpt[noCoeff] = flottant;
            pd.monPro.nbVD = pd.donnees.nbVD = noCoeff + 1;
        } else {
            pd.donnees.contraintes[noCo].coeffs[noCoeff] = valeur;
            pd.monPro.contraintes[noCo].coeffs[noCoeff] = flottant;
        }
        noCoeff++;
    }
    return pd;
}

// The analysis of the final tableau of each run, its trace dropped: the
// exact run on the exact data, the float run certified against them.
AnalyseSensibilite analyserExact(const ProblemeDouble& pd, ResSimplexeExact& res) {
    TableauSimplexeExact dernier;
    capturer([&] { res = resoudreProgOptLin(pd.donnees, dernier); });
    return analyserSensibilite(dernier, pd.donnees);
}

AnalyseSensibilite analyserFlottant(const ProblemeDouble& pd, ResSimplexe& res) {
    TableauSimplexe dernier;
    capturer([&] { res = resoudreProgOptLin(pd.monPro, pd.donnees, dernier); });
    return analyserSensibilite(dernier, pd.donnees);
}

std::string imprimer(const AnalyseSensibilite& an, const ProblemeDouble& pd,
                     const NomsProbleme* noms, bool estExacte) {
    return capturer([&] {
        afficherAnalyseSensibilite(an, pd.donnees, noms, estExacte);
        afficherOptimumsMultiples(an, noms);
    });
}

// ---------------------------------------------------------------------------
// The block on textbook problems
// ---------------------------------------------------------------------------

struct CasTexte {
    const char* nom;
    const char* probleme;
    const char* attenduFlottant;
    const char* attenduExact;
};

const CasTexte kCas[] = {
    // Hillier and Lieberman's Wyndor problem.
    {"wyndor", "max 3 5 ; 1 0 <= 4 ; 0 2 <= 12 ; 3 2 <= 18",
     "Analyse de sensibilité \n"
     "x1 = 2 ; coût réduit 0 ; coefficient 3 dans [0 ; 7.5]\n"
     "x2 = 6 ; coût réduit 0 ; coefficient 5 dans [2 ; +infini[\n"
     "Contrainte 1 : valeur marginale 0 ; constante 4 dans [2 ; +infini[\n"
     "Contrainte 2 : valeur marginale 1.5 ; constante 12 dans [6 ; 18]\n"
     "Contrainte 3 : valeur marginale 1 ; constante 18 dans [12 ; 24]\n"
     "\n"
     "Problème dual \n"
     "Minimiser w = 4 y1 + 12 y2 + 18 y3\n"
     "  y1 + 3 y3 >= 3\n"
     "  2 y2 + 2 y3 >= 5\n"
     "  y1, y2, y3 >= 0\n"
     "Solution duale : y1 = 0, y2 = 1.5, y3 = 1 ; w = 36\n",
     "Analyse de sensibilité \n"
     "x1 = 2 ; coût réduit 0 ; coefficient 3 dans [0 ; 15/2]\n"
     "x2 = 6 ; coût réduit 0 ; coefficient 5 dans [2 ; +infini[\n"
     "Contrainte 1 : valeur marginale 0 ; constante 4 dans [2 ; +infini[\n"
     "Contrainte 2 : valeur marginale 3/2 ; constante 12 dans [6 ; 18]\n"
     "Contrainte 3 : valeur marginale 1 ; constante 18 dans [12 ; 24]\n"
     "\n"
     "Problème dual \n"
     "Minimiser w = 4 y1 + 12 y2 + 18 y3\n"
     "  y1 + 3 y3 >= 3\n"
     "  2 y2 + 2 y3 >= 5\n"
     "  y1, y2, y3 >= 0\n"
     "Solution duale : y1 = 0, y2 = 3/2, y3 = 1 ; w = 36\n"},
    // The diet problem: a minimisation under >= constraints. The dual
    // maximises, its variables >= 0; x2 out of the basis may cost down to
    // 0.35 - 0.05.
    {"regime", "min 0.6 0.35 ; 5 7 >= 8 ; 4 2 >= 15 ; 2 1 >= 3",
     "Analyse de sensibilité \n"
     "x1 = 3.75 ; coût réduit 0 ; coefficient 0.6 dans [0 ; 0.7]\n"
     "x2 = 0 ; coût réduit 0.05 ; coefficient 0.35 dans [0.3 ; +infini[\n"
     "Contrainte 1 : valeur marginale 0 ; constante 8 dans ]-infini ; 18.75]\n"
     "Contrainte 2 : valeur marginale 0.15 ; constante 15 dans [6.4 ; +infini[\n"
     "Contrainte 3 : valeur marginale 0 ; constante 3 dans ]-infini ; 7.5]\n"
     "\n"
     "Problème dual \n"
     "Maximiser w = 8 y1 + 15 y2 + 3 y3\n"
     "  5 y1 + 4 y2 + 2 y3 <= 0.6\n"
     "  7 y1 + 2 y2 + y3 <= 0.35\n"
     "  y1, y2, y3 >= 0\n"
     "Solution duale : y1 = 0, y2 = 0.15, y3 = 0 ; w = 2.25\n",
     "Analyse de sensibilité \n"
     "x1 = 15/4 ; coût réduit 0 ; coefficient 3/5 dans [0 ; 7/10]\n"
     "x2 = 0 ; coût réduit 1/20 ; coefficient 7/20 dans [3/10 ; +infini[\n"
     "Contrainte 1 : valeur marginale 0 ; constante 8 dans ]-infini ; 75/4]\n"
     "Contrainte 2 : valeur marginale 3/20 ; constante 15 dans [32/5 ; +infini[\n"
     "Contrainte 3 : valeur marginale 0 ; constante 3 dans ]-infini ; 15/2]\n"
     "\n"
     "Problème dual \n"
     "Maximiser w = 8 y1 + 15 y2 + 3 y3\n"
     "  5 y1 + 4 y2 + 2 y3 <= 3/5\n"
     "  7 y1 + 2 y2 + y3 <= 7/20\n"
     "  y1, y2, y3 >= 0\n"
     "Solution duale : y1 = 0, y2 = 3/20, y3 = 0 ; w = 9/4\n"},
    // An equation, and a >= row of a maximisation typed with a negative
    // constant (x1 + 3 x2 <= 6 multiplied by -1): its marginal value is <= 0,
    // its interval is that of -6. Optimum at (3, 1), 9.
    {"egalite", "max 2 3 ; 1 1 = 4 ; -1 -3 >= -6 ; 1 0 <= 5",
     "Analyse de sensibilité \n"
     "x1 = 3 ; coût réduit 0 ; coefficient 2 dans ]-infini ; 3]\n"
     "x2 = 1 ; coût réduit 0 ; coefficient 3 dans [2 ; +infini[\n"
     "Contrainte 1 : valeur marginale 1.5 ; constante 4 dans [2 ; 5.33333]\n"
     "Contrainte 2 : valeur marginale -0.5 ; constante -6 dans [-12 ; -4]\n"
     "Contrainte 3 : valeur marginale 0 ; constante 5 dans [3 ; +infini[\n"
     "\n"
     "Problème dual \n"
     "Minimiser w = 4 y1 - 6 y2 + 5 y3\n"
     "  y1 - y2 + y3 >= 2\n"
     "  y1 - 3 y2 >= 3\n"
     "  y1 libre, y2 <= 0, y3 >= 0\n"
     "Solution duale : y1 = 1.5, y2 = -0.5, y3 = 0 ; w = 9\n",
     "Analyse de sensibilité \n"
     "x1 = 3 ; coût réduit 0 ; coefficient 2 dans ]-infini ; 3]\n"
     "x2 = 1 ; coût réduit 0 ; coefficient 3 dans [2 ; +infini[\n"
     "Contrainte 1 : valeur marginale 3/2 ; constante 4 dans [2 ; 16/3]\n"
     "Contrainte 2 : valeur marginale -1/2 ; constante -6 dans [-12 ; -4]\n"
     "Contrainte 3 : valeur marginale 0 ; constante 5 dans [3 ; +infini[\n"
     "\n"
     "Problème dual \n"
     "Minimiser w = 4 y1 - 6 y2 + 5 y3\n"
     "  y1 - y2 + y3 >= 2\n"
     "  y1 - 3 y2 >= 3\n"
     "  y1 libre, y2 <= 0, y3 >= 0\n"
     "Solution duale : y1 = 3/2, y2 = -1/2, y3 = 0 ; w = 9\n"},
    // Wyndor with x1 + x2 <= 8, which also passes through (2, 6): the run
    // ends with the slack x6 basic at 0. For this basis, raising constant 2
    // or 3 at all makes x6 negative.
    {"degenere", "max 3 5 ; 1 0 <= 4 ; 0 2 <= 12 ; 3 2 <= 18 ; 1 1 <= 8",
     "Analyse de sensibilité \n"
     "x1 = 2 ; coût réduit 0 ; coefficient 3 dans [0 ; 7.5]\n"
     "x2 = 6 ; coût réduit 0 ; coefficient 5 dans [2 ; +infini[\n"
     "Contrainte 1 : valeur marginale 0 ; constante 4 dans [2 ; +infini[\n"
     "Contrainte 2 : valeur marginale 1.5 ; constante 12 dans [6 ; 12]\n"
     "Contrainte 3 : valeur marginale 1 ; constante 18 dans [12 ; 18]\n"
     "Contrainte 4 : valeur marginale 0 ; constante 8 dans [8 ; +infini[\n"
     "Solution dégénérée : les valeurs marginales et les intervalles valent pour cette base\n"
     "\n"
     "Problème dual \n"
     "Minimiser w = 4 y1 + 12 y2 + 18 y3 + 8 y4\n"
     "  y1 + 3 y3 + y4 >= 3\n"
     "  2 y2 + 2 y3 + y4 >= 5\n"
     "  y1, y2, y3, y4 >= 0\n"
     "Solution duale : y1 = 0, y2 = 1.5, y3 = 1, y4 = 0 ; w = 36\n",
     nullptr},
    // The objective parallel to the first constraint: x1 enters at no cost
    // with a step of 2, to (2, 3).
    {"multiples", "max 2 4 ; 1 2 <= 8 ; 3 2 <= 12",
     "Analyse de sensibilité \n"
     "x1 = 0 ; coût réduit 0 ; coefficient 2 dans ]-infini ; 2]\n"
     "x2 = 4 ; coût réduit 0 ; coefficient 4 dans [4 ; +infini[\n"
     "Contrainte 1 : valeur marginale 2 ; constante 8 dans [0 ; 12]\n"
     "Contrainte 2 : valeur marginale 0 ; constante 12 dans [8 ; +infini[\n"
     "\n"
     "Problème dual \n"
     "Minimiser w = 8 y1 + 12 y2\n"
     "  y1 + 3 y2 >= 2\n"
     "  2 y1 + 2 y2 >= 4\n"
     "  y1, y2 >= 0\n"
     "Solution duale : y1 = 2, y2 = 0 ; w = 16\n"
     "Solutions optimales multiples : x1 peut entrer dans la base sans changer la valeur "
     "optimale\n",
     nullptr},
    // Constraint 2 is twice constraint 1: its row is removed, its dual value
    // is 0. Constraint 1's constant cannot move alone (the two equations
    // would disagree); a <= row of a minimisation has a marginal value <= 0.
    {"redondante", "min 1 2 ; 1 1 = 4 ; 2 2 = 8 ; 1 -1 <= 2",
     "Analyse de sensibilité \n"
     "x1 = 3 ; coût réduit 0 ; coefficient 1 dans ]-infini ; 2]\n"
     "x2 = 1 ; coût réduit 0 ; coefficient 2 dans [1 ; +infini[\n"
     "Contrainte 1 : valeur marginale 1.5 ; constante 4 dans [4 ; 4]\n"
     "Contrainte 2 redondante : sa ligne est retirée\n"
     "Contrainte 3 : valeur marginale -0.5 ; constante 2 dans [-4 ; 4]\n"
     "\n"
     "Problème dual \n"
     "Maximiser w = 4 y1 + 8 y2 + 2 y3\n"
     "  y1 + 2 y2 + y3 <= 1\n"
     "  y1 + 2 y2 - y3 <= 2\n"
     "  y1 libre, y2 libre, y3 <= 0\n"
     "Solution duale : y1 = 1.5, y2 = 0, y3 = -0.5 ; w = 5\n",
     "Analyse de sensibilité \n"
     "x1 = 3 ; coût réduit 0 ; coefficient 1 dans ]-infini ; 2]\n"
     "x2 = 1 ; coût réduit 0 ; coefficient 2 dans [1 ; +infini[\n"
     "Contrainte 1 : valeur marginale 3/2 ; constante 4 dans [4 ; 4]\n"
     "Contrainte 2 redondante : sa ligne est retirée\n"
     "Contrainte 3 : valeur marginale -1/2 ; constante 2 dans [-4 ; 4]\n"
     "\n"
     "Problème dual \n"
     "Maximiser w = 4 y1 + 8 y2 + 2 y3\n"
     "  y1 + 2 y2 + y3 <= 1\n"
     "  y1 + 2 y2 - y3 <= 2\n"
     "  y1 libre, y2 libre, y3 <= 0\n"
     "Solution duale : y1 = 3/2, y2 = 0, y3 = -1/2 ; w = 5\n"},
    // Two equations and nothing else: every variable basic, no reduced cost
    // to bound a coefficient; the dual variables are all free.
    {"libres", "max 1 2 ; 1 1 = 3 ; 1 -1 = 1",
     "Analyse de sensibilité \n"
     "x1 = 2 ; coût réduit 0 ; coefficient 1 dans ]-infini ; +infini[\n"
     "x2 = 1 ; coût réduit 0 ; coefficient 2 dans ]-infini ; +infini[\n"
     "Contrainte 1 : valeur marginale 1.5 ; constante 3 dans [1 ; +infini[\n"
     "Contrainte 2 : valeur marginale -0.5 ; constante 1 dans [-3 ; 3]\n"
     "\n"
     "Problème dual \n"
     "Minimiser w = 3 y1 + y2\n"
     "  y1 + y2 >= 1\n"
     "  y1 - y2 >= 2\n"
     "  y1, y2 libres\n"
     "Solution duale : y1 = 1.5, y2 = -0.5 ; w = 4\n",
     nullptr},
};

class BlocTexte : public ::testing::TestWithParam<CasTexte> {};

TEST_P(BlocTexte, FlottantEtExact) {
    const CasTexte& cas = GetParam();
    const ProblemeDouble pd = lireProblemeCompact(cas.probleme);
    ResSimplexe res;
    ResSimplexeExact resExact;
    const AnalyseSensibilite an = analyserFlottant(pd, res);
    const AnalyseSensibilite anExact = analyserExact(pd, resExact);
    ASSERT_EQ(res.etat, 'o');
    ASSERT_EQ(resExact.etat, 'o');
    ASSERT_TRUE(an.estCalculee);
    EXPECT_EQ(imprimer(an, pd, nullptr, false), cas.attenduFlottant);
    if (cas.attenduExact != nullptr) {
        EXPECT_EQ(imprimer(anExact, pd, nullptr, true), cas.attenduExact);
    }
    // Both runs end on the same basis: the same block, whatever the mode.
    EXPECT_EQ(imprimer(anExact, pd, nullptr, false), cas.attenduFlottant);
    EXPECT_EQ(an.optimum, resExact.optimum);
    EXPECT_EQ(an.valeurDuale, resExact.optimum);
}

INSTANTIATE_TEST_SUITE_P(Manuels, BlocTexte, ::testing::ValuesIn(kCas),
                         [](const ::testing::TestParamInfo<CasTexte>& info) {
                             return std::string(info.param.nom);
                         });

// ---------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------

TEST(Noms, VariablesEtContraintesNommees) {
    const ProblemeDouble pd = lireProblemeCompact("max 3 5 ; 1 0 <= 4 ; 0 2 <= 12 ; 3 2 <= 18");
    NomsProbleme noms{};
    noms.estNomme = true;
    std::strcpy(noms.vd[0], "portes");
    std::strcpy(noms.vd[1], "fenetres");
    std::strcpy(noms.co[0], "usine1");
    std::strcpy(noms.co[2], "usine3");
    ResSimplexe res;
    const std::string texte = imprimer(analyserFlottant(pd, res), pd, &noms, false);
    EXPECT_EQ(texte.substr(0, texte.find("\n\n")),
              "Analyse de sensibilité \n"
              "portes = 2 ; coût réduit 0 ; coefficient 3 dans [0 ; 7.5]\n"
              "fenetres = 6 ; coût réduit 0 ; coefficient 5 dans [2 ; +infini[\n"
              "Contrainte usine1 : valeur marginale 0 ; constante 4 dans [2 ; +infini[\n"
              "Contrainte 2 : valeur marginale 1.5 ; constante 12 dans [6 ; 18]\n"
              "Contrainte usine3 : valeur marginale 1 ; constante 18 dans [12 ; 24]");
}

// ---------------------------------------------------------------------------
// Multiple optima
// ---------------------------------------------------------------------------

TEST(OptimumsMultiples, VariableNommeeOuRien) {
    NomsProbleme noms{};
    noms.estNomme = true;
    std::strcpy(noms.vd[0], "a");
    std::strcpy(noms.vd[1], "b");
    NomsProbleme nomsLongs = noms;
    std::strcpy(nomsLongs.prefixeEcart, "ec");
    std::strcpy(nomsLongs.prefixeArtificielle, "ar");
    const struct {
        const char* probleme;
        const NomsProbleme* noms;
        const char* attendu;
    } cas[] = {
        // x2 is free to grow up to 2 at no cost.
        {"max 1 0 ; 1 0 <= 4 ; 1 1 <= 6", nullptr,
         "Solutions optimales multiples : x2 peut entrer dans la base sans changer la valeur "
         "optimale\n"},
        {"max 1 0 ; 1 0 <= 4 ; 1 1 <= 6", &noms,
         "Solutions optimales multiples : b peut entrer dans la base sans changer la valeur "
         "optimale\n"},
        // The surplus x4 of x2 >= 1 can grow to 2: x2 moves from 1 to 3.
        {"max 1 0 ; 1 0 <= 4 ; 0 1 >= 1 ; 0 1 <= 3", nullptr,
         "Solutions optimales multiples : x4 peut entrer dans la base sans changer la valeur "
         "optimale\n"},
        {"max 1 0 ; 1 0 <= 4 ; 0 1 >= 1 ; 0 1 <= 3", &noms,
         "Solutions optimales multiples : e2 peut entrer dans la base sans changer la valeur "
         "optimale\n"},
        {"max 1 0 ; 1 0 <= 4 ; 0 1 >= 1 ; 0 1 <= 3", &nomsLongs,
         "Solutions optimales multiples : ec2 peut entrer dans la base sans changer la valeur "
         "optimale\n"},
        // x2 has a reduced cost of 0 but x2 <= 0 holds it at 0: a step of 0.
        {"max 1 0 ; 1 0 <= 4 ; 0 1 <= 0", nullptr, ""},
        // Wyndor: every reduced cost of a non-basic variable is positive.
        {"max 3 5 ; 1 0 <= 4 ; 0 2 <= 12 ; 3 2 <= 18", nullptr, ""},
    };
    for (const auto& c : cas) {
        const ProblemeDouble pd = lireProblemeCompact(c.probleme);
        ResSimplexe res;
        ResSimplexeExact resExact;
        const AnalyseSensibilite an = analyserFlottant(pd, res);
        const AnalyseSensibilite anExact = analyserExact(pd, resExact);
        EXPECT_EQ(capturer([&] { afficherOptimumsMultiples(an, c.noms); }), c.attendu)
            << c.probleme;
        EXPECT_EQ(capturer([&] { afficherOptimumsMultiples(anExact, c.noms); }), c.attendu)
            << c.probleme;
    }
}

// ---------------------------------------------------------------------------
// The exact tableau of a basis
// ---------------------------------------------------------------------------

// Every cell, cost and mark of two exact tableaux.
void comparerTableaux(const TableauSimplexeExact& a, const TableauSimplexeExact& b) {
    ASSERT_EQ(a.nbCo, b.nbCo);
    ASSERT_EQ(a.nbVar, b.nbVar);
    EXPECT_EQ(a.noPhase, b.noPhase);
    EXPECT_EQ(a.estMinimisation, b.estMinimisation);
    for (int k = 0; k < a.nbVar; k++) {
        EXPECT_EQ(a.coeffsOpt[k], b.coeffsOpt[k]) << "cout " << k;
        EXPECT_EQ(a.sorteVar[k], b.sorteVar[k]) << "sorte " << k;
    }
    for (int i = 0; i <= a.nbCo; i++) {
        for (int j = (i < a.nbCo ? 0 : 2); j <= a.nbVar + 2; j++) {
            EXPECT_EQ(a.tableau[i][j], b.tableau[i][j]) << "cellule " << i << ", " << j;
        }
    }
}

TEST(TableauDeBase, RefaitLeTableauFinalDesDeuxRuns) {
    const char* problemes[] = {
        "max 3 5 ; 1 0 <= 4 ; 0 2 <= 12 ; 3 2 <= 18",
        "min 0.6 0.35 ; 5 7 >= 8 ; 4 2 >= 15 ; 2 1 >= 3",
        "max 2 3 ; 1 1 = 4 ; -1 -3 >= -6 ; 1 0 <= 5",
        "min 1 2 ; 1 1 = 4 ; 2 2 = 8 ; 1 -1 <= 2",
    };
    for (const char* probleme : problemes) {
        const ProblemeDouble pd = lireProblemeCompact(probleme);
        TableauSimplexe flottant;
        TableauSimplexeExact exact;
        capturer([&] {
            resoudreProgOptLin(pd.monPro, pd.donnees, flottant);
            resoudreProgOptLin(pd.donnees, exact);
        });
        TableauSimplexeExact refait;
        ASSERT_TRUE(calculerTableauExactDeBase(flottant, pd.donnees, refait)) << probleme;
        comparerTableaux(refait, exact);
        TableauSimplexeExact refaitExact;
        ASSERT_TRUE(calculerTableauExactDeBase(exact, pd.donnees, refaitExact)) << probleme;
        comparerTableaux(refaitExact, exact);
    }
}

TEST(TableauDeBase, PremierTableauEnPhase1) {
    // The first tableau of the diet problem: the artificial variables basic,
    // the objective row of phase 1.
    const ProblemeDouble pd = lireProblemeCompact("min 0.6 0.35 ; 5 7 >= 8 ; 4 2 >= 15 ; 2 1 >= 3");
    const TableauSimplexeExact premier = creerPremierTableauFormeGenerale(pd.donnees, true);
    TableauSimplexeExact refait;
    ASSERT_TRUE(calculerTableauExactDeBase(premier, pd.donnees, refait));
    comparerTableaux(refait, premier);
    EXPECT_EQ(refait.tableau[3][2], -26);
}

TEST(TableauDeBase, BasesRefusees) {
    const ProblemeDouble pd = lireProblemeCompact("max 3 5 ; 1 0 <= 4 ; 0 2 <= 12 ; 3 2 <= 18");
    const TableauSimplexe premier = creerPremierTableauSimplexe(pd.monPro);
    TableauSimplexeExact refait;
    ASSERT_TRUE(calculerTableauExactDeBase(premier, pd.donnees, refait));
    const struct {
        const char* nom;
        float base[3];
    } cas[] = {
        {"deux fois la meme", {3, 3, 5}},
        {"hors des variables", {3, 4, 6}},
        {"numero zero", {0, 4, 5}},
        // x2, x4 and x5 are all 0 in constraint 1 (x1 + x3 = 4).
        {"singuliere", {2, 4, 5}},
    };
    for (const auto& c : cas) {
        TableauSimplexe ts = premier;
        for (int i = 0; i < 3; i++) {
            ts.tableau[i][0] = c.base[i];
        }
        EXPECT_FALSE(calculerTableauExactDeBase(ts, pd.donnees, refait)) << c.nom;
        EXPECT_FALSE(analyserSensibilite(ts, pd.donnees).estCalculee) << c.nom;
    }
    // A count that does not match the data.
    ProblemeDouble autre = pd;
    autre.donnees.nbCo = 2;
    EXPECT_FALSE(calculerTableauExactDeBase(premier, autre.donnees, refait));
}

}  // namespace

// ---------------------------------------------------------------------------
// One factorisation of the last basis, handed to every figure
// ---------------------------------------------------------------------------

// The factorisation of a final basis: its cells are the exact run's rows, its
// inverse the columns of the écart variables (the unit column of their row,
// minus it for the écart of a >= row), and the tableau, the analysis and the proof read
// from it are those computed alone, from a float tableau of the same basis
// as from the exact one.
TEST(FactorisationPartagee, MemesFiguresQueSeule) {
    const char* const problemes[] = {
        "max 3 5 ; 1 0 <= 4 ; 0 2 <= 12 ; 3 2 <= 18",
        "min 0.6 0.35 ; 5 7 >= 8 ; 4 2 >= 15 ; 2 1 >= 3",
        "max 2 3 ; 1 1 = 4 ; -1 -3 >= -6 ; 1 0 <= 5",
        "min 1 2 ; 1 1 = 4 ; 2 2 = 8 ; 1 -1 <= 2",
        "max 1 1 ; 1 1 <= 2 ; 1 0 <= 1",
    };
    for (const char* probleme : problemes) {
        const ProblemeDouble pd = lireProblemeCompact(probleme);
        TableauSimplexe flottant;
        TableauSimplexeExact exact;
        capturer([&] {
            resoudreProgOptLin(pd.monPro, pd.donnees, flottant);
            resoudreProgOptLin(pd.donnees, exact);
        });
        static FactorisationBase f;
        ASSERT_TRUE(factoriserBaseExacte(exact, pd.donnees, true, f)) << probleme;
        ASSERT_EQ(f.nbLig, exact.nbCo) << probleme;
        EXPECT_TRUE(f.aInverse);
        int nbEcarts = 0;
        for (int p = 0; p < f.nbLig; p++) {
            EXPECT_EQ(f.base[p], exact.tableau[p][0]) << probleme;
            for (int k = 0; k <= f.nbVar; k++) {
                EXPECT_EQ(f.cellules[p][k], exact.tableau[p][k + 2]) << probleme << " " << p << k;
            }
            for (int k = 1; k <= f.nbVar; k++) {
                const char sorte = exact.sorteVar[k - 1];
                if (sorte != 'e' && sorte != 's') {
                    continue;
                }
                nbEcarts++;
                const int c = exact.noCoVar[k - 1] - 1;
                // The écart's column in the tableau's form: +1 or -1 in its row.
                const mpq_class colonne =
                    sorte == 's' ? mpq_class(-f.cellules[p][k]) : f.cellules[p][k];
                EXPECT_EQ(f.inverse[p][c], colonne) << probleme << " " << p << " " << c;
            }
        }
        EXPECT_GT(nbEcarts, 0) << probleme;
        TableauSimplexeExact seul;
        TableauSimplexeExact partage;
        ASSERT_TRUE(calculerTableauExactDeBase(flottant, pd.donnees, seul)) << probleme;
        ASSERT_TRUE(calculerTableauExactDeBase(flottant, pd.donnees, f, partage)) << probleme;
        comparerTableaux(partage, seul);
        for (const bool estExacte : {true, false}) {
            EXPECT_EQ(imprimer(analyserSensibilite(exact, pd.donnees, f), pd, nullptr, estExacte),
                      imprimer(analyserSensibilite(exact, pd.donnees), pd, nullptr, estExacte))
                << probleme;
            EXPECT_EQ(
                imprimer(analyserSensibilite(flottant, pd.donnees, f), pd, nullptr, estExacte),
                imprimer(analyserSensibilite(flottant, pd.donnees), pd, nullptr, estExacte))
                << probleme;
        }
        EXPECT_TRUE(analyserSensibilite(exact, pd.donnees, f).estCalculee) << probleme;
        PreuveVerdict seule{};
        PreuveVerdict partagee{};
        const int noVar = analyserSensibilite(exact, pd.donnees).noVarMultiple;
        EXPECT_EQ(calculerPreuveVerdict(exact, pd.donnees, noVar, seule),
                  calculerPreuveVerdict(exact, pd.donnees, noVar, f, partagee))
            << probleme;
        const PresentationRun pres = {nullptr, true, 0, nullptr, 0, nullptr};
        EXPECT_EQ(capturer([&] { publierPreuveVerdict(seule, pres, true); }),
                  capturer([&] { publierPreuveVerdict(partagee, pres, true); }))
            << probleme;
        // Without its inverse, a factorisation cannot give the duals.
        ASSERT_TRUE(factoriserBaseExacte(exact, pd.donnees, false, f));
        EXPECT_FALSE(analyserSensibilite(exact, pd.donnees, f).estCalculee) << probleme;
    }
}
