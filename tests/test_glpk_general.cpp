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
#include "glpk_commun.h"
#include "simplexe.h"

namespace {

// ---------------------------------------------------------------------------
// Families
// ---------------------------------------------------------------------------

enum SorteFamille {
    mixte,
    mixteGrand,  // 20 variables and 20 constraints
    degenereRepete,
    regime,
    transportEquilibre,
    transportDesequilibre
};

struct FamilleGenerale {
    SorteFamille sorte;
    FamilleMixte param;  // name, seed, ranges, kinds' odds, factor and unit
};

// The three degenerate families share their seed: they hold the same
// problems, rescaled, so a failure of one scale alone points at the scale.
// The ranges of the diet and transport families are fixed by their draws.
const FamilleGenerale kFamilles[] = {
    {mixte, {"mixtes", 0x6E01u, -9, 9, -60, 60, 3, 2, 1, 5, 1.0, 1.0}},
    {mixte, {"mixtes_centiemes", 0x6E02u, -999, 999, -5000, 5000, 3, 2, 1, 5, 0.01, 1.0}},
    {mixte, {"egalites", 0x6E03u, -5, 5, -20, 20, 1, 1, 6, 4, 1.0, 1.0}},
    {mixteGrand, {"mixtes_20x20", 0x6E08u, -9, 9, -60, 60, 3, 2, 1, 5, 1.0, 1.0}},
    {degenereRepete, {"degeneres_repetes", 0x6E04u, -2, 3, -4, 4, 2, 2, 1, 0, 1.0, 1.0}},
    {degenereRepete, {"degeneres_repetes_1e-3", 0x6E04u, -2, 3, -4, 4, 2, 2, 1, 0, 1e-3, 1e-3}},
    {degenereRepete, {"degeneres_repetes_1e3", 0x6E04u, -2, 3, -4, 4, 2, 2, 1, 0, 1e3, 1e3}},
    {regime, {"regimes", 0x6E05u, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0}},
    {transportEquilibre, {"transport_equilibre", 0x6E06u, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0}},
    {transportDesequilibre, {"transport_desequilibre", 0x6E07u, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0}},
};

const int kNbProblemesParFamille = 3000;
// Problems of 20 variables and 20 constraints take some 20 times longer.
const int kNbProblemesGrands = 300;

// A constraint multiplied by -1: coefficients and constant negated, <= and >=
// exchanged. The problem is the same; its constant changes sign.
void inverserContrainte(Contrainte& co, int nbVD) {
    for (int k = 0; k < nbVD; k++) {
        co.coeffs[k] = 0.0f - co.coeffs[k];
    }
    co.cste = 0.0f - co.cste;
    co.typeCo = co.typeCo == 'i' ? 's' : (co.typeCo == 's' ? 'i' : 'e');
}

// Degenerate problems (small coefficients from -2 to 3, three constants in
// four 0) in which about a third of the rows repeat an earlier one multiplied
// by 1, 2, -1 or -2 (factors that keep a rescaled copy an exact copy), typed
// as the same constraint (<= and >= exchanged by a negative factor) or as
// another kind, with the same constant or another: redundant rows, implied
// equalities, contradictions. The bounded and unbounded shapes are made
// before the copies, and the copies of an unbounded problem keep the sense of
// their row, so that they keep its direction of growth.
ProblemeEntier tirerProblemeDegenere(Generateur& gen, const FamilleMixte& fam, int noPro) {
    ProblemeEntier pe{};
    tirerTailles(gen, pe);
    pe.typeOpt = tirerEntier(gen, 0, 1) ? 'm' : 'M';
    for (int k = 0; k < pe.nbVD; k++) {
        pe.coeffsOpt[k] = tirerEntier(gen, fam.coeffMin, fam.coeffMax);
    }
    for (int i = 0; i < pe.nbCo; i++) {
        pe.typesCo[i] = tirerSorte(gen, fam.poidsInf, fam.poidsSup, fam.poidsEgal);
        for (int k = 0; k < pe.nbVD; k++) {
            pe.coeffs[i][k] = tirerEntier(gen, fam.coeffMin, fam.coeffMax);
        }
        pe.cstes[i] = tirerChance(gen, 75) ? 0 : tirerEntier(gen, fam.csteMin, fam.csteMax);
    }
    int noLigBornee = -1;
    switch (noPro % 3) {
        case 0:
            noLigBornee = tirerEntier(gen, 0, pe.nbCo - 1);
            pe.typesCo[noLigBornee] = 'i';
            pe.cstes[noLigBornee] = std::abs(pe.cstes[noLigBornee]);
            for (int k = 0; k < pe.nbVD; k++) {
                const int a = pe.coeffs[noLigBornee][k];
                pe.coeffs[noLigBornee][k] = (a == 0) ? 1 : std::abs(a);
            }
            break;
        case 1:
            fairePasserEnDirection(pe, tirerEntier(gen, 0, pe.nbVD - 1), 1);
            break;
        default:
            break;
    }
    const int facteurs[4] = {1, 2, -1, -2};
    for (int i = 1; i < pe.nbCo; i++) {
        if (i == noLigBornee || !tirerChance(gen, 35)) {
            continue;
        }
        const int j = tirerEntier(gen, 0, i - 1);
        const int m = facteurs[tirerEntier(gen, 0, 3)];
        for (int k = 0; k < pe.nbVD; k++) {
            pe.coeffs[i][k] = m * pe.coeffs[j][k];
        }
        if (noPro % 3 == 1 || tirerChance(gen, 50)) {
            const char t = pe.typesCo[j];
            pe.typesCo[i] = (m > 0 || t == 'e') ? t : (t == 'i' ? 's' : 'i');
        } else {
            pe.typesCo[i] = tirerSorte(gen, fam.poidsInf, fam.poidsSup, fam.poidsEgal);
        }
        pe.cstes[i] = tirerChance(gen, 50)
                          ? m * pe.cstes[j]
                          : (tirerChance(gen, 75) ? 0 : tirerEntier(gen, fam.csteMin, fam.csteMax));
    }
    return pe;
}

// A diet problem: foods x1 .. x(nbVD) with costs from 0.05 to 5 (drawn in cents),
// each nutrient's content from 1 to 30 or, three times in ten, 0, and every
// requirement from 10 to 200: minimise the cost subject to every requirement
// (>=). Each nutrient is in some food, so the problem is feasible, and its
// costs are positive, so it has an optimum.
ProOptLin tirerRegime(Generateur& gen) {
    ProOptLin monPro{};
    const int n = tirerEntier(gen, 2, 20);
    monPro.nbVD = tirerEntier(gen, 1, n - 1);
    monPro.nbCo = n - monPro.nbVD;
    monPro.typeOpt = 'm';
    for (int k = 0; k < monPro.nbVD; k++) {
        monPro.coeffsOpt[k] = versValeur(0.01, tirerEntier(gen, 5, 500));
    }
    for (int i = 0; i < monPro.nbCo; i++) {
        Contrainte& co = monPro.contraintes[i];
        co.typeCo = 's';
        bool aUnAliment = false;
        for (int k = 0; k < monPro.nbVD; k++) {
            co.coeffs[k] =
                tirerChance(gen, 30) ? 0.0f : static_cast<float>(tirerEntier(gen, 1, 30));
            aUnAliment = aUnAliment || co.coeffs[k] > 0.0f;
        }
        if (!aUnAliment) {
            co.coeffs[tirerEntier(gen, 0, monPro.nbVD - 1)] =
                static_cast<float>(tirerEntier(gen, 1, 30));
        }
        co.cste = static_cast<float>(tirerEntier(gen, 10, 200));
    }
    return monPro;
}

// Sizes of a transport problem (sources, destinations) with nbSources *
// nbDestinations variables and nbSources + nbDestinations constraints, at most
// 20 together.
const int kTaillesTransport[][2] = {{2, 2}, {2, 3}, {3, 2}, {2, 4}, {4, 2}, {3, 3},
                                    {2, 5}, {5, 2}, {2, 6}, {6, 2}, {3, 4}, {4, 3}};

// A transport problem: x(i * nbDestinations + j + 1) goes from source i to
// destination j at a cost from 1 to 20 a unit; minimise the cost. Balanced:
// every source ships its whole supply (=) and every destination receives its
// whole demand (=), the demands cutting the total supply at random points (a
// demand can be 0); one of the equalities is redundant. Unbalanced: every
// source ships at most its supply (<=) and every destination receives at
// least its demand (>=), the total supply made to cover the total demand but
// in one problem in four, which then has no feasible point. A row in four is
// typed multiplied by -1.
ProOptLin tirerTransport(Generateur& gen, bool estEquilibre, int noPro) {
    const int* taille = kTaillesTransport[tirerEntier(gen, 0, 11)];
    const int nbSources = taille[0];
    const int nbDestinations = taille[1];
    ProOptLin monPro{};
    monPro.nbVD = nbSources * nbDestinations;
    monPro.nbCo = nbSources + nbDestinations;
    monPro.typeOpt = 'm';
    for (int k = 0; k < monPro.nbVD; k++) {
        monPro.coeffsOpt[k] = static_cast<float>(tirerEntier(gen, 1, 20));
    }
    int offres[6];
    int demandes[6];
    int totalOffres = 0;
    for (int i = 0; i < nbSources; i++) {
        offres[i] = tirerEntier(gen, 1, 40);
        totalOffres += offres[i];
    }
    if (estEquilibre) {
        // Cut points from 0 to the total, in increasing order.
        int coupures[7];
        coupures[0] = 0;
        coupures[nbDestinations] = totalOffres;
        for (int j = 1; j < nbDestinations; j++) {
            coupures[j] = tirerEntier(gen, 0, totalOffres);
        }
        for (int j = 1; j < nbDestinations; j++) {
            for (int l = j; l > 1 && coupures[l - 1] > coupures[l]; l--) {
                std::swap(coupures[l - 1], coupures[l]);
            }
        }
        for (int j = 0; j < nbDestinations; j++) {
            demandes[j] = coupures[j + 1] - coupures[j];
        }
    } else {
        int totalDemandes = 0;
        for (int j = 0; j < nbDestinations; j++) {
            demandes[j] = tirerEntier(gen, 1, 40);
            totalDemandes += demandes[j];
        }
        if (noPro % 4 != 3 && totalDemandes > totalOffres) {
            offres[tirerEntier(gen, 0, nbSources - 1)] +=
                totalDemandes - totalOffres + tirerEntier(gen, 0, 10);
        } else if (noPro % 4 == 3 && totalDemandes <= totalOffres) {
            demandes[tirerEntier(gen, 0, nbDestinations - 1)] +=
                totalOffres - totalDemandes + tirerEntier(gen, 1, 10);
        }
    }
    for (int i = 0; i < nbSources; i++) {
        Contrainte& co = monPro.contraintes[i];
        co.typeCo = estEquilibre ? 'e' : 'i';
        co.cste = static_cast<float>(offres[i]);
        for (int j = 0; j < nbDestinations; j++) {
            co.coeffs[i * nbDestinations + j] = 1.0f;
        }
    }
    for (int j = 0; j < nbDestinations; j++) {
        Contrainte& co = monPro.contraintes[nbSources + j];
        co.typeCo = estEquilibre ? 'e' : 's';
        co.cste = static_cast<float>(demandes[j]);
        for (int i = 0; i < nbSources; i++) {
            co.coeffs[i * nbDestinations + j] = 1.0f;
        }
    }
    for (int i = 0; i < monPro.nbCo; i++) {
        if (tirerChance(gen, 25)) {
            inverserContrainte(monPro.contraintes[i], monPro.nbVD);
        }
    }
    return monPro;
}

// A problem drawn, with the same problem in the family's integer units when
// its float data are decimal numbers rounded to float.
struct ProblemeTire {
    ProOptLin monPro;    // the float data the solver is given
    bool estDecimal;     // the float data are k * facteur rounded, not exactly
    ProOptLin enUnites;  // when estDecimal: the integers k, exact in float
    double facteur;      // when estDecimal: the value of one unit
};

// Tells whether k * facteur is exact in float for the small integers k drawn:
// a power of two, or an integer.
bool estExactEnBinaire(double facteur) {
    int exposant;
    return std::frexp(facteur, &exposant) == 0.5 || facteur == std::floor(facteur);
}

ProblemeTire tirerProblemeGeneral(Generateur& gen, const FamilleGenerale& fam, int noPro) {
    ProblemeTire pt{};
    pt.facteur = fam.param.facteur;
    if (fam.sorte == mixte || fam.sorte == mixteGrand || fam.sorte == degenereRepete) {
        const ProblemeEntier pe = fam.sorte == mixte ? tirerProblemeMixte(gen, fam.param, noPro)
                                  : fam.sorte == mixteGrand
                                      ? tirerProblemeMixteDeTaille(gen, fam.param, noPro, 20, 20)
                                      : tirerProblemeDegenere(gen, fam.param, noPro);
        pt.monPro = versProbleme(pe, fam.param.facteur);
        pt.estDecimal = !estExactEnBinaire(fam.param.facteur);
        pt.enUnites = versProbleme(pe, 1.0);
    } else {
        pt.monPro = fam.sorte == regime
                        ? tirerRegime(gen)
                        : tirerTransport(gen, fam.sorte == transportEquilibre, noPro);
    }
    return pt;
}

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
