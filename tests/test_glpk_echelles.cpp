// test_glpk_echelles.cpp: standard problems (maximisation, constraints <=)
// solved by resoudreSimplexeStandard on data of very different magnitudes,
// against the exact answer of GLPK's rational simplex (glp_exact) on the same
// float data, widened to double exactly.
//
// Three forms are drawn from fixed seeds: general (integer coefficients from
// -9 to 9, constants from 0 to 60), degenerate (coefficients from -2 to 3,
// three constants in four 0) and two-phase (constants from -30 to 60: a
// negative one makes the slack basis infeasible). Each form is taken in two
// ways: with small coefficients among ordinary ones (each coefficient, with
// probability 0.15, multiplied by 10^-3 to 10^-6), and with each row and each
// column multiplied by its own power of ten from 1e-3 to 1e3. Every other
// problem is typed with random goal and kind letters, which the standard run
// must not read.
//
// Every problem is also solved with every number multiplied by 1e-10 and by
// 1e10. Its verdict must then be the unscaled problem's, and its optimum the
// unscaled optimum times the factor: GLPK's tolerances, absolute in places,
// do not hold at those scales (glp_exact on the rescaled data is asked only
// when the solver disagrees, as a second opinion).
//
// The float data are numbers k * 10^e rounded to float. The rounding can
// change a problem that is only just bounded or only just feasible (the sum
// of two columns that was a direction of growth, a vertex where more
// constraints meet than there are variables): its exact answer on the float
// data then differs from its exact answer on the exact data. Single precision
// cannot tell those problems apart, and either answer is accepted for them,
// or 'p' (too ill-conditioned for single precision); they are counted. The
// reported point is always checked against the data solved.
//
// The trace of every run is read as it is written, and the runs that
// recomputed a tableau from the data are counted.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "glpk_commun.h"
#include "simplexe.h"

namespace {

// ---------------------------------------------------------------------------
// Families (kFamillesEchelles, glpk_commun.h)
// ---------------------------------------------------------------------------

const int kNbProblemesParFamille = 2000;

// The two uniform factors, and their names in the counts.
const double kFacteursUniformes[2] = {1e-10, 1e10};
const char* const kSuffixesUniformes[2] = {"_x1e-10", "_x1e10"};

// A power of ten from 1e-3 to 1e3, or from 1e-6 to 1e6 for a sum of two
// exponents, exact in double.
double puissanceDeDix(int exposant) {
    const double puissances[] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1,
                                 1e1,  1e2,  1e3,  1e4,  1e5,  1e6};
    return puissances[exposant + 6];
}

// The value k times a power of ten, rounded once to float.
float versValeurEchelle(int k, int exposant) {
    return static_cast<float>(static_cast<double>(k) * puissanceDeDix(exposant));
}

// Every number of a problem multiplied by facteur, each rounded once to float.
ProOptLin multiplierProbleme(const ProOptLin& monPro, double facteur) {
    ProOptLin produit = monPro;
    for (int k = 0; k < monPro.nbVD; k++) {
        produit.coeffsOpt[k] = static_cast<float>(monPro.coeffsOpt[k] * facteur);
    }
    for (int i = 0; i < monPro.nbCo; i++) {
        Contrainte& co = produit.contraintes[i];
        co.cste = static_cast<float>(monPro.contraintes[i].cste * facteur);
        for (int k = 0; k < monPro.nbVD; k++) {
            co.coeffs[k] = static_cast<float>(monPro.contraintes[i].coeffs[k] * facteur);
        }
    }
    return produit;
}

// A problem drawn, and the same problem with exact data: the float data are
// numbers k * 10^e rounded to float, and the rounding can change a problem
// that is only just bounded or only just feasible.
struct ProblemeEchelles {
    ProOptLin monPro;       // the float data
    ProOptLin enEntiers;    // integers, exact in float, of a problem with the exact
                            // data's verdict and optimum (times facteurOptimum)
    double facteurOptimum;  // optimum of the exact data / optimum of enEntiers
};

// Draws problem number noPro of a family: the standard problem of its form,
// then small coefficients or scaled rows and columns, then, in every other
// problem, random goal and kind letters. For scaled rows and columns, the
// unscaled problem has the exact data's verdict and optimum (x'_k = x_k /
// 10^s_k); for small coefficients, every row and the objective multiplied by
// 10^6 are integers below 2^24.
ProblemeEchelles tirerProblemeEchelles(Generateur& gen, const FamilleEchelles& fam, int noPro) {
    const ProblemeEntier pe = tirerProbleme(gen, fam.forme, noPro);
    ProblemeEchelles pb{};
    ProOptLin& monPro = pb.monPro;
    monPro = versProbleme(pe, 1.0);
    if (fam.estEchelonnee) {
        pb.enEntiers = monPro;
        pb.facteurOptimum = 1.0;
        int expLigne[20];
        int expColonne[20];
        for (int i = 0; i < pe.nbCo; i++) {
            expLigne[i] = tirerEntier(gen, -3, 3);
        }
        for (int k = 0; k < pe.nbVD; k++) {
            expColonne[k] = tirerEntier(gen, -3, 3);
            monPro.coeffsOpt[k] = versValeurEchelle(pe.coeffsOpt[k], expColonne[k]);
        }
        for (int i = 0; i < pe.nbCo; i++) {
            Contrainte& co = monPro.contraintes[i];
            co.cste = versValeurEchelle(pe.cstes[i], expLigne[i]);
            for (int k = 0; k < pe.nbVD; k++) {
                co.coeffs[k] = versValeurEchelle(pe.coeffs[i][k], expLigne[i] + expColonne[k]);
            }
        }
    } else {
        pb.enEntiers = multiplierProbleme(monPro, 1e6);
        pb.facteurOptimum = 1e-6;
        for (int k = 0; k < pe.nbVD; k++) {
            if (tirerChance(gen, 15)) {
                const int exposant = -tirerEntier(gen, 3, 6);
                monPro.coeffsOpt[k] = versValeurEchelle(pe.coeffsOpt[k], exposant);
                pb.enEntiers.coeffsOpt[k] = versValeurEchelle(pe.coeffsOpt[k], exposant + 6);
            }
        }
        for (int i = 0; i < pe.nbCo; i++) {
            for (int k = 0; k < pe.nbVD; k++) {
                if (tirerChance(gen, 15)) {
                    const int exposant = -tirerEntier(gen, 3, 6);
                    monPro.contraintes[i].coeffs[k] = versValeurEchelle(pe.coeffs[i][k], exposant);
                    pb.enEntiers.contraintes[i].coeffs[k] =
                        versValeurEchelle(pe.coeffs[i][k], exposant + 6);
                }
            }
        }
    }
    if (noPro % 2 == 1) {
        const char lettres[] = "mMise";
        monPro.typeOpt = lettres[tirerEntier(gen, 0, 4)];
        for (int i = 0; i < monPro.nbCo; i++) {
            monPro.contraintes[i].typeCo = lettres[tirerEntier(gen, 0, 4)];
        }
    }
    return pb;
}

// The line a run prints after recomputing a tableau from the data.
const char kLigneRecalcul[] = "Tableau recalculé à partir des données ";

// Solves a problem by the standard run, and tells whether its trace holds
// kLigneRecalcul.
ResSimplexe resoudreStandardEnGuettant(const ProOptLin& monPro, bool& aRecalcule) {
    int nbRecalculs = 0;
    const ResSimplexe res = resoudreEnGuettant(monPro, false, kLigneRecalcul, nbRecalculs);
    aRecalcule = nbRecalculs > 0;
    return res;
}

// ---------------------------------------------------------------------------
// Problems kept from earlier runs: the solver's answer disagreed with the
// reference, recorded here with the family, number and reference answer
// (glp_exact's on the float data; for a rescaled family, the unscaled
// problem's, optimum times the factor).
// ---------------------------------------------------------------------------

// clang-format off
const CasReference kDesaccords[] = {
    // 'p' (too ill-conditioned for single precision) where the optimal basis
    // is well conditioned: 36 (rows scaled to 1, 1-norm) for degeneres_petits
    // 24, 3.3 for degeneres_petits_x1e-10 1884, which the unscaled copy solves;
    // an infeasible problem; general_petits 623, solved unscaled (16.1180229
    // for 16.1180171) but not multiplied by 1e10; an unbounded problem
    // multiplied by 1e10. The exact mode gives the exact answer on every one.
    {"degeneres_petits", 24, 'o', 5.3999997599999041,
     {8, 7, 'M', {-2, 2, 3, 3, 1, -2e-05, 3, 3e-05}, {
         {{-1, 2, 0, -1, -2e-05, 0.0003, 1, 2}, 'i', 0},
         {{3, 1, 0.0001, 0.002, -0.002, 2, -1, 1}, 'i', 0},
         {{0, 2, -2, 2e-06, -1, 0, 3, 0}, 'i', 0},
         {{2, 1, 3, 1, 1, 1, 1, 2}, 'i', 3},
         {{0, 0, 1e-05, -2, 0, 3, 0, 0.0001}, 'i', 4},
         {{3, 0, 0.0002, 0.001, -2, 2, -2, 1}, 'i', 0},
         {{2, 2, -1e-05, 2, -1, 3e-05, 1, 0}, 'i', 0},
     }}},
    {"degeneres_petits_x1e-10", 1884, 'o', 2.6666640000359054e-10,
     {5, 5, 'M', {1e-10, -2e-16, 3e-10, 3e-10, 0}, {
         {{1.00000005e-13, 2e-10, -2e-10, -1e-10, -2e-10}, 'i', 3e-10},
         {{-2e-10, 3e-10, -1e-10, 2e-10, -1e-14}, 'i', 0},
         {{-2e-10, 0, 2e-14, 1e-10, -2e-16}, 'i', 0},
         {{3e-16, 2e-10, 1e-10, 0, -1e-10}, 'i', 0},
         {{1e-10, 1e-10, 2e-10, 2e-10, 1e-10}, 'i', 2e-10},
     }}},
    {"deux_phases_petits", 371, 'i', 0,
     {5, 13, 'e', {1, -0.005, 3, 4, -0.009}, {
         {{9, -5, 1, -4, -6}, 'm', 25},
         {{-1e-06, 1, 9, -8, -9e-05}, 'M', -17},
         {{0, 7, 1, 3, 5e-06}, 'M', -30},
         {{-2e-05, -7, -6, 6e-06, -7}, 'e', 0},
         {{-3, -8, 6, -7, 7}, 'i', 4},
         {{2, -8, -4, 1, 0.001}, 'M', 60},
         {{2, 0, -4, -4, -1}, 'M', -3},
         {{2, 8, -0.008, -3, 1}, 'i', 50},
         {{3, 2e-06, 6, -3, -1}, 'M', 15},
         {{-6, 7, -7, -0.009, -3}, 's', -6},
         {{2, 4, 9, 0, 1}, 'M', 28},
         {{0, -5, 1, -5, 0}, 'm', -15},
         {{0, -9, 2, 2, 0}, 'e', -2},
     }}},
    {"general_petits_x1e10", 623, 'o', 161180170689.28339,
     {5, 15, 'm', {-40000, 1e+10, 8e+10, 30000000, -9e+10}, {
         {{1e+10, 2e+10, -2e+10, -2e+10, -3e+10}, 'i', 3.5e+11},
         {{-4e+10, -6e+10, -5e+10, -30000.002, 60000000}, 'M', 1.9e+11},
         {{2e+10, -7e+10, -2e+10, 8e+10, -8e+10}, 's', 1.6e+11},
         {{-3e+10, 5e+10, -9e+10, -9e+10, 3e+10}, 's', 6e+10},
         {{-6e+10, 2e+10, -6e+10, 6e+10, 8e+10}, 'M', 5.6e+11},
         {{9e+10, 7e+10, 50000000, -7e+10, 7e+10}, 'm', 2.5e+11},
         {{-7e+10, -6e+10, 4e+10, 20000, -7e+10}, 'e', 4e+10},
         {{5e+10, -30000000, -4e+10, 5e+10, -5e+10}, 'e', 2.2e+11},
         {{9e+10, -4e+10, -5e+10, 4e+10, 9e+10}, 'i', 1.4e+11},
         {{4e+10, 0, 4e+10, 30000.002, 40000000}, 'i', 4e+10},
         {{-7000000, 100000, -3000000.2, -8e+10, -1e+10}, 'M', 3e+11},
         {{8e+10, -8e+10, -9e+10, -5e+10, 5e+10}, 'i', 5.1e+11},
         {{-1e+10, -2e+10, -6e+10, 9e+10, -4e+10}, 's', 4.4e+11},
         {{50000, 0, -4e+10, -7e+10, -1e+10}, 's', 6e+10},
         {{-2e+10, 6e+10, 7e+10, -3e+10, -30000000}, 's', 4e+11},
     }}},
    {"degeneres_echelonnes_x1e10", 1534, 'n', 0,
     {6, 9, 'M', {100000000, -10000000, 20000000, 0, 1e+11, 2e+10}, {
         {{-1e+09, 100000000, 100000000, 2e+11, -1e+12, -2e+11}, 'i', 0},
         {{-2e+10, 0, -2e+09, -1e+12, 2e+13, 1e+12}, 'i', 0},
         {{-1e+10, -1e+09, 0, 2e+12, -2e+13, 3e+12}, 'i', 0},
         {{0, 3e+09, -1e+09, 1e+12, -2e+13, 1e+12}, 'i', 0},
         {{-3000000.2, 0, -100000, -100000000, 0, -200000000}, 'i', 0},
         {{-20000000, 3000000.2, 1000000, 1e+09, 0, -1e+09}, 'i', 3e+09},
         {{-10000000, -1000000, 2000000, 3e+09, -1e+10, -1e+09}, 'i', 1e+09},
         {{-2000000, 0, 0, -100000000, 3e+09, 100000000}, 'i', 0},
         {{0, -200000000, 300000000, -1e+11, 2e+12, 2e+11}, 'i', 0},
     }}},
    // An optimum reported for an unbounded problem, on the unscaled data or
    // only once multiplied by 1e-10 or 1e10 (the unscaled copies of those are
    // found unbounded). The exact data and the float data are both unbounded:
    // no rounding of the data is at stake.
    {"general_echelonnes", 1186, 'n', 0,
     {8, 10, 'M', {0.3, -30, -1, 80, -200, 0.5, -2, -800}, {
         {{-0.7, -70, -6, -30, 800, 0.7, 7, -100}, 'i', 31},
         {{-60, 7000, 600, -3000, 80000, -70, 500, -30000}, 'i', 5800},
         {{-0.5, 70, 8, -10, 100, -0.7, -1, -200}, 'i', 37},
         {{80, -5000, 900, -4000, 30000, 10, -600, -30000}, 'i', 5500},
         {{-0.01, 5, 0.9, 3, -80, -0.05, 0.4, 50}, 'i', 2.6},
         {{0, 5, -0.8, 8, 70, -0.05, 0, 0}, 'i', 0.1},
         {{-0.7, 50, -1, 80, 300, -0.5, 6, -300}, 'i', 51},
         {{-800, 30000, 7000, 60000, 500000, -900, -3000, -500000}, 'i', 44000},
         {{-0.0001, -0.06, 0.006, 0.04, -0.7, -0.0002, -0.005, 0.7}, 'i', 0.015},
         {{3, 500, -60, -800, 6000, -5, 60, 4000}, 'i', 160},
     }}},
    {"degeneres_echelonnes", 883, 'n', 0,
     {4, 9, 'e', {-1, 1, 300, -2}, {
         {{-100, 0, 10000, 100}, 'i', 0},
         {{-0.001, -0.002, -0.1, -0.001}, 'M', 0},
         {{0.1, -0.3, -10, -0.1}, 'i', 0},
         {{0, 0, -10000, 200}, 'e', 0},
         {{-0.002, -0.003, 0.1, 0}, 'e', 0},
         {{0, -30, 2000, 30}, 'm', 10},
         {{-1000, -1000, 300000, 1000}, 'M', 0},
         {{0, -3000, 0, 1000}, 'e', 0},
         {{0.01, -0.03, 3, 0.03}, 'i', 0},
     }}},
    {"deux_phases_echelonnes", 247, 'n', 0,
     {6, 13, 'M', {-4, 0.03, -800, -8, -0.002, -70}, {
         {{900, -1, 60000, 600, 0.1, 1000}, 'm', 2100},
         {{-40, -0.4, 8000, -80, -0.06, 300}, 'M', 510},
         {{0.6, 0.005, 40, -0.9, -0.0009, -2}, 'i', -1.5},
         {{-0.003, 0, -0.1, -0.008, -2e-06, -0.09}, 'M', 0.056},
         {{0.008, 1e-05, -0.6, -0.004, -1e-06, -0.03}, 'i', 0.059},
         {{3, -0.03, 500, -5, 0.003, -90}, 'M', 19},
         {{5, -0.02, 400, -7, 0.002, -30}, 'i', 45},
         {{-8000, -50, 800000, 7000, -7, -10000}, 'M', -19000},
         {{0.2, -0.001, -20, 0.3, 0.0001, -1}, 's', 0.6},
         {{0, -90, 500000, 5000, 6, -70000}, 's', -1000},
         {{0.007, -3e-05, 0.4, 0.004, -4e-06, 0.01}, 'm', 0.014},
         {{-6, -0.05, -700, -1, 0.005, -10}, 's', -26},
         {{-0.7, -0.006, 90, -0.6, 0.0006, 8}, 'e', 1.8},
     }}},
    {"general_echelonnes_x1e-10", 35, 'n', 0,
     {10, 7, 'M', {8e-07, -6e-09, 1e-07, -3e-08, 0, -8.9999996e-13, -1e-07, -2e-11, 6e-08, 8e-12}, {
         {{-1e-10, -7e-12, -7e-10, -4e-11, -7e-15, 1e-16, -6e-10, 3.0000003e-14, -2e-11, 3e-15}, 'e', 4.5e-12},
         {{0.0008, 4e-06, 0, -5e-05, 7e-09, 2e-10, 0.0003, -5e-08, -4e-05, -8e-09}, 'M', 1.8e-06},
         {{-3e-10, -5e-12, -9e-10, 6.0000005e-11, 6e-15, 8e-16, 8e-10, 4e-14, 1e-11, 3e-15}, 'm', 4e-12},
         {{-0.0008, -8e-06, 0.0005, 8e-05, 4e-09, -5e-10, 0.0009, -7e-08, -7e-05, -5e-09}, 'i', 2.9e-06},
         {{1e-07, 1e-09, -1e-07, 9e-08, 7e-12, 6.0000003e-13, 0, 0, 2e-08, -1e-12}, 'M', 4.3e-09},
         {{4e-09, 2e-11, 0, -8e-10, -5.0000003e-14, -7e-15, -1e-09, 4.0000002e-13, -7e-10, 6.0000006e-14}, 'e', 3.8999998e-11},
         {{0, -6e-07, -6e-05, -1e-06, -1e-10, -7e-11, 7e-05, 2e-09, -4e-06, 0}, 'M', 1.9e-07},
     }}},
    {"general_echelonnes_x1e10", 100, 'n', 0,
     {5, 6, 'M', {9e+11, 6e+10, -800000000, -4e+09, -2e+10}, {
         {{-2e+13, 8e+12, -3e+10, -9e+11, 2e+12}, 'i', 5.8e+13},
         {{7e+13, 2e+12, -5e+10, -2e+11, 7e+12}, 'i', 5.4e+13},
         {{-8e+09, 400000000, -9000000, -40000000, 800000000}, 'i', 600000000},
         {{-3e+14, 8e+13, 7e+11, -8e+12, -5e+13}, 'i', 1.6e+14},
         {{3e+13, 4e+12, -3e+10, -8e+11, 7e+12}, 'i', 1.2e+13},
         {{-4e+12, -3e+11, 0, -4e+10, -9e+11}, 'i', 3.3e+12},
     }}},
    {"degeneres_echelonnes_x1e-10", 130, 'n', 0,
     {10, 7, 'M', {-1e-11, 2e-08, 2e-07, -2e-11, -1e-07, 0, -2e-07, 2e-08, -1e-07, 0}, {
         {{2e-14, -2e-11, 2e-10, 2e-14, -2e-10, 0, 2e-10, -1e-11, 3e-10, 2.0000001e-13}, 'i', 0},
         {{1.00000005e-13, 3e-10, -1e-09, 1.00000005e-13, 1e-09, -2e-12, 1e-09, -1e-10, 2e-09, -1e-12}, 'i', 0},
         {{-1e-09, -1e-06, 0, 3e-09, 2e-05, 2e-08, 1e-05, -2e-06, -1e-05, 3e-08}, 'i', 0},
         {{3.0000002e-13, -1e-10, 3e-09, 1.00000005e-13, 1e-09, 1e-12, 3e-09, -1e-10, 2e-09, -2e-12}, 'i', 0},
         {{0, 1e-08, 1e-07, 0, -2e-07, 3e-10, 1e-07, 2e-08, 1e-07, 3e-10}, 'i', 0},
         {{1e-08, -1e-05, 0.0001, -1e-08, 0.0002, 3e-07, -0.0001, -2e-05, -0.0002, 0}, 'i', 0},
         {{3.0000002e-13, 3e-10, -2e-09, -1.00000005e-13, 3e-09, 2e-12, -2e-09, -3e-10, -2e-09, 3e-12}, 'i', 0},
     }}},
    // A wrong optimum: 1.99999964 for 2.30769232 (the optimal basis has the
    // condition number 2.4e4); 4.00085688 for 4.00008, 1.9e-4 off (condition
    // number 7.5e4); an optimal point with a variable below 0 beyond the
    // tolerance (condition number 1.5).
    {"degeneres_echelonnes", 855, 'o', 2.3076923246434817,
     {14, 5, 'M', {20, 2, 100, 0.3, -100, 2, 30, 200, 0.003, -2000, 0, 3000, 0.01, -0.2}, {
         {{1, 0, -10, 0.02, -10, 0, 3, 10, 0, 0, 0.03, 300, -0.002, 0.03}, 'e', 0},
         {{200, 20, 2000, 2, 1000, 20, 200, 2000, 0.03, 10000, 2, 30000, 0.1, 1}, 'i', 20},
         {{1, -0.1, 0, -0.02, 10, 0.3, -2, -10, 0.0002, -200, 0, 100, 0, 0.03}, 'i', 0},
         {{-10000, 1000, 300000, 300, 300000, -1000, 20000, 200000, -2, 0, 300, -1000000, 0, 100}, 'i', 0},
         {{-0.02, 0, 0, 0, -0.2, 0.003, 0, 0.1, -1e-06, -2, 0.0002, -2, 2e-05, -0.0001}, 'e', 0.002},
     }}},
    {"degeneres_petits", 1669, 'o', 4.0000800015980102,
     {10, 8, 'i', {2, 0, 1, 1, -1, 1e-06, -2, 0.001, 1, -2}, {
         {{0, -1, 0.0001, 2, -1, 0, 3, 2, 1, 2}, 'm', 0},
         {{0, -3, 2, 3, -2, 0, 1, 3, 3, 3}, 'm', 0},
         {{1, 1e-05, 2, 2, 0.003, -1, 2, -1, -0.001, 0}, 'm', 0},
         {{-0.002, 0, 1, 2, 3, 1, 1, 0.0003, 0, -2}, 's', 2},
         {{3, -2, 2, 0, 1, 3, 2, 0, -1e-05, 2}, 'm', 0},
         {{2e-06, -2e-05, -0.002, 3, 0, -2e-06, -2, -2, 1, 2}, 'e', 4},
         {{0.001, -3, -1, 3e-05, -1, 0, -0.0002, 2, 3, 3}, 'i', 0},
         {{0, 2, 2, 3, 3, 1, 3, 0.001, -2, 0}, 'M', 0},
     }}},
    {"degeneres_echelonnes", 1221, 'o', 2.0000000651925789,
     {5, 5, 'M', {2, 0.002, 200, 0.1, 0.002}, {
         {{0.001, 3e-06, 0.2, 0, 2e-06}, 's', 0.002},
         {{10, 0, 2000, 1, 0}, 'M', 10},
         {{300, 0.3, 10000, 20, 0.1}, 'M', 100},
         {{0, 0.3, -20000, 0, -0.2}, 's', 0},
         {{30, 0.01, 3000, 1, -0.01}, 'i', 0},
     }}},
};
// clang-format on

// The unit of a kept case's family: the factor of its uniform scaling, or 1.
double uniteDeFamille(const char* nomFamille) {
    for (int f = 0; f < 2; f++) {
        const char* suffixe = std::strstr(nomFamille, kSuffixesUniformes[f]);
        if (suffixe != nullptr && std::strcmp(suffixe, kSuffixesUniformes[f]) == 0) {
            return kFacteursUniformes[f];
        }
    }
    return 1.0;
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

struct BilanEchelles {
    Bilan bilan;
    int nbRecalcules;  // runs that printed kLigneRecalcul
    int nbALaLimite;   // answers accepted because the rounding of the data changes the answer
};

void afficherBilanEchelles(const std::string& nom, const BilanEchelles& be) {
    char suite[120];
    std::snprintf(suite, sizeof suite, ", %d runs recalcules, %d a la limite de l'arrondi",
                  be.nbRecalcules, be.nbALaLimite);
    afficherBilan(nom.c_str(), be.bilan, suite);
}

// Two answers alike: the same verdict, and for an optimum the same value
// within 1e-4 (floor at unite).
bool sontPareilles(const ReponseGlpk& a, const ReponseGlpk& b, double unite) {
    return a.etat == b.etat && (a.etat != 'o' || estProche(a.optimum, b.optimum, unite));
}

// The answers a problem's verdict can rest on: the reference, then the exact
// answers of problems that differ from it only by the rounding of the data to
// float (6e-8 of each datum). Those are asked only when the solver disagrees
// with the reference.
struct Temoins {
    ReponseGlpk reference;
    int nbAutres;
    ReponseGlpk autres[2];
};

// The solver's answer is the reference's; or, where the exact answers of
// problems differing only by the rounding of their data are not alike (the
// problem is only just bounded, or only just feasible, within what single
// precision can tell), one of them, or 'p' (too ill-conditioned for single
// precision). The reported point is always checked against the data solved.
//   estALaLimite: set when the answer is accepted by the second rule.
// A disagreement on such a problem says so first.
std::string juger(const ProblemeLu& pl, double unite, const ResSimplexe& res,
                  const Temoins& temoins, bool& estALaLimite) {
    estALaLimite = false;
    const std::string desaccord = comparerReponses(pl, unite, 1e-4, res, temoins.reference);
    if (desaccord.empty()) {
        return "";
    }
    bool sontDifferentes = false;
    for (int t = 0; t < temoins.nbAutres; t++) {
        sontDifferentes =
            sontDifferentes || !sontPareilles(temoins.reference, temoins.autres[t], unite);
    }
    if (!sontDifferentes) {
        return desaccord;
    }
    estALaLimite = res.etat == 'p';
    for (int t = 0; t < temoins.nbAutres; t++) {
        estALaLimite =
            estALaLimite || comparerReponses(pl, unite, 1e-4, res, temoins.autres[t]).empty();
    }
    return estALaLimite ? "" : "a la limite de l'arrondi, " + desaccord;
}

// Every problem of the families is answered: none is set aside. Fourteen
// used to be, before the verdicts were certified in rational arithmetic
// against the data: five ended on 'p' or on a wrong verdict after pivots on
// entries of 1e-5 to 1e-10 of their columns (degeneres_petits_x1e-10 1884,
// degeneres_echelonnes 1459, degeneres_echelonnes_x1e10 592, 764 and 1534),
// and nine rescaled by 1e-10 or 1e10 ended on an optimum of a basis optimal
// only to within single precision (general_echelonnes_x1e10 355,
// general_echelonnes_x1e-10 367, 406, 766 and 916, degeneres_echelonnes_x1e-10
// 559, 1247 and 1735, deux_phases_echelonnes_x1e-10 1882). Each now gives
// the reference answer, or, for eight of the nine, the exact answer of its
// rescaled float data, which the rounding of the rescaling moves away from
// the unscaled optimum (juger's second rule).

// Prints a disagreement, with the other exact answers.
void signalerDesaccordEchelles(const std::string& nom, int noPro, const std::string& desaccord,
                               const Temoins& temoins, const ResSimplexe& res,
                               const ProOptLin& monPro) {
    std::string motif = desaccord;
    for (int t = 0; t < temoins.nbAutres; t++) {
        char avis[80];
        std::snprintf(avis, sizeof avis, "; %s %c %.9g",
                      t == 0 ? "donnees exactes" : "donnees remises a l'echelle",
                      temoins.autres[t].etat, temoins.autres[t].optimum);
        motif += avis;
    }
    signalerDesaccord(nom.c_str(), noPro, motif, temoins.reference, res.etat, res.optimum, monPro);
}

ReponseGlpk multiplierReponse(ReponseGlpk rep, double facteur) {
    rep.optimum *= facteur;
    return rep;
}

// Solves every problem of a family, as drawn and multiplied by each uniform
// factor; prints every disagreement with its problem, then the counts of the
// family and of its two rescaled copies.
void comparerFamille(const FamilleEchelles& fam, BilanEchelles (&bilans)[3]) {
    Generateur gen{fam.forme.graine};
    for (int noPro = 0; noPro < kNbProblemesParFamille; noPro++) {
        const ProblemeEchelles pb = tirerProblemeEchelles(gen, fam, noPro);
        const ProblemeLu pl = lireProbleme(pb.monPro, false);
        Temoins temoins{resoudreAvecGlpk(pl, glpkExact), 0, {}};
        bool aRecalcule;
        const ResSimplexe res = resoudreStandardEnGuettant(pb.monPro, aRecalcule);
        compterVerdict(bilans[0].bilan, temoins.reference.etat);
        bilans[0].nbRecalcules += aRecalcule ? 1 : 0;
        // The exact data's answer, asked once for the problem and its copies.
        bool aLesDonneesExactes = false;
        ReponseGlpk donneesExactes{'?', 0.0};
        auto demanderDonneesExactes = [&]() {
            if (!aLesDonneesExactes) {
                donneesExactes = multiplierReponse(
                    resoudreAvecGlpk(lireProbleme(pb.enEntiers, false), glpkExact),
                    pb.facteurOptimum);
                aLesDonneesExactes = true;
            }
            return donneesExactes;
        };
        bool estALaLimite;
        if (!comparerReponses(pl, 1.0, 1e-4, res, temoins.reference).empty()) {
            temoins.autres[temoins.nbAutres++] = demanderDonneesExactes();
        }
        std::string desaccord = juger(pl, 1.0, res, temoins, estALaLimite);
        bilans[0].nbALaLimite += estALaLimite ? 1 : 0;
        if (!desaccord.empty()) {
            bilans[0].bilan.nbDesaccords++;
            signalerDesaccordEchelles(fam.forme.nom, noPro, desaccord, temoins, res, pb.monPro);
        }
        for (int f = 0; f < 2; f++) {
            const double facteur = kFacteursUniformes[f];
            BilanEchelles& be = bilans[f + 1];
            const ProOptLin produit = multiplierProbleme(pb.monPro, facteur);
            const ProblemeLu plProduit = lireProbleme(produit, false);
            const ResSimplexe resProduit = resoudreStandardEnGuettant(produit, aRecalcule);
            Temoins temoinsProduit{multiplierReponse(temoins.reference, facteur), 0, {}};
            compterVerdict(be.bilan, temoinsProduit.reference.etat);
            be.nbRecalcules += aRecalcule ? 1 : 0;
            if (!comparerReponses(plProduit, facteur, 1e-4, resProduit, temoinsProduit.reference)
                     .empty()) {
                temoinsProduit.autres[0] = multiplierReponse(demanderDonneesExactes(), facteur);
                temoinsProduit.autres[1] = resoudreAvecGlpk(plProduit, glpkExact);
                temoinsProduit.nbAutres = 2;
            }
            desaccord = juger(plProduit, facteur, resProduit, temoinsProduit, estALaLimite);
            be.nbALaLimite += estALaLimite ? 1 : 0;
            if (!desaccord.empty()) {
                be.bilan.nbDesaccords++;
                signalerDesaccordEchelles(std::string(fam.forme.nom) + kSuffixesUniformes[f], noPro,
                                          desaccord, temoinsProduit, resProduit, produit);
            }
        }
    }
    afficherBilanEchelles(fam.forme.nom, bilans[0]);
    for (int f = 0; f < 2; f++) {
        afficherBilanEchelles(std::string(fam.forme.nom) + kSuffixesUniformes[f], bilans[f + 1]);
    }
}

class GlpkEchelles : public ::testing::Test {
protected:
    static void SetUpTestSuite() { glp_term_out(GLP_OFF); }
    static void TearDownTestSuite() { glp_free_env(); }
};

TEST_F(GlpkEchelles, chaqueFamilleDonneLaReponseExacte) {
    for (const FamilleEchelles& fam : kFamillesEchelles) {
        BilanEchelles bilans[3] = {};
        comparerFamille(fam, bilans);
        for (int v = 0; v < 3; v++) {
            EXPECT_EQ(bilans[v].bilan.nbDesaccords, 0)
                << fam.forme.nom << (v == 0 ? "" : kSuffixesUniformes[v - 1]);
        }
        // Both verdicts, and for the two-phase form the third, are well
        // represented: a quarter of the problems or more, and a fifth of the
        // two-phase ones.
        const Bilan& b = bilans[0].bilan;
        const bool aDeuxPhases = fam.forme.csteMin < 0;
        const int seuil = aDeuxPhases ? b.nbProblemes / 5 : b.nbProblemes / 4;
        EXPECT_GT(b.nbOptimaux, seuil) << fam.forme.nom;
        EXPECT_GT(b.nbNonBornes, seuil) << fam.forme.nom;
        if (aDeuxPhases) {
            EXPECT_GT(b.nbNonRealisables, seuil) << fam.forme.nom;
        }
    }
}

TEST_F(GlpkEchelles, lesDesaccordsGardesDonnentLaReponseDeReference) {
    for (const CasReference& cas : kDesaccords) {
        const double unite = uniteDeFamille(cas.nomFamille);
        const ProblemeLu pl = lireProbleme(cas.monPro, false);
        const ReponseGlpk reference{cas.etatExact, cas.optimumExact};
        if (unite == 1.0) {
            const ReponseGlpk exacte = resoudreAvecGlpk(pl, glpkExact);
            ASSERT_EQ(exacte.etat, cas.etatExact) << cas.nomFamille << " " << cas.noPro;
            if (exacte.etat == 'o') {
                EXPECT_TRUE(estProche(exacte.optimum, cas.optimumExact, unite, 1e-12))
                    << cas.nomFamille << " " << cas.noPro << ": " << exacte.optimum;
            }
        }
        const ResSimplexe res = resoudreSansSortie(cas.monPro, false);
        EXPECT_EQ(comparerReponses(pl, unite, 1e-4, res, reference), "")
            << cas.nomFamille << " " << cas.noPro << ": tablor " << res.etat << " " << res.optimum;
    }
}

// The draws do what the families say: small coefficients are about 15% of
// the coefficients, from 1e-6 to 9e-3 in magnitude; the problem in integers
// has the answer of the exact data, which is the float data's answer but for
// a few problems only just bounded or feasible.
TEST_F(GlpkEchelles, lesTiragesOntLesEchellesAnnoncees) {
    Generateur gen{kFamillesEchelles[0].forme.graine};
    int nbCoeffs = 0;
    int nbPetits = 0;
    for (int noPro = 0; noPro < 200; noPro++) {
        const ProOptLin monPro = tirerProblemeEchelles(gen, kFamillesEchelles[0], noPro).monPro;
        for (int i = 0; i < monPro.nbCo; i++) {
            for (int k = 0; k < monPro.nbVD; k++) {
                const float a = std::fabs(monPro.contraintes[i].coeffs[k]);
                nbCoeffs += a != 0.0f ? 1 : 0;
                if (a != 0.0f && a < 0.5f) {
                    nbPetits++;
                    EXPECT_GE(a, 0.99e-6f);
                    EXPECT_LE(a, 9.01e-3f);
                }
            }
        }
    }
    EXPECT_GT(nbPetits, nbCoeffs / 10);
    EXPECT_LT(nbPetits, nbCoeffs / 5);

    for (const FamilleEchelles& fam : kFamillesEchelles) {
        Generateur genFamille{fam.forme.graine};
        int nbPareilles = 0;
        int nbOptimaux = 0;
        const int nb = 100;
        for (int noPro = 0; noPro < nb; noPro++) {
            const ProblemeEchelles pb = tirerProblemeEchelles(genFamille, fam, noPro);
            const ReponseGlpk a = resoudreAvecGlpk(lireProbleme(pb.monPro, false), glpkExact);
            const ReponseGlpk b = multiplierReponse(
                resoudreAvecGlpk(lireProbleme(pb.enEntiers, false), glpkExact), pb.facteurOptimum);
            nbPareilles += sontPareilles(a, b, 1.0) ? 1 : 0;
            nbOptimaux += (a.etat == 'o' && sontPareilles(a, b, 1.0)) ? 1 : 0;
        }
        EXPECT_GE(nbPareilles, nb - nb / 10) << fam.forme.nom;
        EXPECT_GT(nbOptimaux, nb / 5) << fam.forme.nom;
    }
}

// The trace is read line by line: only a whole line equal to the text
// counts, whatever pieces it is written in.
TEST(TamponGuetteur, compteLesLignesEntieresEgalesAuTexte) {
    TamponGuetteur guetteur(kLigneRecalcul);
    std::ostream flux(&guetteur);
    flux << "Premier tableau \n" << kLigneRecalcul << "\n";
    flux << "Tableau recalcul"
         << "é à partir des données " << '\n';
    flux << kLigneRecalcul << "suite\n"
         << " " << kLigneRecalcul << "\n"
         << std::string(300, 'x') << kLigneRecalcul << "\n";
    flux << kLigneRecalcul << std::flush;
    EXPECT_EQ(guetteur.nbLignesGuettees(), 2);
    flux << "\n" << std::flush;
    EXPECT_EQ(guetteur.nbLignesGuettees(), 3);
}

}  // namespace
