// nombres.h: what the engine needs of each kind of number. The rules of the
// method (tableau.h, forme.h, resolution.h) are written once; they read and
// change cells only through the operations below, defined for the float
// tableau and for the exact one.
//
// Float cells carry a bound of the rounding error that the arithmetic can have
// left in them (TableauSimplexe::erreurs). Data are exact, so a cell of a
// first tableau has the bound 0 and is never taken for noise. Every rounding
// made later is measured exactly, in double precision, and added to the bounds
// carried by the operands: a cell whose magnitude is within its bound can be 0
// in exact arithmetic, and counts as neither negative nor positive.

#ifndef NOMBRES_H
#define NOMBRES_H

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

#include "simplexe.h"

// The kind of number of a tableau or a problem.
template <class Rec>
using NombreDe = std::decay_t<decltype(std::declval<Rec&>().coeffsOpt[0])>;

// ---------------------------------------------------------------------------
// Floats
// ---------------------------------------------------------------------------

// Tells whether a value is finite.
inline bool estFini(float valeur) { return std::isfinite(valeur); }

// 0 - x: the opposite of a datum, with +0 for 0 (a constraint multiplied by -1
// keeps its zero coefficients 0, not -0).
inline float opposer(float valeur) { return 0.0f - valeur; }

inline float valeurAbsolue(float valeur) { return std::fabs(valeur); }

// A value as the report gives it: -0 is 0.
inline float sansZeroNegatif(float valeur) { return valeur + 0.0f; }

// quotient = a / b, b not 0.
inline void diviserNombre(float& quotient, float a, float b) { quotient = a / b; }

// Cell (i, j) is negative, positive, non-zero beyond its error bound.
inline bool estSurementNegatif(const TableauSimplexe& ts, int i, int j) {
    return ts.tableau[i][j] < -ts.erreurs[i][j];
}
inline bool estSurementPositif(const TableauSimplexe& ts, int i, int j) {
    return ts.tableau[i][j] > ts.erreurs[i][j];
}
inline bool estSurementNonNul(const TableauSimplexe& ts, int i, int j) {
    return std::fabs(ts.tableau[i][j]) > ts.erreurs[i][j];
}

// Exact rounding errors of float operations, in double: a float product is
// exact in double, and so is its difference with its rounding; the sums and
// quotients used here lose nothing that matters either (their operands are
// within a factor of two of the result whenever the result is small).
inline double erreurProduit(float a, float b, float produit) {
    return std::fabs(static_cast<double>(a) * static_cast<double>(b) -
                     static_cast<double>(produit));
}
inline double erreurDifference(float a, float b, float difference) {
    return std::fabs((static_cast<double>(a) - static_cast<double>(b)) -
                     static_cast<double>(difference));
}
inline double erreurSomme(float a, float b, float somme) {
    return std::fabs((static_cast<double>(a) + static_cast<double>(b)) -
                     static_cast<double>(somme));
}
inline double erreurQuotient(float a, float b, float quotient) {
    return std::fabs(static_cast<double>(quotient) * static_cast<double>(b) -
                     static_cast<double>(a)) /
           std::fabs(static_cast<double>(b));
}

// A bound in double stored as a float, never below it by rounding.
inline float versBorne(double borne) {
    const float f = static_cast<float>(borne);
    return static_cast<double>(f) < borne
               ? std::nextafter(f, std::numeric_limits<float>::infinity())
               : f;
}

// Row r divided by its cell in column c, columns 2 .. n+2. The pivot cell
// becomes exactly 1, with no error.
inline void diviserLigne(TableauSimplexe& ts, int r, int c, int n) {
    float* ligne = ts.tableau[r];
    float* erreurs = ts.erreurs[r];
    const float coeff = ligne[c];
    const double erreurCoeff = erreurs[c];
    const double ampleurCoeff = std::fabs(static_cast<double>(coeff));
    for (int j = 2; j <= n + 2; j++) {
        const float avant = ligne[j];
        const float apres = avant / coeff;
        ligne[j] = apres;
        const double propagee =
            (erreurs[j] + std::fabs(static_cast<double>(apres)) * erreurCoeff) / ampleurCoeff;
        erreurs[j] = versBorne(propagee + erreurQuotient(avant, coeff, apres));
    }
    erreurs[c] = 0.0f;
}

// Row i less its cell in column c times row r (already normalised), columns
// 2 .. n+2 (retrancherCellules: any row, with its bounds, less the pivot row). A result no larger than its error bound is stored as 0; the pivot
// column is cleared exactly.
inline void retrancherCellules(float* ligne, float* erreurs, const float* lignePivot,
                               const float* erreursPivot, int c, int n) {
    const float coeff = ligne[c];
    const double erreurCoeff = erreurs[c];
    const double ampleurCoeff = std::fabs(static_cast<double>(coeff));
    for (int j = 2; j <= n + 2; j++) {
        const float avant = ligne[j];
        const float produit = coeff * lignePivot[j];
        float resultat = avant - produit;
        double borne = erreurs[j] + ampleurCoeff * erreursPivot[j] +
                       std::fabs(static_cast<double>(lignePivot[j])) * erreurCoeff +
                       erreurCoeff * erreursPivot[j] +
                       erreurProduit(coeff, lignePivot[j], produit) +
                       erreurDifference(avant, produit, resultat);
        // What is left of an exact zero after rounding: a result within its
        // bound that is also what the cancellation of two nearly equal terms
        // leaves (4e-6 of their sizes) is stored as 0. A bound alone can be
        // pessimistic; a real value is never the residue of its own terms.
        if (resultat != 0.0f && std::isfinite(resultat) &&
            std::fabs(static_cast<double>(resultat)) <= borne &&
            std::fabs(static_cast<double>(resultat)) <=
                4e-6 * (std::fabs(static_cast<double>(avant)) +
                        std::fabs(static_cast<double>(produit)))) {
            borne += std::fabs(static_cast<double>(resultat));
            resultat = 0.0f;
        }
        ligne[j] = resultat;
        erreurs[j] = versBorne(borne);
    }
    erreurs[c] = 0.0f;
}
inline void retrancherLigne(TableauSimplexe& ts, int i, int r, int c, int n) {
    retrancherCellules(ts.tableau[i], ts.erreurs[i], ts.tableau[r], ts.erreurs[r], c, n);
}

// Cell j of the objective row (j = 2: the objective value) written as
// sum(column 1 * cell (i, j)) over the constraint rows, less the cost of
// column j's variable.
inline void exprimerColonneObjectif(TableauSimplexe& ts, int j) {
    float somme = 0.0f;
    double borne = 0.0;
    for (int i = 0; i < ts.nbCo; i++) {
        const float cout = ts.tableau[i][1];
        if (cout == 0.0f) {
            continue;
        }
        const float produit = cout * ts.tableau[i][j];
        const float nouvelle = somme + produit;
        borne += std::fabs(static_cast<double>(cout)) * ts.erreurs[i][j] +
                 erreurProduit(cout, ts.tableau[i][j], produit) +
                 erreurSomme(somme, produit, nouvelle);
        somme = nouvelle;
    }
    const float coutVar = j >= 3 ? ts.coeffsOpt[j - 3] : 0.0f;
    const float valeur = somme - coutVar;
    ts.tableau[ts.nbCo][j] = valeur;
    ts.erreurs[ts.nbCo][j] = versBorne(borne + erreurDifference(somme, coutVar, valeur));
}

// The tableau as a value-initialised one: every cell and bound 0, nothing
// set.
inline void viderTableau(TableauSimplexe& ts) { ts = TableauSimplexe{}; }

// Row i takes the error bounds of row source (its cells are moved by the
// caller).
inline void copierErreursLigne(TableauSimplexe& ts, int i, int source) {
    for (int j = 0; j < nbColMax; j++) {
        ts.erreurs[i][j] = ts.erreurs[source][j];
    }
}

// The zeros of row i written +0: a row divided by a negative pivot, as the
// dual simplex method divides its rows, turns its zeros into -0, which a
// student would read as a value.
inline void effacerZerosNegatifs(TableauSimplexe& ts, int i) {
    for (float& cellule : ts.tableau[i]) {
        if (cellule == 0.0f) {
            cellule = 0.0f;
        }
    }
}

// The variable number stored in column 0 of row i, truncated; a value that an
// int cannot hold (NaN included) gives -1 rather than undefined behaviour.
inline int versEntier(float valeur) {
    if (!(valeur > -2147483648.0f && valeur < 2147483648.0f)) {
        return -1;
    }
    return static_cast<int>(valeur);
}

// ---------------------------------------------------------------------------
// Exact rationals
// ---------------------------------------------------------------------------

inline bool estFini(const mpq_class&) { return true; }

inline mpq_class opposer(const mpq_class& valeur) { return -valeur; }

inline mpq_class valeurAbsolue(const mpq_class& valeur) { return abs(valeur); }

inline const mpq_class& sansZeroNegatif(const mpq_class& valeur) { return valeur; }

// Tells whether a rational is an integer of one limb (0 included, below 2^64
// in magnitude): nearly every datum, which is then read, written or converted
// without GMP's general routines.
//   ampleur: receives its magnitude.
inline bool estEntierCourt(const mpq_class& valeur, mp_limb_t& ampleur) {
    const mpz_srcptr num = valeur.get_num_mpz_t();
    const mpz_srcptr den = valeur.get_den_mpz_t();
    if (mpz_size(den) != 1 || mpz_getlimbn(den, 0) != 1 || mpz_size(num) > 1) {
        return false;
    }
    ampleur = mpz_getlimbn(num, 0);
    return true;
}

inline bool estSurementNegatif(const TableauSimplexeExact& ts, int i, int j) {
    return sgn(ts.tableau[i][j]) < 0;
}
inline bool estSurementPositif(const TableauSimplexeExact& ts, int i, int j) {
    return sgn(ts.tableau[i][j]) > 0;
}
inline bool estSurementNonNul(const TableauSimplexeExact& ts, int i, int j) {
    return sgn(ts.tableau[i][j]) != 0;
}

// Fractions whose numerator and denominator are below 2^62 in magnitude,
// nearly every cell of a small problem, are combined in 128-bit integers:
// the products of two of them and the sums of two such products cannot
// overflow. A result that does not fit again in one limb each, or an operand
// that is not short, goes through GMP's general routines, whose results are
// the same reduced fractions.
__extension__ typedef __int128 Entier128;
__extension__ typedef unsigned __int128 Naturel128;

struct FractionCourte {
    long num;           // |num| < 2^62
    unsigned long den;  // 0 < den < 2^62, prime to num
};

inline bool lireFractionCourte(const mpq_class& valeur, FractionCourte& f) {
    const mpz_srcptr num = valeur.get_num_mpz_t();
    const mpz_srcptr den = valeur.get_den_mpz_t();
    if (mpz_size(num) > 1 || mpz_size(den) != 1) {
        return false;
    }
    const mp_limb_t ampleur = mpz_getlimbn(num, 0);
    const mp_limb_t d = mpz_getlimbn(den, 0);
    if ((ampleur >> 62) != 0 || (d >> 62) != 0) {
        return false;
    }
    f.num = mpz_sgn(num) < 0 ? -static_cast<long>(ampleur) : static_cast<long>(ampleur);
    f.den = d;
    return true;
}

inline unsigned long pgcdCourt(unsigned long a, unsigned long b) {
    if (a == 0) {
        return b;
    }
    if (b == 0) {
        return a;
    }
    // A denominator 1, an integer's, is the most frequent operand.
    if (a == 1 || b == 1) {
        return 1;
    }
    const int k = __builtin_ctzl(a | b);
    a >>= __builtin_ctzl(a);
    while (b != 0) {
        b >>= __builtin_ctzl(b);
        if (a > b) {
            const unsigned long t = a;
            a = b;
            b = t;
        }
        b -= a;
    }
    return a << k;
}

// z = v, negated when estNegatif: what mpz_set_ui and mpz_neg do, written in
// place when z has room for a limb (every cell of a tableau once it has held
// a number), without the two calls into the library.
inline void poserLimbe(mpz_ptr z, unsigned long v, bool estNegatif) {
    if (z->_mp_alloc >= 1) {
        z->_mp_d[0] = v;
        z->_mp_size = v == 0 ? 0 : (estNegatif ? -1 : 1);
        return;
    }
    mpz_set_ui(z, v);
    if (estNegatif) {
        mpz_neg(z, z);
    }
}

// Writes num / den, already reduced, den > 0; false when either part needs
// more than one limb (the cell is then unchanged).
inline bool ecrireFractionReduite(mpq_class& cellule, Entier128 num, Naturel128 den) {
    const Naturel128 ampleur = num < 0 ? -static_cast<Naturel128>(num) : static_cast<Naturel128>(num);
    if ((ampleur >> 64) != 0 || (den >> 64) != 0) {
        return false;
    }
    poserLimbe(cellule.get_num_mpz_t(), static_cast<unsigned long>(ampleur), num < 0);
    poserLimbe(cellule.get_den_mpz_t(), static_cast<unsigned long>(den), false);
    return true;
}

// The gcds that neighbouring cells of a row operation share, kept from cell
// to cell: p is the same along the row, and the denominators of the pivot
// row, and of the row itself, repeat.
struct PgcdsLigne {
    unsigned long denR = 0;  // the pivot row's denominator of the last cell (0: none yet)
    unsigned long g1 = 0;    // gcd(|p.num|, denR)
    unsigned long denA = 0;  // the row's denominator of the last cell
    unsigned long d = 0;     // the product's denominator of the last cell
    unsigned long g = 0;     // gcd(denA, d)
};

// cellule - p * r, all three short; false when the result is not.
inline bool retrancherProduitCourt(mpq_class& cellule, const FractionCourte& a,
                                   const FractionCourte& p, const FractionCourte& r,
                                   PgcdsLigne& pgcds) {
    // p * r reduced as GMP reduces it: across, before multiplying.
    if (r.den != pgcds.denR) {
        pgcds.denR = r.den;
        pgcds.g1 = pgcdCourt(static_cast<unsigned long>(p.num < 0 ? -p.num : p.num), r.den);
    }
    const unsigned long g1 = pgcds.g1;
    const unsigned long g2 = pgcdCourt(static_cast<unsigned long>(r.num < 0 ? -r.num : r.num), p.den);
    const Entier128 nProduit = static_cast<Entier128>(p.num / static_cast<long>(g1)) *
                               (r.num / static_cast<long>(g2));
    const Naturel128 dProduit = static_cast<Naturel128>(p.den / g2) * (r.den / g1);
    if (nProduit == 0) {
        return true;
    }
    if ((dProduit >> 62) != 0 || nProduit >= (static_cast<Entier128>(1) << 62) ||
        nProduit <= -(static_cast<Entier128>(1) << 62)) {
        return false;
    }
    const unsigned long d = static_cast<unsigned long>(dProduit);
    const long n = static_cast<long>(nProduit);
    // a.num / a.den - n / d, reduced by the gcd of the denominators first.
    if (a.den != pgcds.denA || d != pgcds.d) {
        pgcds.denA = a.den;
        pgcds.d = d;
        pgcds.g = pgcdCourt(a.den, d);
    }
    const unsigned long g = pgcds.g;
    const Entier128 t = static_cast<Entier128>(a.num) * static_cast<long>(d / g) -
                        static_cast<Entier128>(n) * static_cast<long>(a.den / g);
    if (t == 0) {
        cellule = 0;
        return true;
    }
    // Denominators prime to each other (g = 1) leave t / (a.den d) reduced;
    // otherwise only a factor of g can divide t. The 128-bit divisions are
    // made only where they are needed.
    if (g == 1) {
        return ecrireFractionReduite(cellule, t, static_cast<Naturel128>(a.den) * d);
    }
    const Naturel128 ampleur = t < 0 ? -static_cast<Naturel128>(t) : static_cast<Naturel128>(t);
    const unsigned long resteT = (ampleur >> 64) == 0 ? static_cast<unsigned long>(ampleur) % g
                                                      : static_cast<unsigned long>(ampleur % g);
    const unsigned long g3 = pgcdCourt(resteT, g);
    if (g3 == 1) {
        return ecrireFractionReduite(cellule, t, static_cast<Naturel128>(a.den / g) * d);
    }
    return ecrireFractionReduite(cellule, t / static_cast<long>(g3),
                                 static_cast<Naturel128>(a.den / g) * (d / g3));
}

// The same for a cell on its own.
inline bool retrancherProduitCourt(mpq_class& cellule, const FractionCourte& a,
                                   const FractionCourte& p, const FractionCourte& r) {
    PgcdsLigne pgcds;
    return retrancherProduitCourt(cellule, a, p, r, pgcds);
}

// cellule / p, both short; false when the result is not.
inline bool diviserCourt(mpq_class& cellule, const FractionCourte& a, const FractionCourte& p) {
    const unsigned long an = static_cast<unsigned long>(a.num < 0 ? -a.num : a.num);
    const unsigned long pn = static_cast<unsigned long>(p.num < 0 ? -p.num : p.num);
    const unsigned long g1 = pgcdCourt(an, pn);
    const unsigned long g2 = pgcdCourt(a.den, p.den);
    Entier128 num = static_cast<Entier128>(an / g1) * (p.den / g2);
    if ((a.num < 0) != (p.num < 0)) {
        num = -num;
    }
    return ecrireFractionReduite(cellule, num, static_cast<Naturel128>(a.den / g2) * (pn / g1));
}

// quotient = a / b, b not 0: in 128-bit integers when both are short, the
// ratios of a ratio test above all, where GMP's division would take some
// thousand instructions.
inline void diviserNombre(mpq_class& quotient, const mpq_class& a, const mpq_class& b) {
    FractionCourte fa = {0, 1};
    FractionCourte fb = {0, 1};
    if (lireFractionCourte(a, fa) && lireFractionCourte(b, fb)) {
        if (fa.num == 0) {
            mpq_set_ui(quotient.get_mpq_t(), 0, 1);
            return;
        }
        if (diviserCourt(quotient, fa, fb)) {
            return;
        }
    }
    mpq_div(quotient.get_mpq_t(), a.get_mpq_t(), b.get_mpq_t());
}

inline void diviserLigne(TableauSimplexeExact& ts, int r, int c, int n) {
    mpq_class* ligne = ts.tableau[r];
    const mpq_class coeff = ligne[c];
    FractionCourte p = {0, 1};
    const bool estCourt = lireFractionCourte(coeff, p);
    for (int j = 2; j <= n + 2; j++) {
        mpq_class& cellule = ligne[j];
        if (sgn(cellule) == 0) {
            continue;
        }
        FractionCourte a = {0, 1};
        if (estCourt && lireFractionCourte(cellule, a) && diviserCourt(cellule, a, p)) {
            continue;
        }
        cellule /= coeff;
    }
}

inline void retrancherLigne(TableauSimplexeExact& ts, int i, int r, int c, int n) {
    // The rows' storage is read once: the cells' calls could change it, as
    // far as the compiler knows.
    mpq_class* ligne = ts.tableau[i];
    const mpq_class* pivot = ts.tableau[r];
    const mpq_class coeff = ligne[c];
    if (sgn(coeff) == 0) {
        return;
    }
    FractionCourte p = {0, 1};
    const bool estCourt = lireFractionCourte(coeff, p);
    PgcdsLigne pgcds;
    // Two integers kept from cell to cell, so that their limbs are reused.
    mpz_class u;
    mpz_class v;
    mpz_class g;
    for (int j = 2; j <= n + 2; j++) {
        if (sgn(pivot[j]) == 0) {
            continue;
        }
        FractionCourte a = {0, 1};
        FractionCourte b = {0, 1};
        if (estCourt && lireFractionCourte(ligne[j], a) &&
            lireFractionCourte(pivot[j], b) &&
            retrancherProduitCourt(ligne[j], a, p, b, pgcds)) {
            continue;
        }
        // x - (a/b)(c/d) over lcm(x.den, b d), then reduced: two gcds where
        // GMP's product and difference take three or four.
        mpq_ptr x = ligne[j].get_mpq_t();
        mpq_srcptr y = pivot[j].get_mpq_t();
        mpz_mul(u.get_mpz_t(), mpq_denref(coeff.get_mpq_t()), mpq_denref(y));
        mpz_mul(v.get_mpz_t(), mpq_numref(coeff.get_mpq_t()), mpq_numref(y));
        mpz_gcd(g.get_mpz_t(), mpq_denref(x), u.get_mpz_t());
        mpz_divexact(u.get_mpz_t(), u.get_mpz_t(), g.get_mpz_t());
        mpz_divexact(g.get_mpz_t(), mpq_denref(x), g.get_mpz_t());
        mpz_mul(mpq_numref(x), mpq_numref(x), u.get_mpz_t());
        mpz_submul(mpq_numref(x), v.get_mpz_t(), g.get_mpz_t());
        mpz_mul(mpq_denref(x), mpq_denref(x), u.get_mpz_t());
        mpq_canonicalize(x);
    }
}

inline void exprimerColonneObjectif(TableauSimplexeExact& ts, int j) {
    mpq_class somme = 0;
    for (int i = 0; i < ts.nbCo; i++) {
        if (sgn(ts.tableau[i][1]) != 0) {
            somme += ts.tableau[i][1] * ts.tableau[i][j];
        }
    }
    if (j >= 3) {
        somme -= ts.coeffsOpt[j - 3];
    }
    ts.tableau[ts.nbCo][j] = somme;
}

// The tableau as a value-initialised one, in place: the first tableau of a
// run is written into the run's own, whose cells keep their limbs, where a
// new tableau would initialise and then clear some 1,500 rationals. Every
// field is set here.
inline void viderTableau(TableauSimplexeExact& ts) {
    for (int i = 0; i < ts.tableau.nbLignes; i++) {
        mpq_class* ligne = ts.tableau[i];
        for (int j = 0; j < ts.tableau.nbColonnes; j++) {
            if (sgn(ligne[j]) != 0) {
                mpq_set_ui(ligne[j].get_mpq_t(), 0, 1);
            }
        }
    }
    for (mpq_class& cellule : ts.coeffsOpt) {
        if (sgn(cellule) != 0) {
            mpq_set_ui(cellule.get_mpq_t(), 0, 1);
        }
    }
    for (mpq_class& cellule : ts.ligneM) {
        if (sgn(cellule) != 0) {
            mpq_set_ui(cellule.get_mpq_t(), 0, 1);
        }
    }
    ts.nbVD = 0;
    ts.nbCo = 0;
    ts.noVarEntrante = 0;
    ts.noVarSortante = 0;
    ts.estTableauFinal = false;
    ts.estNonBorne = false;
    ts.nbPivotsDegeneres = 0;
    ts.nbVar = 0;
    std::fill(std::begin(ts.sorteVar), std::end(ts.sorteVar), '\0');
    std::fill(std::begin(ts.noCoVar), std::end(ts.noCoVar), 0);
    ts.nbCoSaisies = 0;
    std::fill(std::begin(ts.estInversee), std::end(ts.estInversee), false);
    std::fill(std::begin(ts.estRetiree), std::end(ts.estRetiree), false);
    ts.noPhase = 0;
    ts.estMinimisation = false;
    ts.estNonRealisable = false;
    ts.estImprecis = false;
    ts.regle = ReglePivot{};
    ts.estGrandM = false;
}

inline void copierErreursLigne(TableauSimplexeExact&, int, int) {}

inline void effacerZerosNegatifs(TableauSimplexeExact&, int) {}

// The variable number of an exact cell; -1 when it is not an int.
// Read off the limbs, without a call into the library.
inline int versEntier(const mpq_class& valeur) {
    const mpz_srcptr num = valeur.get_num_mpz_t();
    const mpz_srcptr den = valeur.get_den_mpz_t();
    if (mpz_size(den) != 1 || mpz_getlimbn(den, 0) != 1 || mpz_size(num) > 1) {
        return -1;
    }
    const mp_limb_t ampleur = mpz_getlimbn(num, 0);
    const mp_limb_t plusGrand = static_cast<mp_limb_t>(std::numeric_limits<int>::max());
    if (mpz_sgn(num) >= 0) {
        return ampleur <= plusGrand ? static_cast<int>(ampleur) : -1;
    }
    return ampleur <= plusGrand + 1 ? static_cast<int>(-static_cast<long long>(ampleur)) : -1;
}

// valeur brought within min .. max.
inline int borner(int valeur, int min, int max) {
    return valeur < min ? min : (valeur > max ? max : valeur);
}

#endif
