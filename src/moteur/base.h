// base.h: a tableau read back as its basis, and the problem's data for that
// basis, in any kind of number. The recomputation in double precision
// (verification.cpp) and the exact certificate of a verdict share these
// steps: which variable is basic at which position, the data columns, the
// basis matrix, the costs of the current phase.

#ifndef BASE_H
#define BASE_H

#include <algorithm>
#include <type_traits>

#include "moteur/forme.h"
#include "moteur/nombres.h"
#include "simplexe.h"
#include "moteur/tableau.h"

// The basis of a tableau. Every constraint of the problem has a position,
// the redundant ones included: the rows left are combinations of all of them,
// and the artificial variable of a redundant constraint, basic at 0 in its row
// when the row went, would have stayed so (the row was 0 in every other
// column). Position p is row p's basic variable for p < nbLig, then the
// artificial variable of each redundant constraint, in order.
struct BaseTableau {
    int nbLig;        // constraint rows of the tableau
    int nbPositions;  // constraints of the problem, removed or not
    int nbVar;        // variable columns
    int base[nbCoMaxEntier];  // p < nbLig: a variable number; p >= nbLig: minus a constraint
    int position[nbVarMaxEntier + 1];  // position of variable k (1 .. nbVar) in the basis, -1 if
                                       // not basic
    bool estDansLaBase[nbVarMaxEntier + 1];  // variable k is basic
};

// Reads the basis of a tableau.
//   ts: the tableau; nbCoProbleme: the constraints of the problem it was
//   built from; b: receives the basis.
// Returns false when the tableau is out of capacity, when a row's basic
// variable is out of range or basic twice, or when the removed constraints
// do not make up the problem's count.
template <class Tab>
bool lireBase(const Tab& ts, int nbCoProbleme, BaseTableau& b) {
    if (!estTableauValide(ts)) {
        return false;
    }
    b.nbLig = ts.nbCo;
    b.nbVar = nbVariables(ts);
    b.nbPositions = ts.nbCoSaisies > 0 ? ts.nbCoSaisies : ts.nbCo;
    if (b.nbPositions < b.nbLig || b.nbPositions > nbCoProbleme ||
        b.nbPositions > nbLigCapacite(ts)) {
        return false;
    }
    for (int k = 0; k <= b.nbVar; k++) {
        b.position[k] = -1;
        b.estDansLaBase[k] = false;
    }
    for (int r = 0; r < b.nbLig; r++) {
        const int v = noVarLigne(ts, r);
        if (v < 1 || v > b.nbVar || b.estDansLaBase[v]) {
            return false;
        }
        b.base[r] = v;
        b.estDansLaBase[v] = true;
        b.position[v] = r;
    }
    int nb = b.nbLig;
    for (int c = 1; c <= b.nbPositions; c++) {
        if (ts.estRetiree[c - 1]) {
            if (nb == b.nbPositions) {
                return false;
            }
            b.base[nb++] = -c;
        }
    }
    return nb == b.nbPositions;
}

// The data of a basis: a[c][k] the coefficient of variable k (1 .. nbVar)
// in constraint c + 1 as the tableau holds it, a[c][0] its constant; mat the
// basis matrix, constraint c and position p (a redundant constraint's
// artificial variable has the unit column of its constraint).
//   donnees: the problem's numbers, of any kind; ts: the tableau, for the form
//   it holds the problem in; b: its basis.
template <class N, class Pro, class Tab>
void lireDonneesBase(const Pro& donnees, const Tab& ts, const BaseTableau& b,
                     N (&a)[20][nbVarMax + 1], N (&mat)[20][20]) {
    for (int c = 0; c < b.nbPositions; c++) {
        for (int k = 0; k <= b.nbVar; k++) {
            lireCoefficientDonnee(donnees, ts, c + 1, k, a[c][k]);
        }
        for (int p = 0; p < b.nbPositions; p++) {
            if (b.base[p] > 0) {
                mat[c][p] = a[c][b.base[p]];
            } else {
                mat[c][p] = c == -b.base[p] - 1 ? 1 : 0;
            }
        }
    }
}

// The objective coefficients of the current phase, from the data: -1 for
// each artificial variable in phase 1, 0 for the others; else the objective
// (its opposite when minimising) for the decision variables, 0 for the
// écarts.
//   couts: nbVar numbers of any kind (an array, or an exact tableau's costs).
template <class Couts, class Pro, class Tab>
void lireCoutsPhase(const Pro& donnees, const Tab& ts, int nbVar, Couts& couts) {
    for (int k = 0; k < nbVar; k++) {
        const char sorte = sorteVariable(ts, k + 1);
        if (ts.noPhase == 1) {
            couts[k] = sorte == 'a' ? -1 : 0;
        } else if (sorte == 'd') {
            convertirNombre(couts[k], donnees.coeffsOpt[k]);
            if (ts.estMinimisation) {
                couts[k] = -couts[k];
            }
        } else {
            couts[k] = 0;
        }
    }
}

// The bookkeeping of a tableau (everything but its cells, costs and error
// bounds) copied into a tableau of another kind.
template <class De, class Vers>
void copierSuivi(const De& de, Vers& vers) {
    vers.nbVD = de.nbVD;
    vers.nbCo = de.nbCo;
    vers.noVarEntrante = de.noVarEntrante;
    vers.noVarSortante = de.noVarSortante;
    vers.estTableauFinal = de.estTableauFinal;
    vers.estNonBorne = de.estNonBorne;
    vers.nbPivotsDegeneres = de.nbPivotsDegeneres;
    vers.nbVar = de.nbVar;
    // As many as both have room for: a float tableau's, or an exact one's.
    const int nbVar = std::min(std::extent<decltype(de.sorteVar)>::value,
                               std::extent<decltype(vers.sorteVar)>::value);
    for (int k = 0; k < nbVar; k++) {
        vers.sorteVar[k] = de.sorteVar[k];
        vers.noCoVar[k] = de.noCoVar[k];
    }
    vers.nbCoSaisies = de.nbCoSaisies;
    const int nbCo = std::min(std::extent<decltype(de.estRetiree)>::value,
                              std::extent<decltype(vers.estRetiree)>::value);
    for (int c = 0; c < nbCo; c++) {
        vers.estInversee[c] = de.estInversee[c];
        vers.estRetiree[c] = de.estRetiree[c];
    }
    vers.noPhase = de.noPhase;
    vers.estMinimisation = de.estMinimisation;
    vers.estNonRealisable = de.estNonRealisable;
    vers.estImprecis = de.estImprecis;
    vers.regle = de.regle;
    vers.estGrandM = de.estGrandM;
}

#endif
