// test_glpk_general.cpp: problems as typed (both goals, <=, >= and =
// constraints, constants of both signs) solved by resoudreProgOptLin, against
// GLPK on the same data, over thousands of problems drawn from fixed seeds in
// several families: mixed kinds, goals and signs (integer and two-decimal
// data); problems made of equalities above all, often infeasible; diet
// problems (positive costs minimised under >= constraints with positive data);
// transport problems, balanced (equalities, one of them redundant) and
// unbalanced (supplies <=, demands >=), some rows typed multiplied by -1;
// degenerate problems with repeated rows, as is and rescaled by 1e-3 and 1e3.
//
// GLPK's double-precision simplex gives the reference. When it disagrees with
// the solver, glp_exact (rational arithmetic, on the same float data) decides:
// a disagreement with the exact answer is the solver's, an agreement with it
// is counted as a slip of GLPK's double simplex. For every problem the
// verdicts must agree (optimum, unbounded, infeasible; an unbounded
// minimisation is unbounded below); for an optimum, the two optimal values
// must agree within 1e-4, and the reported point, écarts and optimum must fit
// the data (verifierPoint, glpk_commun.h). Where the float data are decimals
// rounded, a problem whose exact answer the rounding changes is judged by
// either answer (see juger).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "arrondi_commun.h"
#include "familles_generales.h"
#include "glpk_commun.h"
#include "simplexe.h"

namespace {

const int kNbProblemesParFamille = 3000;
// Problems of 20 variables and 20 constraints take some 20 times longer.
const int kNbProblemesGrands = 300;

// ---------------------------------------------------------------------------
// Problems kept from earlier runs: the solver's answer disagreed with
// glp_exact's, recorded here with the family, number and exact answer.
// ---------------------------------------------------------------------------

// clang-format off
const CasReference kDesaccords[] = {
    // 'p' (too ill-conditioned for single precision) for an unbounded problem
    // whose unscaled copy (degeneres_repetes 2365) is found unbounded; the
    // exact mode finds it unbounded too.
    {"degeneres_repetes_1e3", 2365, 'n', 0,
     {6, 12, 'M', {1000, 2000, -1000, 3000, 3000, -1000}, {
         {{2000, 3000, 1000, -1000, 0, 3000}, 's', 2000},
         {{1000, 0, 2000, -1000, -2000, 2000}, 'i', 0},
         {{-4000, -6000, -2000, 2000, 0, -6000}, 'i', -4000},
         {{-2000, 0, -4000, 2000, 4000, -4000}, 's', 0},
         {{8000, 12000, 4000, -4000, 0, 12000}, 's', 8000},
         {{-1000, -1000, -2000, -1000, -2000, 1000}, 'i', 0},
         {{0, 0, 1000, 2000, 0, 3000}, 'e', 0},
         {{4000, 0, 8000, -4000, -8000, 8000}, 'i', 0},
         {{-1000, 2000, -2000, -1000, -1000, 0}, 's', 2000},
         {{-1000, -1000, -2000, -1000, -2000, 1000}, 'i', 0},
         {{1000, 0, -1000, -2000, -1000, 0}, 'e', 0},
         {{-2000, -2000, 1000, 0, 1000, 3000}, 'i', 0},
     }}},
};
// clang-format on

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

struct BilanGeneral {
    Bilan bilan;
    int nbCorriges;   // glp_simplex disagreed, glp_exact agreed with the solver
    int nbALaLimite;  // glp_exact disagreed on the float data, agreed on the decimal ones
};

// What the comparison of one problem leaves.
struct Jugement {
    std::string desaccord;  // empty when the solver's answer is accepted
    ReponseGlpk reference;  // the answer the solver is held to (counted in the family)
    ReponseGlpk simplexe;   // glp_simplex's answer
    bool estCorrige;        // accepted by glp_exact against glp_simplex
    bool estALaLimite;      // accepted by the decimal data against the float data
};

// The solver's answer against glp_simplex's, then glp_exact's when they
// disagree. A problem whose float data are decimal numbers rounded can differ
// from the problem typed in decimals in exact arithmetic: constraints that are
// only just consistent (an equality that a point meets exactly, a vertex where
// more constraints meet than there are variables) can lose their common point
// to the rounding of the data, 6e-8 of each datum at most. Single precision
// cannot tell those problems apart. When glp_exact on the float data disagrees
// with the solver, the answer of glp_exact on the decimal data (the integer
// units, rows and objective multiplied by 1 / facteur, optimum scaled back) is
// also accepted, the reported point still checked against the float data; so
// is the verdict 'p' (too ill-conditioned for single precision) when the two
// exact verdicts differ: the verdict then turns on the rounding of the data.
Jugement juger(const ProblemeTire& pt, double unite, const ResSimplexe& res) {
    Jugement j{};
    const ProblemeLu pl = lireProbleme(pt.monPro, true);
    j.simplexe = resoudreAvecGlpk(pl, glpkDouble);
    j.reference = j.simplexe;
    if (comparerReponses(pl, unite, 1e-4, res, j.simplexe).empty()) {
        return j;
    }
    j.reference = resoudreAvecGlpk(pl, glpkExact);
    j.desaccord = comparerReponses(pl, unite, 1e-4, res, j.reference);
    j.estCorrige = j.desaccord.empty();
    if (j.desaccord.empty() || !pt.estDecimal) {
        return j;
    }
    ReponseGlpk decimale = resoudreAvecGlpk(lireProbleme(pt.enUnites, true), glpkExact);
    decimale.optimum *= pt.facteur;
    const bool estIndecis = res.etat == 'p' && decimale.etat != j.reference.etat &&
                            decimale.etat != '?' && j.reference.etat != '?';
    if (estIndecis || comparerReponses(pl, unite, 1e-4, res, decimale).empty()) {
        j.desaccord.clear();
        j.estALaLimite = true;
        j.reference = decimale;
    }
    return j;
}

// A problem written as a problem file (the "Problème saisi" block, every
// float as the decimal it is) and read back; the problem read is the same,
// float for float.
ProOptLin passerParUnFichier(const ProOptLin& monPro) {
    const ProOptLinExact donnees = convertirProgOptLinExact(monPro);
    std::string texte;
    ecrireProbleme(texte, donnees, NomsProbleme{});
    ProOptLinExact relu{};
    NomsProbleme noms{};
    ErreurLecture erreur{};
    EXPECT_TRUE(lireProblemeEcrit(texte.data(), texte.size(), false, relu, noms, erreur))
        << erreur.noLigne << ":" << erreur.noColonne << ": " << erreur.message << "\n"
        << texte;
    const ProOptLin lu = arrondirProgOptLin(relu);
    EXPECT_EQ(lu.nbVD, monPro.nbVD) << texte;
    EXPECT_EQ(lu.nbCo, monPro.nbCo) << texte;
    for (int k = 0; k < monPro.nbVD; k++) {
        EXPECT_EQ(lu.coeffsOpt[k], monPro.coeffsOpt[k]) << texte;
    }
    for (int c = 0; c < monPro.nbCo; c++) {
        for (int k = 0; k < monPro.nbVD; k++) {
            EXPECT_EQ(lu.contraintes[c].coeffs[k], monPro.contraintes[c].coeffs[k]) << texte;
        }
        EXPECT_EQ(lu.contraintes[c].cste, monPro.contraintes[c].cste) << texte;
        EXPECT_EQ(lu.contraintes[c].typeCo == 's', monPro.contraintes[c].typeCo == 's');
        EXPECT_EQ(lu.contraintes[c].typeCo == 'e', monPro.contraintes[c].typeCo == 'e');
    }
    EXPECT_EQ(lu.typeOpt == 'm', monPro.typeOpt == 'm');
    return lu;
}

// Solves every problem of a family both ways; prints every disagreement with
// its problem, then the family's counts.
BilanGeneral comparerFamille(const FamilleGenerale& fam) {
    BilanGeneral bg{};
    Generateur gen{fam.param.graine};
    const int nbProblemes = fam.sorte == mixteGrand ? kNbProblemesGrands : kNbProblemesParFamille;
    for (int noPro = 0; noPro < nbProblemes; noPro++) {
        ProblemeTire pt = tirerProblemeGeneral(gen, fam, noPro);
        // One problem in ten goes through a problem file: written as the
        // "Problème saisi" block writes it, read back, then solved.
        if (noPro % 10 == 0) {
            pt.monPro = passerParUnFichier(pt.monPro);
        }
        const ResSimplexe res = resoudreSansSortie(pt.monPro, true);
        const Jugement j = juger(pt, fam.param.unite, res);
        compterVerdict(bg.bilan, j.reference.etat);
        bg.nbCorriges += j.estCorrige ? 1 : 0;
        bg.nbALaLimite += j.estALaLimite ? 1 : 0;
        if (!j.desaccord.empty()) {
            bg.bilan.nbDesaccords++;
            char simplexe[80];
            std::snprintf(simplexe, sizeof simplexe, "; glp_simplex %c %.9g", j.simplexe.etat,
                          j.simplexe.optimum);
            signalerDesaccord(fam.param.nom, noPro, j.desaccord + simplexe, j.reference, res.etat,
                              res.optimum, pt.monPro);
        }
    }
    char suite[120];
    std::snprintf(suite, sizeof suite, ", %d corriges par glp_exact, %d a la limite des decimales",
                  bg.nbCorriges, bg.nbALaLimite);
    afficherBilan(fam.param.nom, bg.bilan, suite);
    return bg;
}

class GlpkGeneral : public ::testing::Test {
protected:
    static void SetUpTestSuite() { glp_term_out(GLP_OFF); }
    static void TearDownTestSuite() { glp_free_env(); }
};

TEST_F(GlpkGeneral, chaqueFamilleDonneLesReponsesDeGlpk) {
    int nbTotal = 0;
    for (const FamilleGenerale& fam : kFamilles) {
        const BilanGeneral bg = comparerFamille(fam);
        nbTotal += bg.bilan.nbProblemes;
        EXPECT_EQ(bg.bilan.nbDesaccords, 0) << fam.param.nom;
        // What each family is made to hold.
        const int nb = bg.bilan.nbProblemes;
        switch (fam.sorte) {
            case mixte:
            case mixteGrand:
            case degenereRepete:
                EXPECT_GT(bg.bilan.nbOptimaux, nb / 5) << fam.param.nom;
                EXPECT_GT(bg.bilan.nbNonBornes, nb / 10) << fam.param.nom;
                EXPECT_GT(bg.bilan.nbNonRealisables, nb / 10) << fam.param.nom;
                break;
            case regime:
            case transportEquilibre:
                EXPECT_EQ(bg.bilan.nbOptimaux, nb) << fam.param.nom;
                break;
            case transportDesequilibre:
                EXPECT_EQ(bg.bilan.nbOptimaux, nb - nb / 4) << fam.param.nom;
                EXPECT_EQ(bg.bilan.nbNonRealisables, nb / 4) << fam.param.nom;
                break;
        }
    }
    EXPECT_GE(nbTotal, 5000);
}

TEST_F(GlpkGeneral, lesDesaccordsGardesDonnentLaReponseExacte) {
    for (const CasReference& cas : kDesaccords) {
        double unite = 1.0;
        for (const FamilleGenerale& fam : kFamilles) {
            if (std::strcmp(fam.param.nom, cas.nomFamille) == 0) {
                unite = fam.param.unite;
            }
        }
        const ProblemeLu pl = lireProbleme(cas.monPro, true);
        const ReponseGlpk exacte = resoudreAvecGlpk(pl, glpkExact);
        ASSERT_EQ(exacte.etat, cas.etatExact) << cas.nomFamille << " " << cas.noPro;
        if (exacte.etat == 'o') {
            EXPECT_TRUE(estProche(exacte.optimum, cas.optimumExact, unite, 1e-12))
                << cas.nomFamille << " " << cas.noPro << ": " << exacte.optimum;
        }
        const ResSimplexe res = resoudreSansSortie(cas.monPro, true);
        EXPECT_EQ(comparerReponses(pl, unite, 1e-4, res, exacte), "")
            << cas.nomFamille << " " << cas.noPro << ": tablor " << res.etat << " " << res.optimum;
    }
}

// The comparison of a general problem: each kind of wrong answer is caught,
// and the exact answer passes. min 2 x1 + 3 x2 subject to x1 + x2 >= 4,
// x1 - x2 = 1, x1 <= 10 and 2 x1 + x2 >= 3: optimum 9.5 at (2.5, 1.5),
// écarts 0 (surplus), 0 (equality), 7.5 (slack) and 3.5 (surplus).
// The float mode of the typed-problem programs on every problem of every
// family, its data typed as the shortest decimals of its floats: its output
// is the --fractions output with every number rounded to its nearest float,
// and neither mode writes a -0.
TEST(ModeFlottantSaisi, chaqueFamilleImprimeLaSortieExacteArrondie) {
    for (const FamilleGenerale& fam : kFamilles) {
        BilanArrondi b{};
        Generateur gen{fam.param.graine};
        const int nb = fam.sorte == mixteGrand ? kNbProblemesGrands : kNbProblemesParFamille;
        for (int noPro = 0; noPro < nb; noPro++) {
            const ProblemeTire pt = tirerProblemeGeneral(gen, fam, noPro);
            if (!estProblemeCompare(noPro)) {
                continue;
            }
            comparerModes(fam.param.nom, noPro, taperProbleme(pt.monPro), b);
        }
        afficherBilanArrondi(fam.param.nom, b);
        EXPECT_EQ(b.nbProblemes, estProblemeCompare(1) ? nb : (nb + 9) / 10) << fam.param.nom;
        EXPECT_EQ(b.nbDifferents, 0) << fam.param.nom;
        EXPECT_EQ(b.nbZerosNegatifs, 0) << fam.param.nom;
    }
}

TEST(comparerReponses, jugeChaqueSorteDeContrainte) {
    ProOptLin monPro{};
    monPro.nbVD = 2;
    monPro.nbCo = 4;
    monPro.typeOpt = 'm';
    monPro.coeffsOpt[0] = 2;
    monPro.coeffsOpt[1] = 3;
    monPro.contraintes[0] = {{1, 1}, 's', 4};
    monPro.contraintes[1] = {{1, -1}, 'e', 1};
    monPro.contraintes[2] = {{1, 0}, 'i', 10};
    monPro.contraintes[3] = {{2, 1}, 's', 3};
    const ProblemeLu pl = lireProbleme(monPro, true);
    const ReponseGlpk rep{'o', 9.5};
    ResSimplexe juste{};
    juste.nbVD = 2;
    juste.nbCo = 4;
    juste.vd[0] = 2.5f;
    juste.vd[1] = 1.5f;
    juste.co[2] = 7.5f;
    juste.co[3] = 3.5f;
    juste.optimum = 9.5f;
    juste.etat = 'o';
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-4, juste, rep), "");
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-4, resoudreSansSortie(monPro, true), rep), "");
    EXPECT_EQ(resoudreAvecGlpk(pl, glpkDouble).etat, 'o');
    EXPECT_EQ(resoudreAvecGlpk(pl, glpkExact).optimum, 9.5);

    struct Cas {
        const char* quoi;
        char etatGlpk;
        double optimumGlpk;
        float vd0, vd1, co0, co1, co2, co3, optimum;
        char etat;
        const char* attendu;
    };
    const Cas cas[] = {
        {"non borne au lieu de l'optimum", 'o', 9.5, 2.5f, 1.5f, 0, 0, 7.5f, 3.5f, 9.5f, 'n',
         "GLPK: optimum, tablor: non borne"},
        {"optimum d'un probleme non realisable", 'i', 0, 2.5f, 1.5f, 0, 0, 7.5f, 3.5f, 9.5f, 'o',
         "GLPK: non realisable, tablor: optimum"},
        {"imprecis au lieu de l'optimum", 'o', 9.5, 2.5f, 1.5f, 0, 0, 7.5f, 3.5f, 9.5f, 'p',
         "GLPK: optimum, tablor: imprecis"},
        {"optimum dans le sens de la maximisation", 'o', 9.5, 2.5f, 1.5f, 0, 0, 7.5f, 3.5f, -9.5f,
         'o', "optimum different"},
        {"x1 + x2 = 3 sous 4 (>=)", 'o', 7, 2, 1, 0, 0, 8, 2, 7, 'o', "contrainte violee"},
        {"x1 - x2 = 1.5 (=)", 'o', 10.5, 3, 1.5f, 0.5f, 0, 7, 4.5f, 10.5f, 'o',
         "contrainte violee"},
        {"surplus de signe oppose", 'o', 9.5, 2.5f, 1.5f, 0, 0, 7.5f, -3.5f, 9.5f, 'o',
         "ecart negatif"},
        {"ecart d'une inegalite <= de signe oppose", 'o', 9.5, 2.5f, 1.5f, 0, 0, -7.5f, 3.5f, 9.5f,
         'o', "ecart negatif"},
        {"surplus faux", 'o', 9.5, 2.5f, 1.5f, 0, 0, 7.5f, 4.5f, 9.5f, 'o',
         "ecart de contrainte faux"},
        {"ecart -0", 'o', 9.5, 2.5f, 1.5f, -0.0f, 0, 7.5f, 3.5f, 9.5f, 'o', "ecart negatif"},
        {"ecart d'une egalite", 'o', 9.5, 2.5f, 1.5f, 0, 1e-3f, 7.5f, 3.5f, 9.5f, 'o',
         "ecart d'une egalite non nul"},
    };
    for (const Cas& c : cas) {
        ResSimplexe res = juste;
        res.vd[0] = c.vd0;
        res.vd[1] = c.vd1;
        res.co[0] = c.co0;
        res.co[1] = c.co1;
        res.co[2] = c.co2;
        res.co[3] = c.co3;
        res.optimum = c.optimum;
        res.etat = c.etat;
        EXPECT_EQ(comparerReponses(pl, 1.0, 1e-4, res, ReponseGlpk{c.etatGlpk, c.optimumGlpk}),
                  c.attendu)
            << c.quoi;
    }
}

// GLPK's verdicts as read here: an infeasible problem, and an unbounded
// minimisation, by both methods.
TEST(resoudreAvecGlpk, litChaqueVerdict) {
    ProOptLin monPro{};
    monPro.nbVD = 2;
    monPro.nbCo = 2;
    monPro.typeOpt = 'm';
    monPro.coeffsOpt[0] = -1;
    monPro.coeffsOpt[1] = 1;
    monPro.contraintes[0] = {{1, -1}, 's', 1};  // x1 - x2 >= 1: x1 grows without bound
    monPro.contraintes[1] = {{0, 1}, 'i', 5};
    for (MethodeGlpk methode : {glpkDouble, glpkExact}) {
        EXPECT_EQ(resoudreAvecGlpk(lireProbleme(monPro, true), methode).etat, 'n');
        ProOptLin contraire = monPro;
        contraire.contraintes[1] = {{1, -1}, 'i', 0};  // x1 - x2 <= 0 against >= 1
        EXPECT_EQ(resoudreAvecGlpk(lireProbleme(contraire, true), methode).etat, 'i');
        // The standard reading: max -x1 + x2, x1 - x2 <= 1, x2 <= 5: 5 at (0, 5).
        const ReponseGlpk standard = resoudreAvecGlpk(lireProbleme(monPro, false), methode);
        EXPECT_EQ(standard.etat, 'o');
        EXPECT_EQ(standard.optimum, 5.0);
    }
}

}  // namespace
