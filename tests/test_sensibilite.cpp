// test_sensibilite.cpp: the sensitivity analysis read off a final basis and
// the dual problem, printed byte for byte on textbook problems whose answers
// are worked out by hand, in both number modes; the exact tableau of a
// basis; the multiple-optima line.

#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace
