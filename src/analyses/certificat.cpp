// verification.cpp: the check of a float run's verdict against the problem's
// data, in double precision, and the tableau recomputed from the data for a
// given basis.
//
// Single-precision elimination drifts: after enough pivots a cell can be
// wrong in its first digit, and no threshold on the drifted cells tells every
// residue from every real value. The basis itself (which variable is basic in
// which row) carries no rounding, though: from it and the data, the tableau
// can be computed afresh in double precision, and the verdict read again.
//
// The basis matrix is factored twice, in double and in long double (64 bits
// of mantissa where the platform has them). A cell that is 0 in exact
// arithmetic comes out of each as a residue of its own precision; a real
// value, however small, comes out the same from both. The difference of the
// two says, cell by cell, what the arithmetic has left.

#include <cmath>

#include "moteur/base.h"
#include "moteur/forme.h"
#include "moteur/nombres.h"
#include "simplexe.h"
#include "moteur/tableau.h"

namespace {

// Bound of the error of a recomputed cell, relative to the magnitude of the
// terms it sums: far below what single precision can tell (1.2e-7), far
// above what refined elimination leaves (some 20 units of the last place).
const double toleranceRecalcul = 1e-12;

// Bound of the error that the elimination itself can leave in long double,
// relative to the magnitude of the scaled row and column it combines: some
// 20 units of the last place of a 64-bit mantissa (5.4e-20), whatever cancels
// out in the sums.
const double toleranceElimination = 1e-18;

// The long double result is some 2^11 times more precise than the double
// one, whose error the difference of the two measures: the bound keeps a
// margin of 2^7 over that.
const double partDeLaDifference = 1.0 / 16.0;

// Largest uncertainty of a recomputed cell, relative to its magnitude, for
// the recomputation to judge a float tableau at all.
const double fiabiliteRequise = 1e-6;

// Largest drift of a value that the report reads, relative to the value and
// to the magnitude of the terms it sums.
const double ecartTolere = 1e-5;
const double ecartTolereTermes = 1e-6;

// Below this, a pivot of the scaled basis matrix is 0: the matrix is singular.
const double pivotMinimal = 1e-13;

// The power of two nearest below 1 / valeur, so that scaling by it loses
// nothing.
double echelleBinaire(double valeur) {
    if (!(valeur > 0.0) || !std::isfinite(valeur)) {
        return 1.0;
    }
    int exposant = 0;
    std::frexp(valeur, &exposant);
    return std::ldexp(1.0, -exposant);
}

// The columns of the tableau in a basis, in precision R.
//   mat: the basis matrix B, constraint c and position p (m x m);
//   a: the data, constraint c and column k (k = 0: constants; 0 .. n);
//   position: for the column of a basic variable, its position in the
//             basis, -1 for any other column;
//   valeurs: receives y = B^-1 a for every column, refined once by the
//            residual; ampleurs: the magnitude of the terms of each cell,
//            |B^-1| (|a| + |B| |y|); normes: the magnitude that the
//            elimination's own error is relative to, on the scaled matrix:
//            the row's sum in the scaled inverse times the column's largest
//            scaled datum.
// B is inverted by Gauss-Jordan elimination with partial pivoting, scaled to
// 1 in every row and then every column by powers of two. The column of a
// basic variable is not computed: it is the unit vector of its position,
// exactly, its magnitudes 0. Returns false when B is singular.
template <class R>
bool resoudreDansLaBase(const double (&mat)[20][20], const double (&a)[20][nbVarMax + 1],
                        const int* position, int m, int n,
                        R (&valeurs)[20][nbVarMax + 1], double (&ampleurs)[20][nbVarMax + 1],
                        double (&normes)[20][nbVarMax + 1]) {
    R b[20][20];
    R inv[20][20];
    R echLig[20];
    R echCol[20];
    for (int i = 0; i < m; i++) {
        double max = 0.0;
        for (int j = 0; j < m; j++) {
            max = std::fmax(max, std::fabs(mat[i][j]));
        }
        echLig[i] = echelleBinaire(max);
        for (int j = 0; j < m; j++) {
            b[i][j] = static_cast<R>(mat[i][j]) * echLig[i];
            inv[i][j] = i == j ? 1 : 0;
        }
    }
    for (int j = 0; j < m; j++) {
        R max = 0;
        for (int i = 0; i < m; i++) {
            max = std::fmax(max, std::fabs(b[i][j]));
        }
        echCol[j] = echelleBinaire(static_cast<double>(max));
        for (int i = 0; i < m; i++) {
            b[i][j] *= echCol[j];
        }
    }
    for (int k = 0; k < m; k++) {
        int noMax = k;
        for (int i = k + 1; i < m; i++) {
            if (std::fabs(b[i][k]) > std::fabs(b[noMax][k])) {
                noMax = i;
            }
        }
        if (!(std::fabs(b[noMax][k]) > pivotMinimal)) {
            return false;
        }
        if (noMax != k) {
            for (int j = 0; j < m; j++) {
                std::swap(b[k][j], b[noMax][j]);
                std::swap(inv[k][j], inv[noMax][j]);
            }
        }
        const R pivot = b[k][k];
        for (int j = 0; j < m; j++) {
            b[k][j] /= pivot;
            inv[k][j] /= pivot;
        }
        for (int i = 0; i < m; i++) {
            if (i == k || b[i][k] == 0) {
                continue;
            }
            const R f = b[i][k];
            for (int j = 0; j < m; j++) {
                b[i][j] -= f * b[k][j];
                inv[i][j] -= f * inv[k][j];
            }
        }
    }
    // (R B C)^-1 = C^-1 B^-1 R^-1: B^-1 = C inv R.
    double sommesLignes[20];
    for (int p = 0; p < m; p++) {
        sommesLignes[p] = 0.0;
        for (int c = 0; c < m; c++) {
            sommesLignes[p] += std::fabs(static_cast<double>(inv[p][c]));
            inv[p][c] *= echCol[p] * echLig[c];
        }
    }
    for (int k = 0; k <= n; k++) {
        double plusGrand = 0.0;
        for (int c = 0; c < m; c++) {
            plusGrand = std::fmax(plusGrand, static_cast<double>(echLig[c]) * std::fabs(a[c][k]));
        }
        for (int p = 0; p < m; p++) {
            normes[p][k] = static_cast<double>(echCol[p]) * sommesLignes[p] * plusGrand;
        }
    }
    for (int k = 0; k <= n; k++) {
        if (position[k] >= 0) {
            for (int p = 0; p < m; p++) {
                valeurs[p][k] = p == position[k] ? 1 : 0;
                ampleurs[p][k] = 0.0;
            }
            continue;
        }
        R y[20];
        for (int p = 0; p < m; p++) {
            y[p] = 0;
            for (int c = 0; c < m; c++) {
                y[p] += inv[p][c] * a[c][k];
            }
        }
        R residu[20];
        double ampleurDonnees[20];
        for (int c = 0; c < m; c++) {
            residu[c] = a[c][k];
            ampleurDonnees[c] = std::fabs(a[c][k]);
            for (int p = 0; p < m; p++) {
                residu[c] -= mat[c][p] * y[p];
                ampleurDonnees[c] += std::fabs(mat[c][p] * static_cast<double>(y[p]));
            }
        }
        for (int p = 0; p < m; p++) {
            R correction = 0;
            double ampleur = 0.0;
            for (int c = 0; c < m; c++) {
                correction += inv[p][c] * residu[c];
                ampleur += std::fabs(static_cast<double>(inv[p][c])) * ampleurDonnees[c];
            }
            valeurs[p][k] = y[p] + correction;
            ampleurs[p][k] = ampleur;
        }
    }
    return true;
}

// Tells whether a float cell is what the data give, to within the drift that
// the report and the choices can bear: 1e-5 of the exact value, or, where it
// comes out of terms that cancel out, 1e-6 of their magnitude (a few pivots'
// worth of float rounding), plus the recomputed cell's own bound. A value the
// report reads (estValeur) is held to 1e-5 of itself whatever its terms,
// unless it may be 0 (within its bound): an ill-conditioned basis makes the
// float value drift by far more, and the recomputed one is then the right one.
//   ecart: |cell - exact value|; exacte: the recomputed value;
//   ampleur: the magnitude of its terms; borne: its bound.
bool estDansLaDerive(double ecart, double exacte, double ampleur, double borne, bool estValeur) {
    const double relative = ecartTolere * std::fabs(exacte);
    const double termes = ecartTolereTermes * ampleur;
    if (estValeur) {
        return ecart <= (std::fabs(exacte) > borne ? relative : termes) + borne;
    }
    return ecart <= relative + termes + borne;
}

// A recomputed value as a cell: the float nearest, with a bound made of the
// recomputation's uncertainty and the rounding to float.
void poserCellule(TableauSimplexe& ts, int i, int j, double valeur, double incertitude) {
    const float f = static_cast<float>(valeur);
    ts.tableau[i][j] = f;
    ts.erreurs[i][j] = versBorne(incertitude + std::fabs(static_cast<double>(f) - valeur));
}

// The magnitude of the terms of every cell of a recomputed tableau, laid out
// as its cells: what the cell sums, and what the rounding of the data to
// floats can move it by, relative.
using Ampleurs = double[21][nbColMax];

// The recomputed values of a basis in both precisions, with their bounds.
struct ValeursBase {
    long double longues[20][nbVarMax + 1];  // B^-1 a in long double: the values kept
    double incertitudes[20][nbVarMax + 1];  // bound of the error of each
    double ampleurs[20][nbVarMax + 1];      // magnitude of its terms, |B^-1| (|a| + |B| |y|)
    double normes[20][nbVarMax + 1];        // magnitude the elimination's error is relative to
};

// Solves the basis in double and in long double, and bounds each value by
// what the two leave apart. Returns false when the matrix is singular, or
// when a value's uncertainty exceeds 1e-6 of its magnitude: the basis is too
// ill-conditioned for the two precisions to agree, and could confirm any
// verdict. A value (column 0) must be known to 1e-6 of itself, whatever its
// terms, unless it is 0 beside them.
bool resoudreEnDeuxPrecisions(const double (&mat)[20][20], const double (&a)[20][nbVarMax + 1],
                              const BaseTableau& b, ValeursBase& v) {
    double valeursDoubles[20][nbVarMax + 1];
    double ampleursDoubles[20][nbVarMax + 1];
    double normesDoubles[20][nbVarMax + 1];
    const int m = b.nbPositions;
    const int n = b.nbVar;
    if (!resoudreDansLaBase(mat, a, b.position, m, n, v.longues, v.ampleurs, v.normes) ||
        !resoudreDansLaBase(mat, a, b.position, m, n, valeursDoubles, ampleursDoubles,
                            normesDoubles)) {
        return false;
    }
    for (int p = 0; p < m; p++) {
        for (int k = 0; k <= n; k++) {
            v.incertitudes[p][k] =
                toleranceRecalcul * v.ampleurs[p][k] + toleranceElimination * v.normes[p][k] +
                partDeLaDifference *
                    std::fabs(static_cast<double>(v.longues[p][k] - valeursDoubles[p][k]));
            const double valeur = std::fabs(static_cast<double>(v.longues[p][k]));
            const double termes = v.ampleurs[p][k] + v.normes[p][k];
            const double ampleur = k == 0 ? valeur + fiabiliteRequise * termes : valeur + termes;
            if (!(v.incertitudes[p][k] <= fiabiliteRequise * ampleur)) {
                return false;
            }
        }
    }
    return true;
}

// recalculerTableauSimplexe, the data taken from donnees (floats, or the
// numbers as typed), also giving the magnitude of every cell.
template <class Pro>
bool recalculer(const TableauSimplexe& ts, const Pro& donnees, TableauSimplexe& recalcule,
                Ampleurs& ampleursCellules) {
    BaseTableau b;
    if (!lireBase(ts, donnees.nbCo, b)) {
        return false;
    }
    const int m = b.nbLig;
    const int n = b.nbVar;
    recalcule = ts;
    recalcule.noVarEntrante = -1;
    recalcule.noVarSortante = -1;
    recalcule.estTableauFinal = false;
    recalcule.estNonBorne = false;

    double a[20][nbVarMax + 1];
    double mat[20][20];
    lireDonneesBase(donnees, ts, b, a, mat);
    double couts[nbVarMax];
    lireCoutsPhase(donnees, ts, n, couts);
    ValeursBase v;
    if (!resoudreEnDeuxPrecisions(mat, a, b, v)) {
        return false;
    }
    // A removed row must still be 0 = 0 in the data: else it was no
    // redundant constraint, and no tableau of these rows can say so.
    for (int p = m; p < b.nbPositions; p++) {
        for (int k = 0; k <= n; k++) {
            if (std::fabs(static_cast<double>(v.longues[p][k])) >
                v.incertitudes[p][k] + 1e-9 * v.ampleurs[p][k]) {
                return false;
            }
        }
    }
    for (int k = 0; k <= n; k++) {
        const int j = k == 0 ? 2 : k + 2;
        ampleursCellules[m][j] = k == 0 ? 0.0 : std::fabs(couts[k - 1]);
        for (int r = 0; r < m; r++) {
            ampleursCellules[r][j] = v.ampleurs[r][k];
            ampleursCellules[m][j] += std::fabs(couts[b.base[r] - 1]) * v.ampleurs[r][k];
        }
    }
    // Row r of the tableau; the columns of the basic variables are exact.
    for (int r = 0; r < m; r++) {
        for (int k = 0; k <= n; k++) {
            const int j = k == 0 ? 2 : k + 2;
            if (k > 0 && b.estDansLaBase[k]) {
                recalcule.tableau[r][j] = b.base[r] == k ? 1.0f : 0.0f;
                recalcule.erreurs[r][j] = 0.0f;
            } else {
                poserCellule(recalcule, r, j, static_cast<double>(v.longues[r][k]),
                             v.incertitudes[r][k]);
            }
        }
        recalcule.tableau[r][1] = static_cast<float>(couts[b.base[r] - 1]);
    }
    // The objective row: sum(cost of the basic variable * cell) - cost, from
    // the recomputed values, not from the float cells; trusted as the rows
    // are, its value as values.
    for (int k = 0; k <= n; k++) {
        const int j = k == 0 ? 2 : k + 2;
        if (k > 0 && b.estDansLaBase[k]) {
            recalcule.tableau[m][j] = 0.0f;
            recalcule.erreurs[m][j] = 0.0f;
            continue;
        }
        const double cout = k == 0 ? 0.0 : couts[k - 1];
        long double valeur = 0.0L - cout;
        double incertitude = toleranceRecalcul * std::fabs(cout);
        double termes = std::fabs(cout);
        for (int r = 0; r < m; r++) {
            const double coutBase = couts[b.base[r] - 1];
            valeur += coutBase * v.longues[r][k];
            incertitude += std::fabs(coutBase) * v.incertitudes[r][k];
            termes += std::fabs(coutBase) * (v.ampleurs[r][k] + v.normes[r][k]);
        }
        const double ampleur =
            k == 0 ? std::fabs(static_cast<double>(valeur)) + fiabiliteRequise * termes
                   : std::fabs(static_cast<double>(valeur)) + termes;
        if (!(incertitude <= fiabiliteRequise * ampleur)) {
            return false;
        }
        poserCellule(recalcule, m, j, static_cast<double>(valeur), incertitude);
    }
    // The big-M method's M part, from the recomputed values too: computed
    // from the float cells, it would lose what their rounding takes off
    // each of them.
    for (int k = 0; k <= n && recalcule.estGrandM; k++) {
        const int j = k == 0 ? 2 : k + 2;
        if (k > 0 && b.estDansLaBase[k]) {
            recalcule.ligneM[j] = 0.0f;
            recalcule.erreursM[j] = 0.0f;
            continue;
        }
        long double valeur = k > 0 && estArtificielleGrandM(ts, k) ? 1.0L : 0.0L;
        double incertitude = 0.0;
        for (int r = 0; r < m; r++) {
            if (estArtificielleGrandM(ts, b.base[r])) {
                valeur -= v.longues[r][k];
                incertitude += v.incertitudes[r][k];
            }
        }
        const float f = static_cast<float>(valeur);
        recalcule.ligneM[j] = f + 0.0f;
        recalcule.erreursM[j] = versBorne(
            incertitude + std::fabs(static_cast<double>(static_cast<long double>(f) - valeur)));
    }
    return true;
}

// ---------------------------------------------------------------------------
// Exact arithmetic
// ---------------------------------------------------------------------------

// The exact tableau of ts's basis from its factorisation f.
template <class Tab>
bool remplirExact(const Tab& ts, const ProOptLinExact& donnees, const FactorisationBase& f,
                  TableauSimplexeExact& exact) {
    const int m = f.nbLig;
    const int n = f.nbVar;
    // A removed row must be 0 = 0 in the data outside the artificial columns.
    for (int p = m; p < f.nbPositions; p++) {
        for (int k = 0; k <= n; k++) {
            if ((k == 0 || (f.position[k] < 0 && sorteVariable(ts, k) != 'a')) &&
                sgn(f.cellules[p][k]) != 0) {
                return false;
            }
        }
    }
    dimensionnerTableau(exact, f.nbPositions, n);
    copierSuivi(ts, exact);
    lireCoutsPhase(donnees, ts, n, exact.coeffsOpt);
    for (int r = 0; r < m; r++) {
        mpq_class* ligne = exact.tableau[r];
        ligne[0] = f.base[r];
        ligne[1] = exact.coeffsOpt[f.base[r] - 1];
        for (int k = 0; k <= n; k++) {
            ligne[k == 0 ? 2 : k + 2] = f.cellules[r][k];
        }
    }
    exprimerObjectif(exact);
    return true;
}

// calculerTableauExactDeBase for either kind of tableau.
template <class Tab>
bool calculerExact(const Tab& ts, const ProOptLinExact& donnees, TableauSimplexeExact& exact) {
    // Kept once rather than on the stack: the factorisation is large.
    static FactorisationBase f;
    return factoriserBaseExacte(ts, donnees, false, f) && remplirExact(ts, donnees, f, exact);
}

// Tableaux computed in rationals for the float runs (lireNbTableauxExacts).
long nbTableauxExactsCalcules = 0;

// The exact tableau of ts's basis, from the numbers as typed, or from the
// floats themselves when there are none (donnees nullptr).
bool calculerExactDepuis(const TableauSimplexe& ts, const ProOptLin& monPro,
                         const ProOptLinExact* donnees, TableauSimplexeExact& exact) {
    nbTableauxExactsCalcules++;
    if (donnees != nullptr) {
        return calculerExact(ts, *donnees, exact);
    }
    return calculerExact(ts, convertirProgOptLinExact(monPro), exact);
}

// The sign of a float: -1, 0 (for 0 and -0) or 1.
int signeFloat(float valeur) { return valeur > 0.0f ? 1 : (valeur < 0.0f ? -1 : 0); }

// The float nearest to a rational (by way of the double next to it).
float versFloat(const mpq_class& q) { return static_cast<float>(q.get_d()); }

// The verdict of a float tableau holds for the exact tableau of the same
// basis: every basic value >= 0; for an optimum or the end of phase 1, every
// reduced cost >= 0 and a phase-1 sum of the sign ts gives it (0, or
// positive); for an unbounded objective, the entering column the scan gives
// on ts with a negative reduced cost and no positive entry.
bool estVerdictExact(const TableauSimplexe& ts, const TableauSimplexeExact& exact) {
    const int m = ts.nbCo;
    const int n = nbVariables(ts);
    for (int i = 0; i < m; i++) {
        if (sgn(exact.tableau[i][2]) < 0) {
            return false;
        }
    }
    if (ts.estNonBorne) {
        const int noCol = chercherColEntrante(ts);
        if (noCol < 0 || !estCoutNegatif(exact, noCol)) {
            return false;
        }
        for (int i = 0; i < m; i++) {
            if (sgn(exact.tableau[i][noCol]) > 0) {
                return false;
            }
        }
        return true;
    }
    for (int j = 3; j <= n + 2; j++) {
        if (estCoutNegatif(exact, j)) {
            return false;
        }
    }
    return ts.noPhase != 1 || (sgn(exact.tableau[m][2]) < 0) == estSurementNegatif(ts, m, 2);
}

// The values the report reads on a float tableau have the signs of the exact
// ones, are 0 exactly where they are 0 (the report writes -0 as 0), and are
// within 1e-5 of them, as the double check holds them.
bool sontValeursExactes(const TableauSimplexe& ts, const TableauSimplexeExact& exact) {
    for (int i = 0; i <= ts.nbCo; i++) {
        const mpq_class& valeur = exact.tableau[i][2];
        if (sgn(valeur) != signeFloat(ts.tableau[i][2])) {
            return false;
        }
        const double exacte = valeur.get_d();
        if (std::fabs(static_cast<double>(ts.tableau[i][2]) - exacte) >
            ecartTolere * std::fabs(exacte)) {
            return false;
        }
    }
    return true;
}

// What the check in double concludes of a verdict.
enum DecisionDouble {
    decisionTenue,       // every sign the verdict reads is proven, with a margin
    decisionContredite,  // one of them is proven wrong, or a value the report reads has drifted
    decisionIndecise,    // one of them could be 0: only exact arithmetic can tell
};

// The sign of a recomputed cell as its bound lets double precision prove it:
// -1, 1, or 0 when the cell could be 0.
int signeProuve(const TableauSimplexe& recalcule, int i, int j) {
    const float valeur = recalcule.tableau[i][j];
    const float borne = recalcule.erreurs[i][j];
    return valeur > borne ? 1 : (valeur < -borne ? -1 : 0);
}

// The verdict of ts, read on the tableau recomputed in double from the data
// (recalcule, with the magnitudes of its cells).
DecisionDouble deciderEnDouble(const TableauSimplexe& ts, const TableauSimplexe& recalcule,
                               const Ampleurs& ampleurs) {
    const int m = ts.nbCo;
    const int n = nbVariables(ts);
    bool estIndecise = false;
    for (int i = 0; i <= m; i++) {
        const double valeur = ts.tableau[i][2];
        const double exacte = recalcule.tableau[i][2];
        if (!estDansLaDerive(std::fabs(valeur - exacte), exacte, ampleurs[i][2],
                             recalcule.erreurs[i][2], true)) {
            return decisionContredite;
        }
        const int signe = signeProuve(recalcule, i, 2);
        if (signe == 0) {
            estIndecise = true;
        } else if ((i < m && signe < 0) || signe != signeFloat(ts.tableau[i][2])) {
            return decisionContredite;
        }
        // A bound wider than the drift allowed: the value passed the test
        // above by the recomputation's uncertainty, not by its own accuracy.
        estIndecise = estIndecise || recalcule.erreurs[i][2] > ecartTolere * std::fabs(exacte);
    }
    if (ts.estNonBorne) {
        const int noCol = chercherColEntrante(ts);
        if (noCol < 0) {
            return decisionContredite;
        }
        const int signeCout = signeProuve(recalcule, m, noCol);
        if (signeCout > 0) {
            return decisionContredite;
        }
        estIndecise = estIndecise || signeCout == 0;
        for (int i = 0; i < m; i++) {
            const int signe = signeProuve(recalcule, i, noCol);
            if (signe > 0) {
                return decisionContredite;
            }
            estIndecise = estIndecise || signe == 0;
        }
    } else {
        BaseTableau b;
        if (!lireBase(ts, 20, b)) {
            return decisionContredite;
        }
        for (int j = 3; j <= n + 2; j++) {
            if (b.estDansLaBase[j - 2]) {
                continue;
            }
            const int signe = signeProuve(recalcule, m, j);
            if (signe < 0) {
                return decisionContredite;
            }
            estIndecise = estIndecise || signe == 0;
        }
    }
    return estIndecise ? decisionIndecise : decisionTenue;
}

// The exact part of certifierVerdictSimplexe: the tableau of the basis in
// rationals, the verdict read on it, and the replacement when the float
// tableau does not say what it says.
//   estDerive: the double check found a value drifted, or a sign wrong: the
//   float tableau cannot stand, whatever the verdict.
IssueCertificat certifierExactement(const TableauSimplexe& ts, const ProOptLin& monPro,
                                    const ProOptLinExact* donnees, bool estDerive,
                                    TableauSimplexe& remplacant) {
    TableauSimplexeExact exact;
    if (!calculerExactDepuis(ts, monPro, donnees, exact)) {
        return certificatImpossible;
    }
    const bool estTenu = estVerdictExact(ts, exact);
    if (estTenu && !estDerive && sontValeursExactes(ts, exact)) {
        return certificatTenu;
    }
    arrondirTableauExact(exact, remplacant);
    return estTenu ? certificatCorrige : certificatRemplace;
}

}  // namespace

// --- Count of the exact tableaux ---
long lireNbTableauxExacts() { return nbTableauxExactsCalcules; }
// --- End of the count of the exact tableaux ---

bool calculerTableauExactDeBase(const TableauSimplexe& ts, const ProOptLinExact& donnees,
                                TableauSimplexeExact& exact) {
    return calculerExact(ts, donnees, exact);
}

bool calculerTableauExactDeBase(const TableauSimplexeExact& ts, const ProOptLinExact& donnees,
                                TableauSimplexeExact& exact) {
    return calculerExact(ts, donnees, exact);
}

bool calculerTableauExactDeBase(const TableauSimplexe& ts, const ProOptLinExact& donnees,
                                const FactorisationBase& f, TableauSimplexeExact& exact) {
    return remplirExact(ts, donnees, f, exact);
}

bool calculerTableauExactDeBase(const TableauSimplexeExact& ts, const ProOptLinExact& donnees,
                                const FactorisationBase& f, TableauSimplexeExact& exact) {
    return remplirExact(ts, donnees, f, exact);
}

void arrondirTableauExact(const TableauSimplexeExact& exact, TableauSimplexe& ts) {
    copierSuivi(exact, ts);
    const int n = nbVariables(exact);
    for (int k = 0; k < nbVarMax; k++) {
        ts.coeffsOpt[k] = k < n ? versFloat(exact.coeffsOpt[k]) : 0.0f;
    }
    for (int i = 0; i <= exact.nbCo && i <= 20; i++) {
        for (int j = 0; j < nbColMax; j++) {
            ts.tableau[i][j] = 0.0f;
            ts.erreurs[i][j] = 0.0f;
        }
        for (int j = i < exact.nbCo ? 0 : 2; j <= n + 2; j++) {
            const double d = exact.tableau[i][j].get_d();
            const float f = static_cast<float>(d);
            ts.tableau[i][j] = f;
            // The rounding to float, and that of the rational to the double
            // it went through.
            ts.erreurs[i][j] =
                j < 2 ? 0.0f
                      : versBorne(std::fabs(static_cast<double>(f) - d) + 0x1p-52 * std::fabs(d));
        }
    }
    // The big-M method's M part rounded as the cells are: computed again
    // from the rounded rows, it would lose what their rounding takes off.
    for (int j = 0; j < nbColMax; j++) {
        ts.ligneM[j] = 0.0f;
        ts.erreursM[j] = 0.0f;
    }
    for (int j = 2; j <= n + 2 && exact.estGrandM; j++) {
        const double d = exact.ligneM[j].get_d();
        const float f = static_cast<float>(d);
        ts.ligneM[j] = f;
        ts.erreursM[j] = versBorne(std::fabs(static_cast<double>(f) - d) + 0x1p-52 * std::fabs(d));
    }
}

ProOptLinExact convertirProgOptLinExact(const ProOptLin& monPro) {
    ProOptLinExact exact{};
    exact.nbVD = monPro.nbVD;
    exact.nbCo = monPro.nbCo;
    exact.typeOpt = monPro.typeOpt;
    for (int k = 0; k < 20; k++) {
        exact.coeffsOpt[k] = static_cast<double>(monPro.coeffsOpt[k]);
    }
    for (int c = 0; c < 20; c++) {
        const Contrainte& co = monPro.contraintes[c];
        for (int k = 0; k < 20; k++) {
            exact.contraintes[c].coeffs[k] = static_cast<double>(co.coeffs[k]);
        }
        exact.contraintes[c].typeCo = co.typeCo;
        exact.contraintes[c].cste = static_cast<double>(co.cste);
    }
    return exact;
}

IssueCertificat certifierVerdictSimplexe(const TableauSimplexe& ts, const ProOptLin& monPro,
                                         const ProOptLinExact* donnees,
                                         TableauSimplexe& remplacant) {
    Ampleurs ampleurs;
    TableauSimplexe recalcule;
    const bool estRecalcule = donnees != nullptr ? recalculer(ts, *donnees, recalcule, ampleurs)
                                                 : recalculer(ts, monPro, recalcule, ampleurs);
    DecisionDouble decision = decisionIndecise;
    // The double check reads the constant part of the objective row only:
    // a big-M verdict is decided on the exact tableau.
    if (estRecalcule && !ts.estGrandM) {
        decision = deciderEnDouble(ts, recalcule, ampleurs);
    }
    // The end of a feasible phase 1 is a sum of 0: never proven in double.
    if (decision == decisionTenue && ts.noPhase == 1 && !ts.estNonBorne &&
        !estSurementNegatif(ts, ts.nbCo, 2)) {
        decision = decisionIndecise;
    }
    if (decision == decisionTenue) {
        return certificatTenu;
    }
    return certifierExactement(ts, monPro, donnees, decision == decisionContredite, remplacant);
}

bool remplacerParTableauExact(TableauSimplexe& ts, const ProOptLin& monPro,
                              const ProOptLinExact* donnees) {
    TableauSimplexeExact exact;
    if (!calculerExactDepuis(ts, monPro, donnees, exact)) {
        return false;
    }
    arrondirTableauExact(exact, ts);
    return true;
}
bool recalculerTableauSimplexe(const TableauSimplexe& ts, const ProOptLin& monPro,
                               TableauSimplexe& recalcule) {
    Ampleurs ampleurs;
    return recalculer(ts, monPro, recalcule, ampleurs);
}

bool mesurerErreursSimplexe(TableauSimplexe& ts, const ProOptLin& monPro,
                            const ProOptLinExact* donnees, TableauSimplexe& recalcule) {
    Ampleurs ampleurs;
    if (donnees != nullptr ? !recalculer(ts, *donnees, recalcule, ampleurs)
                           : !recalculer(ts, monPro, recalcule, ampleurs)) {
        return false;
    }
    const int n = nbVariables(ts);
    bool aDerive = false;
    for (int i = 0; i <= ts.nbCo; i++) {
        for (int j = 2; j <= n + 2; j++) {
            const double exacte = recalcule.tableau[i][j];
            const double ecart = std::fabs(static_cast<double>(ts.tableau[i][j]) - exacte);
            ts.erreurs[i][j] = versBorne(ecart + recalcule.erreurs[i][j]);
            aDerive = aDerive || !estDansLaDerive(ecart, exacte, ampleurs[i][j],
                                                  recalcule.erreurs[i][j], j == 2);
        }
    }
    return aDerive;
}

bool mesurerErreursSimplexe(TableauSimplexe& ts, const ProOptLin& monPro,
                            TableauSimplexe& recalcule) {
    return mesurerErreursSimplexe(ts, monPro, nullptr, recalcule);
}

int choisirColChasseCertifiee(TableauSimplexe& ts, int noLig, const ProOptLin& monPro,
                              const ProOptLinExact* donnees, bool& estRemplace) {
    estRemplace = false;
    const int noColFloat = chercherColChasse(ts, noLig);
    TableauSimplexeExact exact;
    if (!calculerExactDepuis(ts, monPro, donnees, exact)) {
        return noColFloat;
    }
    const int noColExact = chercherColChasse(exact, noLig);
    if (noColExact != noColFloat) {
        arrondirTableauExact(exact, ts);
        estRemplace = true;
    }
    return noColExact;
}

bool verifierVerdictSimplexe(const TableauSimplexe& ts, const ProOptLin& monPro,
                             TableauSimplexe& recalcule) {
    Ampleurs ampleurs;
    if (!recalculer(ts, monPro, recalcule, ampleurs)) {
        recalcule.nbCo = -1;
        return false;
    }
    for (int i = 0; i <= ts.nbCo; i++) {
        const double valeur = ts.tableau[i][2];
        const double exacte = recalcule.tableau[i][2];
        // The values the report reads must be those of the data.
        if (!estDansLaDerive(std::fabs(valeur - exacte), exacte, ampleurs[i][2],
                             recalcule.erreurs[i][2], true)) {
            return false;
        }
        // A basic value the data make negative beyond its bound and beyond
        // 1e-5 of its terms: the basis is not feasible. Within that, it is
        // what float rounding (of the data, 0.1 typed being no float, and of
        // the pivots) can leave of a tie between two rows of the leaving scan.
        if (i < ts.nbCo && exacte < -(recalcule.erreurs[i][2] + ecartTolere * ampleurs[i][2])) {
            return false;
        }
    }
    if (ts.estNonBorne) {
        const int noCol = chercherColEntrante(ts);
        return noCol >= 0 && estSurementNegatif(recalcule, recalcule.nbCo, noCol) &&
               chercherLigSortante(recalcule, noCol) < 0;
    }
    if (chercherColEntrante(recalcule) >= 0) {
        return false;
    }
    return ts.noPhase != 1 ||
           estSurementNegatif(recalcule, recalcule.nbCo, 2) == estSurementNegatif(ts, ts.nbCo, 2);
}
