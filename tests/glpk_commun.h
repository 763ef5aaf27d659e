// glpk_commun.h: what the comparisons of the solver with GLPK share: random
// numbers and problems drawn from fixed seeds, the solver run with its trace
// dropped or kept, GLPK's double-precision and exact simplex on the same data,
// the check of an answer against the data and against GLPK's, the counts of a
// family, and the printing of a problem as an initialiser that can be pasted
// into a table of kept cases.
//
// Every function is inline: each test program includes this header and uses
// what it needs.

#ifndef GLPK_COMMUN_H
#define GLPK_COMMUN_H

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>

#include "simplexe.h"

// ---------------------------------------------------------------------------
// Random numbers: splitmix64, so that a seed gives the same problems with
// every compiler and standard library.
// ---------------------------------------------------------------------------

struct Generateur {
    std::uint64_t etat;
};

inline std::uint64_t tirerSuivant(Generateur& gen) {
    gen.etat += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = gen.etat;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// An integer from min to max inclusive (the bias of the modulo, below 1e-17,
// does not matter here).
inline int tirerEntier(Generateur& gen, int min, int max) {
    const std::uint64_t nbValeurs = static_cast<std::uint64_t>(max - min) + 1;
    return min + static_cast<int>(tirerSuivant(gen) % nbValeurs);
}

// True with probability surCent / 100.
inline bool tirerChance(Generateur& gen, int surCent) { return tirerEntier(gen, 0, 99) < surCent; }

// ---------------------------------------------------------------------------
// Problems drawn in integer units. Every value is drawn as an integer k and
// stored as the float nearest to k * facteur: what a user typing the decimal
// number gets.
// ---------------------------------------------------------------------------

// A problem as drawn, in units of its family, before conversion to floats.
struct ProblemeEntier {
    int nbVD;
    int nbCo;
    char typeOpt;  // 'm' or 'M'
    int coeffsOpt[20];
    int coeffs[20][20];
    char typesCo[20];  // 'i', 's' or 'e'
    int cstes[20];
};

inline float versValeur(double facteur, int k) {
    return static_cast<float>(static_cast<double>(k) * facteur);
}

inline ProOptLin versProbleme(const ProblemeEntier& pe, double facteur) {
    ProOptLin monPro{};
    monPro.nbVD = pe.nbVD;
    monPro.nbCo = pe.nbCo;
    monPro.typeOpt = pe.typeOpt;
    for (int k = 0; k < pe.nbVD; k++) {
        monPro.coeffsOpt[k] = versValeur(facteur, pe.coeffsOpt[k]);
    }
    for (int i = 0; i < pe.nbCo; i++) {
        monPro.contraintes[i].typeCo = pe.typesCo[i];
        monPro.contraintes[i].cste = versValeur(facteur, pe.cstes[i]);
        for (int k = 0; k < pe.nbVD; k++) {
            monPro.contraintes[i].coeffs[k] = versValeur(facteur, pe.coeffs[i][k]);
        }
    }
    return monPro;
}

// Sizes: nbVD + nbCo from 2 to 20, each at least 1.
inline void tirerTailles(Generateur& gen, ProblemeEntier& pe) {
    const int n = tirerEntier(gen, 2, 20);
    pe.nbVD = tirerEntier(gen, 1, n - 1);
    pe.nbCo = n - pe.nbVD;
}

// One unit of k that is at least 1 in value: 1, or 1 / facteur for a family
// of fractions (4 for quarters).
inline int uniteEntiere(double facteur) {
    return (facteur < 1.0) ? static_cast<int>(std::lround(1.0 / facteur)) : 1;
}

// ---------------------------------------------------------------------------
// Standard problems: maximisation, every constraint <=.
// ---------------------------------------------------------------------------

struct Famille {
    const char* nom;
    std::uint64_t graine;
    int coeffMin, coeffMax;  // constraint and objective coefficients
    int csteMin, csteMax;    // constants
    int nbSurQuatreNuls;     // out of 4, how many constants are forced to 0
    double facteur;          // value of one unit of k
    double unite;            // scale of the data: 1, or the rescaling factor
};

// The families of small coefficients and of scaled rows and columns, which
// test_glpk_echelles.cpp draws in floats and test_glpk_tape.cpp again in
// decimals, problem for problem.
struct FamilleEchelles {
    Famille forme;       // name, seed and ranges of the standard draw (tirerProbleme)
    bool estEchelonnee;  // false: small coefficients; true: rows and columns scaled
};

const FamilleEchelles kFamillesEchelles[] = {
    {{"general_petits", 0x5C01u, -9, 9, 0, 60, 0, 1.0, 1.0}, false},
    {{"degeneres_petits", 0x5C02u, -2, 3, 1, 4, 3, 1.0, 1.0}, false},
    {{"deux_phases_petits", 0x5C03u, -9, 9, -30, 60, 0, 1.0, 1.0}, false},
    {{"general_echelonnes", 0x5C04u, -9, 9, 0, 60, 0, 1.0, 1.0}, true},
    {{"degeneres_echelonnes", 0x5C05u, -2, 3, 1, 4, 3, 1.0, 1.0}, true},
    {{"deux_phases_echelonnes", 0x5C06u, -9, 9, -30, 60, 0, 1.0, 1.0}, true},
};

inline int tirerCste(Generateur& gen, const Famille& fam) {
    if (tirerEntier(gen, 0, 3) < fam.nbSurQuatreNuls) {
        return 0;
    }
    return tirerEntier(gen, fam.csteMin, fam.csteMax);
}

// Draws problem number noPro of a family. Every third problem is made bounded
// (one constraint with every coefficient positive and a positive constant
// bounds every variable), every third unbounded (a direction along which every
// constraint's left side does not grow and the objective does: one variable's
// column made non-positive, or the sum of two columns), and every third is
// left as drawn. With negative constants allowed, a problem may also have no
// feasible point.
inline ProblemeEntier tirerProbleme(Generateur& gen, const Famille& fam, int noPro) {
    ProblemeEntier pe{};
    tirerTailles(gen, pe);
    pe.typeOpt = 'M';
    for (int k = 0; k < pe.nbVD; k++) {
        pe.coeffsOpt[k] = tirerEntier(gen, fam.coeffMin, fam.coeffMax);
    }
    for (int i = 0; i < pe.nbCo; i++) {
        for (int k = 0; k < pe.nbVD; k++) {
            pe.coeffs[i][k] = tirerEntier(gen, fam.coeffMin, fam.coeffMax);
        }
        pe.typesCo[i] = 'i';
        pe.cstes[i] = tirerCste(gen, fam);
    }
    const int unUn = uniteEntiere(fam.facteur);
    switch (noPro % 3) {
        case 0: {  // bounded
            const int noLig = tirerEntier(gen, 0, pe.nbCo - 1);
            for (int k = 0; k < pe.nbVD; k++) {
                const int a = pe.coeffs[noLig][k];
                pe.coeffs[noLig][k] = (a == 0) ? 1 : (a < 0 ? -a : a);
            }
            if (pe.cstes[noLig] == 0) {
                pe.cstes[noLig] =
                    tirerEntier(gen, (fam.csteMin > 0) ? fam.csteMin : 1, fam.csteMax);
            }
            break;
        }
        case 1: {  // unbounded
            const int k1 = tirerEntier(gen, 0, pe.nbVD - 1);
            int k2 = (pe.nbVD > 1 && tirerEntier(gen, 0, 1) == 1) ? tirerEntier(gen, 0, pe.nbVD - 1)
                                                                  : k1;
            if (k2 == k1) {
                for (int i = 0; i < pe.nbCo; i++) {
                    if (pe.coeffs[i][k1] > 0) {
                        pe.coeffs[i][k1] = -pe.coeffs[i][k1];
                    }
                }
                if (pe.coeffsOpt[k1] <= 0) {
                    pe.coeffsOpt[k1] = (pe.coeffsOpt[k1] == 0) ? unUn : -pe.coeffsOpt[k1];
                }
            } else {
                // x(k1+1) and x(k2+1) grown together: column k2 is made at most
                // the opposite of column k1 wherever their sum is positive.
                for (int i = 0; i < pe.nbCo; i++) {
                    if (pe.coeffs[i][k1] + pe.coeffs[i][k2] > 0) {
                        pe.coeffs[i][k2] = -pe.coeffs[i][k1];
                    }
                }
                if (pe.coeffsOpt[k1] + pe.coeffsOpt[k2] <= 0) {
                    pe.coeffsOpt[k2] = -pe.coeffsOpt[k1] + unUn;
                }
            }
            break;
        }
        default:
            break;
    }
    return pe;
}

// ---------------------------------------------------------------------------
// General problems: both goals, the three kinds of constraint, constants of
// both signs.
// ---------------------------------------------------------------------------

struct FamilleMixte {
    const char* nom;
    std::uint64_t graine;
    int coeffMin, coeffMax;             // constraint and objective coefficients
    int csteMin, csteMax;               // constants drawn as such
    int poidsInf, poidsSup, poidsEgal;  // odds of <=, >= and = for each constraint
    int pointMax;                       // largest coordinate of the point made feasible
    double facteur;                     // value of one unit of k
    double unite;                       // scale of the data: 1, or the rescaling factor
};

inline char tirerSorte(Generateur& gen, int poidsInf, int poidsSup, int poidsEgal) {
    const int r = tirerEntier(gen, 1, poidsInf + poidsSup + poidsEgal);
    return r <= poidsInf ? 'i' : (r <= poidsInf + poidsSup ? 's' : 'e');
}

// Column k made a direction of unbounded growth: its entry is at most 0 in
// every <= row, at least 0 in every >= row, 0 in every = row, and its
// objective coefficient makes the objective improve (grow when maximising,
// fall when minimising). Along it, every feasible point stays feasible.
inline void fairePasserEnDirection(ProblemeEntier& pe, int k, int unUn) {
    for (int i = 0; i < pe.nbCo; i++) {
        int& a = pe.coeffs[i][k];
        if (pe.typesCo[i] == 'e') {
            a = 0;
        } else if ((pe.typesCo[i] == 'i') == (a > 0)) {
            a = -a;
        }
    }
    const bool estMin = pe.typeOpt == 'm';
    int& c = pe.coeffsOpt[k];
    if (c == 0) {
        c = estMin ? -unUn : unUn;
    } else if ((c < 0) != estMin) {
        c = -c;
    }
}

// Draws problem number noPro of a general family. As for the standard
// families, every third problem is made bounded (one <= constraint with every
// coefficient positive), every third unbounded along one variable
// (fairePasserEnDirection), every third left as drawn. In every other group of
// three the constants are made so that a point with integer coordinates from
// 0 to pointMax meets every constraint (exactly for =, with a slack drawn
// from 0 for the others): those problems are feasible. In the other groups the
// constants are drawn as such, so many of them have no feasible point.
// A general problem of the given size (every size draws its coefficients
// the same way).
inline ProblemeEntier tirerProblemeMixteDeTaille(Generateur& gen, const FamilleMixte& fam,
                                                 int noPro, int nbVD, int nbCo) {
    ProblemeEntier pe{};
    pe.nbVD = nbVD;
    pe.nbCo = nbCo;
    pe.typeOpt = tirerEntier(gen, 0, 1) ? 'm' : 'M';
    for (int k = 0; k < pe.nbVD; k++) {
        pe.coeffsOpt[k] = tirerEntier(gen, fam.coeffMin, fam.coeffMax);
    }
    for (int i = 0; i < pe.nbCo; i++) {
        pe.typesCo[i] = tirerSorte(gen, fam.poidsInf, fam.poidsSup, fam.poidsEgal);
        for (int k = 0; k < pe.nbVD; k++) {
            pe.coeffs[i][k] = tirerEntier(gen, fam.coeffMin, fam.coeffMax);
        }
    }
    // One unit of value in the family's own scale, so that families that
    // differ by their scale alone draw the same problems.
    const int unUn = uniteEntiere(fam.facteur / fam.unite);
    int noLigBornee = -1;
    switch (noPro % 3) {
        case 0:
            noLigBornee = tirerEntier(gen, 0, pe.nbCo - 1);
            pe.typesCo[noLigBornee] = 'i';
            for (int k = 0; k < pe.nbVD; k++) {
                const int a = pe.coeffs[noLigBornee][k];
                pe.coeffs[noLigBornee][k] = (a == 0) ? unUn : (a < 0 ? -a : a);
            }
            break;
        case 1:
            fairePasserEnDirection(pe, tirerEntier(gen, 0, pe.nbVD - 1), unUn);
            break;
        default:
            break;
    }
    if ((noPro / 3) % 2 == 0) {
        int point[20];
        for (int k = 0; k < pe.nbVD; k++) {
            point[k] = tirerChance(gen, 50) ? 0 : tirerEntier(gen, 1, fam.pointMax);
        }
        for (int i = 0; i < pe.nbCo; i++) {
            int gauche = 0;
            for (int k = 0; k < pe.nbVD; k++) {
                gauche += pe.coeffs[i][k] * point[k];
            }
            const int ecart = tirerChance(gen, 33) ? 0 : tirerEntier(gen, 1, fam.csteMax / 4 + 1);
            pe.cstes[i] =
                gauche + (pe.typesCo[i] == 'i' ? ecart : 0) - (pe.typesCo[i] == 's' ? ecart : 0);
        }
    } else {
        for (int i = 0; i < pe.nbCo; i++) {
            pe.cstes[i] = (i == noLigBornee) ? tirerEntier(gen, 1, fam.csteMax)
                                             : tirerEntier(gen, fam.csteMin, fam.csteMax);
        }
    }
    return pe;
}

// A general problem of at most 20 variables and constraints together.
inline ProblemeEntier tirerProblemeMixte(Generateur& gen, const FamilleMixte& fam, int noPro) {
    ProblemeEntier taille{};
    tirerTailles(gen, taille);
    return tirerProblemeMixteDeTaille(gen, fam, noPro, taille.nbVD, taille.nbCo);
}

// ---------------------------------------------------------------------------
// The solver, its trace dropped or kept
// ---------------------------------------------------------------------------

// A stream buffer that accepts every character and keeps none: the solver's
// trace is formatted as usual, then dropped.
class TamponMuet : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize nb) override { return nb; }
};

// The standard run (sensEtSortesLus false: resoudreSimplexeStandard) or the
// general one (true: resoudreProgOptLin), its trace dropped.
inline ResSimplexe resoudreSansSortie(const ProOptLin& monPro, bool sensEtSortesLus) {
    TamponMuet muet;
    std::streambuf* ancien = std::cout.rdbuf(&muet);
    const ResSimplexe res =
        sensEtSortesLus ? resoudreProgOptLin(monPro) : resoudreSimplexeStandard(monPro);
    std::cout.rdbuf(ancien);
    return res;
}

// A stream buffer that reads the trace line by line, keeping only the line
// being written, and counts the lines equal to a given text. Its memory stays
// bounded whatever the length of the trace (a run that cycles writes tableaux
// until it is stopped).
class TamponGuetteur : public std::streambuf {
public:
    explicit TamponGuetteur(const char* ligneGuettee) : ligneGuettee_(ligneGuettee) {}
    int nbLignesGuettees() const { return nbLignesGuettees_; }

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            lireCaractere(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* texte, std::streamsize nb) override {
        for (std::streamsize i = 0; i < nb; i++) {
            lireCaractere(texte[i]);
        }
        return nb;
    }

private:
    void lireCaractere(char c) {
        if (c == '\n') {
            nbLignesGuettees_ += (!estTropLongue_ && ligne_ == ligneGuettee_) ? 1 : 0;
            ligne_.clear();
            estTropLongue_ = false;
        } else if (ligne_.size() < 200) {
            ligne_.push_back(c);
        } else {
            estTropLongue_ = true;
        }
    }

    std::string ligneGuettee_;
    std::string ligne_;
    bool estTropLongue_ = false;
    int nbLignesGuettees_ = 0;
};

// The same, the trace read as it is written: returns in nbLignes how many of
// its lines are ligneGuettee.
inline ResSimplexe resoudreEnGuettant(const ProOptLin& monPro, bool sensEtSortesLus,
                                      const char* ligneGuettee, int& nbLignes) {
    TamponGuetteur guetteur(ligneGuettee);
    std::streambuf* ancien = std::cout.rdbuf(&guetteur);
    const ResSimplexe res =
        sensEtSortesLus ? resoudreProgOptLin(monPro) : resoudreSimplexeStandard(monPro);
    std::cout.rdbuf(ancien);
    nbLignes = guetteur.nbLignesGuettees();
    return res;
}

// The exact general run, its trace dropped.
inline ResSimplexeExact resoudreExactSansSortie(const ProOptLinExact& monPro) {
    TamponMuet muet;
    std::streambuf* ancien = std::cout.rdbuf(&muet);
    ResSimplexeExact res = resoudreProgOptLin(monPro);
    std::cout.rdbuf(ancien);
    return res;
}

// ---------------------------------------------------------------------------
// The problem as a run reads it
// ---------------------------------------------------------------------------

// The problem's data in double (each float exactly), with the goal and the
// kinds a run honours: the general run's, or the standard run's (maximisation,
// every constraint <=).
struct ProblemeLu {
    int nbVD;
    int nbCo;
    bool estMinimisation;
    double coeffsOpt[20];
    double coeffs[20][20];
    char sortes[20];  // 'i' <=, 's' >=, 'e' =
    double cstes[20];
};

inline ProblemeLu lireProbleme(const ProOptLin& monPro, bool sensEtSortesLus) {
    ProblemeLu pl{};
    pl.nbVD = monPro.nbVD;
    pl.nbCo = monPro.nbCo;
    pl.estMinimisation = sensEtSortesLus && monPro.typeOpt == 'm';
    for (int k = 0; k < monPro.nbVD; k++) {
        pl.coeffsOpt[k] = monPro.coeffsOpt[k];
    }
    for (int i = 0; i < monPro.nbCo; i++) {
        const Contrainte& co = monPro.contraintes[i];
        const char type = sensEtSortesLus ? co.typeCo : 'i';
        pl.sortes[i] = (type == 's' || type == 'e') ? type : 'i';
        pl.cstes[i] = co.cste;
        for (int k = 0; k < monPro.nbVD; k++) {
            pl.coeffs[i][k] = co.coeffs[k];
        }
    }
    return pl;
}

// ---------------------------------------------------------------------------
// GLPK
// ---------------------------------------------------------------------------

struct ReponseGlpk {
    char etat;       // 'o' optimal, 'n' unbounded, 'i' infeasible, '?' anything else
    double optimum;  // meaningful for 'o', in the problem's own sense
};

enum MethodeGlpk {
    glpkDouble,  // glp_simplex in double precision, scaled, from the slack basis
    glpkExact,   // glp_exact in rational arithmetic on the unscaled data
};

inline char lireStatutGlpk(glp_prob* lp) {
    if (glp_get_prim_stat(lp) == GLP_NOFEAS) {
        return 'i';
    }
    if (glp_get_prim_stat(lp) != GLP_FEAS) {
        return '?';
    }
    // A feasible point: optimal with a dual feasible one, unbounded when
    // there is no dual feasible point.
    const int dual = glp_get_dual_stat(lp);
    return dual == GLP_FEAS ? 'o' : (dual == GLP_NOFEAS ? 'n' : '?');
}

// Number of binary places of a double after its point: 0 for an integer,
// 2 for 0.75, 23 + 20 for the float nearest 1e-6.
inline int nbChiffresBinairesFractionnaires(double valeur) {
    if (valeur == 0.0 || !std::isfinite(valeur)) {
        return 0;
    }
    int exposant;
    // |valeur| = mantisse * 2^(exposant - 53), mantisse an integer below 2^53.
    const double f = std::frexp(std::fabs(valeur), &exposant);
    std::uint64_t mantisse = static_cast<std::uint64_t>(std::ldexp(f, 53));
    exposant -= 53;
    while ((mantisse & 1u) == 0) {
        mantisse >>= 1;
        exposant++;
    }
    return exposant < 0 ? -exposant : 0;
}

// Multiplies every row (coefficients and constant) and the objective by the
// power of two that makes all of their numbers integers: the same problem,
// in exact arithmetic, with the optimum multiplied by 2^(returned exponent).
// glp_exact needs it: it reads a double that is not an integer as the nearest
// fraction with a small denominator, within about 2e-10 of it (21.530000686645508,
// the float nearest 21.53, as 21.530000689512512), and an integer exactly.
inline int rendreEntier(ProblemeLu& pl) {
    for (int i = 0; i < pl.nbCo; i++) {
        int exposant = nbChiffresBinairesFractionnaires(pl.cstes[i]);
        for (int k = 0; k < pl.nbVD; k++) {
            exposant = std::max(exposant, nbChiffresBinairesFractionnaires(pl.coeffs[i][k]));
        }
        pl.cstes[i] = std::ldexp(pl.cstes[i], exposant);
        for (int k = 0; k < pl.nbVD; k++) {
            pl.coeffs[i][k] = std::ldexp(pl.coeffs[i][k], exposant);
        }
    }
    int exposantZ = 0;
    for (int k = 0; k < pl.nbVD; k++) {
        exposantZ = std::max(exposantZ, nbChiffresBinairesFractionnaires(pl.coeffsOpt[k]));
    }
    for (int k = 0; k < pl.nbVD; k++) {
        pl.coeffsOpt[k] = std::ldexp(pl.coeffsOpt[k], exposantZ);
    }
    return exposantZ;
}

// Solves the problem with GLPK, every datum widened to double exactly. For
// glp_exact the rows and the objective are first made integers (rendreEntier).
// glp_exact starts from the basis glp_simplex ended on, which makes it quick,
// and from the slack basis when that one is not usable; its answer is the
// exact answer for the data, the optimum rounded to double.
inline ReponseGlpk resoudreAvecGlpk(const ProblemeLu& donnees, MethodeGlpk methode) {
    // glp_scale_prob reports on the terminal whatever msg_lev says.
    glp_term_out(GLP_OFF);
    ProblemeLu pl = donnees;
    const int exposantZ = methode == glpkExact ? rendreEntier(pl) : 0;
    glp_prob* lp = glp_create_prob();
    glp_set_obj_dir(lp, pl.estMinimisation ? GLP_MIN : GLP_MAX);
    glp_add_rows(lp, pl.nbCo);
    glp_add_cols(lp, pl.nbVD);
    for (int i = 0; i < pl.nbCo; i++) {
        const int borne = pl.sortes[i] == 's' ? GLP_LO : (pl.sortes[i] == 'e' ? GLP_FX : GLP_UP);
        glp_set_row_bnds(lp, i + 1, borne, pl.cstes[i], pl.cstes[i]);
    }
    for (int k = 0; k < pl.nbVD; k++) {
        glp_set_col_bnds(lp, k + 1, GLP_LO, 0.0, 0.0);
        glp_set_obj_coef(lp, k + 1, pl.coeffsOpt[k]);
    }
    // Triplets of the non-zero coefficients, GLPK counting from 1.
    int noLigs[401];
    int noCols[401];
    double valeurs[401];
    int nb = 0;
    for (int i = 0; i < pl.nbCo; i++) {
        for (int k = 0; k < pl.nbVD; k++) {
            if (pl.coeffs[i][k] != 0.0) {
                nb++;
                noLigs[nb] = i + 1;
                noCols[nb] = k + 1;
                valeurs[nb] = pl.coeffs[i][k];
            }
        }
    }
    glp_load_matrix(lp, nb, noLigs, noCols, valeurs);
    glp_scale_prob(lp, GLP_SF_AUTO);

    glp_smcp parm;
    glp_init_smcp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    // A problem of this size takes a few dozen iterations; on data scaled
    // very unevenly the double simplex can stall for minutes instead, and then
    // gives up here (no conclusion, or a basis for glp_exact to go on from).
    parm.it_lim = 2000;
    ReponseGlpk rep{'?', 0.0};
    int retour = glp_simplex(lp, &parm);
    if (methode == glpkExact) {
        parm.it_lim = 100000;
        retour = glp_exact(lp, &parm);
        if (retour != 0) {
            glp_std_basis(lp);
            retour = glp_exact(lp, &parm);
        }
    }
    if (retour == 0) {
        rep.etat = lireStatutGlpk(lp);
        if (rep.etat == 'o') {
            rep.optimum = std::ldexp(glp_get_obj_val(lp), -exposantZ);
        }
    }
    glp_delete_prob(lp);
    return rep;
}

// ---------------------------------------------------------------------------
// Comparison
// ---------------------------------------------------------------------------

// a and b agree when |a - b| <= tol * max(ampleur, |a|, |b|), tol being 1e-4.
// A purely relative test breaks down near 0, where a float residue of 1e-7
// beside an exact 0 would count as a total disagreement; ampleur sets the
// magnitude below which the test becomes absolute. For the two optima it is
// the problem's unit: 1, or the factor its data were rescaled by, so that a
// problem and its rescaled copy are judged alike. For a sum recomputed at the
// reported point (objective, left side of a constraint) it is at least the sum
// of the magnitudes of its terms, which bounds the rounding error that the
// solver's float computation of the same sum can carry.
inline bool estProche(double a, double b, double ampleur, double tol = 1e-4) {
    const double echelle = std::fmax(ampleur, std::fmax(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= tol * echelle;
}

// Name of a verdict in the messages.
inline const char* nommerEtat(char etat) {
    switch (etat) {
        case 'o':
            return "optimum";
        case 'n':
            return "non borne";
        case 'i':
            return "non realisable";
        case 'd':
            return "depassement";
        case 'p':
            return "imprecis";
        case 'r':
            return "refuse";
        default:
            return "sans conclusion";
    }
}

// Checks an optimal answer against the data alone: the point is finite, x >= 0,
// every constraint holds in its kind, every écart is what the point leaves
// (slack of a <=, surplus of a >=, exactly 0 for an =), and the optimum is the
// objective at the point, all within the tolerance of estProche. Returns an
// empty text, else the first fault found.
inline std::string verifierPoint(const ProblemeLu& pl, double unite, const ResSimplexe& res) {
    if (res.nbVD != pl.nbVD || res.nbCo != pl.nbCo) {
        return "tailles du resultat";
    }
    if (!std::isfinite(res.optimum)) {
        return "optimum non fini";
    }
    double xMax = 0.0;
    for (int k = 0; k < pl.nbVD; k++) {
        if (!std::isfinite(res.vd[k])) {
            return "variable non finie";
        }
        xMax = std::fmax(xMax, std::fabs(res.vd[k]));
    }
    // An optimum is certified against the data: no value below 0, none
    // written -0.
    if (std::signbit(res.optimum) && res.optimum == 0.0f) {
        return "optimum -0";
    }
    for (int k = 0; k < pl.nbVD; k++) {
        if (std::signbit(res.vd[k])) {
            return "variable negative";
        }
    }
    for (int i = 0; i < pl.nbCo; i++) {
        if (std::signbit(res.co[i])) {
            return "ecart negatif";
        }
    }
    double valeurZ = 0.0;
    double ampleurZ = unite;
    for (int k = 0; k < pl.nbVD; k++) {
        valeurZ += pl.coeffsOpt[k] * res.vd[k];
        ampleurZ += std::fabs(pl.coeffsOpt[k] * res.vd[k]);
    }
    if (!estProche(res.optimum, valeurZ, ampleurZ)) {
        return "optimum different de l'objectif au point";
    }
    for (int i = 0; i < pl.nbCo; i++) {
        double gauche = 0.0;
        double ampleur = std::fmax(unite, std::fabs(pl.cstes[i]));
        for (int k = 0; k < pl.nbVD; k++) {
            gauche += pl.coeffs[i][k] * res.vd[k];
            ampleur += std::fabs(pl.coeffs[i][k] * res.vd[k]);
        }
        const double marge = 1e-4 * ampleur;
        const char sorte = pl.sortes[i];
        if ((sorte != 's' && gauche > pl.cstes[i] + marge) ||
            (sorte != 'i' && gauche < pl.cstes[i] - marge)) {
            return "contrainte violee";
        }
        if (!std::isfinite(res.co[i])) {
            return "ecart de contrainte faux";
        }
        if (sorte == 'e') {
            if (res.co[i] != 0.0f) {
                return "ecart d'une egalite non nul";
            }
        } else {
            const double ecart = sorte == 'i' ? pl.cstes[i] - gauche : gauche - pl.cstes[i];
            if (!estProche(res.co[i], ecart, ampleur)) {
                return "ecart de contrainte faux";
            }
        }
    }
    return "";
}

// Compares the solver's answer with GLPK's; returns an empty text when they
// agree, else the first disagreement found.
//   unite: the floor of the optimum's comparison (see estProche);
//   tolOptimum: relative tolerance on the optimum, 1e-4 but for known cases.
inline std::string comparerReponses(const ProblemeLu& pl, double unite, double tolOptimum,
                                    const ResSimplexe& res, const ReponseGlpk& rep) {
    if (rep.etat == '?') {
        return "GLPK n'a pas conclu";
    }
    if (res.etat != rep.etat) {
        return std::string("GLPK: ") + nommerEtat(rep.etat) + ", tablor: " + nommerEtat(res.etat);
    }
    if (res.etat != 'o') {
        return "";
    }
    if (!std::isfinite(res.optimum)) {
        return "optimum non fini";
    }
    if (!estProche(res.optimum, rep.optimum, unite, tolOptimum)) {
        return "optimum different";
    }
    return verifierPoint(pl, unite, res);
}

// ---------------------------------------------------------------------------
// Counts of a family
// ---------------------------------------------------------------------------

struct Bilan {
    int nbProblemes;
    int nbOptimaux;  // verdicts of the reference (GLPK, or the unscaled problem)
    int nbNonBornes;
    int nbNonRealisables;
    int nbDesaccords;
};

inline void compterVerdict(Bilan& bilan, char etatReference) {
    bilan.nbProblemes++;
    if (etatReference == 'o') {
        bilan.nbOptimaux++;
    } else if (etatReference == 'n') {
        bilan.nbNonBornes++;
    } else if (etatReference == 'i') {
        bilan.nbNonRealisables++;
    }
}

// One line: the family's name and counts, then suite.
inline void afficherBilan(const char* nom, const Bilan& bilan, const std::string& suite = "") {
    std::printf(
        "%-26s %5d problemes, %5d optimaux, %5d non bornes, %5d non realisables, "
        "%d desaccords%s\n",
        nom, bilan.nbProblemes, bilan.nbOptimaux, bilan.nbNonBornes, bilan.nbNonRealisables,
        bilan.nbDesaccords, suite.c_str());
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------
// Reproducers
// ---------------------------------------------------------------------------

// Writes a float in the shortest decimal form that reads back as the same
// float, without an exponent when one of at most 9 digits does, so that a
// printed problem can be pasted back as it was typed.
inline void afficherValeur(float valeur) {
    char texte[32];
    char texteExposant[32] = "";
    bool trouve = false;
    for (int nbChiffres = 1; nbChiffres <= 9 && !trouve; nbChiffres++) {
        std::snprintf(texte, sizeof texte, "%.*g", nbChiffres, static_cast<double>(valeur));
        if (std::strtof(texte, nullptr) == valeur) {
            if (std::strchr(texte, 'e') == nullptr) {
                trouve = true;
            } else if (texteExposant[0] == '\0') {
                std::memcpy(texteExposant, texte, sizeof texte);
            }
        }
    }
    std::printf("%s", trouve ? texte : texteExposant);
}

// Prints a problem as an initialiser of ProOptLin, goal and kinds included, as
// the tables of kept cases hold it.
inline void afficherReproducteur(const ProOptLin& monPro) {
    std::printf("     {%d, %d, '%c', {", monPro.nbVD, monPro.nbCo, monPro.typeOpt);
    for (int k = 0; k < monPro.nbVD; k++) {
        std::printf("%s", k ? ", " : "");
        afficherValeur(monPro.coeffsOpt[k]);
    }
    std::printf("}, {\n");
    for (int i = 0; i < monPro.nbCo; i++) {
        std::printf("         {{");
        for (int k = 0; k < monPro.nbVD; k++) {
            std::printf("%s", k ? ", " : "");
            afficherValeur(monPro.contraintes[i].coeffs[k]);
        }
        std::printf("}, '%c', ", monPro.contraintes[i].typeCo);
        afficherValeur(monPro.contraintes[i].cste);
        std::printf("},\n");
    }
    std::printf("     }}},\n");
}

// Prints a disagreement: what it is, the reference answer and the solver's,
// then the kept case's initialiser: family, number, reference verdict and
// optimum, problem.
inline void signalerDesaccord(const char* nomFamille, int noPro, const std::string& motif,
                              const ReponseGlpk& reference, char etat, double optimum,
                              const ProOptLin& monPro) {
    std::printf("%s, probleme %d: %s (reference %c %.17g, tablor %c %.9g)\n", nomFamille, noPro,
                motif.c_str(), reference.etat, reference.optimum, etat, optimum);
    std::printf("    {\"%s\", %d, '%c', %.17g,\n", nomFamille, noPro, reference.etat,
                reference.etat == 'o' ? reference.optimum : 0.0);
    afficherReproducteur(monPro);
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------
// Kept cases
// ---------------------------------------------------------------------------

// A problem kept from a run, with the answer of GLPK's exact (rational)
// simplex on its float data.
struct CasReference {
    const char* nomFamille;  // family and number of the problem in the run
    int noPro;
    char etatExact;       // 'o' optimal, 'n' unbounded, 'i' infeasible
    double optimumExact;  // meaningful for 'o'
    ProOptLin monPro;
};

#endif
