// test_glpk_bornes.cpp: problems with variables free in sign and negative
// lower bounds (an upper bound now and then), solved through the
// substitution x = l + x', x = x' - x'' in both modes, against GLPK's exact
// simplex, which reads the bounds natively: the same verdict, the same
// optimum, and the reported point feasible for the problem as read.

#include <glpk.h>
#include <gtest/gtest.h>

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

}  // namespace
