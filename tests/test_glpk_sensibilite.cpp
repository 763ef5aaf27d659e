// test_glpk_sensibilite.cpp: the sensitivity analysis on random problems with
// a unique, non-degenerate optimum, both goals and every kind of constraint,
// constants of both signs.
//
// The float figures (the float run's basis, every figure from the exact data,
// rounded to float) are compared with GLPK's in double precision: the dual
// values (glp_get_row_dual), the reduced costs (glp_get_col_dual, negated when
// maximising), the interval of a basic variable's objective coefficient
// (glp_analyze_coef) and of an active constraint's constant
// (glp_analyze_bound). GLPK's ranges are stated in its own terms: for a
// non-basic column the coefficient may move down to minus infinity (maximising) or up
// to plus infinity (minimising) and the other way by its reduced cost; an inactive
// constraint's constant may move freely away from its activity
// (glp_get_row_prim), and towards it as far as the activity.
//
// The exact figures (the exact run's analysis, equal to the float run's) are
// checked without the analysis's own computations: the point and the marginal
// values satisfy the optimality conditions exactly (primal and dual
// feasibility with the signs of the kinds, complementary slackness, the
// reduced costs as the dual constraints' slacks, w equal to the optimum); and,
// on every few problems, each end of every interval is tried by solving the
// problem again exactly: at the end the old point (or, for a constant, the
// old marginal value) is still optimal, a little beyond it no longer is.

#include <glpk.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "glpk_commun.h"
#include "simplexe.h"

namespace {

// The sanitized build runs some five times slower: it checks half the
// problems.
#if defined(__SANITIZE_ADDRESS__)
const int kDiviseur = 2;
#else
const int kDiviseur = 1;
#endif

struct FamilleSensibilite {
    FamilleMixte param;    // name, seed, ranges, kinds' odds, factor and unit
    int nbParGoalEtSorte;  // problems kept of each goal, and holding each kind
    int pasPerturbation;   // one kept problem in this many has its ends tried by exact solves
};

// Integers, and hundredths: their floats are binary fractions near the
// decimals, whose exact figures have long numerators and denominators.
const FamilleSensibilite kFamilles[] = {
    {{"sens_entiers", 0x5E01u, -9, 9, -60, 60, 2, 2, 2, 5, 1.0, 1.0}, 3000 / kDiviseur, 40},
    {{"sens_centiemes", 0x5E02u, -999, 999, -5000, 5000, 2, 2, 2, 5, 0.01, 1.0},
     600 / kDiviseur,
     40},
};

// Most problems drawn in a family.
const int kNbTiragesMax = 200000;

// GLPK decides its basis with tolerances of 1e-7 on values and reduced
// costs: a problem whose exact optimum has a basic value or a non-basic
// reduced cost below this is degenerate for GLPK, which may end on another
// basis.
const double kMargeNonDegenere = 1e-6;

// ---------------------------------------------------------------------------
// The runs, their traces dropped
// ---------------------------------------------------------------------------

template <class F>
void sansSortie(F f) {
    TamponMuet muet;
    std::streambuf* ancien = std::cout.rdbuf(&muet);
    f();
    std::cout.rdbuf(ancien);
}

ResSimplexeExact resoudreExact(const ProOptLinExact& donnees, TableauSimplexeExact& dernier) {
    ResSimplexeExact res;
    sansSortie([&] { res = resoudreProgOptLin(donnees, dernier); });
    return res;
}

// The optimum is unique and non-degenerate, with a margin: every basic value
// and every non-basic reduced cost at least kMargeNonDegenere, and no row
// removed.
bool estOptimumStrict(const TableauSimplexeExact& ts) {
    const int n = ts.nbVar > 0 ? ts.nbVar : ts.nbVD + ts.nbCo;
    bool estBasique[nbVarMax + 1] = {};
    for (int i = 0; i < ts.nbCo; i++) {
        if (ts.tableau[i][2].get_d() < kMargeNonDegenere) {
            return false;
        }
        estBasique[ts.tableau[i][0].get_num().get_si()] = true;
    }
    for (int k = 1; k <= n; k++) {
        if (!estBasique[k] && std::fabs(ts.tableau[ts.nbCo][k + 2].get_d()) < kMargeNonDegenere) {
            return false;
        }
    }
    for (int c = 0; c < 20; c++) {
        if (ts.estRetiree[c]) {
            return false;
        }
    }
    return ts.nbCo == (ts.nbCoSaisies > 0 ? ts.nbCoSaisies : ts.nbCo);
}

// ---------------------------------------------------------------------------
// Comparisons
// ---------------------------------------------------------------------------

// The two final tableaux have the same basic variables, in any order.
bool sontMemesBases(const TableauSimplexe& a, const TableauSimplexeExact& b) {
    if (a.nbCo != b.nbCo) {
        return false;
    }
    bool estDansA[nbVarMax + 1] = {};
    for (int i = 0; i < a.nbCo; i++) {
        estDansA[static_cast<int>(a.tableau[i][0])] = true;
    }
    for (int i = 0; i < b.nbCo; i++) {
        if (!estDansA[b.tableau[i][0].get_num().get_si()]) {
            return false;
        }
    }
    return true;
}

bool sontEgaux(const IntervalleExact& a, const IntervalleExact& b) {
    return a.estMinInfini == b.estMinInfini && a.estMaxInfini == b.estMaxInfini &&
           (a.estMinInfini || a.min == b.min) && (a.estMaxInfini || a.max == b.max);
}

// The two analyses of one basis, figure by figure.
std::string comparerAnalyses(const AnalyseSensibilite& a, const AnalyseSensibilite& b) {
    if (a.estCalculee != b.estCalculee || a.nbVD != b.nbVD || a.nbCo != b.nbCo) {
        return "analyses de tailles differentes";
    }
    for (int k = 0; k < a.nbVD; k++) {
        if (a.valeursVD[k] != b.valeursVD[k] || a.coutsReduits[k] != b.coutsReduits[k] ||
            !sontEgaux(a.intervallesCoeffs[k], b.intervallesCoeffs[k])) {
            return "variable " + std::to_string(k + 1) + " differente entre les modes";
        }
    }
    for (int c = 0; c < a.nbCo; c++) {
        if (a.valeursMarginales[c] != b.valeursMarginales[c] ||
            !sontEgaux(a.intervallesCstes[c], b.intervallesCstes[c]) ||
            a.sortesCo[c] != b.sortesCo[c]) {
            return "contrainte " + std::to_string(c + 1) + " differente entre les modes";
        }
    }
    if (a.optimum != b.optimum || a.valeurDuale != b.valeurDuale ||
        a.estDegeneree != b.estDegeneree || a.noVarMultiple != b.noVarMultiple) {
        return "optimum ou marques differents entre les modes";
    }
    return "";
}

// A float figure against GLPK's, to 1e-5 of the larger of the two (and of
// the family's unit).
bool estProcheDeGlpk(const mpq_class& exacte, double glpk, double unite) {
    const double figure = static_cast<double>(static_cast<float>(exacte.get_d()));
    return std::fabs(figure - glpk) <=
           1e-5 * std::fmax(unite, std::fmax(std::fabs(figure), std::fabs(glpk)));
}

// An end of an interval against GLPK's: both infinite, or both finite and
// close.
bool estBorneProche(bool estInfinie, const mpq_class& borne, double glpk, double unite) {
    const bool glpkInfinie = std::fabs(glpk) >= 0.5 * DBL_MAX;
    if (estInfinie || glpkInfinie) {
        return estInfinie == glpkInfinie;
    }
    return estProcheDeGlpk(borne, glpk, unite);
}

// What comparerAvecGlpk says when GLPK ended on another basis.
const char* const kAutreBase = "GLPK finit sur une autre base";

// The analysis against GLPK's simplex on the same data (each float widened
// to double). Returns an empty text when they agree.
std::string comparerAvecGlpk(const ProOptLin& monPro, const AnalyseSensibilite& an, double unite) {
    const ProblemeLu pl = lireProbleme(monPro, true);
    glp_term_out(GLP_OFF);
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, pl.estMinimisation ? GLP_MIN : GLP_MAX);
    glp_add_rows(lp, pl.nbCo);
    glp_add_cols(lp, pl.nbVD);
    for (int i = 0; i < pl.nbCo; i++) {
        const int borne = pl.sortes[i] == 's' ? GLP_LO : (pl.sortes[i] == 'e' ? GLP_FX : GLP_UP);
        glp_set_row_bnds(lp, i + 1, borne, pl.cstes[i], pl.cstes[i]);
    }
    int noLigs[401];
    int noCols[401];
    double valeurs[401];
    int nb = 0;
    for (int k = 0; k < pl.nbVD; k++) {
        glp_set_col_bnds(lp, k + 1, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(lp, k + 1, pl.coeffsOpt[k]);
        for (int i = 0; i < pl.nbCo; i++) {
            if (pl.coeffs[i][k] != 0.0) {
                nb++;
                noLigs[nb] = i + 1;
                noCols[nb] = k + 1;
                valeurs[nb] = pl.coeffs[i][k];
            }
        }
    }
    glp_load_matrix(lp, nb, noLigs, noCols, valeurs);
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    std::string motif;
    if (glp_simplex(lp, &parm) != 0 || glp_get_status(lp) != GLP_OPT) {
        motif = "GLPK n'a pas d'optimum";
    }
    // With a unique, non-degenerate optimum, a variable is basic exactly
    // when it is positive, a constraint's écart exactly when its marginal
    // value is 0; an equation has none.
    for (int k = 1; k <= pl.nbVD && motif.empty(); k++) {
        if ((glp_get_col_stat(lp, k) == GLP_BS) != (sgn(an.valeursVD[k - 1]) > 0)) {
            motif = kAutreBase;
        }
    }
    for (int i = 1; i <= pl.nbCo && motif.empty(); i++) {
        const bool estEcartBasique =
            pl.sortes[i - 1] != 'e' && sgn(an.valeursMarginales[i - 1]) == 0;
        if ((glp_get_row_stat(lp, i) == GLP_BS) != estEcartBasique) {
            motif = kAutreBase;
        }
    }
    const double signe = pl.estMinimisation ? 1.0 : -1.0;
    for (int k = 1; k <= pl.nbVD && motif.empty(); k++) {
        const std::string nom = "x" + std::to_string(k) + ": ";
        const bool estBasique = glp_get_col_stat(lp, k) == GLP_BS;
        const double reduit = signe * glp_get_col_dual(lp, k);
        const IntervalleExact& iv = an.intervallesCoeffs[k - 1];
        if (!estProcheDeGlpk(an.valeursVD[k - 1], glp_get_col_prim(lp, k), unite)) {
            motif = nom + "valeur";
        } else if (!estProcheDeGlpk(an.coutsReduits[k - 1], estBasique ? 0.0 : reduit, unite)) {
            motif = nom + "cout reduit " + an.coutsReduits[k - 1].get_str() + ", GLPK " +
                    std::to_string(estBasique ? 0.0 : reduit);
        } else if (estBasique) {
            double coeff1;
            double coeff2;
            double valeur1;
            double valeur2;
            int var1;
            int var2;
            glp_analyze_coef(lp, pl.nbCo + k, &coeff1, &var1, &valeur1, &coeff2, &var2, &valeur2);
            if (!estBorneProche(iv.estMinInfini, iv.min, coeff1, unite) ||
                !estBorneProche(iv.estMaxInfini, iv.max, coeff2, unite)) {
                motif = nom + "intervalle du coefficient (base)";
            }
        } else {
            // Out of the basis, the coefficient may worsen without limit and
            // improve by its reduced cost.
            const double c = pl.coeffsOpt[k - 1];
            const double min = pl.estMinimisation ? c - reduit : -DBL_MAX;
            const double max = pl.estMinimisation ? DBL_MAX : c + reduit;
            if (!estBorneProche(iv.estMinInfini, iv.min, min, unite) ||
                !estBorneProche(iv.estMaxInfini, iv.max, max, unite)) {
                motif = nom + "intervalle du coefficient (hors base)";
            }
        }
    }
    for (int i = 1; i <= pl.nbCo && motif.empty(); i++) {
        const std::string nom = "contrainte " + std::to_string(i) + ": ";
        const IntervalleExact& iv = an.intervallesCstes[i - 1];
        if (!estProcheDeGlpk(an.valeursMarginales[i - 1], glp_get_row_dual(lp, i), unite)) {
            motif = nom + "valeur marginale";
        } else if (glp_get_row_stat(lp, i) == GLP_BS) {
            // Inactive: free on the side away from its activity.
            const double activite = glp_get_row_prim(lp, i);
            const bool estInf = pl.sortes[i - 1] == 'i';
            if (pl.sortes[i - 1] == 'e' ||
                !estBorneProche(iv.estMinInfini, iv.min, estInf ? activite : -DBL_MAX, unite) ||
                !estBorneProche(iv.estMaxInfini, iv.max, estInf ? DBL_MAX : activite, unite)) {
                motif = nom + "intervalle de la constante (inactive)";
            }
        } else {
            double valeur1;
            double valeur2;
            int var1;
            int var2;
            glp_analyze_bound(lp, i, &valeur1, &var1, &valeur2, &var2);
            if (!estBorneProche(iv.estMinInfini, iv.min, valeur1, unite) ||
                !estBorneProche(iv.estMaxInfini, iv.max, valeur2, unite)) {
                motif = nom + "intervalle de la constante (active)";
            }
        }
    }
    glp_delete_prob(lp);
    return motif;
}

// ---------------------------------------------------------------------------
// Exact checks
// ---------------------------------------------------------------------------

// The optimality conditions, exactly, at the analysis's point and marginal
// values.
std::string verifierConditions(const ProOptLinExact& pro, const AnalyseSensibilite& an) {
    const bool estMin = pro.typeOpt == 'm';
    mpq_class z = 0;
    for (int k = 0; k < pro.nbVD; k++) {
        if (sgn(an.valeursVD[k]) < 0) {
            return "valeur negative";
        }
        z += pro.coeffsOpt[k] * an.valeursVD[k];
    }
    if (z != an.optimum || an.valeurDuale != an.optimum) {
        return "optimum, objectif au point et w differents";
    }
    for (int c = 0; c < pro.nbCo; c++) {
        const ContrainteExacte& co = pro.contraintes[c];
        mpq_class gauche = 0;
        for (int k = 0; k < pro.nbVD; k++) {
            gauche += co.coeffs[k] * an.valeursVD[k];
        }
        const char sorte = co.typeCo == 's' ? 's' : (co.typeCo == 'e' ? 'e' : 'i');
        if (sorte != an.sortesCo[c]) {
            return "sorte de contrainte";
        }
        if ((sorte == 'i' && gauche > co.cste) || (sorte == 's' && gauche < co.cste) ||
            (sorte == 'e' && gauche != co.cste)) {
            return "contrainte violee";
        }
        const int s = sgn(an.valeursMarginales[c]);
        // >= 0 for a <= row of a maximisation and a >= row of a minimisation.
        const int signeAttendu = sorte == 'e' ? 0 : ((sorte == 'i') != estMin ? 1 : -1);
        if (signeAttendu != 0 && s != 0 && s != signeAttendu) {
            return "signe de la valeur marginale";
        }
        if (s != 0 && gauche != co.cste) {
            return "valeur marginale d'une contrainte non saturee";
        }
    }
    for (int k = 0; k < pro.nbVD; k++) {
        mpq_class somme = 0;
        for (int c = 0; c < pro.nbCo; c++) {
            somme += pro.contraintes[c].coeffs[k] * an.valeursMarginales[c];
        }
        const mpq_class reduit =
            estMin ? mpq_class(pro.coeffsOpt[k] - somme) : mpq_class(somme - pro.coeffsOpt[k]);
        if (reduit != an.coutsReduits[k] || sgn(reduit) < 0) {
            return "cout reduit de x" + std::to_string(k + 1);
        }
        if (sgn(reduit) != 0 && sgn(an.valeursVD[k]) != 0) {
            return "cout reduit d'une variable non nulle";
        }
    }
    return "";
}

// The objective of pro at the point of the analysis.
mpq_class objectifAuPoint(const ProOptLinExact& pro, const AnalyseSensibilite& an) {
    mpq_class z = 0;
    for (int k = 0; k < pro.nbVD; k++) {
        z += pro.coeffsOpt[k] * an.valeursVD[k];
    }
    return z;
}

// Strictly better in the problem's sense.
bool estMeilleur(const mpq_class& a, const mpq_class& b, bool estMin) {
    return estMin ? a < b : a > b;
}

// The ends of an interval and the points just beyond them: what to try.
struct Essai {
    mpq_class valeur;
    bool estDedans;  // within the interval (an end, or far along an open side)
};

int poserEssais(const IntervalleExact& iv, const mpq_class& actuelle, Essai (&essais)[4]) {
    const mpq_class loin = 1000 * (1 + abs(actuelle));
    const mpq_class peu(1, 1000);
    int nb = 0;
    if (iv.estMinInfini) {
        essais[nb++] = {actuelle - loin, true};
    } else {
        essais[nb++] = {iv.min, true};
        essais[nb++] = {iv.min - peu, false};
    }
    if (iv.estMaxInfini) {
        essais[nb++] = {actuelle + loin, true};
    } else {
        essais[nb++] = {iv.max, true};
        essais[nb++] = {iv.max + peu, false};
    }
    return nb;
}

// Every end of every interval tried by an exact solve of the problem changed
// at that one number.
std::string verifierParPerturbation(const ProOptLinExact& pro, const AnalyseSensibilite& an) {
    const bool estMin = pro.typeOpt == 'm';
    TableauSimplexeExact dernier;
    for (int k = 0; k < pro.nbVD; k++) {
        Essai essais[4];
        const int nb = poserEssais(an.intervallesCoeffs[k], pro.coeffsOpt[k], essais);
        for (int e = 0; e < nb; e++) {
            ProOptLinExact autre = pro;
            autre.coeffsOpt[k] = essais[e].valeur;
            const ResSimplexeExact res = resoudreExact(autre, dernier);
            const mpq_class auPoint = objectifAuPoint(autre, an);
            // Within: the point is still optimal. Beyond: something is better
            // (or the objective is unbounded).
            const bool tient = res.etat == 'o' && res.optimum == auPoint;
            const bool estDepasse =
                res.etat == 'n' || (res.etat == 'o' && estMeilleur(res.optimum, auPoint, estMin));
            if (essais[e].estDedans ? !tient : !estDepasse) {
                return "coefficient de x" + std::to_string(k + 1) + " essaye a " +
                       essais[e].valeur.get_str();
            }
        }
    }
    for (int c = 0; c < pro.nbCo; c++) {
        Essai essais[4];
        const mpq_class& cste = pro.contraintes[c].cste;
        const int nb = poserEssais(an.intervallesCstes[c], cste, essais);
        for (int e = 0; e < nb; e++) {
            ProOptLinExact autre = pro;
            autre.contraintes[c].cste = essais[e].valeur;
            const ResSimplexeExact res = resoudreExact(autre, dernier);
            // The marginal value stays dual optimal for any constant, so the
            // optimum is never beyond this prediction, and reaches it exactly
            // while the basis stays feasible (the dual is unique, so no other
            // basis does beyond).
            const mpq_class prevu =
                an.optimum + an.valeursMarginales[c] * (essais[e].valeur - cste);
            const bool tient = res.etat == 'o' && res.optimum == prevu;
            const bool estDepasse =
                res.etat == 'i' || (res.etat == 'o' && estMeilleur(prevu, res.optimum, estMin));
            if (essais[e].estDedans ? !tient : !estDepasse) {
                return "constante " + std::to_string(c + 1) + " essayee a " +
                       essais[e].valeur.get_str();
            }
        }
    }
    return "";
}

// ---------------------------------------------------------------------------
// The comparison
// ---------------------------------------------------------------------------

struct BilanSensibilite {
    int nbTirages;
    int nbRetenus;
    int nbParGoal[2];   // minimisations, maximisations
    int nbParSorte[3];  // holding a <=, a >=, an = constraint
    int nbInversees;    // holding a negative constant
    int nbPerturbes;
    int nbBasesDifferentes;  // the float run ended on another basis than the exact one
    int nbAutresBasesGlpk;   // GLPK ended on another basis, this one exactly optimal
    int nbDesaccords;
};

bool estAtteint(const BilanSensibilite& b, int nb) {
    return b.nbParGoal[0] >= nb && b.nbParGoal[1] >= nb && b.nbParSorte[0] >= nb &&
           b.nbParSorte[1] >= nb && b.nbParSorte[2] >= nb;
}

class ComparaisonSensibilite : public ::testing::TestWithParam<FamilleSensibilite> {};

TEST_P(ComparaisonSensibilite, FiguresDeGlpkEtConditionsExactes) {
    const FamilleMixte& fam = GetParam().param;
    const int nbVoulus = GetParam().nbParGoalEtSorte;
    Generateur gen{fam.graine};
    BilanSensibilite bilan{};
    for (int noPro = 0; noPro < kNbTiragesMax && !estAtteint(bilan, nbVoulus); noPro++) {
        bilan.nbTirages++;
        const ProOptLin monPro = versProbleme(tirerProblemeMixte(gen, fam, noPro), fam.facteur);
        const ProOptLinExact donnees = convertirProgOptLinExact(monPro);
        // The float run first: most problems drawn have no optimum, and the
        // verdicts are compared elsewhere.
        TableauSimplexe dernier;
        ResSimplexe res;
        sansSortie([&] { res = resoudreProgOptLin(monPro, donnees, dernier); });
        if (res.etat != 'o') {
            continue;
        }
        TableauSimplexeExact dernierExact;
        const ResSimplexeExact resExact = resoudreExact(donnees, dernierExact);
        if (resExact.etat != 'o' || !estOptimumStrict(dernierExact)) {
            continue;
        }
        const AnalyseSensibilite anExact = analyserSensibilite(dernierExact, donnees);
        // A float run whose check in double accepted a neighbouring basis
        // (a reduced cost of -1e-9 taken for 0) is not the analysis's fault:
        // counted, and the exact run's analysis compared in its place.
        const bool estMemeBase = sontMemesBases(dernier, dernierExact);
        bilan.nbBasesDifferentes += estMemeBase ? 0 : 1;
        const AnalyseSensibilite an = estMemeBase ? analyserSensibilite(dernier, donnees) : anExact;
        bilan.nbRetenus++;
        bilan.nbParGoal[monPro.typeOpt == 'm' ? 0 : 1]++;
        bool aSorte[3] = {};
        bool aInversee = false;
        for (int c = 0; c < monPro.nbCo; c++) {
            const char t = monPro.contraintes[c].typeCo;
            aSorte[t == 's' ? 1 : (t == 'e' ? 2 : 0)] = true;
            aInversee = aInversee || monPro.contraintes[c].cste < 0;
        }
        for (int s = 0; s < 3; s++) {
            bilan.nbParSorte[s] += aSorte[s] ? 1 : 0;
        }
        bilan.nbInversees += aInversee ? 1 : 0;

        std::string motif;
        if (!an.estCalculee || !anExact.estCalculee) {
            motif = "pas d'analyse du run en flottants";
        }
        if (motif.empty()) {
            motif = comparerAnalyses(an, anExact);
        }
        if (motif.empty()) {
            motif = comparerAvecGlpk(monPro, an, fam.facteur);
        }
        const std::string motifGlpk = motif;
        if (motif.empty() || motif == kAutreBase) {
            motif = verifierConditions(donnees, anExact);
        }
        // The basis meets the optimality conditions exactly, and the optimum
        // is unique: GLPK's other basis is a slip of its tolerances.
        if (motif.empty() && motifGlpk == kAutreBase) {
            bilan.nbAutresBasesGlpk++;
        }
        if (motif.empty() && bilan.nbRetenus % GetParam().pasPerturbation == 0) {
            bilan.nbPerturbes++;
            motif = verifierParPerturbation(donnees, anExact);
        }
        if (!motif.empty()) {
            bilan.nbDesaccords++;
            if (bilan.nbDesaccords <= 5) {
                std::printf("%s, probleme %d: %s\n", fam.nom, noPro, motif.c_str());
                afficherReproducteur(monPro);
            }
        }
    }
    std::printf(
        "%-16s %6d tires, %5d retenus (%d min, %d max; avec <= %d, >= %d, = %d; constante "
        "negative %d), %d essayes par perturbation, %d bases du run en flottants differentes, %d "
        "autres bases de GLPK, %d desaccords\n",
        fam.nom, bilan.nbTirages, bilan.nbRetenus, bilan.nbParGoal[0], bilan.nbParGoal[1],
        bilan.nbParSorte[0], bilan.nbParSorte[1], bilan.nbParSorte[2], bilan.nbInversees,
        bilan.nbPerturbes, bilan.nbBasesDifferentes, bilan.nbAutresBasesGlpk, bilan.nbDesaccords);
    EXPECT_TRUE(estAtteint(bilan, nbVoulus));
    EXPECT_EQ(bilan.nbDesaccords, 0);
}

INSTANTIATE_TEST_SUITE_P(Familles, ComparaisonSensibilite, ::testing::ValuesIn(kFamilles),
                         [](const ::testing::TestParamInfo<FamilleSensibilite>& info) {
                             return std::string(info.param.param.nom);
                         });

}  // namespace
