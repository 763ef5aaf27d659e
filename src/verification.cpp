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

#include "forme.h"
#include "nombres.h"
#include "simplexe.h"
#include "tableau.h"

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
                        const int (&position)[nbVarMax + 1], int m, int n, R (&valeurs)[20][nbVarMax + 1],
                        double (&ampleurs)[20][nbVarMax + 1], double (&normes)[20][nbVarMax + 1]) {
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

// recalculerTableauSimplexe, also giving the magnitude of every cell.
bool recalculer(const TableauSimplexe& ts, const ProOptLin& monPro, TableauSimplexe& recalcule,
                Ampleurs& ampleursCellules) {
    if (!estTableauValide(ts)) {
        return false;
    }
    const int m = ts.nbCo;
    const int n = nbVariables(ts);
    recalcule = ts;
    recalcule.noVarEntrante = -1;
    recalcule.noVarSortante = -1;
    recalcule.estTableauFinal = false;
    recalcule.estNonBorne = false;

    // Every constraint of the problem takes part, the redundant ones
    // included: the rows left are combinations of all of them, and the
    // artificial variable of a redundant constraint, basic at 0 in its row
    // when the row went, would have stayed so (the row was 0 in every other
    // column). Position p of the basis is row p's basic variable for p < m,
    // then the artificial variable of each redundant constraint, in order.
    const int nbCoTotal = ts.nbCoSaisies > 0 ? ts.nbCoSaisies : m;
    if (nbCoTotal < m || nbCoTotal > monPro.nbCo || nbCoTotal > 20) {
        return false;
    }
    int base[20];  // p < m: a variable number; p >= m: minus a constraint number
    bool estDansLaBase[nbVarMax + 1] = {};
    int position[nbVarMax + 1];  // position in the basis of column k, -1 if not basic
    for (int k = 0; k <= n; k++) {
        position[k] = -1;
    }
    for (int r = 0; r < m; r++) {
        base[r] = noVarLigne(ts, r);
        if (base[r] < 1 || base[r] > n || estDansLaBase[base[r]]) {
            return false;
        }
        estDansLaBase[base[r]] = true;
        position[base[r]] = r;
    }
    int nbBase = m;
    for (int c = 1; c <= nbCoTotal; c++) {
        if (ts.estRetiree[c - 1]) {
            if (nbBase == nbCoTotal) {
                return false;
            }
            base[nbBase++] = -c;
        }
    }
    if (nbBase != nbCoTotal) {
        return false;
    }

    // The data: a[c][k] for the variable k (1 .. n) in constraint c + 1,
    // a[c][0] its constant; the basis matrix, constraint c and position p.
    double a[20][nbVarMax + 1];
    double mat[20][20];
    for (int c = 0; c < nbCoTotal; c++) {
        for (int k = 0; k <= n; k++) {
            a[c][k] = coefficientDonnee(monPro, ts, c + 1, k);
        }
        for (int p = 0; p < nbCoTotal; p++) {
            mat[c][p] = base[p] > 0 ? a[c][base[p]] : (c == -base[p] - 1 ? 1.0 : 0.0);
        }
    }
    long double valeursLongues[20][nbVarMax + 1];
    double valeursDoubles[20][nbVarMax + 1];
    double ampleurs[20][nbVarMax + 1];
    double ampleursDoubles[20][nbVarMax + 1];
    double normes[20][nbVarMax + 1];
    double normesDoubles[20][nbVarMax + 1];
    if (!resoudreDansLaBase(mat, a, position, nbCoTotal, n, valeursLongues, ampleurs, normes) ||
        !resoudreDansLaBase(mat, a, position, nbCoTotal, n, valeursDoubles, ampleursDoubles,
                            normesDoubles)) {
        return false;
    }
    double valeurs[20][nbVarMax + 1];
    double incertitudes[20][nbVarMax + 1];
    for (int p = 0; p < nbCoTotal; p++) {
        for (int k = 0; k <= n; k++) {
            valeurs[p][k] = static_cast<double>(valeursLongues[p][k]);
            incertitudes[p][k] =
                toleranceRecalcul * ampleurs[p][k] + toleranceElimination * normes[p][k] +
                partDeLaDifference *
                    std::fabs(static_cast<double>(valeursLongues[p][k] - valeursDoubles[p][k]));
        }
    }
    // The recomputation must itself be trusted: a cell whose uncertainty
    // exceeds 1e-6 of its magnitude comes from a basis too ill-conditioned
    // for the two precisions to agree, and could confirm any verdict. A value
    // (column 0 here) must be known to 1e-6 of itself, whatever its terms,
    // unless it is 0 beside them.
    for (int p = 0; p < nbCoTotal; p++) {
        for (int k = 0; k <= n; k++) {
            const double termes = ampleurs[p][k] + normes[p][k];
            const double ampleur = k == 0 ? std::fabs(valeurs[p][k]) + fiabiliteRequise * termes
                                          : std::fabs(valeurs[p][k]) + termes;
            if (!(incertitudes[p][k] <= fiabiliteRequise * ampleur)) {
                return false;
            }
        }
    }
    // A removed row must still be 0 = 0 in the data: else it was no
    // redundant constraint, and no tableau of these rows can say so.
    for (int p = m; p < nbCoTotal; p++) {
        for (int k = 0; k <= n; k++) {
            if (std::fabs(valeurs[p][k]) > incertitudes[p][k] + 1e-9 * ampleurs[p][k]) {
                return false;
            }
        }
    }
    for (int k = 0; k <= n; k++) {
        const int j = k == 0 ? 2 : k + 2;
        ampleursCellules[m][j] = k == 0 ? 0.0 : std::fabs(static_cast<double>(ts.coeffsOpt[k - 1]));
        for (int r = 0; r < m; r++) {
            ampleursCellules[r][j] = ampleurs[r][k];
            ampleursCellules[m][j] +=
                std::fabs(static_cast<double>(ts.coeffsOpt[base[r] - 1])) * ampleurs[r][k];
        }
    }
    // Row r of the tableau; the columns of the basic variables are exact.
    for (int r = 0; r < m; r++) {
        for (int k = 0; k <= n; k++) {
            const int j = k == 0 ? 2 : k + 2;
            if (k > 0 && estDansLaBase[k]) {
                valeurs[r][k] = base[r] == k ? 1.0 : 0.0;
                incertitudes[r][k] = 0.0;
                recalcule.tableau[r][j] = static_cast<float>(valeurs[r][k]);
                recalcule.erreurs[r][j] = 0.0f;
            } else {
                poserCellule(recalcule, r, j, valeurs[r][k], incertitudes[r][k]);
            }
        }
        recalcule.tableau[r][1] = ts.coeffsOpt[base[r] - 1];
    }
    // The objective row: sum(cost of the basic variable * cell) - cost.
    for (int k = 0; k <= n; k++) {
        const int j = k == 0 ? 2 : k + 2;
        if (k > 0 && estDansLaBase[k]) {
            recalcule.tableau[m][j] = 0.0f;
            recalcule.erreurs[m][j] = 0.0f;
            continue;
        }
        const double cout = k == 0 ? 0.0 : ts.coeffsOpt[k - 1];
        long double valeur = 0.0L - cout;
        double incertitude = toleranceRecalcul * std::fabs(cout);
        double termes = std::fabs(cout);
        for (int r = 0; r < m; r++) {
            // From the recomputed values, not from the float cells.
            const double coutBase = ts.coeffsOpt[base[r] - 1];
            valeur += coutBase * valeursLongues[r][k];
            incertitude += std::fabs(coutBase) * incertitudes[r][k];
            termes += std::fabs(coutBase) * (ampleurs[r][k] + normes[r][k]);
        }
        // The objective row is trusted as the rows are, its value as values.
        const double ampleur =
            k == 0 ? std::fabs(static_cast<double>(valeur)) + fiabiliteRequise * termes
                   : std::fabs(static_cast<double>(valeur)) + termes;
        if (!(incertitude <= fiabiliteRequise * ampleur)) {
            return false;
        }
        poserCellule(recalcule, m, j, static_cast<double>(valeur), incertitude);
    }
    return true;
}

}  // namespace

bool recalculerTableauSimplexe(const TableauSimplexe& ts, const ProOptLin& monPro,
                               TableauSimplexe& recalcule) {
    Ampleurs ampleurs;
    return recalculer(ts, monPro, recalcule, ampleurs);
}

bool mesurerErreursSimplexe(TableauSimplexe& ts, const ProOptLin& monPro,
                            TableauSimplexe& recalcule) {
    Ampleurs ampleurs;
    if (!recalculer(ts, monPro, recalcule, ampleurs)) {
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
