// sensibilite.cpp: what the basis of a final tableau says beyond the optimum:
// the tableau of a basis rebuilt from the exact data, the reduced costs, the
// marginal values (the dual solution) and the intervals within which the basis
// holds; the text renderer writes them with the dual problem
// (rendus/texteSensibilite.cpp).
//
// Everything is read off the basis alone (which variable is basic in which
// row), never off the cells of the tableau: a float run and an exact run that
// end on the same basis give the same figures, all exact.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "moteur/base.h"
#include "moteur/forme.h"
#include "moteur/nombres.h"
#include "moteur/tableau.h"
#include "simplexe.h"

namespace {

// ---------------------------------------------------------------------------
// The basis matrix, factored
// ---------------------------------------------------------------------------

// A basis and its inverse, for every constraint of the problem: position p of
// the basis is row p's basic variable for p below the tableau's rows, then
// the artificial variable of each removed redundant constraint, in order
// (the rows left are combinations of every constraint, the removed ones
// included; their artificial variables stayed basic at 0 when their rows
// went).
struct BaseFactorisee {
    int nbLig;                   // rows of the tableau
    int nbPositions;             // constraints of the problem: positions of the basis
    int nbVar;                   // variable columns
    int base[20];                // position p: a variable number, or minus a constraint's number
    int position[nbVarMax + 1];  // position in the basis of variable k; -1 if not basic
    mpq_class donnees[20][nbVarMax + 1];  // constraint c, variable k (k = 0: the constant)
    mpq_class inverse[20][20];  // the inverse of the basis matrix: position p, constraint c
    mpq_class cellules[20][nbVarMax + 1];  // inverse times donnees: position p, column k
    mpq_class couts[20];                   // cost of the variable at position p, in the phase
};

// The bookkeeping of a tableau and its basis (column 0), copied into the
// exact one; every cell of the exact one is cleared. Returns false when the
// tableau is out of capacity or a basic variable's number is not an integer.
template <class Tab>
bool copierTenue(const Tab& ts, TableauSimplexeExact& exact) {
    if (!estTableauValide(ts)) {
        return false;
    }
    copierSuivi(ts, exact);
    // A tableau built by hand leaves its variables' kinds and its count of
    // constraints to their defaults: the exact one states them.
    exact.nbVar = nbVariables(ts);
    for (int k = 0; k < nbVarMax; k++) {
        const bool estUtilisee = k < exact.nbVar;
        exact.sorteVar[k] = estUtilisee ? sorteVariable(ts, k + 1) : '\0';
        exact.noCoVar[k] = estUtilisee ? noCoVariable(ts, k + 1) : 0;
    }
    exact.nbCoSaisies = ts.nbCoSaisies > 0 ? ts.nbCoSaisies : ts.nbCo;
    for (auto& ligne : exact.tableau) {
        for (mpq_class& cellule : ligne) {
            cellule = 0;
        }
    }
    for (int i = 0; i < ts.nbCo; i++) {
        const int noVar = noVarLigne(ts, i);
        if (noVar < 0) {
            return false;
        }
        exact.tableau[i][0] = noVar;
    }
    return true;
}

// coeffsOpt of the tableau's phase, from the exact data.
void poserCoutsPhase(TableauSimplexeExact& ts, const ProOptLinExact& donnees) {
    if (ts.noPhase == 1) {
        for (int k = 0; k < nbVarMax; k++) {
            ts.coeffsOpt[k] = k < ts.nbVar && ts.sorteVar[k] == 'a' ? -1 : 0;
        }
        return;
    }
    for (int k = 0; k < nbVarMax; k++) {
        ts.coeffsOpt[k] = 0;
    }
    poserObjectifPhase2(ts, donnees);
}

// Inverts the basis matrix of fb (constraint c, position p) by Gauss-Jordan
// elimination in rationals, the first non-zero entry of each column as its
// pivot. Returns false when the matrix is singular.
bool inverserBase(BaseFactorisee& fb) {
    const int m = fb.nbPositions;
    mpq_class mat[20][20];
    for (int c = 0; c < m; c++) {
        for (int p = 0; p < m; p++) {
            mat[c][p] = fb.base[p] > 0 ? fb.donnees[c][fb.base[p]]
                                       : mpq_class(c == -fb.base[p] - 1 ? 1 : 0);
            fb.inverse[c][p] = c == p ? 1 : 0;
        }
    }
    mpq_class facteur;
    for (int k = 0; k < m; k++) {
        int noPivot = k;
        while (noPivot < m && sgn(mat[noPivot][k]) == 0) {
            noPivot++;
        }
        if (noPivot == m) {
            return false;
        }
        if (noPivot != k) {
            for (int j = 0; j < m; j++) {
                std::swap(mat[k][j], mat[noPivot][j]);
                std::swap(fb.inverse[k][j], fb.inverse[noPivot][j]);
            }
        }
        const mpq_class pivot = mat[k][k];
        for (int j = 0; j < m; j++) {
            mat[k][j] /= pivot;
            fb.inverse[k][j] /= pivot;
        }
        for (int i = 0; i < m; i++) {
            if (i == k || sgn(mat[i][k]) == 0) {
                continue;
            }
            facteur = mat[i][k];
            for (int j = 0; j < m; j++) {
                if (sgn(mat[k][j]) != 0) {
                    mat[i][j] -= facteur * mat[k][j];
                }
                if (sgn(fb.inverse[k][j]) != 0) {
                    fb.inverse[i][j] -= facteur * fb.inverse[k][j];
                }
            }
        }
    }
    return true;
}

// The basis of ts (its bookkeeping already copied into an exact tableau)
// against the data, factored, with every cell and the costs of the phase.
bool factoriserBase(const TableauSimplexeExact& ts, const ProOptLinExact& donnees,
                    BaseFactorisee& fb) {
    const int m = ts.nbCo;
    const int n = ts.nbVar;
    const int nbCoTotal = ts.nbCoSaisies;
    if (donnees.nbVD != ts.nbVD || donnees.nbCo != nbCoTotal || nbCoTotal < m || nbCoTotal > 20 ||
        n > nbVarMax) {
        return false;
    }
    fb.nbLig = m;
    fb.nbPositions = nbCoTotal;
    fb.nbVar = n;
    for (int k = 0; k <= n; k++) {
        fb.position[k] = -1;
    }
    for (int p = 0; p < m; p++) {
        const int noVar = noVarLigne(ts, p);
        if (noVar < 1 || noVar > n || fb.position[noVar] >= 0) {
            return false;
        }
        fb.base[p] = noVar;
        fb.position[noVar] = p;
    }
    int nbBase = m;
    for (int c = 1; c <= nbCoTotal; c++) {
        if (ts.estRetiree[c - 1]) {
            if (nbBase == nbCoTotal) {
                return false;
            }
            // In phase 1 the artificial variable still has its column.
            int noVar = 0;
            for (int k = ts.nbVD + 1; k <= n; k++) {
                if (sorteVariable(ts, k) == 'a' && noCoVariable(ts, k) == c) {
                    noVar = k;
                }
            }
            fb.base[nbBase] = noVar > 0 ? noVar : -c;
            if (noVar > 0) {
                fb.position[noVar] = nbBase;
            }
            nbBase++;
        }
    }
    if (nbBase != nbCoTotal) {
        return false;
    }
    for (int c = 0; c < nbCoTotal; c++) {
        for (int k = 0; k <= n; k++) {
            fb.donnees[c][k] = coefficientDonnee(donnees, ts, c + 1, k);
        }
    }
    if (!inverserBase(fb)) {
        return false;
    }
    for (int k = 0; k <= n; k++) {
        if (fb.position[k] >= 0) {
            for (int p = 0; p < nbCoTotal; p++) {
                fb.cellules[p][k] = p == fb.position[k] ? 1 : 0;
            }
            continue;
        }
        for (int p = 0; p < nbCoTotal; p++) {
            mpq_class& cellule = fb.cellules[p][k];
            cellule = 0;
            for (int c = 0; c < nbCoTotal; c++) {
                if (sgn(fb.inverse[p][c]) != 0 && sgn(fb.donnees[c][k]) != 0) {
                    cellule += fb.inverse[p][c] * fb.donnees[c][k];
                }
            }
        }
    }
    for (int p = 0; p < nbCoTotal; p++) {
        fb.couts[p] = fb.base[p] > 0 ? ts.coeffsOpt[fb.base[p] - 1] : mpq_class(0);
    }
    return true;
}

// The cells of the tableau of fb's basis: the rows in their order, then the
// objective row, each reduced cost summed over the whole basis.
void remplirTableau(const BaseFactorisee& fb, TableauSimplexeExact& ts) {
    const int n = fb.nbVar;
    for (int p = 0; p < fb.nbLig; p++) {
        ts.tableau[p][1] = fb.couts[p];
        for (int k = 0; k <= n; k++) {
            ts.tableau[p][k + 2] = fb.cellules[p][k];
        }
    }
    for (int k = 0; k <= n; k++) {
        mpq_class somme = 0;
        for (int p = 0; p < fb.nbPositions; p++) {
            if (sgn(fb.couts[p]) != 0 && sgn(fb.cellules[p][k]) != 0) {
                somme += fb.couts[p] * fb.cellules[p][k];
            }
        }
        if (k >= 1) {
            somme -= ts.coeffsOpt[k - 1];
        }
        ts.tableau[fb.nbLig][k + 2] = somme;
    }
}

template <class Tab>
bool calculerTableauExact(const Tab& ts, const ProOptLinExact& donnees, TableauSimplexeExact& exact,
                          BaseFactorisee& fb) {
    if (!copierTenue(ts, exact)) {
        return false;
    }
    poserCoutsPhase(exact, donnees);
    if (!factoriserBase(exact, donnees, fb)) {
        return false;
    }
    remplirTableau(fb, exact);
    return true;
}

// ---------------------------------------------------------------------------
// The analysis
// ---------------------------------------------------------------------------

// An interval around valeur made of the moves it allows: valeur + deltaMin to
// valeur + deltaMax, each end infinite when its flag says so; mirrored
// (valeur - deltaMax to valeur - deltaMin) when the figure moves against the
// one the moves were measured on.
IntervalleExact poserIntervalle(const mpq_class& valeur, bool minInfini, const mpq_class& deltaMin,
                                bool maxInfini, const mpq_class& deltaMax, bool estMiroir) {
    IntervalleExact iv;
    if (!estMiroir) {
        iv.estMinInfini = minInfini;
        iv.estMaxInfini = maxInfini;
        iv.min = minInfini ? mpq_class(0) : mpq_class(valeur + deltaMin);
        iv.max = maxInfini ? mpq_class(0) : mpq_class(valeur + deltaMax);
    } else {
        iv.estMinInfini = maxInfini;
        iv.estMaxInfini = minInfini;
        iv.min = maxInfini ? mpq_class(0) : mpq_class(valeur - deltaMax);
        iv.max = minInfini ? mpq_class(0) : mpq_class(valeur - deltaMin);
    }
    return iv;
}

// The moves delta for which every base[p] + delta * direction[p] stays >= 0
// (positions below nbPositif) or stays 0 (the others): the ratio test of the
// method, on both sides.
void chercherPas(const mpq_class* base, const mpq_class* direction, int nbPositif, int nb,
                 bool& minInfini, mpq_class& deltaMin, bool& maxInfini, mpq_class& deltaMax) {
    minInfini = true;
    maxInfini = true;
    deltaMin = 0;
    deltaMax = 0;
    for (int p = 0; p < nb; p++) {
        const int signe = sgn(direction[p]);
        if (signe == 0) {
            continue;
        }
        if (p >= nbPositif) {
            minInfini = maxInfini = false;
            deltaMin = deltaMax = 0;
            return;
        }
        const mpq_class limite = -base[p] / direction[p];
        if (signe > 0 && (minInfini || limite > deltaMin)) {
            minInfini = false;
            deltaMin = limite;
        } else if (signe < 0 && (maxInfini || limite < deltaMax)) {
            maxInfini = false;
            deltaMax = limite;
        }
    }
}

// Kind of constraint noCo (1-based) as typed, from its écart variable in the
// tableau (none: an equation) and whether it was multiplied by -1.
char sorteTapee(const TableauSimplexeExact& ts, int noCo) {
    char sorte = 'e';
    for (int k = ts.nbVD + 1; k <= ts.nbVar; k++) {
        const char s = sorteVariable(ts, k);
        if ((s == 'e' || s == 's') && noCoVariable(ts, k) == noCo) {
            sorte = s == 'e' ? 'i' : 's';
        }
    }
    if (ts.estInversee[noCo - 1] && sorte != 'e') {
        sorte = sorte == 'i' ? 's' : 'i';
    }
    return sorte;
}

template <class Tab>
AnalyseSensibilite analyser(const Tab& final, const ProOptLinExact& donnees) {
    AnalyseSensibilite an{};
    an.estCalculee = false;
    TableauSimplexeExact ts;
    BaseFactorisee fb;
    if (final.noPhase == 1 || !calculerTableauExact(final, donnees, ts, fb)) {
        return an;
    }
    const int m = fb.nbLig;
    const int n = borner(fb.nbVar, 0, nbVarMax);
    const int nbCo = fb.nbPositions;
    an.estCalculee = true;
    an.nbVD = ts.nbVD;
    an.nbCo = nbCo;
    an.estMinimisation = ts.estMinimisation;
    const bool estMin = ts.estMinimisation;
    const mpq_class* ligneZ = &ts.tableau[m][2];

    // The basic values, and each row of the tableau along a column, as
    // columns over the positions of the basis.
    mpq_class valeurs[20];
    for (int p = 0; p < nbCo; p++) {
        valeurs[p] = fb.cellules[p][0];
        an.estDegeneree = an.estDegeneree || (p < m && sgn(valeurs[p]) == 0);
    }
    an.optimum = estMin ? mpq_class(-ligneZ[0]) : ligneZ[0];

    for (int k = 1; k <= ts.nbVD; k++) {
        const mpq_class& coeff = donnees.coeffsOpt[k - 1];
        const int p = fb.position[k];
        bool minInfini;
        bool maxInfini;
        mpq_class deltaMin;
        mpq_class deltaMax;
        if (p < 0) {
            an.coutsReduits[k - 1] = ligneZ[k];
            // Lowering the cost the tableaux maximise keeps the variable out.
            minInfini = true;
            maxInfini = false;
            deltaMax = ligneZ[k];
        } else {
            an.valeursVD[k - 1] = valeurs[p];
            // A move delta of the basic variable's cost adds delta times its
            // row to the objective row: every non-basic reduced cost must
            // stay >= 0.
            mpq_class reduits[nbVarMax];
            mpq_class ligne[nbVarMax];
            int nb = 0;
            for (int j = 1; j <= n; j++) {
                if (fb.position[j] < 0 && sorteVariable(ts, j) != 'a') {
                    reduits[nb] = ligneZ[j];
                    ligne[nb] = fb.cellules[p][j];
                    nb++;
                }
            }
            chercherPas(reduits, ligne, nb, nb, minInfini, deltaMin, maxInfini, deltaMax);
        }
        an.intervallesCoeffs[k - 1] =
            poserIntervalle(coeff, minInfini, deltaMin, maxInfini, deltaMax, estMin);
    }

    // The dual values of the form the tableaux hold: the costs of the basis
    // times its inverse.
    mpq_class colonne[20];
    for (int c = 0; c < nbCo; c++) {
        an.sortesCo[c] = sorteTapee(ts, c + 1);
        an.estRetiree[c] = ts.estRetiree[c];
        mpq_class duale = 0;
        for (int p = 0; p < nbCo; p++) {
            if (sgn(fb.couts[p]) != 0) {
                duale += fb.couts[p] * fb.inverse[p][c];
            }
            colonne[p] = fb.inverse[p][c];
        }
        // Back to the problem's own sense: the constant as typed, the
        // objective as typed.
        const bool estInversee = ts.estInversee[c];
        an.valeursMarginales[c] =
            ts.estRetiree[c] ? mpq_class(0) : ((estInversee != estMin) ? mpq_class(-duale) : duale);
        an.valeurDuale += donnees.contraintes[c].cste * an.valeursMarginales[c];
        if (ts.estRetiree[c]) {
            continue;
        }
        bool minInfini;
        bool maxInfini;
        mpq_class deltaMin;
        mpq_class deltaMax;
        chercherPas(valeurs, colonne, m, nbCo, minInfini, deltaMin, maxInfini, deltaMax);
        an.intervallesCstes[c] = poserIntervalle(donnees.contraintes[c].cste, minInfini, deltaMin,
                                                 maxInfini, deltaMax, estInversee);
    }

    // A non-basic variable with a reduced cost of 0 whose entry moves the
    // point: no row to leave, or a positive ratio.
    for (int j = 1; j <= n && an.noVarMultiple == 0; j++) {
        const char sorte = sorteVariable(ts, j);
        if (fb.position[j] >= 0 || sorte == 'a' || sgn(ligneZ[j]) != 0) {
            continue;
        }
        bool pasPositif = true;
        for (int p = 0; p < m; p++) {
            if (sgn(fb.cellules[p][j]) > 0 && sgn(valeurs[p]) == 0) {
                pasPositif = false;
            }
        }
        if (pasPositif) {
            an.noVarMultiple = j;
            an.noCoVarMultiple = sorte == 'd' ? 0 : noCoVariable(ts, j);
        }
    }
    return an;
}

}  // namespace

// ---------------------------------------------------------------------------
// Operations of the module
// ---------------------------------------------------------------------------

AnalyseSensibilite analyserSensibilite(const TableauSimplexe& final,
                                       const ProOptLinExact& donnees) {
    return analyser(final, donnees);
}

AnalyseSensibilite analyserSensibilite(const TableauSimplexeExact& final,
                                       const ProOptLinExact& donnees) {
    return analyser(final, donnees);
}
