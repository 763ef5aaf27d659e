// Integer programs against GLPK's integer solver (glp_intopt): random
// problems of up to 6 variables and 6 constraints with small integer data,
// feasible and infeasible, solved by branch and bound (some variables
// continuous) and by Gomory's cuts (every variable integer). The optimum
// must be GLPK's, and the solution found integral and feasible, exactly.

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "glpk_commun.h"

namespace {

// A random integer program: every coefficient an integer from -3 to 6 (zero
// often), constants from 0 to 20; <=, >= and = rows; a row bounding the sum
// of the variables keeps most relaxations bounded.
ProOptLinExact tirerProgrammeEntier(Generateur& gen, bool estToutEntier) {
    ProOptLinExact d{};
    d.nbVD = tirerEntier(gen, 1, 6);
    d.nbCo = tirerEntier(gen, 1, 6);
    d.typeOpt = tirerChance(gen, 30) ? 'm' : 'M';
    for (int k = 0; k < d.nbVD; k++) {
        d.coeffsOpt[k] = tirerChance(gen, 15) ? 0 : tirerEntier(gen, -3, 9);
        d.estEntiere[k] = estToutEntier || tirerChance(gen, 70);
    }
    d.estEntiere[0] = true;
    for (int c = 0; c < d.nbCo; c++) {
        ContrainteExacte& co = d.contraintes[c];
        const bool estSomme = c == 0 && tirerChance(gen, 90);
        for (int k = 0; k < d.nbVD; k++) {
            co.coeffs[k] = estSomme ? tirerEntier(gen, 1, 4)
                                    : (tirerChance(gen, 25) ? 0 : tirerEntier(gen, -3, 6));
        }
        const int sorte = tirerEntier(gen, 0, 9);
        co.typeCo = estSomme || sorte < 6 ? 'i' : (sorte < 9 ? 's' : 'e');
        co.cste = tirerEntier(gen, estSomme ? 3 : 0, 20);
    }
    return d;
}

// GLPK's answer: 'o' and the optimum, 'i' no integer solution, 'n' the
// relaxation unbounded, '?' anything else.
char resoudreEntierGlpk(const ProOptLinExact& d, double& optimum) {
    glp_term_out(GLP_OFF);
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, d.typeOpt == 'm' ? GLP_MIN : GLP_MAX);
    glp_add_rows(lp, d.nbCo);
    glp_add_cols(lp, d.nbVD);
    std::vector<int> noLigs(1 + 20 * 20);
    std::vector<int> noCols(1 + 20 * 20);
    std::vector<double> valeurs(1 + 20 * 20);
    int nb = 0;
    for (int c = 0; c < d.nbCo; c++) {
        const double b = d.contraintes[c].cste.get_d();
        const char t = d.contraintes[c].typeCo;
        glp_set_row_bnds(lp, c + 1, t == 'i' ? GLP_UP : (t == 's' ? GLP_LO : GLP_FX), b, b);
        for (int k = 0; k < d.nbVD; k++) {
            if (sgn(d.contraintes[c].coeffs[k]) != 0) {
                nb++;
                noLigs[nb] = c + 1;
                noCols[nb] = k + 1;
                valeurs[nb] = d.contraintes[c].coeffs[k].get_d();
            }
        }
    }
    for (int k = 0; k < d.nbVD; k++) {
        glp_set_col_bnds(lp, k + 1, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(lp, k + 1, d.coeffsOpt[k].get_d());
        glp_set_col_kind(lp, k + 1, d.estEntiere[k] ? GLP_IV : GLP_CV);
    }
    glp_load_matrix(lp, nb, noLigs.data(), noCols.data(), valeurs.data());
    glp_smcp parm;
    glp_init_smcp(&parm);
    char etat = '?';
    if (glp_simplex(lp, &parm) == 0) {
        const int statut = glp_get_status(lp);
        if (statut == GLP_NOFEAS) {
            etat = 'i';
        } else if (statut == GLP_UNBND) {
            etat = 'n';
        } else if (statut == GLP_OPT) {
            glp_iocp iocp;
            glp_init_iocp(&iocp);
            if (glp_intopt(lp, &iocp) == 0) {
                const int mip = glp_mip_status(lp);
                etat = mip == GLP_OPT ? 'o' : (mip == GLP_NOFEAS ? 'i' : '?');
                optimum = glp_mip_obj_val(lp);
            }
        }
    }
    glp_delete_prob(lp);
    return etat;
}

// The run, its trace dropped; dessin, when not nullptr, receives its nodes.
ResSimplexeExact resoudreEntierSansSortie(const ProOptLinExact& d, bool estCoupes, int& nbNoeuds,
                                          int& nbCoupes, DessinEntier* dessin = nullptr) {
    TamponMuet muet;
    std::streambuf* ancien = std::cout.rdbuf(&muet);
    const PresentationRun pres = {nullptr, true, 0, nullptr, 0};
    const MethodeRun methode = {reglePlusNegatif, false, nullptr};
    BilanEntier bilan{};
    const ResSimplexeExact res =
        resoudreProgrammeEntier(d, pres, pres, methode, false, estCoupes, bilan, dessin);
    nbNoeuds = bilan.nbNoeuds;
    nbCoupes = bilan.nbCoupes;
    std::cout.rdbuf(ancien);
    return res;
}

// Checks an integer solution against the data, exactly: integral where it
// must be, every constraint met, the objective value its own.
void verifierSolution(const ProOptLinExact& d, const ResSimplexeExact& res, int noPro) {
    mpq_class z = 0;
    for (int k = 0; k < d.nbVD; k++) {
        EXPECT_GE(res.vd[k], 0) << "problème " << noPro;
        if (d.estEntiere[k]) {
            EXPECT_EQ(res.vd[k].get_den(), 1) << "problème " << noPro << ", x" << k + 1;
        }
        z += d.coeffsOpt[k] * res.vd[k];
    }
    EXPECT_EQ(z, res.optimum) << "problème " << noPro;
    for (int c = 0; c < d.nbCo; c++) {
        mpq_class g = 0;
        for (int k = 0; k < d.nbVD; k++) {
            g += d.contraintes[c].coeffs[k] * res.vd[k];
        }
        const ContrainteExacte& co = d.contraintes[c];
        const bool estTenue =
            co.typeCo == 'i' ? g <= co.cste : (co.typeCo == 's' ? g >= co.cste : g == co.cste);
        EXPECT_TRUE(estTenue) << "problème " << noPro << ", contrainte " << c + 1;
    }
}

// Tells whether the run's verdict and optimum are GLPK's; when they are not,
// the test fails with the problem, its seed and number, and both answers.
bool estEnAccord(const ProOptLinExact& d, const ResSimplexeExact& res, char etatGlpk,
                 double optimumGlpk, std::uint64_t graine, int noPro) {
    if (res.etat == etatGlpk &&
        (etatGlpk != 'o' ||
         std::fabs(res.optimum.get_d() - optimumGlpk) <= 1e-6 * (1 + std::fabs(optimumGlpk)))) {
        return true;
    }
    std::string texte;
    ecrireProbleme(texte, d, NomsProbleme{});
    ADD_FAILURE() << texte << "graine " << graine << ", problème " << noPro << " : tablor '"
                  << res.etat << "' " << res.optimum.get_str() << ", GLPK '" << etatGlpk << "' "
                  << optimumGlpk;
    return false;
}

struct BilanEntiers {
    int nbProblemes = 0;
    int nbOptimums = 0;
    int nbSansSolution = 0;
    int nbNoeuds = 0;
    int nbNoeudsMax = 0;
    int nbCoupes = 0;
    int nbCoupesMax = 0;
    int nbFinisParSeparation = 0;
    int nbDesaccords = 0;
};

void comparer(std::uint64_t graine, int nbProblemes, bool estCoupes, BilanEntiers& b) {
    Generateur gen{graine};
    for (int noPro = 0; noPro < nbProblemes; noPro++) {
        const ProOptLinExact d = tirerProgrammeEntier(gen, estCoupes);
        double optimumGlpk = 0;
        const char etatGlpk = resoudreEntierGlpk(d, optimumGlpk);
        if (etatGlpk == 'n' || etatGlpk == '?') {
            continue;
        }
        int nbNoeuds = 0;
        int nbCoupes = 0;
        const ResSimplexeExact res = resoudreEntierSansSortie(d, estCoupes, nbNoeuds, nbCoupes);
        b.nbProblemes++;
        b.nbNoeuds += nbNoeuds;
        b.nbNoeudsMax = std::max(b.nbNoeudsMax, nbNoeuds);
        b.nbCoupes += nbCoupes;
        b.nbCoupesMax = std::max(b.nbCoupesMax, nbCoupes);
        b.nbFinisParSeparation += estCoupes && nbNoeuds > 0 ? 1 : 0;
        if (!estEnAccord(d, res, etatGlpk, optimumGlpk, graine, noPro)) {
            b.nbDesaccords++;
            continue;
        }
        if (res.etat == 'o') {
            b.nbOptimums++;
            verifierSolution(d, res, noPro);
        } else {
            b.nbSansSolution++;
        }
    }
}

void ecrireBilan(const char* methode, const BilanEntiers& b) {
    std::printf(
        "%s : %d problèmes (%d optimums, %d sans solution entière), %d désaccords ; "
        "%d nœuds (%d au plus), %d coupes (%d au plus), %d finis par séparation\n",
        methode, b.nbProblemes, b.nbOptimums, b.nbSansSolution, b.nbDesaccords, b.nbNoeuds,
        b.nbNoeudsMax, b.nbCoupes, b.nbCoupesMax, b.nbFinisParSeparation);
}

}  // namespace

TEST(EntiersContreGlpk, SeparationMemeOptimum) {
    BilanEntiers b;
    comparer(20261226, 400, false, b);
    ecrireBilan("séparation", b);
    EXPECT_EQ(b.nbDesaccords, 0);
    // Both kinds of verdict are met.
    EXPECT_GT(b.nbOptimums, 200);
    EXPECT_GT(b.nbSansSolution, 20);
}

TEST(EntiersContreGlpk, CoupesMemeOptimum) {
    BilanEntiers b;
    comparer(20261227, 400, true, b);
    ecrireBilan("coupes", b);
    EXPECT_EQ(b.nbDesaccords, 0);
    EXPECT_GT(b.nbOptimums, 200);
    EXPECT_GT(b.nbSansSolution, 20);
    EXPECT_GT(b.nbCoupes, 0);
}

namespace {

// A larger integer program, whose nodes and cuts need more rows than the 20
// of the problem as read: 16 to 20 constraints over 4 to 8 variables, most of
// them integer, coefficients from 0 to 7 (zero often). A maximisation is
// held mostly by <= rows, a minimisation mostly by >= rows (a covering), a
// first row bounding a sum of the variables keeps every relaxation bounded.
ProOptLinExact tirerGrandProgrammeEntier(Generateur& gen, bool estToutEntier) {
    ProOptLinExact d{};
    d.nbVD = tirerEntier(gen, 4, 8);
    d.nbCo = tirerEntier(gen, 16, 20);
    d.typeOpt = tirerChance(gen, 30) ? 'm' : 'M';
    const bool estMin = d.typeOpt == 'm';
    for (int k = 0; k < d.nbVD; k++) {
        d.coeffsOpt[k] = tirerEntier(gen, 1, 9);
        d.estEntiere[k] = estToutEntier || tirerChance(gen, 80);
    }
    d.estEntiere[0] = true;
    for (int c = 0; c < d.nbCo; c++) {
        ContrainteExacte& co = d.contraintes[c];
        const bool estSomme = c == 0;
        for (int k = 0; k < d.nbVD; k++) {
            co.coeffs[k] = estSomme ? tirerEntier(gen, 1, 4)
                                    : (tirerChance(gen, 40) ? 0 : tirerEntier(gen, 1, 7));
        }
        const bool estSup = !estSomme && tirerChance(gen, estMin ? 70 : 10);
        co.typeCo = estSup ? 's' : 'i';
        co.cste = estSomme ? tirerEntier(gen, 30, 60)
                           : (estSup ? tirerEntier(gen, 1, estMin ? 25 : 5)
                                     : tirerEntier(gen, 5, 40));
    }
    return d;
}

// The most constraints a node of the run had: those read, the cuts, and the
// bound rows its path added (a bound tightened in place adds none).
int compterLignesMax(const ProOptLinExact& d, int nbCoupes, const DessinEntier& dessin) {
    int plus = 0;
    for (const NoeudEntier& n : dessin.noeuds) {
        int ajoutees = 0;
        for (int no = n.no; no > 1;) {
            const NoeudEntier& m = dessin.noeuds[static_cast<std::size_t>(no - 1)];
            ajoutees += m.noCoRemplacee == 0 ? 1 : 0;
            no = m.noParent;
        }
        plus = std::max(plus, ajoutees);
    }
    return d.nbCo + nbCoupes + plus;
}

struct BilanGrands {
    int nbProblemes = 0;
    int nbOptimums = 0;
    int nbAuDela = 0;  // runs whose nodes or cuts went past 20 rows
    int nbLignesMax = 0;
    int nbNoeuds = 0;
    int nbCoupes = 0;
    int nbDesaccords = 0;
};

void comparerGrands(std::uint64_t graine, int nbProblemes, bool estCoupes, BilanGrands& b) {
    Generateur gen{graine};
    for (int noPro = 0; noPro < nbProblemes; noPro++) {
        const ProOptLinExact d = tirerGrandProgrammeEntier(gen, estCoupes);
        double optimumGlpk = 0;
        const char etatGlpk = resoudreEntierGlpk(d, optimumGlpk);
        if (etatGlpk == 'n' || etatGlpk == '?') {
            continue;
        }
        int nbNoeuds = 0;
        int nbCoupes = 0;
        DessinEntier dessin{};
        const ResSimplexeExact res =
            resoudreEntierSansSortie(d, estCoupes, nbNoeuds, nbCoupes, &dessin);
        b.nbProblemes++;
        b.nbNoeuds += nbNoeuds;
        b.nbCoupes += nbCoupes;
        const int nbLignes = compterLignesMax(d, nbCoupes, dessin);
        b.nbAuDela += nbLignes > 20 ? 1 : 0;
        b.nbLignesMax = std::max(b.nbLignesMax, nbLignes);
        if (!estEnAccord(d, res, etatGlpk, optimumGlpk, graine, noPro)) {
            b.nbDesaccords++;
            continue;
        }
        if (res.etat == 'o') {
            b.nbOptimums++;
            verifierSolution(d, res, noPro);
        }
    }
    std::printf("%s : %d problèmes (%d optimums), %d désaccords ; %d au-delà de 20 lignes "
                "(%d au plus) ; %d nœuds, %d coupes\n",
                estCoupes ? "coupes" : "séparation", b.nbProblemes, b.nbOptimums,
                b.nbDesaccords, b.nbAuDela, b.nbLignesMax, b.nbNoeuds, b.nbCoupes);
}

}  // namespace

// Trees whose nodes go past the 20 rows of the problem as read: every node
// finds room, and the optimum is GLPK's.
TEST(EntiersContreGlpk, GrandsArbresMemeOptimum) {
    BilanGrands b;
    comparerGrands(20261228, 60, false, b);
    EXPECT_EQ(b.nbDesaccords, 0);
    EXPECT_GT(b.nbOptimums, 30);
    EXPECT_GT(b.nbAuDela, 20);
    EXPECT_GT(b.nbLignesMax, 25);
}

// The same by the cuts, whose rows come on top of those read.
TEST(EntiersContreGlpk, GrandesCoupesMemeOptimum) {
    BilanGrands b;
    comparerGrands(20261229, 40, true, b);
    EXPECT_EQ(b.nbDesaccords, 0);
    EXPECT_GT(b.nbOptimums, 20);
    EXPECT_GT(b.nbAuDela, 20);
    EXPECT_GT(b.nbLignesMax, 40);
}
