// Interactive entry, general variant: the dialogue driven through string
// streams, its exact texts and line ends, and the record it returns.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "saisie/dialogue.h"
#include "simplexe.h"

namespace {

// max 3 x1 + 2 x2 s.t. x1 + x2 <= 4, typed plainly.
const std::string ENTREE_PETIT = "2\n1\nM\n3\n2\n1\n1\ni\n4\n";

// The dialogue for two variables and one constraint, in full.
const std::string SORTIE_PETIT =
    "Combien de variables de décision a le problème? "
    "Combien de contraintes? "
    "Quel est le but de la fonction (m : minimisation    M : maximisation) ? \n"
    "Coefficients de la fonction à optimiser \n"
    "Coefficient de x1 Coefficient de x2 \n"
    "Contraintes\n"
    "Contrainte 1\n"
    "Coefficient de x1 Coefficient de x2 <= (i) ou >= (s) ou = (e) constante \n";

ProOptLin problemePetit(char typeOpt, char typeCo) {
    ProOptLin pro{};
    pro.nbVD = 2;
    pro.nbCo = 1;
    pro.typeOpt = typeOpt;
    pro.coeffsOpt[0] = 3;
    pro.coeffsOpt[1] = 2;
    pro.contraintes[0] = {{1, 1}, typeCo, 4};
    return pro;
}

TEST(SaisieGenerale, PetitProblemeTextesExactsEtEnregistrement) {
    const Dialogue d = jouerDialogue(ENTREE_PETIT);
    EXPECT_FALSE(d.estInterrompu);
    EXPECT_EQ(d.sortie, SORTIE_PETIT);
    verifierFinsDeLigne(d);
    verifierProbleme(d.pro, problemePetit('M', 'i'));
}

ProOptLin problemeVingtVariables() {
    ProOptLin pro{};
    pro.nbVD = 20;
    pro.typeOpt = 'm';
    for (int k = 0; k < 20; k++) {
        pro.coeffsOpt[k] = static_cast<float>(k + 1);
    }
    return pro;
}

std::string entreeVingtVariables() {
    std::string entree = "20\n1\n0\nm\n";
    for (int k = 1; k <= 20; k++) {
        entree += std::to_string(k) + "\n";
    }
    return entree;
}

ProOptLin problemeDeuxContraintes() {
    ProOptLin pro{};
    pro.nbVD = 1;
    pro.nbCo = 2;
    pro.typeOpt = 'M';
    pro.coeffsOpt[0] = -1.5f;
    pro.contraintes[0] = {{2}, 's', 0.25f};
    pro.contraintes[1] = {{-3}, 'e', -7};
    return pro;
}

ProOptLin problemeVide() {
    ProOptLin pro{};
    pro.typeOpt = 'M';
    return pro;
}

ProOptLin problemeIllisibles() {
    ProOptLin pro = problemePetit('M', 'i');
    pro.coeffsOpt[1] = 3.4e38f;
    return pro;
}

class SaisieGeneraleComplete : public ::testing::TestWithParam<CasComplet> {};

TEST_P(SaisieGeneraleComplete, TextesEtEnregistrement) {
    const CasComplet& cas = GetParam();
    const Dialogue d = jouerDialogue(cas.entree);
    EXPECT_FALSE(d.estInterrompu);
    EXPECT_EQ(d.sortie, cas.sortie);
    verifierFinsDeLigne(d);
    verifierProbleme(d.pro, cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SaisieGeneraleComplete,
    ::testing::Values(
        // The goal prompt is written once; x and y are read and refused.
        CasComplet{"but_x_y_puis_M", "2\n1\nx\ny\nM\n3\n2\n1\n1\ni\n4\n", SORTIE_PETIT,
                   problemePetit('M', 'i')},
        // Letters are taken one by one, on one line as well.
        CasComplet{"but_xym_sur_une_ligne", "2\n1\nxym\n3\n2\n1\n1\ni\n4\n", SORTIE_PETIT,
                   problemePetit('m', 'i')},
        // a refused at the kind prompt, e stored; the prompt is written once.
        CasComplet{"type_a_puis_e", "2\n1\nM\n3\n2\n1\n1\na\ne\n4\n", SORTIE_PETIT,
                   problemePetit('M', 'e')},
        // All answers on one line; the last number has no line end after it.
        CasComplet{"une_ligne_sans_fin_de_ligne", "2 1 M 3 2 1 1 s 4", SORTIE_PETIT,
                   problemePetit('M', 's')},
        CasComplet{"deux_contraintes", "1\n2\nM\n-1.5\n2\ns\n0.25\n-3\ne\n-7\n",
                   Q_VD + Q_CO + Q_BUT + EN_TETE_OBJ + invitesCoeffs(1) + EN_TETE_CO +
                       "Contrainte 1\n" + invitesCoeffs(1) + Q_TYPE + Q_CSTE + "\n" +
                       "Contrainte 2\n" + invitesCoeffs(1) + Q_TYPE + Q_CSTE + "\n",
                   problemeDeuxContraintes()},
        CasComplet{"comptes_nuls", "0\n0\nM\n", Q_VD + Q_CO + Q_BUT + EN_TETE_OBJ + EN_TETE_CO,
                   problemeVide()},
        // Counts out of capacity: refused with the bound, read again; an
        // unreadable one in between is read again without a word.
        CasComplet{"comptes_refuses", "-1\nabc\n21\n2\n19\n-1\n1\nM\n3\n2\n1\n1\ni\n4\n",
                   "Combien de variables de décision a le problème? "
                   "Entre 0 et 20 : Entre 0 et 20 : "
                   "Combien de contraintes? "
                   "Entre 0 et 18 : Entre 0 et 18 : "
                   "Quel est le but de la fonction (m : minimisation    M : maximisation) ? \n"
                   "Coefficients de la fonction à optimiser \n"
                   "Coefficient de x1 Coefficient de x2 \n"
                   "Contraintes\n"
                   "Contrainte 1\n"
                   "Coefficient de x1 Coefficient de x2 <= (i) ou >= (s) ou = (e) constante \n",
                   problemePetit('M', 'i')},
        // Twenty variables leave room for no constraint.
        CasComplet{
            "vingt_variables", entreeVingtVariables(),
            Q_VD + Q_CO + "Entre 0 et 0 : " + Q_BUT + EN_TETE_OBJ + invitesCoeffs(20) + EN_TETE_CO,
            problemeVingtVariables()},
        // Unreadable numbers are read again without a word, the rest of their
        // line discarded: letters, a count out of the int range, a count or a
        // coefficient followed by other characters, values out of the float
        // range. 3.4e38 is within it.
        CasComplet{"nombres_illisibles",
                   "deux\n99999999999\n2.5\n2\n1\nM\nabc 7\n3\n1e99\n-1e99\n3.4e38\n3,5 1\n1\n1\n"
                   "i\n4x\n4\n",
                   SORTIE_PETIT, problemeIllisibles()}),
    [](const ::testing::TestParamInfo<CasComplet>& info) { return std::string(info.param.nom); });

class SaisieGeneraleInterrompue : public ::testing::TestWithParam<CasInterrompu> {};

TEST_P(SaisieGeneraleInterrompue, ArretSansRienEcrireDePlus) {
    const CasInterrompu& cas = GetParam();
    const Dialogue d = jouerDialogue(cas.entree);
    EXPECT_TRUE(d.estInterrompu);
    EXPECT_EQ(d.sortie, cas.sortie);
    EXPECT_EQ(d.nbLus, cas.entree.size());
    verifierFinsDeLigne(d);
}

const std::string JUSQUA_BUT = Q_VD + Q_CO + Q_BUT;
const std::string JUSQUA_CONTRAINTE =
    JUSQUA_BUT + EN_TETE_OBJ + invitesCoeffs(2) + EN_TETE_CO + "Contrainte 1\n" + invitesCoeffs(2);

INSTANTIATE_TEST_SUITE_P(
    Cas, SaisieGeneraleInterrompue,
    ::testing::Values(
        CasInterrompu{"rien", "", Q_VD}, CasInterrompu{"blancs", " \n\n", Q_VD},
        CasInterrompu{"apres_nbVD", "2\n", Q_VD + Q_CO},
        CasInterrompu{"nbVD_refuse", "25\n", Q_VD + "Entre 0 et 20 : "},
        CasInterrompu{"nbCo_refuse", "2\n19\n", Q_VD + Q_CO + "Entre 0 et 18 : "},
        CasInterrompu{"nbVD_illisible", "abc\n", Q_VD},
        CasInterrompu{"nbVD_illisible_sans_fin_de_ligne", "abc", Q_VD},
        CasInterrompu{"nbVD_suivi_de_lettres_en_fin", "2x", Q_VD},
        CasInterrompu{"avant_but", "2\n1\n", JUSQUA_BUT},
        CasInterrompu{"buts_refuses", "2\n1\nx y\nz", JUSQUA_BUT},
        CasInterrompu{"avant_coefficient", "2\n1\nM\n",
                      JUSQUA_BUT + EN_TETE_OBJ + invitesCoeffs(1)},
        CasInterrompu{"coefficient_hors_limites_en_fin", "2\n1\nM\n1e99",
                      JUSQUA_BUT + EN_TETE_OBJ + invitesCoeffs(1)},
        CasInterrompu{"apres_un_coefficient", "2\n1\nM\n3",
                      JUSQUA_BUT + EN_TETE_OBJ + invitesCoeffs(2)},
        CasInterrompu{"avant_type", "2\n1\nM\n3\n2\n1\n1\n", JUSQUA_CONTRAINTE + Q_TYPE},
        CasInterrompu{"type_refuse", "2\n1\nM\n3\n2\n1\n1\na\n", JUSQUA_CONTRAINTE + Q_TYPE},
        CasInterrompu{"avant_constante", "2\n1\nM\n3\n2\n1\n1\ni\n",
                      JUSQUA_CONTRAINTE + Q_TYPE + Q_CSTE},
        CasInterrompu{"constante_signe_seul", "2\n1\nM\n3\n2\n1\n1\ni\n-",
                      JUSQUA_CONTRAINTE + Q_TYPE + Q_CSTE},
        CasInterrompu{"constante_illisible", "2\n1\nM\n3\n2\n1\n1\ni\nquatre\n",
                      JUSQUA_CONTRAINTE + Q_TYPE + Q_CSTE}),
    [](const ::testing::TestParamInfo<CasInterrompu>& info) {
        return std::string(info.param.nom);
    });

TEST(SaisieGenerale, EntreeCoupeeAChaqueOctet) { verifierCoupures(ENTREE_PETIT, SORTIE_PETIT); }

}  // namespace
