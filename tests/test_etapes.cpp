// test_etapes.cpp: the steps of a run as data records: a renderer that asks
// for them receives each step the text writes, with its fields, before its
// lines; one that does not receives the lines only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture.h"
#include "simplexe.h"

namespace {

// What a renderer kept: every step (its pointers are read only while the run
// lasts), the text of each (kept, as the step's own lives no longer than the
// call), and the lines of the text alone.
struct Recu {
    std::vector<EtapeRun> etapes;
    std::vector<std::string> textes;
    std::vector<std::string> lignes;
};

void garder(void* etat, const EtapeRun& etape) {
    Recu& recu = *static_cast<Recu*>(etat);
    recu.etapes.push_back(etape);
    recu.textes.push_back(etape.texte);
    if (etape.sorte == etapeTitre || etape.sorte == etapeLigne) {
        recu.lignes.push_back(etape.texte);
    }
}

// The steps of a kind, in order.
std::vector<EtapeRun> etapesDe(const Recu& recu, SorteEtape sorte) {
    std::vector<EtapeRun> choisies;
    for (const EtapeRun& e : recu.etapes) {
        if (e.sorte == sorte) {
            choisies.push_back(e);
        }
    }
    return choisies;
}

// Position of the first step of a kind, or of the first line equal to texte.
int rangEtape(const Recu& recu, SorteEtape sorte, const char* texte = nullptr) {
    for (std::size_t k = 0; k < recu.etapes.size(); k++) {
        const EtapeRun& e = recu.etapes[k];
        if (e.sorte == sorte && (texte == nullptr || recu.textes[k] == texte)) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// A problem of two variables; every constraint typeCo with the given row.
ProOptLinExact probleme(char typeOpt, std::vector<std::vector<int>> lignes,
                        std::vector<char> sortes, std::vector<int> couts) {
    ProOptLinExact pro{};
    pro.nbVD = 2;
    pro.nbCo = static_cast<int>(lignes.size());
    pro.typeOpt = typeOpt;
    for (int k = 0; k < 2; k++) {
        pro.coeffsOpt[k] = couts[k];
    }
    for (int c = 0; c < pro.nbCo; c++) {
        pro.contraintes[c].coeffs[0] = lignes[c][0];
        pro.contraintes[c].coeffs[1] = lignes[c][1];
        pro.contraintes[c].cste = lignes[c][2];
        pro.contraintes[c].typeCo = sortes[c];
    }
    return pro;
}

// Runs the problem, in exact numbers or in floats, with one renderer that
// asks for the data and one that does not.
void resoudre(const ProOptLinExact& donnees, bool estExacte, bool parDual, Recu& donnees_,
              Recu& lignes) {
    ObservateurRun autres[2] = {{garder, &donnees_}, {garder, &lignes}};
    autres[0].recoitDonnees = true;
    const PresentationRun pres = {nullptr, true, 0, autres, 2};
    capturer([&] {
        if (estExacte) {
            TableauSimplexeExact dernier;
            if (parDual) {
                resoudreSimplexeDual(donnees, pres, dernier);
            } else {
                resoudreProgOptLin(donnees, pres, dernier);
            }
        } else {
            TableauSimplexe dernier;
            if (parDual) {
                resoudreSimplexeDual(arrondirProgOptLin(donnees), donnees, pres, dernier);
            } else {
                resoudreProgOptLin(arrondirProgOptLin(donnees), donnees, pres, dernier);
            }
        }
    });
}

class Etapes : public ::testing::TestWithParam<bool> {};

// min x1 + x2 under x1 + 2 x2 <= 6 and -x1 - x2 <= -2: the goal, constraint 2
// multiplied by -1, the écart then the artificial variables, the two phases;
// each step before the line it makes, its fields filled.
TEST_P(Etapes, FormeEtPhases) {
    const ProOptLinExact pro = probleme('m', {{1, 2, 6}, {-1, -1, -2}}, {'i', 'i'}, {1, 1});
    Recu donnees;
    Recu lignes;
    resoudre(pro, GetParam(), false, donnees, lignes);

    ASSERT_EQ(etapesDe(donnees, etapeMinimisation).size(), 1u);
    const std::vector<EtapeRun> inversions = etapesDe(donnees, etapeInversion);
    ASSERT_EQ(inversions.size(), 1u);
    EXPECT_EQ(inversions[0].noCo, 2);
    EXPECT_FALSE(inversions[0].estDual);
    const std::vector<EtapeRun> ajoutees = etapesDe(donnees, etapeVariablesAjoutees);
    ASSERT_EQ(ajoutees.size(), 2u);
    EXPECT_EQ(ajoutees[0].sorteVar, 'e');
    EXPECT_EQ(ajoutees[1].sorteVar, 'a');
    const std::vector<EtapeRun> phases = etapesDe(donnees, etapePhase);
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(phases[0].noPhase, 1);
    EXPECT_EQ(phases[1].noPhase, 2);
    const std::vector<EtapeRun> formes = etapesDe(donnees, etapeFormeStandard);
    ASSERT_EQ(formes.size(), 1u);
    EXPECT_TRUE(GetParam() ? formes[0].proExact != nullptr : formes[0].pro != nullptr);

    // The step comes before its line, which both renderers receive.
    const char* ligne = "Contrainte 2 multipliée par -1 : sa constante était négative";
    EXPECT_LT(rangEtape(donnees, etapeInversion), rangEtape(donnees, etapeLigne, ligne));
    EXPECT_GE(rangEtape(lignes, etapeLigne, ligne), 0);
    EXPECT_GE(rangEtape(lignes, etapeTitre,
                        "Phase 1 : minimiser la somme des variables artificielles"),
              0);
    // The renderer that does not ask for the data receives none of the text's
    // own steps, and the same lines.
    for (const EtapeRun& e : lignes.etapes) {
        EXPECT_LT(e.sorte, etapeMinimisation);
    }
    EXPECT_EQ(donnees.lignes, lignes.lignes);
}

// max x1 + x2 under x1 - x2 <= 1: x2 grows without limit; the step names it.
TEST_P(Etapes, NonBorne) {
    const ProOptLinExact pro = probleme('M', {{1, -1, 1}}, {'i'}, {1, 1});
    Recu donnees;
    Recu lignes;
    resoudre(pro, GetParam(), false, donnees, lignes);
    const std::vector<EtapeRun> etapes = etapesDe(donnees, etapeNonBorne);
    ASSERT_EQ(etapes.size(), 1u);
    EXPECT_EQ(etapes[0].noCol, etapes[0].noVar + 2);
    EXPECT_GE(rangEtape(lignes, etapeLigne, "Problème non borné : x2 peut croître sans limite"), 0);
    EXPECT_EQ(etapes[0].noVar, 2);
}

// The dual simplex on a problem with an equation: it does not apply, and the
// step names the constraint, not a column.
TEST_P(Etapes, DualNonApplicable) {
    const ProOptLinExact pro = probleme('m', {{1, 1, 2}, {1, 0, 1}}, {'i', 'e'}, {1, 1});
    Recu donnees;
    Recu lignes;
    resoudre(pro, GetParam(), true, donnees, lignes);
    const std::vector<EtapeRun> etapes = etapesDe(donnees, etapeDualNonApplicable);
    ASSERT_EQ(etapes.size(), 1u);
    EXPECT_EQ(etapes[0].noCo, 2);
    EXPECT_EQ(etapes[0].noCol, 0);
    EXPECT_GE(rangEtape(lignes, etapeLigne,
                        "Le simplexe dual ne s'applique pas : la contrainte 2 est une égalité"),
              0);
}

INSTANTIATE_TEST_SUITE_P(ExactEtFlottant, Etapes, ::testing::Values(true, false));

}  // namespace
