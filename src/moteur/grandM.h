// grandM.h: the objective row of the big-M method, for both kinds of number.
// Every artificial variable costs -M in the maximised objective, M standing
// for a number larger than any other: a cell of the objective row is b M + a.
// The row nbCo of the tableau keeps a (the costs of the problem, an
// artificial variable costing 0 there), ligneM keeps b. The constraint rows
// are those of the two phases; ligneM follows from them and from the basis
// (b = the artificial columns' 1 less the sum of the artificial rows), and is
// computed again after every pivot and every recomputed tableau rather than
// carried by the row operations. Cells compare as M means: b first, then a.

#ifndef GRANDM_H
#define GRANDM_H

#include "moteur/nombres.h"
#include "simplexe.h"

// The variable noVar (1 .. nbVar) of a big-M tableau is artificial.
template <class Tab>
bool estArtificielleGrandM(const Tab& ts, int noVar) {
    return ts.estGrandM && noVar >= 1 && noVar <= ts.nbVar && ts.sorteVar[noVar - 1] == 'a';
}

// The M part of the cost of the variable noVar: -1 for an artificial variable
// of a big-M tableau, else 0.
template <class Tab>
int coutMVariable(const Tab& ts, int noVar) {
    return estArtificielleGrandM(ts, noVar) ? -1 : 0;
}

// ligneM computed from the constraint rows: column j (2: the value) is the
// M part of the cost of j (0 for the value) subtracted from minus the sum of
// the artificial rows' cells. Float bounds: those of the cells added, and
// the rounding of each sum.
inline void exprimerLigneM(TableauSimplexe& ts) {
    if (!ts.estGrandM) {
        return;
    }
    for (int j = 2; j <= ts.nbVar + 2; j++) {
        float somme = j >= 3 && estArtificielleGrandM(ts, j - 2) ? 1.0f : 0.0f;
        double borne = 0.0;
        for (int i = 0; i < ts.nbCo; i++) {
            if (!estArtificielleGrandM(ts, versEntier(ts.tableau[i][0]))) {
                continue;
            }
            const float nouvelle = somme - ts.tableau[i][j];
            borne += ts.erreurs[i][j] + erreurDifference(somme, ts.tableau[i][j], nouvelle);
            somme = nouvelle;
        }
        ts.ligneM[j] = somme + 0.0f;
        ts.erreursM[j] = versBorne(borne);
    }
}

inline void exprimerLigneM(TableauSimplexeExact& ts) {
    if (!ts.estGrandM) {
        return;
    }
    for (int j = 2; j <= ts.nbVar + 2; j++) {
        mpq_class somme = j >= 3 && estArtificielleGrandM(ts, j - 2) ? 1 : 0;
        for (int i = 0; i < ts.nbCo; i++) {
            if (estArtificielleGrandM(ts, versEntier(ts.tableau[i][0]))) {
                somme -= ts.tableau[i][j];
            }
        }
        ts.ligneM[j] = somme;
    }
}

// After a pivot on row r, column c: ligneM less its cell in column c times
// the pivot row, as the other rows. A float M part computed again from the
// rounded rows would lose a small exact value that their rounding takes off
// (a cost of -1e-7 M read as 0, and the run going round); the exact one is
// computed again, which costs little.
inline void pivoterLigneM(TableauSimplexe& ts, int r, int c) {
    if (ts.estGrandM) {
        retrancherCellules(ts.ligneM, ts.erreursM, ts.tableau[r], ts.erreurs[r], c, ts.nbVar);
    }
}
inline void pivoterLigneM(TableauSimplexeExact& ts, int, int) { exprimerLigneM(ts); }

// The sign of the M part of objective cell j, 0 within its error bound.
inline int signePartieM(const TableauSimplexe& ts, int j) {
    if (ts.ligneM[j] < -ts.erreursM[j]) {
        return -1;
    }
    return ts.ligneM[j] > ts.erreursM[j] ? 1 : 0;
}
inline int signePartieM(const TableauSimplexeExact& ts, int j) { return sgn(ts.ligneM[j]); }

// The reduced cost of column j is negative (beyond its bound): the entry of
// its variable raises the objective. For a big-M tableau: its M part is
// negative, or 0 and its constant part negative.
template <class Tab>
bool estCoutNegatif(const Tab& ts, int j) {
    if (!ts.estGrandM) {
        return estSurementNegatif(ts, ts.nbCo, j);
    }
    const int signe = signePartieM(ts, j);
    return signe < 0 || (signe == 0 && estSurementNegatif(ts, ts.nbCo, j));
}

// The reduced cost of column j is below that of column k: the M parts
// compared first.
template <class Tab>
bool estCoutInferieur(const Tab& ts, int j, int k) {
    const auto& ligneZ = ts.tableau[ts.nbCo];
    if (ts.estGrandM && ts.ligneM[j] != ts.ligneM[k]) {
        return ts.ligneM[j] < ts.ligneM[k];
    }
    return ligneZ[j] < ligneZ[k];
}

// The M part of the objective value; 0 outside the big-M method.
template <class Tab>
NombreDe<Tab> partieMValeur(const Tab& ts) {
    return ts.estGrandM ? NombreDe<Tab>(ts.ligneM[2]) : NombreDe<Tab>(0);
}

// The objective value b M + a of ts is above the value bAvant M + aAvant.
template <class Tab>
bool estValeurAuDela(const Tab& ts, const NombreDe<Tab>& aAvant, const NombreDe<Tab>& bAvant) {
    const NombreDe<Tab> b = partieMValeur(ts);
    if (b != bAvant) {
        return b > bAvant;
    }
    return ts.tableau[ts.nbCo][2] > aAvant;
}

#endif
