// test_glpk_tape.cpp: problems typed in decimals, solved as the typed-problem
// programs solve them: every number read exactly from its text
// (lireNombreExact), rounded to float (arrondirProgOptLin), and the float run
// given both, its verdicts certified against the numbers as typed
// (resoudreProgOptLin(monPro, donnees)). The truth is the decimal problem:
// GLPK's exact simplex (glp_exact) on the same decimals, each row and the
// objective multiplied by a power of ten that makes them integers, which
// doubles hold exactly (0.3 is no double; 3 is), the optimum scaled back.
//
// Families, drawn from fixed seeds:
// - transport problems of every size that fits (m sources, n destinations,
//   m * n <= 20 variables and m + n <= 20 constraints), balanced (every
//   supply and demand an equation, one of them redundant) and unbalanced
//   (supplies <=, demands >=, one problem in four short by one unit of the
//   last decimal), quantities and costs in tenths or in hundredths, a row in
//   four typed multiplied by -1;
// - equality systems in decimals, some rows the sum of others, consistent,
//   or, one problem in four, one of those sums off by one unit of its last
//   decimal;
// - the families of test_glpk_echelles.cpp (small coefficients, rows and
//   columns scaled apart; general, degenerate, two-phase; each x1, x1e-10,
//   x1e10), every number k * 10^e typed as such, the standard reading
//   (maximise, every constraint <=).
//
// Every verdict must be GLPK's: 'p' (cannot conclude in single precision)
// counts as a disagreement but on the scaled families, where at most one run
// in a hundred may end on it. An optimum within 1e-4, the point, its écarts
// and its objective checked against the decimal data (comparerReponses). The
// exact mode (resoudreProgOptLin(donnees)) gives the same verdict and the
// optimum within 1e-12. Per family the counts say how many float runs took
// the exact certificate (computed a tableau in rationals:
// lireNbTableauxExacts), printed a recomputed tableau, and ended on 'p'.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "arrondi_commun.h"
#include "glpk_commun.h"
#include "simplexe.h"

namespace {

// ---------------------------------------------------------------------------
// Decimal problems
// ---------------------------------------------------------------------------

// The number k * 10^e.
struct Decimal {
    long long k;
    int e;
};

struct ProblemeDecimal {
    int nbVD;
    int nbCo;
    char typeOpt;  // 'm' or 'M'
    Decimal coeffsOpt[20];
    Decimal coeffs[20][20];
    char sortes[20];  // 'i', 's' or 'e'
    Decimal cstes[20];
};

// The text of a number as a user types it: "-0.35", "120", "3e-16" (an
// exponent beyond eight places either way).
std::string ecrireDecimal(Decimal d) {
    if (d.k == 0) {
        return "0";
    }
    std::string chiffres = std::to_string(d.k < 0 ? -d.k : d.k);
    const std::string signe = d.k < 0 ? "-" : "";
    if (d.e > 8 || d.e < -8) {
        return signe + chiffres + "e" + std::to_string(d.e);
    }
    if (d.e >= 0) {
        return signe + chiffres + std::string(static_cast<std::size_t>(d.e), '0');
    }
    const std::size_t nbDecimales = static_cast<std::size_t>(-d.e);
    if (chiffres.size() <= nbDecimales) {
        chiffres.insert(0, nbDecimales + 1 - chiffres.size(), '0');
    }
    chiffres.insert(chiffres.size() - nbDecimales, ".");
    return signe + chiffres;
}

// The double nearest to the number.
double versDouble(Decimal d) { return std::strtod(ecrireDecimal(d).c_str(), nullptr); }

// 10^n, n from 0 to 22, exact in double.
double puissanceDeDixExacte(int n) {
    double p = 1.0;
    for (int i = 0; i < n; i++) {
        p *= 10.0;
    }
    return p;
}

// k * 10^n for n >= 0: exact in double when k * 5^n is below 2^53, as here.
double versEntier(Decimal d, int exposantMin) {
    return static_cast<double>(d.k) * puissanceDeDixExacte(d.e - exposantMin);
}

// The smallest exponent of the non-zero numbers among nb, or 0.
int exposantMinimal(const Decimal* nombres, int nb, int depart) {
    int e = depart;
    for (int i = 0; i < nb; i++) {
        if (nombres[i].k != 0 && nombres[i].e < e) {
            e = nombres[i].e;
        }
    }
    return e;
}

// The problem read exactly from its text, as the dialogue reads it.
bool lireProblemeDecimal(const ProblemeDecimal& pd, ProOptLinExact& donnees) {
    donnees = ProOptLinExact{};
    donnees.nbVD = pd.nbVD;
    donnees.nbCo = pd.nbCo;
    donnees.typeOpt = pd.typeOpt;
    bool estLu = true;
    for (int k = 0; k < pd.nbVD; k++) {
        estLu =
            estLu && lireNombreExact(ecrireDecimal(pd.coeffsOpt[k]).c_str(), donnees.coeffsOpt[k]);
    }
    for (int i = 0; i < pd.nbCo; i++) {
        ContrainteExacte& co = donnees.contraintes[i];
        co.typeCo = pd.sortes[i];
        estLu = estLu && lireNombreExact(ecrireDecimal(pd.cstes[i]).c_str(), co.cste);
        for (int k = 0; k < pd.nbVD; k++) {
            estLu = estLu && lireNombreExact(ecrireDecimal(pd.coeffs[i][k]).c_str(), co.coeffs[k]);
        }
    }
    return estLu;
}

// The decimal data in double, for the check of a reported point.
ProblemeLu lireEnDouble(const ProblemeDecimal& pd) {
    ProblemeLu pl{};
    pl.nbVD = pd.nbVD;
    pl.nbCo = pd.nbCo;
    pl.estMinimisation = pd.typeOpt == 'm';
    for (int k = 0; k < pd.nbVD; k++) {
        pl.coeffsOpt[k] = versDouble(pd.coeffsOpt[k]);
    }
    for (int i = 0; i < pd.nbCo; i++) {
        pl.sortes[i] = pd.sortes[i];
        pl.cstes[i] = versDouble(pd.cstes[i]);
        for (int k = 0; k < pd.nbVD; k++) {
            pl.coeffs[i][k] = versDouble(pd.coeffs[i][k]);
        }
    }
    return pl;
}

// The same problem in integers: every row, and the objective, multiplied by
// 10 to the opposite of its smallest exponent. The optimum of the decimal
// problem is that of the integer one times 10^exposantZ.
ProblemeLu lireEnEntiers(const ProblemeDecimal& pd, int& exposantZ) {
    ProblemeLu pl{};
    pl.nbVD = pd.nbVD;
    pl.nbCo = pd.nbCo;
    pl.estMinimisation = pd.typeOpt == 'm';
    exposantZ = exposantMinimal(pd.coeffsOpt, pd.nbVD, 99);
    exposantZ = exposantZ == 99 ? 0 : exposantZ;
    for (int k = 0; k < pd.nbVD; k++) {
        pl.coeffsOpt[k] = versEntier(pd.coeffsOpt[k], exposantZ);
    }
    for (int i = 0; i < pd.nbCo; i++) {
        int e = exposantMinimal(pd.coeffs[i], pd.nbVD, exposantMinimal(&pd.cstes[i], 1, 99));
        e = e == 99 ? 0 : e;
        pl.sortes[i] = pd.sortes[i];
        pl.cstes[i] = versEntier(pd.cstes[i], e);
        for (int k = 0; k < pd.nbVD; k++) {
            pl.coeffs[i][k] = versEntier(pd.coeffs[i][k], e);
        }
    }
    return pl;
}

// glp_exact's answer on the decimal problem.
ReponseGlpk resoudreDecimalAvecGlpk(const ProblemeDecimal& pd) {
    int exposantZ = 0;
    ReponseGlpk rep = resoudreAvecGlpk(lireEnEntiers(pd, exposantZ), glpkExact);
    rep.optimum = exposantZ >= 0 ? rep.optimum * puissanceDeDixExacte(exposantZ)
                                 : rep.optimum / puissanceDeDixExacte(-exposantZ);
    return rep;
}

// The problem as the answers of tablor-saisie -q, to paste into a file.
std::string ecrireReponses(const ProblemeDecimal& pd) {
    std::string texte =
        std::to_string(pd.nbVD) + " " + std::to_string(pd.nbCo) + " " + pd.typeOpt + "\n";
    for (int k = 0; k < pd.nbVD; k++) {
        texte += (k ? " " : "") + ecrireDecimal(pd.coeffsOpt[k]);
    }
    texte += "\n";
    for (int i = 0; i < pd.nbCo; i++) {
        for (int k = 0; k < pd.nbVD; k++) {
            texte += ecrireDecimal(pd.coeffs[i][k]) + " ";
        }
        texte += std::string(1, pd.sortes[i]) + " " + ecrireDecimal(pd.cstes[i]) + "\n";
    }
    return texte;
}

// ---------------------------------------------------------------------------
// Transport problems
// ---------------------------------------------------------------------------

// The sizes m x n (sources, destinations) that fit: m * n <= 20 and
// m + n <= 20.
struct TaillesTransport {
    int nb;
    int tailles[80][2];
};

TaillesTransport listerTaillesTransport() {
    TaillesTransport tt{};
    for (int m = 1; m <= 20; m++) {
        for (int n = 1; m * n <= 20 && m + n <= 20; n++) {
            tt.tailles[tt.nb][0] = m;
            tt.tailles[tt.nb][1] = n;
            tt.nb++;
        }
    }
    return tt;
}

const TaillesTransport kTaillesTransport = listerTaillesTransport();

// A row typed multiplied by -1: the same constraint.
void inverserLigne(ProblemeDecimal& pd, int i) {
    for (int k = 0; k < pd.nbVD; k++) {
        pd.coeffs[i][k].k = -pd.coeffs[i][k].k;
    }
    pd.cstes[i].k = -pd.cstes[i].k;
    pd.sortes[i] = pd.sortes[i] == 'i' ? 's' : (pd.sortes[i] == 's' ? 'i' : 'e');
}

// Transport problem number noPro: size noPro in the list of sizes, in turn;
// x(i * n + j + 1) goes from source i to destination j at a cost of 1 to 20,
// quantities of 1 to 40 (a demand can be 0 when balanced), in units of
// 10^-nbDecimales; minimise the cost. Balanced: the demands cut the total
// supply at random points, every row an equation. Unbalanced: supplies <=,
// demands >=, the supply made to cover the demand, but in one problem in
// four, whose demand then exceeds it by 1 to 10 units.
ProblemeDecimal tirerTransportDecimal(Generateur& gen, bool estEquilibre, int nbDecimales,
                                      int noPro) {
    const int* taille = kTaillesTransport.tailles[noPro % kTaillesTransport.nb];
    const int m = taille[0];
    const int n = taille[1];
    const int unite = nbDecimales == 1 ? 10 : 100;
    const int e = -nbDecimales;
    ProblemeDecimal pd{};
    pd.nbVD = m * n;
    pd.nbCo = m + n;
    pd.typeOpt = 'm';
    for (int k = 0; k < pd.nbVD; k++) {
        pd.coeffsOpt[k] = {tirerEntier(gen, unite, 20 * unite), e};
    }
    long long offres[20];
    long long demandes[20];
    long long totalOffres = 0;
    for (int i = 0; i < m; i++) {
        offres[i] = tirerEntier(gen, 1, 40 * unite);
        totalOffres += offres[i];
    }
    if (estEquilibre) {
        long long coupures[21];
        coupures[0] = 0;
        coupures[n] = totalOffres;
        for (int j = 1; j < n; j++) {
            coupures[j] = tirerEntier(gen, 0, static_cast<int>(totalOffres));
            for (int l = j; l > 1 && coupures[l - 1] > coupures[l]; l--) {
                std::swap(coupures[l - 1], coupures[l]);
            }
        }
        for (int j = 0; j < n; j++) {
            demandes[j] = coupures[j + 1] - coupures[j];
        }
    } else {
        long long totalDemandes = 0;
        for (int j = 0; j < n; j++) {
            demandes[j] = tirerEntier(gen, 1, 40 * unite);
            totalDemandes += demandes[j];
        }
        if (noPro % 4 != 3 && totalDemandes > totalOffres) {
            offres[tirerEntier(gen, 0, m - 1)] +=
                totalDemandes - totalOffres + tirerEntier(gen, 0, 10);
        } else if (noPro % 4 == 3 && totalDemandes <= totalOffres) {
            demandes[tirerEntier(gen, 0, n - 1)] +=
                totalOffres - totalDemandes + tirerEntier(gen, 1, 10);
        }
    }
    for (int i = 0; i < m; i++) {
        pd.sortes[i] = estEquilibre ? 'e' : 'i';
        pd.cstes[i] = {offres[i], e};
        for (int k = 0; k < pd.nbVD; k++) {
            pd.coeffs[i][k] = {k / n == i ? 1 : 0, 0};
        }
    }
    for (int j = 0; j < n; j++) {
        pd.sortes[m + j] = estEquilibre ? 'e' : 's';
        pd.cstes[m + j] = {demandes[j], e};
        for (int k = 0; k < pd.nbVD; k++) {
            pd.coeffs[m + j][k] = {k % n == j ? 1 : 0, 0};
        }
    }
    for (int i = 0; i < pd.nbCo; i++) {
        if (tirerChance(gen, 25)) {
            inverserLigne(pd, i);
        }
    }
    return pd;
}

// ---------------------------------------------------------------------------
// Equality systems with dependent rows
// ---------------------------------------------------------------------------

// Equality system number noPro: 2 to 16 variables; 1 to 8 equations with
// coefficients from -0.99 to 0.99 in units of 10^-nbDecimales (three in ten
// 0), whose constants are their values at a point of tenths from 0 to 5, so
// that the system is feasible; then 1 to 3 rows each the sum of two or three
// others, coefficients and constants added exactly. One problem in four adds
// one unit of the last decimal to the constant of such a sum: it then has no
// feasible point. One problem in three also bounds the sum of the variables
// (<=). The rows are shuffled; the objective has tenths from -5 to 5, its
// goal drawn.
ProblemeDecimal tirerEgalitesDependantes(Generateur& gen, int nbDecimales, int noPro) {
    ProblemeDecimal pd{};
    pd.nbVD = tirerEntier(gen, 2, 16);
    pd.typeOpt = tirerChance(gen, 50) ? 'm' : 'M';
    const int coeffMax = nbDecimales == 1 ? 9 : 99;
    const int eCoeff = -nbDecimales;
    const int eCste = eCoeff - 1;
    long long point[20];
    long long totalPoint = 0;
    for (int k = 0; k < pd.nbVD; k++) {
        point[k] = tirerChance(gen, 40) ? 0 : tirerEntier(gen, 1, 50);
        totalPoint += point[k];
        pd.coeffsOpt[k] = {tirerEntier(gen, -50, 50), -1};
    }
    const int nbBase = tirerEntier(gen, 1, std::min(pd.nbVD, 8));
    for (int i = 0; i < nbBase; i++) {
        long long valeur = 0;
        for (int k = 0; k < pd.nbVD; k++) {
            const int a = tirerChance(gen, 30) ? 0 : tirerEntier(gen, -coeffMax, coeffMax);
            pd.coeffs[i][k] = {a, eCoeff};
            valeur += a * point[k];
        }
        pd.sortes[i] = 'e';
        pd.cstes[i] = {valeur, eCste};
    }
    pd.nbCo = nbBase;
    const int nbSommes = nbBase >= 2 ? tirerEntier(gen, 1, 3) : 0;
    for (int s = 0; s < nbSommes; s++) {
        const int i = pd.nbCo;
        const int nbTermes = std::min(tirerEntier(gen, 2, 3), pd.nbCo);
        int termes[3];
        for (int t = 0; t < nbTermes; t++) {
            bool estNouveau;
            do {
                termes[t] = tirerEntier(gen, 0, pd.nbCo - 1);
                estNouveau = true;
                for (int u = 0; u < t; u++) {
                    estNouveau = estNouveau && termes[u] != termes[t];
                }
            } while (!estNouveau);
        }
        long long cste = 0;
        for (int k = 0; k < pd.nbVD; k++) {
            long long a = 0;
            for (int t = 0; t < nbTermes; t++) {
                a += pd.coeffs[termes[t]][k].k;
            }
            pd.coeffs[i][k] = {a, eCoeff};
        }
        for (int t = 0; t < nbTermes; t++) {
            cste += pd.cstes[termes[t]].k;
        }
        pd.sortes[i] = 'e';
        pd.cstes[i] = {cste, eCste};
        pd.nbCo++;
    }
    if (noPro % 4 == 3 && nbSommes > 0) {
        pd.cstes[pd.nbCo - 1].k += tirerChance(gen, 50) ? 1 : -1;
    }
    if (noPro % 3 == 0) {
        const int i = pd.nbCo++;
        for (int k = 0; k < pd.nbVD; k++) {
            pd.coeffs[i][k] = {1, 0};
        }
        pd.sortes[i] = 'i';
        pd.cstes[i] = {totalPoint + tirerEntier(gen, 0, 20), -1};
    }
    for (int i = pd.nbCo - 1; i > 0; i--) {
        const int j = tirerEntier(gen, 0, i);
        for (int k = 0; k < pd.nbVD; k++) {
            std::swap(pd.coeffs[i][k], pd.coeffs[j][k]);
        }
        std::swap(pd.sortes[i], pd.sortes[j]);
        std::swap(pd.cstes[i], pd.cstes[j]);
    }
    return pd;
}

// ---------------------------------------------------------------------------
// The families of test_glpk_echelles.cpp, typed in decimals
// ---------------------------------------------------------------------------

// The families of test_glpk_echelles.cpp (kFamillesEchelles), with the same
// seeds and draws: problem N of a family here is its problem N, with every
// number k * 10^e exact.

// Problem number noPro of a form, every exponent raised by exposantUniforme
// (0, -10 or 10): the standard problem of the form, then small coefficients
// (each coefficient, with probability 0.15, times 10^-3 to 10^-6) or each row
// and column times its own power of ten from 1e-3 to 1e3; typed as a
// maximisation under <= constraints.
ProblemeDecimal tirerEchelles(Generateur& gen, const FamilleEchelles& fe, int exposantUniforme,
                              int noPro) {
    const ProblemeEntier pe = tirerProbleme(gen, fe.forme, noPro);
    ProblemeDecimal pd{};
    pd.nbVD = pe.nbVD;
    pd.nbCo = pe.nbCo;
    pd.typeOpt = 'M';
    int expLigne[20] = {};
    int expColonne[20] = {};
    int expCoeffs[20][20] = {};
    int expCouts[20] = {};
    if (fe.estEchelonnee) {
        for (int i = 0; i < pe.nbCo; i++) {
            expLigne[i] = tirerEntier(gen, -3, 3);
        }
        for (int k = 0; k < pe.nbVD; k++) {
            expColonne[k] = tirerEntier(gen, -3, 3);
            expCouts[k] = expColonne[k];
        }
        for (int i = 0; i < pe.nbCo; i++) {
            for (int k = 0; k < pe.nbVD; k++) {
                expCoeffs[i][k] = expLigne[i] + expColonne[k];
            }
        }
    } else {
        for (int k = 0; k < pe.nbVD; k++) {
            if (tirerChance(gen, 15)) {
                expCouts[k] = -tirerEntier(gen, 3, 6);
            }
        }
        for (int i = 0; i < pe.nbCo; i++) {
            for (int k = 0; k < pe.nbVD; k++) {
                if (tirerChance(gen, 15)) {
                    expCoeffs[i][k] = -tirerEntier(gen, 3, 6);
                }
            }
        }
    }
    // The goal and kind letters of test_glpk_echelles.cpp, drawn so that the
    // next problem is its next one; the typed reading is the standard one.
    if (noPro % 2 == 1) {
        for (int i = 0; i <= pe.nbCo; i++) {
            tirerEntier(gen, 0, 4);
        }
    }
    for (int k = 0; k < pe.nbVD; k++) {
        pd.coeffsOpt[k] = {pe.coeffsOpt[k], expCouts[k] + exposantUniforme};
    }
    for (int i = 0; i < pe.nbCo; i++) {
        pd.sortes[i] = 'i';
        pd.cstes[i] = {pe.cstes[i], expLigne[i] + exposantUniforme};
        for (int k = 0; k < pe.nbVD; k++) {
            pd.coeffs[i][k] = {pe.coeffs[i][k], expCoeffs[i][k] + exposantUniforme};
        }
    }
    return pd;
}

// ---------------------------------------------------------------------------
// Families
// ---------------------------------------------------------------------------

enum SorteTape { transportEquilibre, transportDesequilibre, egalitesDependantes, echelles };

struct FamilleTape {
    const char* nom;
    SorteTape sorte;
    std::uint64_t graine;  // transport and equality systems
    int nbDecimales;       // transport and equality systems: 1 or 2
    int noForme;           // scaled: index in kFamillesEchelles
    int exposantUniforme;  // scaled: 0, -10 or 10
};

// The sanitized build runs some five times slower: it solves a third of the
// problems.
#if defined(__SANITIZE_ADDRESS__)
const int kDiviseur = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
const int kDiviseur = 3;
#else
const int kDiviseur = 1;
#endif
#else
const int kDiviseur = 1;
#endif

const int kNbTransports = 1280 / kDiviseur;  // 20 of each of the 64 sizes
const int kNbEgalites = 2000 / kDiviseur;
const int kNbEchelles = 600 / kDiviseur;

const FamilleTape kFamilles[] = {
    {"transport_equilibre_1d", transportEquilibre, 0x7A01u, 1, 0, 0},
    {"transport_equilibre_2d", transportEquilibre, 0x7A02u, 2, 0, 0},
    {"transport_desequilibre_1d", transportDesequilibre, 0x7A03u, 1, 0, 0},
    {"transport_desequilibre_2d", transportDesequilibre, 0x7A04u, 2, 0, 0},
    {"egalites_dependantes_1d", egalitesDependantes, 0x7A05u, 1, 0, 0},
    {"egalites_dependantes_2d", egalitesDependantes, 0x7A06u, 2, 0, 0},
    {"general_petits", echelles, 0, 0, 0, 0},
    {"general_petits_x1e-10", echelles, 0, 0, 0, -10},
    {"general_petits_x1e10", echelles, 0, 0, 0, 10},
    {"degeneres_petits", echelles, 0, 0, 1, 0},
    {"degeneres_petits_x1e-10", echelles, 0, 0, 1, -10},
    {"degeneres_petits_x1e10", echelles, 0, 0, 1, 10},
    {"deux_phases_petits", echelles, 0, 0, 2, 0},
    {"deux_phases_petits_x1e-10", echelles, 0, 0, 2, -10},
    {"deux_phases_petits_x1e10", echelles, 0, 0, 2, 10},
    {"general_echelonnes", echelles, 0, 0, 3, 0},
    {"general_echelonnes_x1e-10", echelles, 0, 0, 3, -10},
    {"general_echelonnes_x1e10", echelles, 0, 0, 3, 10},
    {"degeneres_echelonnes", echelles, 0, 0, 4, 0},
    {"degeneres_echelonnes_x1e-10", echelles, 0, 0, 4, -10},
    {"degeneres_echelonnes_x1e10", echelles, 0, 0, 4, 10},
    {"deux_phases_echelonnes", echelles, 0, 0, 5, 0},
    {"deux_phases_echelonnes_x1e-10", echelles, 0, 0, 5, -10},
    {"deux_phases_echelonnes_x1e10", echelles, 0, 0, 5, 10},
};

int nbProblemes(const FamilleTape& fam) {
    switch (fam.sorte) {
        case transportEquilibre:
        case transportDesequilibre:
            return kNbTransports;
        case egalitesDependantes:
            return kNbEgalites;
        case echelles:
            break;
    }
    return kNbEchelles;
}

// The seed of a family's draw.
std::uint64_t graineDe(const FamilleTape& fam) {
    return fam.sorte == echelles ? kFamillesEchelles[fam.noForme].forme.graine : fam.graine;
}

ProblemeDecimal tirerProblemeTape(Generateur& gen, const FamilleTape& fam, int noPro) {
    switch (fam.sorte) {
        case transportEquilibre:
        case transportDesequilibre:
            return tirerTransportDecimal(gen, fam.sorte == transportEquilibre, fam.nbDecimales,
                                         noPro);
        case egalitesDependantes:
            return tirerEgalitesDependantes(gen, fam.nbDecimales, noPro);
        case echelles:
            break;
    }
    return tirerEchelles(gen, kFamillesEchelles[fam.noForme], fam.exposantUniforme, noPro);
}

// The unit of a family's optima: the factor of its uniform scaling, or 1.
double uniteDe(const FamilleTape& fam) {
    return fam.exposantUniforme < 0 ? 1.0 / puissanceDeDixExacte(-fam.exposantUniforme)
                                    : puissanceDeDixExacte(fam.exposantUniforme);
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

// The line a run prints after recomputing a tableau from the data.
const char kLigneRecalcul[] = "Tableau recalculé à partir des données ";

// What a float run of a typed problem leaves.
struct RunTape {
    ResSimplexe res;
    int nbRecalculs;          // lines kLigneRecalcul in its trace
    bool aCalculeExactement;  // a tableau of the run was computed in rationals
};

RunTape resoudreTape(const ProOptLin& monPro, const ProOptLinExact& donnees) {
    RunTape run{};
    TamponGuetteur guetteur(kLigneRecalcul);
    std::streambuf* ancien = std::cout.rdbuf(&guetteur);
    const long avant = lireNbTableauxExacts();
    run.res = resoudreProgOptLin(monPro, donnees);
    run.aCalculeExactement = lireNbTableauxExacts() != avant;
    std::cout.rdbuf(ancien);
    run.nbRecalculs = guetteur.nbLignesGuettees();
    return run;
}

struct BilanTape {
    Bilan bilan;
    int nbCertificatsExacts;  // float runs that computed a tableau in rationals
    int nbRecalcules;         // float runs that printed a recomputed tableau
    int nbRecalculs;          // recomputed tableaux printed
    int nbImprecis;           // float runs that ended on 'p'
    int nbDesaccordsExacts;   // exact runs that disagree with glp_exact
};

// The exact run's answer against glp_exact's: the same verdict, the optimum
// within 1e-12 of the family's unit. Returns an empty text, else what differs.
std::string comparerExact(const ResSimplexeExact& exact, const ReponseGlpk& rep, double unite) {
    if (exact.etat != rep.etat) {
        return std::string("mode exact: ") + nommerEtat(exact.etat) +
               ", GLPK: " + nommerEtat(rep.etat);
    }
    if (exact.etat == 'o' && !estProche(exact.optimum.get_d(), rep.optimum, unite, 1e-12)) {
        return "mode exact: optimum different";
    }
    return "";
}

void signalerDesaccordTape(const FamilleTape& fam, int noPro, const std::string& motif,
                           const ReponseGlpk& rep, const ResSimplexe& res,
                           const ResSimplexeExact& exact, const ProblemeDecimal& pd) {
    std::printf("%s, probleme %d: %s (GLPK %c %.17g, tablor %c %.9g, mode exact %c %.17g)\n%s",
                fam.nom, noPro, motif.c_str(), rep.etat, rep.optimum, res.etat, res.optimum,
                exact.etat, exact.optimum.get_d(), ecrireReponses(pd).c_str());
    std::fflush(stdout);
}

BilanTape comparerFamille(const FamilleTape& fam) {
    BilanTape bt{};
    Generateur gen{graineDe(fam)};
    const double unite = uniteDe(fam);
    const int nb = nbProblemes(fam);
    for (int noPro = 0; noPro < nb; noPro++) {
        const ProblemeDecimal pd = tirerProblemeTape(gen, fam, noPro);
        ProOptLinExact donnees;
        if (!lireProblemeDecimal(pd, donnees)) {
            ADD_FAILURE() << fam.nom << " " << noPro << ": texte illisible\n" << ecrireReponses(pd);
            continue;
        }
        const ProOptLin monPro = arrondirProgOptLin(donnees);
        const RunTape run = resoudreTape(monPro, donnees);
        const ResSimplexeExact exact = resoudreExactSansSortie(donnees);
        const ReponseGlpk rep = resoudreDecimalAvecGlpk(pd);
        compterVerdict(bt.bilan, rep.etat);
        bt.nbCertificatsExacts += run.aCalculeExactement ? 1 : 0;
        bt.nbRecalcules += run.nbRecalculs > 0 ? 1 : 0;
        bt.nbRecalculs += run.nbRecalculs;
        bt.nbImprecis += run.res.etat == 'p' ? 1 : 0;
        std::string desaccord;
        if (!(fam.sorte == echelles && run.res.etat == 'p')) {
            desaccord = comparerReponses(lireEnDouble(pd), unite, 1e-4, run.res, rep);
        }
        const std::string desaccordExact = rep.etat == '?' ? "" : comparerExact(exact, rep, unite);
        bt.bilan.nbDesaccords += desaccord.empty() ? 0 : 1;
        bt.nbDesaccordsExacts += desaccordExact.empty() ? 0 : 1;
        if (!desaccord.empty() || !desaccordExact.empty()) {
            signalerDesaccordTape(fam, noPro,
                                  desaccord + (desaccord.empty() ? "" : "; ") + desaccordExact, rep,
                                  run.res, exact, pd);
        }
    }
    char suite[200];
    std::snprintf(suite, sizeof suite,
                  ", %d certificats exacts, %d runs recalcules (%d tableaux), %d imprecis, "
                  "%d desaccords du mode exact",
                  bt.nbCertificatsExacts, bt.nbRecalcules, bt.nbRecalculs, bt.nbImprecis,
                  bt.nbDesaccordsExacts);
    afficherBilan(fam.nom, bt.bilan, suite);
    return bt;
}

class GlpkTape : public ::testing::Test {
protected:
    static void SetUpTestSuite() { glp_term_out(GLP_OFF); }
    static void TearDownTestSuite() { glp_free_env(); }
};

TEST_F(GlpkTape, chaqueFamilleDonneLaReponseDuProblemeTape) {
    for (const FamilleTape& fam : kFamilles) {
        const BilanTape bt = comparerFamille(fam);
        const Bilan& b = bt.bilan;
        EXPECT_EQ(b.nbDesaccords, 0) << fam.nom;
        EXPECT_EQ(bt.nbDesaccordsExacts, 0) << fam.nom;
        if (fam.sorte == echelles) {
            EXPECT_LE(bt.nbImprecis, b.nbProblemes / 100) << fam.nom;
        }
        // What each family is made to hold.
        switch (fam.sorte) {
            case transportEquilibre:
                EXPECT_EQ(b.nbOptimaux, b.nbProblemes) << fam.nom;
                break;
            case transportDesequilibre:
                EXPECT_EQ(b.nbNonRealisables, b.nbProblemes / 4) << fam.nom;
                EXPECT_EQ(b.nbOptimaux, b.nbProblemes - b.nbProblemes / 4) << fam.nom;
                break;
            case egalitesDependantes:
                EXPECT_GT(b.nbOptimaux, b.nbProblemes / 4) << fam.nom;
                EXPECT_GT(b.nbNonRealisables, b.nbProblemes / 6) << fam.nom;
                break;
            case echelles:
                EXPECT_GE(b.nbOptimaux, b.nbProblemes / 5) << fam.nom;
                EXPECT_GE(b.nbNonBornes, b.nbProblemes / 5) << fam.nom;
                break;
        }
        // Decimal data take the exact certificate in every equality family:
        // a sum of artificial variables of 0 is never proven in double.
        if (fam.sorte != echelles) {
            EXPECT_GT(bt.nbCertificatsExacts, 0) << fam.nom;
        }
    }
}

// The float mode of the typed-problem programs on every problem of every
// family, as typed: its output is the --fractions output with every number
// rounded to its nearest float, and neither mode writes a -0.
TEST(ModeFlottantSaisi, chaqueFamilleImprimeLaSortieExacteArrondie) {
    for (const FamilleTape& fam : kFamilles) {
        BilanArrondi b{};
        Generateur gen{graineDe(fam)};
        const int nb = nbProblemes(fam);
        for (int noPro = 0; noPro < nb; noPro++) {
            const ProblemeDecimal pd = tirerProblemeTape(gen, fam, noPro);
            ProOptLinExact donnees;
            ASSERT_TRUE(lireProblemeDecimal(pd, donnees)) << fam.nom << " " << noPro;
            if (!estProblemeCompare(noPro)) {
                continue;
            }
            comparerModes(fam.nom, noPro, donnees, b);
        }
        afficherBilanArrondi(fam.nom, b);
        EXPECT_EQ(b.nbProblemes, estProblemeCompare(1) ? nb : (nb + 9) / 10) << fam.nom;
        EXPECT_EQ(b.nbDifferents, 0) << fam.nom;
        EXPECT_EQ(b.nbZerosNegatifs, 0) << fam.nom;
        EXPECT_GT(b.nbNombresArrondis, 0) << fam.nom;
    }
}

// The text of a number reads back as the number, and the integer rows hold
// the same problem: 0.35 x1 + 1.2 x2 <= 4.125 becomes 350 x1 + 1200 x2 <=
// 4125, and an objective of 0.5 and 25 becomes 1 and 50, the optimum scaled
// by 10^-1.
TEST(ProblemeDecimal, texteEtEntiers) {
    const struct {
        Decimal d;
        const char* texte;
    } cas[] = {{{0, -3}, "0"},      {{3, -1}, "0.3"},  {{-35, -2}, "-0.35"},
               {{5, -3}, "0.005"},  {{120, 0}, "120"}, {{-7, 2}, "-700"},
               {{3, -16}, "3e-16"}, {{9, 16}, "9e16"}, {{1234, -2}, "12.34"}};
    for (const auto& c : cas) {
        EXPECT_EQ(ecrireDecimal(c.d), c.texte);
        mpq_class q;
        ASSERT_TRUE(lireNombreExact(c.texte, q)) << c.texte;
        mpq_class attendu(static_cast<long>(c.d.k));
        for (int i = 0; i < (c.d.e < 0 ? -c.d.e : c.d.e); i++) {
            attendu = c.d.e < 0 ? mpq_class(attendu / 10) : mpq_class(attendu * 10);
        }
        EXPECT_EQ(q, attendu) << c.texte;
    }
    ProblemeDecimal pd{};
    pd.nbVD = 2;
    pd.nbCo = 1;
    pd.typeOpt = 'M';
    pd.coeffsOpt[0] = {5, -1};
    pd.coeffsOpt[1] = {25, 0};
    pd.coeffs[0][0] = {35, -2};
    pd.coeffs[0][1] = {12, -1};
    pd.sortes[0] = 'i';
    pd.cstes[0] = {4125, -3};
    int exposantZ = 0;
    const ProblemeLu pl = lireEnEntiers(pd, exposantZ);
    EXPECT_EQ(exposantZ, -1);
    EXPECT_EQ(pl.coeffsOpt[0], 5.0);
    EXPECT_EQ(pl.coeffsOpt[1], 250.0);
    EXPECT_EQ(pl.coeffs[0][0], 350.0);
    EXPECT_EQ(pl.coeffs[0][1], 1200.0);
    EXPECT_EQ(pl.cstes[0], 4125.0);
    // max 0.5 x1 + 25 x2: x2 = 4.125 / 1.2 = 3.4375, optimum 85.9375.
    const ReponseGlpk rep = resoudreDecimalAvecGlpk(pd);
    EXPECT_EQ(rep.etat, 'o');
    EXPECT_DOUBLE_EQ(rep.optimum, 85.9375);
    EXPECT_EQ(ecrireReponses(pd), "2 1 M\n0.5 25\n0.35 1.2 i 4.125\n");
}

// Every size of transport problem that fits is drawn, in turn, with its
// counts: 64 sizes from 1 x 1 to 19 x 1 and 1 x 19, 4 x 5 and 5 x 4.
TEST(ProblemeDecimal, chaqueTailleDeTransport) {
    EXPECT_EQ(kTaillesTransport.nb, 64);
    Generateur gen{1};
    bool aVu4x5 = false;
    for (int noPro = 0; noPro < kTaillesTransport.nb; noPro++) {
        const ProblemeDecimal pd = tirerTransportDecimal(gen, true, 2, noPro);
        const int m = kTaillesTransport.tailles[noPro][0];
        const int n = kTaillesTransport.tailles[noPro][1];
        EXPECT_EQ(pd.nbVD, m * n);
        EXPECT_EQ(pd.nbCo, m + n);
        EXPECT_LE(pd.nbVD, 20);
        EXPECT_LE(pd.nbCo, 20);
        aVu4x5 = aVu4x5 || (m == 4 && n == 5);
    }
    EXPECT_TRUE(aVu4x5);
}

// The count of exact tableaux: a problem whose optimum is proven in double
// takes none; the balanced transport problem in tenths, whose phase 1 ends
// on a sum of 0, takes the exact certificate.
TEST(ProblemeDecimal, compteLesCertificatsExacts) {
    ProblemeDecimal pd{};
    pd.nbVD = 2;
    pd.nbCo = 2;
    pd.typeOpt = 'M';
    pd.coeffsOpt[0] = {3, 0};
    pd.coeffsOpt[1] = {2, 0};
    pd.coeffs[0][0] = {1, 0};
    pd.coeffs[0][1] = {1, 0};
    pd.coeffs[1][0] = {1, 0};
    pd.coeffs[1][1] = {3, 0};
    pd.sortes[0] = pd.sortes[1] = 'i';
    pd.cstes[0] = {4, 0};
    pd.cstes[1] = {6, 0};
    ProOptLinExact donnees;
    ASSERT_TRUE(lireProblemeDecimal(pd, donnees));
    RunTape run = resoudreTape(arrondirProgOptLin(donnees), donnees);
    EXPECT_EQ(run.res.etat, 'o');
    EXPECT_FALSE(run.aCalculeExactement);

    pd = ProblemeDecimal{};
    pd.nbVD = 4;
    pd.nbCo = 4;
    pd.typeOpt = 'm';
    const int couts[4] = {4, 6, 5, 3};
    const int quantites[4] = {3, 7, 4, 6};
    for (int k = 0; k < 4; k++) {
        pd.coeffsOpt[k] = {couts[k], 0};
        pd.coeffs[k < 2 ? 0 : 1][k] = {1, 0};
        pd.coeffs[k % 2 == 0 ? 2 : 3][k] = {1, 0};
        pd.sortes[k] = 'e';
        pd.cstes[k] = {quantites[k], -1};
    }
    ASSERT_TRUE(lireProblemeDecimal(pd, donnees));
    run = resoudreTape(arrondirProgOptLin(donnees), donnees);
    EXPECT_EQ(run.res.etat, 'o');
    EXPECT_FLOAT_EQ(run.res.optimum, 3.5f);
    EXPECT_TRUE(run.aCalculeExactement);
    EXPECT_EQ(resoudreDecimalAvecGlpk(pd).optimum, 3.5);
}

}  // namespace
