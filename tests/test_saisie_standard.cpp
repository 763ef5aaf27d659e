// Interactive entry, standard-form variant: the dialogue driven through
// string streams, its exact texts and line ends, and the record it returns.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "saisie/dialogue.h"
#include "simplexe.h"

namespace {

// max 3 x1 + 2 x2 s.t. x1 + x2 <= 4, typed plainly.
const std::string ENTREE_PETIT = "2\n1\nM\n3\n2\n1\n1\n4\n";

// The dialogue for two variables and one constraint, in full: no kind prompt.
const std::string SORTIE_PETIT =
    "Combien de variables de décision a le problème? "
    "Combien de contraintes? "
    "Quel est le but de la fonction (m : minimisation    M : maximisation) ? \n"
    "Coefficients de la fonction à optimiser \n"
    "Coefficient de x1 Coefficient de x2 \n"
    "Contraintes\n"
    "Contrainte 1\n"
    "Coefficient de x1 Coefficient de x2 constante \n";

ProOptLin problemePetit(float cste) {
    ProOptLin pro{};
    pro.nbVD = 2;
    pro.nbCo = 1;
    pro.typeOpt = 'M';
    pro.coeffsOpt[0] = 3;
    pro.coeffsOpt[1] = 2;
    pro.contraintes[0] = {{1, 1}, 'i', cste};
    return pro;
}

TEST(SaisieStandard, PetitProblemeTextesExactsEtEnregistrement) {
    const Dialogue d = jouerDialogue(ENTREE_PETIT);
    EXPECT_FALSE(d.estInterrompu);
    EXPECT_EQ(d.sortie, SORTIE_PETIT);
    verifierFinsDeLigne(d);
    verifierProbleme(d.pro, problemePetit(4));
}

ProOptLin problemeDeuxContraintes() {
    ProOptLin pro{};
    pro.nbVD = 1;
    pro.nbCo = 2;
    pro.typeOpt = 'm';
    pro.coeffsOpt[0] = 5;
    pro.contraintes[0] = {{-2}, 'i', 0.5f};
    pro.contraintes[1] = {{1}, 'i', 0};
    return pro;
}

// The texts up to the constant of the one constraint of the small problem.
const std::string JUSQUA_CSTE =
    SORTIE_PETIT.substr(0, SORTIE_PETIT.size() - std::string("\n").size());

class SaisieStandardComplete : public ::testing::TestWithParam<CasComplet> {};

TEST_P(SaisieStandardComplete, TextesEtEnregistrement) {
    const CasComplet& cas = GetParam();
    const Dialogue d = jouerDialogue(cas.entree);
    EXPECT_FALSE(d.estInterrompu);
    EXPECT_EQ(d.sortie, cas.sortie);
    verifierFinsDeLigne(d);
    verifierProbleme(d.pro, cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SaisieStandardComplete,
    ::testing::Values(
        // -5 and -1 refused, 0 accepted: "constante " once, three line ends.
        CasComplet{"constantes_moins5_moins1_0", "2\n1\nM\n3\n2\n1\n1\n-5\n-1\n0\n",
                   JUSQUA_CSTE + "\n\n\n", problemePetit(0)},
        // An unreadable constant is read again with no line end written.
        CasComplet{"constante_negative_puis_illisible", "2\n1\nM\n3\n2\n1\n1\n-5\nabc\n3\n",
                   JUSQUA_CSTE + "\n\n", problemePetit(3)},
        // No kind is asked: a kind letter typed anyway is an unreadable constant.
        CasComplet{"lettre_de_type_tapee", "2\n1\nM\n3\n2\n1\n1\ni\n4\n", SORTIE_PETIT,
                   problemePetit(4)},
        CasComplet{"moins_zero_accepte", "2\n1\nM\n3\n2\n1\n1\n-0\n", SORTIE_PETIT,
                   problemePetit(0)},
        // A refused constant, then the last number without a line end after it.
        CasComplet{"derniere_constante_sans_fin_de_ligne", "2\n1\nM\n3\n2\n1\n1\n-1\n4",
                   JUSQUA_CSTE + "\n\n", problemePetit(4)},
        CasComplet{"but_x_y_puis_M", "2\n1\nx\ny\nM\n3\n2\n1\n1\n4\n", SORTIE_PETIT,
                   problemePetit(4)},
        CasComplet{"deux_contraintes", "1\n2\nm\n5\n-2\n0.5\n1\n-3\n0\n",
                   Q_VD + Q_CO + Q_BUT + EN_TETE_OBJ + invitesCoeffs(1) + EN_TETE_CO +
                       "Contrainte 1\n" + invitesCoeffs(1) + Q_CSTE + "\n" + "Contrainte 2\n" +
                       invitesCoeffs(1) + Q_CSTE + "\n\n",
                   problemeDeuxContraintes()},
        CasComplet{
            "comptes_refuses", "21\n-3\n2\n-1\n19\n1\nM\n3\n2\n1\n1\n4\n",
            Q_VD + "Entre 0 et 20 : Entre 0 et 20 : " + Q_CO +
                "Entre 0 et 18 : Entre 0 et 18 : " + SORTIE_PETIT.substr(Q_VD.size() + Q_CO.size()),
            problemePetit(4)},
        CasComplet{"nombres_illisibles", "2x\n2\n1\nM\nz\n3\n2\n1e99 4\n1\n-1e99\n1\n1e99\n4\n",
                   SORTIE_PETIT, problemePetit(4)}),
    [](const ::testing::TestParamInfo<CasComplet>& info) { return std::string(info.param.nom); });

class SaisieStandardInterrompue : public ::testing::TestWithParam<CasInterrompu> {};

TEST_P(SaisieStandardInterrompue, ArretSansRienEcrireDePlus) {
    const CasInterrompu& cas = GetParam();
    const Dialogue d = jouerDialogue(cas.entree);
    EXPECT_TRUE(d.estInterrompu);
    EXPECT_EQ(d.sortie, cas.sortie);
    EXPECT_EQ(d.nbLus, cas.entree.size());
    verifierFinsDeLigne(d);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SaisieStandardInterrompue,
    ::testing::Values(
        CasInterrompu{"rien", "", Q_VD},
        CasInterrompu{"nbVD_refuse", "-2", Q_VD + "Entre 0 et 20 : "},
        CasInterrompu{"avant_constante", "2\n1\nM\n3\n2\n1\n1\n", JUSQUA_CSTE},
        CasInterrompu{"apres_constante_negative", "2\n1\nM\n3\n2\n1\n1\n-5\n", JUSQUA_CSTE + "\n"},
        CasInterrompu{"constante_negative_sans_fin_de_ligne", "2\n1\nM\n3\n2\n1\n1\n-5\n-1",
                      JUSQUA_CSTE + "\n\n"},
        CasInterrompu{"constante_illisible", "2\n1\nM\n3\n2\n1\n1\n-5\nabc\n", JUSQUA_CSTE + "\n"}),
    [](const ::testing::TestParamInfo<CasInterrompu>& info) {
        return std::string(info.param.nom);
    });

TEST(SaisieStandard, EntreeCoupeeAChaqueOctet) { verifierCoupures(ENTREE_PETIT, SORTIE_PETIT); }

TEST(SaisieStandard, EntreeAvecConstantesRefuseesCoupeeAChaqueOctet) {
    // The last answer, 0, follows two refused constants: every cut before it
    // stops the dialogue after as many line ends as constants were read.
    verifierCoupures("2\n1\nM\n3\n2\n1\n1\n-5\n-1\n0\n", JUSQUA_CSTE + "\n\n\n");
}

}  // namespace
