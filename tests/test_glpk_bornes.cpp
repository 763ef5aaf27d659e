// test_glpk_bornes.cpp: problems with variables free in sign and negative
// lower bounds (an upper bound now and then), solved through the
// substitution x = l + x', x = x' - x'' in both modes, against GLPK's exact
// simplex, which reads the bounds natively: the same verdict, the same
// optimum, and the reported point feasible for the problem as read. And the
// sensitivity analysis given back in the variables as read, against GLPK's
// own analysis of the problem with its bounds, on the problems whose optimum
// is unique and non-degenerate for GLPK.

#include <glpk.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "capture.h"
#include "simplexe.h"

namespace {

std::uint64_t etatAlea = 0x9E3779B97F4A7C15ULL;

int tirer(int min, int max) {
    etatAlea ^= etatAlea << 13;
    etatAlea ^= etatAlea >> 7;
    etatAlea ^= etatAlea << 17;
    return min + static_cast<int>(etatAlea % static_cast<std::uint64_t>(max - min + 1));
}

// A random problem of 1 to 5 variables and 1 to 5 constraints, small
// integers, every kind and goal; each variable free (a third), of a lower
// bound from -6 to -1 (a third) or >= 0; now and then an upper bound, a
// constraint of its own.
ProOptLinExact tirerProbleme(NomsProbleme& noms) {
    ProOptLinExact pro{};
    noms = NomsProbleme{};
    noms.estNomme = true;
    pro.nbVD = tirer(1, 5);
    pro.typeOpt = tirer(0, 1) != 0 ? 'm' : 'M';
    for (int k = 0; k < pro.nbVD; k++) {
        pro.coeffsOpt[k] = tirer(-6, 6);
        const int sorte = tirer(0, 2);
        pro.sorteBorne[k] = sorte == 0 ? 'l' : (sorte == 1 ? 'b' : '\0');
        if (sorte == 1) {
            pro.borneInf[k] = tirer(-6, -1);
        }
        const std::string nom = "v" + std::to_string(k + 1);
        std::snprintf(noms.vd[k], sizeof noms.vd[k], "%s", nom.c_str());
    }
    pro.nbCo = tirer(1, 5);
    for (int c = 0; c < pro.nbCo; c++) {
        ContrainteExacte& co = pro.contraintes[c];
        for (int k = 0; k < pro.nbVD; k++) {
            co.coeffs[k] = tirer(0, 3) == 0 ? 0 : tirer(-5, 5);
        }
        const int sorte = tirer(0, 5);
        co.typeCo = sorte <= 2 ? 'i' : (sorte <= 4 ? 's' : 'e');
        co.cste = tirer(-10, 12);
    }
    // An upper bound on a variable, as a problem file makes it.
    if (pro.nbCo < 20 && tirer(0, 2) == 0) {
        ContrainteExacte& co = pro.contraintes[pro.nbCo++];
        co.coeffs[tirer(0, pro.nbVD - 1)] = 1;
        co.typeCo = 'i';
        co.cste = tirer(-3, 8);
    }
    return pro;
}

struct Reference {
    char etat;  // 'o', 'n', 'i', '?'
    double optimum;
};

// GLPK's exact simplex on the problem as read, the bounds given as bounds.
Reference resoudreGlpk(const ProOptLinExact& pro) {
    glp_term_out(GLP_OFF);
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, pro.typeOpt == 'm' ? GLP_MIN : GLP_MAX);
    glp_add_rows(lp, pro.nbCo);
    glp_add_cols(lp, pro.nbVD);
    for (int i = 0; i < pro.nbCo; i++) {
        const ContrainteExacte& co = pro.contraintes[i];
        const int borne = co.typeCo == 's' ? GLP_LO : (co.typeCo == 'e' ? GLP_FX : GLP_UP);
        glp_set_row_bnds(lp, i + 1, borne, co.cste.get_d(), co.cste.get_d());
    }
    for (int k = 0; k < pro.nbVD; k++) {
        if (pro.sorteBorne[k] == 'l') {
            glp_set_col_bnds(lp, k + 1, GLP_FR, 0.0, 0.0);
        } else {
            glp_set_col_bnds(lp, k + 1, GLP_LO, pro.borneInf[k].get_d(), 0.0);
        }
        glp_set_obj_coef(lp, k + 1, pro.coeffsOpt[k].get_d());
    }
    int noLigs[401];
    int noCols[401];
    double valeurs[401];
    int nb = 0;
    for (int i = 0; i < pro.nbCo; i++) {
        for (int k = 0; k < pro.nbVD; k++) {
            if (pro.contraintes[i].coeffs[k] != 0) {
                nb++;
                noLigs[nb] = i + 1;
                noCols[nb] = k + 1;
                valeurs[nb] = pro.contraintes[i].coeffs[k].get_d();
            }
        }
    }
    glp_load_matrix(lp, nb, noLigs, noCols, valeurs);
    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    Reference ref{'?', 0.0};
    if (glp_exact(lp, &parm) == 0) {
        const int primal = glp_get_prim_stat(lp);
        const int dual = glp_get_dual_stat(lp);
        if (primal == GLP_NOFEAS) {
            ref.etat = 'i';
        } else if (primal == GLP_FEAS) {
            ref.etat = dual == GLP_FEAS ? 'o' : (dual == GLP_NOFEAS ? 'n' : '?');
        }
        ref.optimum = glp_get_obj_val(lp);
    }
    glp_delete_prob(lp);
    return ref;
}

// The point of a report is feasible for the problem as read (bounds
// included) and its objective is the optimum reported, to tol.
std::string verifierPoint(const ProOptLinExact& pro, const double* x, double optimum, double tol) {
    double z = 0;
    for (int k = 0; k < pro.nbVD; k++) {
        if (pro.sorteBorne[k] != 'l' && x[k] < pro.borneInf[k].get_d() - tol) {
            return "bound of v" + std::to_string(k + 1);
        }
        z += pro.coeffsOpt[k].get_d() * x[k];
    }
    if (std::fabs(z - optimum) > tol * (1 + std::fabs(optimum))) {
        return "objective " + std::to_string(z) + " at the point";
    }
    for (int i = 0; i < pro.nbCo; i++) {
        const ContrainteExacte& co = pro.contraintes[i];
        double gauche = 0;
        for (int k = 0; k < pro.nbVD; k++) {
            gauche += co.coeffs[k].get_d() * x[k];
        }
        const double b = co.cste.get_d();
        const bool estTenue = co.typeCo == 's'   ? gauche >= b - tol
                              : co.typeCo == 'e' ? std::fabs(gauche - b) <= tol
                                                 : gauche <= b + tol;
        if (!estTenue) {
            return "constraint " + std::to_string(i + 1);
        }
    }
    return "";
}

TEST(BornesContreGlpk, AucunDesaccord) {
    int nbDesaccords = 0;
    int nbVerdicts[3] = {0, 0, 0};
    const int nbProblemes = 400;
    for (int noPro = 0; noPro < nbProblemes; noPro++) {
        NomsProbleme noms;
        const ProOptLinExact lu = tirerProbleme(noms);
        const Reference ref = resoudreGlpk(lu);
        ASSERT_NE(ref.etat, '?') << noPro;
        nbVerdicts[ref.etat == 'o' ? 0 : (ref.etat == 'n' ? 1 : 2)]++;
        ProOptLinExact forme;
        NomsProbleme nomsForme;
        SubstitutionVariables sub;
        ASSERT_TRUE(substituerVariables(lu, noms, forme, nomsForme, sub));
        const PresentationRun pres = {&nomsForme, true, 0, nullptr, 0};
        const MethodeRun methode = {reglePlusNegatif, false, &sub};
        for (bool estExacte : {true, false}) {
            char etat = '?';
            double optimum = 0;
            double x[20] = {};
            capturer([&] {
                if (estExacte) {
                    TableauSimplexeExact dernier;
                    const ResSimplexeExact res =
                        ramenerResultat(resoudreProgOptLin(forme, pres, methode, dernier), sub);
                    etat = res.etat;
                    optimum = res.optimum.get_d();
                    for (int k = 0; k < lu.nbVD; k++) {
                        x[k] = res.vd[k].get_d();
                    }
                } else {
                    TableauSimplexe dernier;
                    const ResSimplexe res =
                        ramenerResultat(resoudreProgOptLin(arrondirProgOptLin(forme), forme, pres,
                                                           methode, dernier),
                                        sub);
                    etat = res.etat;
                    optimum = res.optimum;
                    for (int k = 0; k < lu.nbVD; k++) {
                        x[k] = res.vd[k];
                    }
                }
            });
            std::string motif;
            if (etat != ref.etat) {
                motif = std::string("verdict ") + etat + ", GLPK " + ref.etat;
            } else if (etat == 'o') {
                const double tol = estExacte ? 1e-9 : 1e-4;
                if (std::fabs(optimum - ref.optimum) > tol * (1 + std::fabs(ref.optimum))) {
                    motif = "optimum " + std::to_string(optimum) + ", GLPK " +
                            std::to_string(ref.optimum);
                } else {
                    motif = verifierPoint(lu, x, optimum, tol);
                }
            }
            if (!motif.empty()) {
                nbDesaccords++;
                std::string texte;
                ecrireProbleme(texte, lu, noms);
                ADD_FAILURE() << "problem " << noPro << (estExacte ? " (exact)" : " (float)")
                              << ": " << motif << "\n"
                              << texte;
            }
        }
    }
    EXPECT_EQ(nbDesaccords, 0);
    // The family holds every verdict.
    EXPECT_GT(nbVerdicts[0], nbProblemes / 10);
    EXPECT_GT(nbVerdicts[1], nbProblemes / 20);
    EXPECT_GT(nbVerdicts[2], nbProblemes / 20);
    std::printf("%d problems, %d optimal, %d unbounded, %d infeasible, %d disagreements\n",
                nbProblemes, nbVerdicts[0], nbVerdicts[1], nbVerdicts[2], nbDesaccords);
}

// ---------------------------------------------------------------------------
// The sensitivity analysis in the variables as read
// ---------------------------------------------------------------------------

// Below this, a basic value (from its bound) or a reduced cost is taken as 0
// by GLPK's tolerances, which may then end on another basis.
const double kMarge = 1e-6;

// The optimum of the form is unique and non-degenerate in the variables as
// read: every basic variable but a free one's part away from 0, every
// non-basic reduced cost positive but that of the other part of a basic free
// variable, every free variable basic (non-basic, its reduced cost is 0),
// no row removed.
bool estOptimumStrictLu(const TableauSimplexeExact& ts, const SubstitutionVariables& sub) {
    const ProOptLinExact& lu = *sub.lu;
    bool estPartieLibre[nbVarMax + 1] = {};
    bool estDeBase[nbVarMax + 1] = {};
    for (int i = 0; i < ts.nbCo; i++) {
        estDeBase[ts.tableau[i][0].get_num().get_si()] = true;
    }
    bool estPartenaire[nbVarMax + 1] = {};
    for (int k = 0; k < lu.nbVD; k++) {
        if (lu.sorteBorne[k] == 'l') {
            const int p = sub.noPrime[k];
            const int s = sub.noSeconde[k];
            estPartieLibre[p] = estPartieLibre[s] = true;
            if (!estDeBase[p] && !estDeBase[s]) {
                return false;
            }
            estPartenaire[estDeBase[p] ? s : p] = true;
        }
    }
    for (int i = 0; i < ts.nbCo; i++) {
        const int no = ts.tableau[i][0].get_num().get_si();
        if (!estPartieLibre[no] && ts.tableau[i][2].get_d() < kMarge) {
            return false;
        }
    }
    for (int k = 1; k <= ts.nbVar; k++) {
        if (!estDeBase[k] && !estPartenaire[k] &&
            std::fabs(ts.tableau[ts.nbCo][k + 2].get_d()) < kMarge) {
            return false;
        }
    }
    for (bool estRetiree : ts.estRetiree) {
        if (estRetiree) {
            return false;
        }
    }
    return true;
}

bool estProche(const mpq_class& exacte, double glpk) {
    const double figure = exacte.get_d();
    return std::fabs(figure - glpk) <= 1e-6 * std::fmax(1.0, std::fabs(glpk));
}

bool estBorneProche(bool estInfinie, const mpq_class& borne, double glpk) {
    const bool glpkInfinie = std::fabs(glpk) >= 0.5 * DBL_MAX;
    if (estInfinie || glpkInfinie) {
        return estInfinie == glpkInfinie;
    }
    return estProche(borne, glpk);
}

const char* const kAutreBase = "GLPK finit sur une autre base";

// The analysis against GLPK's simplex and its analysis of the problem as
// read, its bounds given as bounds: the values, the reduced costs, the
// intervals of the coefficients (glp_analyze_coef for a basic column; out of
// the basis, the coefficient may worsen without limit and improve by its
// reduced cost), the marginal values and the intervals of the constants
// (glp_analyze_bound for an active row; an inactive one may move freely
// away from its activity, and towards it as far as the activity).
std::string texteIntervalle(double min, double max) {
    char texte[80];
    std::snprintf(texte, sizeof texte, " [%g ; %g] chez GLPK", min, max);
    return texte;
}

std::string comparerSensibiliteGlpk(const ProOptLinExact& pro, const AnalyseSensibilite& an) {
    glp_term_out(GLP_OFF);
    glp_prob* lp = glp_create_prob();
    const bool estMin = pro.typeOpt == 'm';
    glp_set_obj_dir(lp, estMin ? GLP_MIN : GLP_MAX);
    glp_add_rows(lp, pro.nbCo);
    glp_add_cols(lp, pro.nbVD);
    for (int i = 0; i < pro.nbCo; i++) {
        const ContrainteExacte& co = pro.contraintes[i];
        const int borne = co.typeCo == 's' ? GLP_LO : (co.typeCo == 'e' ? GLP_FX : GLP_UP);
        glp_set_row_bnds(lp, i + 1, borne, co.cste.get_d(), co.cste.get_d());
    }
    int noLigs[401];
    int noCols[401];
    double valeurs[401];
    int nb = 0;
    for (int k = 0; k < pro.nbVD; k++) {
        if (pro.sorteBorne[k] == 'l') {
            glp_set_col_bnds(lp, k + 1, GLP_FR, 0.0, 0.0);
        } else {
            glp_set_col_bnds(lp, k + 1, GLP_LO, pro.borneInf[k].get_d(), 0.0);
        }
        glp_set_obj_coef(lp, k + 1, pro.coeffsOpt[k].get_d());
        for (int i = 0; i < pro.nbCo; i++) {
            if (pro.contraintes[i].coeffs[k] != 0) {
                nb++;
                noLigs[nb] = i + 1;
                noCols[nb] = k + 1;
                valeurs[nb] = pro.contraintes[i].coeffs[k].get_d();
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
    if (motif.empty() && !estProche(an.optimum, glp_get_obj_val(lp))) {
        motif = "optimum";
    }
    for (int i = 1; i <= pro.nbCo && motif.empty(); i++) {
        const bool estEcartBasique =
            an.sortesCo[i - 1] != 'e' && sgn(an.valeursMarginales[i - 1]) == 0;
        if ((glp_get_row_stat(lp, i) == GLP_BS) != estEcartBasique) {
            motif = kAutreBase;
        }
    }
    const double signe = estMin ? 1.0 : -1.0;
    for (int k = 1; k <= pro.nbVD && motif.empty(); k++) {
        const std::string nom = "v" + std::to_string(k) + ": ";
        const bool estBasique = glp_get_col_stat(lp, k) == GLP_BS;
        const double reduit = signe * glp_get_col_dual(lp, k);
        const IntervalleExact& iv = an.intervallesCoeffs[k - 1];
        if (!estProche(an.valeursVD[k - 1], glp_get_col_prim(lp, k))) {
            motif = nom + "valeur";
        } else if (!estProche(an.coutsReduits[k - 1], estBasique ? 0.0 : reduit)) {
            motif = nom + "cout reduit";
        } else if (estBasique) {
            double coeff1;
            double coeff2;
            double valeur1;
            double valeur2;
            int var1;
            int var2;
            glp_analyze_coef(lp, pro.nbCo + k, &coeff1, &var1, &valeur1, &coeff2, &var2, &valeur2);
            if (!estBorneProche(iv.estMinInfini, iv.min, coeff1) ||
                !estBorneProche(iv.estMaxInfini, iv.max, coeff2)) {
                motif = nom + "intervalle du coefficient (base)" + texteIntervalle(coeff1, coeff2);
            }
        } else {
            const double c = pro.coeffsOpt[k - 1].get_d();
            const double min = estMin ? c - reduit : -DBL_MAX;
            const double max = estMin ? DBL_MAX : c + reduit;
            if (!estBorneProche(iv.estMinInfini, iv.min, min) ||
                !estBorneProche(iv.estMaxInfini, iv.max, max)) {
                motif = nom + "intervalle du coefficient (hors base)";
            }
        }
    }
    for (int i = 1; i <= pro.nbCo && motif.empty(); i++) {
        const std::string nom = "contrainte " + std::to_string(i) + ": ";
        const IntervalleExact& iv = an.intervallesCstes[i - 1];
        if (!estProche(an.valeursMarginales[i - 1], glp_get_row_dual(lp, i))) {
            motif = nom + "valeur marginale";
        } else if (glp_get_row_stat(lp, i) == GLP_BS) {
            const double activite = glp_get_row_prim(lp, i);
            const bool estInf = an.sortesCo[i - 1] == 'i';
            if (!estBorneProche(iv.estMinInfini, iv.min, estInf ? activite : -DBL_MAX) ||
                !estBorneProche(iv.estMaxInfini, iv.max, estInf ? DBL_MAX : activite)) {
                motif = nom + "intervalle de la constante (inactive)";
            }
        } else {
            double valeur1;
            double valeur2;
            int var1;
            int var2;
            glp_analyze_bound(lp, i, &valeur1, &var1, &valeur2, &var2);
            if (!estBorneProche(iv.estMinInfini, iv.min, valeur1) ||
                !estBorneProche(iv.estMaxInfini, iv.max, valeur2)) {
                motif = nom + "intervalle de la constante (active)" + texteIntervalle(valeur1, valeur2);
            }
        }
    }
    if (motif.empty() && an.valeurDuale != an.optimum) {
        motif = "w n'est pas l'optimum";
    }
    glp_delete_prob(lp);
    return motif;
}

bool sontEgaux(const IntervalleExact& a, const IntervalleExact& b) {
    return a.estMinInfini == b.estMinInfini && a.estMaxInfini == b.estMaxInfini &&
           (a.estMinInfini || a.min == b.min) && (a.estMaxInfini || a.max == b.max);
}

// Two analyses in the variables as read, figure by figure.
std::string comparerAnalysesLues(const AnalyseSensibilite& a, const AnalyseSensibilite& b) {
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
            !sontEgaux(a.intervallesCstes[c], b.intervallesCstes[c])) {
            return "contrainte " + std::to_string(c + 1) + " differente entre les modes";
        }
    }
    if (a.optimum != b.optimum || a.valeurDuale != b.valeurDuale ||
        a.estDegeneree != b.estDegeneree) {
        return "optimum ou marques differents entre les modes";
    }
    return "";
}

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

TEST(BornesContreGlpk, SensibiliteDansLesVariablesLues) {
    etatAlea = 0x5EB0u;
    int nbRetenus = 0;
    int nbLibresDeBase = 0;
    int nbDecalees = 0;
    int nbAutresBases = 0;
    int nbMemesBases = 0;
    int nbDesaccords = 0;
    for (int noPro = 0; noPro < 20000 && nbRetenus < 300; noPro++) {
        NomsProbleme noms;
        const ProOptLinExact lu = tirerProbleme(noms);
        ProOptLinExact forme;
        NomsProbleme nomsForme;
        SubstitutionVariables sub;
        ASSERT_TRUE(substituerVariables(lu, noms, forme, nomsForme, sub));
        const PresentationRun pres = {&nomsForme, true, 0, nullptr, 0};
        const MethodeRun methode = {reglePlusNegatif, false, &sub};
        TableauSimplexeExact dernier;
        ResSimplexeExact res;
        capturer([&] { res = resoudreProgOptLin(forme, pres, methode, dernier); });
        if (res.etat != 'o' || !estOptimumStrictLu(dernier, sub)) {
            continue;
        }
        static FactorisationBase base;
        ASSERT_TRUE(factoriserBaseExacte(dernier, forme, true, base));
        const AnalyseSensibilite an = ramenerAnalyse(analyserSensibilite(dernier, forme, base),
                                                     dernier, forme, base, sub);
        ASSERT_TRUE(an.estCalculee);
        nbRetenus++;
        bool aLibre = false;
        bool aDecalee = false;
        for (int k = 0; k < lu.nbVD; k++) {
            aLibre = aLibre || lu.sorteBorne[k] == 'l';
            aDecalee = aDecalee || lu.sorteBorne[k] == 'b';
        }
        nbLibresDeBase += aLibre ? 1 : 0;
        nbDecalees += aDecalee ? 1 : 0;
        std::string motif = comparerSensibiliteGlpk(lu, an);
        // The float run, when it ends on the same basis, gives the same
        // figures: they are read off the basis against the exact data.
        TableauSimplexe dernierFlottant;
        capturer([&] {
            resoudreProgOptLin(arrondirProgOptLin(forme), forme, pres, methode, dernierFlottant);
        });
        static FactorisationBase baseFlottante;
        if (motif.empty() && factoriserBaseExacte(dernierFlottant, forme, true, baseFlottante)) {
            const AnalyseSensibilite anFlottante =
                ramenerAnalyse(analyserSensibilite(dernierFlottant, forme, baseFlottante),
                               dernierFlottant, forme, baseFlottante, sub);
            const std::string ecart = comparerAnalysesLues(an, anFlottante);
            nbMemesBases += ecart.empty() ? 1 : 0;
            if (!ecart.empty() && sontMemesBases(dernierFlottant, dernier)) {
                motif = ecart;
            }
        }
        if (motif == kAutreBase) {
            nbAutresBases++;
        } else if (!motif.empty()) {
            nbDesaccords++;
            std::string texte;
            ecrireProbleme(texte, lu, noms);
            ADD_FAILURE() << "problem " << noPro << ": " << motif << "\n" << texte;
        }
    }
    EXPECT_EQ(nbRetenus, 300);
    EXPECT_GT(nbLibresDeBase, 100);
    EXPECT_GT(nbDecalees, 100);
    EXPECT_LT(nbAutresBases, 10);
    EXPECT_GT(nbMemesBases, 250);
    EXPECT_EQ(nbDesaccords, 0);
    std::printf("%d problems, %d with a free variable, %d with a negative lower bound, %d other "
                "bases of GLPK, %d float runs on the same figures, %d disagreements\n",
                nbRetenus, nbLibresDeBase, nbDecalees, nbAutresBases, nbMemesBases, nbDesaccords);
}

}  // namespace
