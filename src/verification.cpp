// verification.cpp: the check of a float run's verdict against the problem's
// data, in double precision, and the tableau recomputed from the data for a
// given basis.
//
// Single-precision elimination drifts: after enough pivots a cell can be
// wrong in its first digit, and no threshold on the drifted cells tells every
// residue from every real value. The basis itself (which variable is basic in
// which row) carries no rounding, though: from it and the data, the tableau
// can be computed afresh in double precision, and the verdict read again.

#include <cmath>

#include "forme.h"
#include "nombres.h"
#include "simplexe.h"
#include "tableau.h"

namespace {

// Bound of the relative error of a recomputed cell: far below what single
// precision can tell (1.2e-7), far above what double precision leaves after
// factoring a basis matrix scaled to 1 in every row and column (1e-16 times
// its condition number).
const double toleranceRecalcul = 1e-9;

// Largest drift of a value that the report reads, relative to the value and
// to the magnitude of the terms it sums.
const double ecartTolere = 1e-4;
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

// Inverts the m x m matrix b scaled to 1 in every row and then every column
// by powers of two, by Gauss-Jordan elimination with partial pivoting.
//   b: the matrix; on exit, the inverse of the scaled matrix R b C;
//   echLig, echCol: receive the diagonals of R and C.
// Returns false when the matrix is singular.
bool inverser(double (&b)[20][20], int m, double (&echLig)[20], double (&echCol)[20]) {
    for (int i = 0; i < m; i++) {
        double max = 0.0;
        for (int j = 0; j < m; j++) {
            max = std::fmax(max, std::fabs(b[i][j]));
        }
        echLig[i] = echelleBinaire(max);
        for (int j = 0; j < m; j++) {
            b[i][j] *= echLig[i];
        }
    }
    for (int j = 0; j < m; j++) {
        double max = 0.0;
        for (int i = 0; i < m; i++) {
            max = std::fmax(max, std::fabs(b[i][j]));
        }
        echCol[j] = echelleBinaire(max);
        for (int i = 0; i < m; i++) {
            b[i][j] *= echCol[j];
        }
    }
    double inv[20][20];
    for (int i = 0; i < m; i++) {
        for (int j = 0; j < m; j++) {
            inv[i][j] = i == j ? 1.0 : 0.0;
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
        const double pivot = b[k][k];
        for (int j = 0; j < m; j++) {
            b[k][j] /= pivot;
            inv[k][j] /= pivot;
        }
        for (int i = 0; i < m; i++) {
            if (i == k || b[i][k] == 0.0) {
                continue;
            }
            const double f = b[i][k];
            for (int j = 0; j < m; j++) {
                b[i][j] -= f * b[k][j];
                inv[i][j] -= f * inv[k][j];
            }
        }
    }
    for (int i = 0; i < m; i++) {
        for (int j = 0; j < m; j++) {
            b[i][j] = inv[i][j];
        }
    }
    return true;
}

// A recomputed value as a cell: the float nearest, with a bound made of the
// double computation's tolerance and the rounding to float.
void poserCellule(TableauSimplexe& ts, int i, int j, double valeur, double ampleur) {
    const float f = static_cast<float>(valeur);
    ts.tableau[i][j] = f;
    ts.erreurs[i][j] =
        versBorne(toleranceRecalcul * ampleur + std::fabs(static_cast<double>(f) - valeur));
}

// recalculerTableauSimplexe, also giving the magnitude of the terms of every
// value (column 2, the objective value at index nbCo).
bool recalculer(const TableauSimplexe& ts, const ProOptLin& monPro, TableauSimplexe& recalcule,
                double (&ampleursValeurs)[21]) {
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

    int base[20];
    bool estDansLaBase[41] = {};
    for (int i = 0; i < m; i++) {
        base[i] = noVarLigne(ts, i);
        if (base[i] < 1 || base[i] > n || estDansLaBase[base[i]]) {
            return false;
        }
        estDansLaBase[base[i]] = true;
    }

    // The data: a[i][k] for the variable k (1 .. n) in row i, a[i][0] its
    // constant.
    double a[20][41];
    for (int i = 0; i < m; i++) {
        const int noCo = noCoLigne(ts, i);
        if (noCo < 1 || noCo > monPro.nbCo || noCo > 20) {
            return false;
        }
        for (int k = 0; k <= n; k++) {
            a[i][k] = coefficientDonnee(monPro, ts, noCo, k);
        }
    }
    // The scaled problem: B' = R B C, a' = R a, y = C y' with y' = B'^-1 a'.
    double binv[20][20];
    double echLig[20];
    double echCol[20];
    for (int i = 0; i < m; i++) {
        for (int r = 0; r < m; r++) {
            binv[i][r] = a[i][base[r]];
        }
    }
    if (!inverser(binv, m, echLig, echCol)) {
        return false;
    }
    // Error of the elimination: the computed y' solves a system within
    // eps |L| |U| of B', whose entries are at most 1 times the growth of the
    // pivots; row r of y' is then off by eps times the row's magnitude in the
    // inverse and the column's magnitude in y' (and in a', for the product).
    double ampleurLigne[20];
    for (int r = 0; r < m; r++) {
        ampleurLigne[r] = 0.0;
        for (int s = 0; s < m; s++) {
            ampleurLigne[r] += std::fabs(binv[r][s]);
        }
    }
    double valeurs[20][41];
    double ampleurs[20][41];
    for (int k = 0; k <= n; k++) {
        double ampleurColonne = 0.0;
        for (int s = 0; s < m; s++) {
            ampleurColonne += std::fabs(echLig[s] * a[s][k]);
        }
        for (int r = 0; r < m; r++) {
            double valeur = 0.0;
            for (int s = 0; s < m; s++) {
                valeur += binv[r][s] * (echLig[s] * a[s][k]);
            }
            valeurs[r][k] = valeur;
            ampleurColonne += std::fabs(valeur);
        }
        for (int r = 0; r < m; r++) {
            valeurs[r][k] *= echCol[r];
            ampleurs[r][k] = echCol[r] * ampleurLigne[r] * ampleurColonne;
        }
    }
    ampleursValeurs[m] = 0.0;
    for (int r = 0; r < m; r++) {
        double ampleur = 0.0;
        for (int s = 0; s < m; s++) {
            ampleur += std::fabs(binv[r][s] * (echLig[s] * a[s][0]));
        }
        ampleursValeurs[r] = echCol[r] * ampleur;
        ampleursValeurs[m] += std::fabs(static_cast<double>(ts.coeffsOpt[base[r] - 1])) * ampleursValeurs[r];
    }
    // Row r of the tableau; the columns of the basic variables are exact.
    for (int r = 0; r < m; r++) {
        for (int k = 0; k <= n; k++) {
            const int j = k == 0 ? 2 : k + 2;
            if (k > 0 && estDansLaBase[k]) {
                valeurs[r][k] = base[r] == k ? 1.0 : 0.0;
                ampleurs[r][k] = 0.0;
                recalcule.tableau[r][j] = static_cast<float>(valeurs[r][k]);
                recalcule.erreurs[r][j] = 0.0f;
            } else {
                poserCellule(recalcule, r, j, valeurs[r][k], ampleurs[r][k]);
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
        double valeur = 0.0 - cout;
        double ampleur = std::fabs(cout);
        for (int r = 0; r < m; r++) {
            // From the double values, not from the float cells.
            const double coutBase = ts.coeffsOpt[base[r] - 1];
            valeur += coutBase * valeurs[r][k];
            ampleur += std::fabs(coutBase) * ampleurs[r][k];
        }
        poserCellule(recalcule, m, j, valeur, ampleur);
    }
    return true;
}

}  // namespace

bool recalculerTableauSimplexe(const TableauSimplexe& ts, const ProOptLin& monPro,
                               TableauSimplexe& recalcule) {
    double ampleursValeurs[21];
    return recalculer(ts, monPro, recalcule, ampleursValeurs);
}

bool verifierVerdictSimplexe(const TableauSimplexe& ts, const ProOptLin& monPro,
                             TableauSimplexe& recalcule) {
    double ampleursValeurs[21];
    if (!recalculer(ts, monPro, recalcule, ampleursValeurs)) {
        recalcule.nbCo = -1;
        return false;
    }
    for (int i = 0; i <= ts.nbCo; i++) {
        const double valeur = ts.tableau[i][2];
        const double exacte = recalcule.tableau[i][2];
        // The values the report reads must be those of the data: a drift
        // beyond 1e-4 of the value is contradicted by the data, and so is,
        // where the value comes out of terms that cancel out, a drift beyond
        // 1e-6 of their magnitude (a few pivots' worth of float rounding).
        if (!(std::fabs(valeur - exacte) <= ecartTolere * std::fabs(exacte) +
                                                ecartTolereTermes * ampleursValeurs[i] +
                                                recalcule.erreurs[i][2])) {
            return false;
        }
        if (i < ts.nbCo && (estSurementNegatif(ts, i, 2) ||
                            exacte < -(static_cast<double>(recalcule.erreurs[i][2]) + ts.erreurs[i][2]))) {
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
    return ts.noPhase != 1 || estSurementNegatif(recalcule, recalcule.nbCo, 2) ==
                                  estSurementNegatif(ts, ts.nbCo, 2);
}
