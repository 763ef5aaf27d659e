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

#include "analyses/pas.h"
#include "moteur/base.h"
#include "moteur/forme.h"
#include "moteur/nombres.h"
#include "moteur/tableau.h"
#include "simplexe.h"

namespace {

// ---------------------------------------------------------------------------
// The basis matrix, factored
// ---------------------------------------------------------------------------

// The bookkeeping of a tableau and its basis (column 0), copied into tenue,
// whose cells are cleared: the analysis reads its figures off the basis, and
// tenue only for the variables' kinds, the rows' signs and the phase.
// Returns false when the tableau is out of capacity or a basic variable's
// number is not an integer.
template <class Tab>
bool copierTenue(const Tab& ts, TableauSimplexe& tenue) {
    if (!estTableauValide(ts)) {
        return false;
    }
    copierSuivi(ts, tenue);
    // A tableau built by hand leaves its variables' kinds and its count of
    // constraints to their defaults: the copy states them.
    tenue.nbVar = nbVariables(ts);
    for (int k = 0; k < nbVarMax; k++) {
        const bool estUtilisee = k < tenue.nbVar;
        tenue.sorteVar[k] = estUtilisee ? sorteVariable(ts, k + 1) : '\0';
        tenue.noCoVar[k] = estUtilisee ? noCoVariable(ts, k + 1) : 0;
    }
    tenue.nbCoSaisies = ts.nbCoSaisies > 0 ? ts.nbCoSaisies : ts.nbCo;
    for (auto& ligne : tenue.tableau) {
        for (float& cellule : ligne) {
            cellule = 0.0f;
        }
    }
    for (int i = 0; i < ts.nbCo; i++) {
        const int noVar = noVarLigne(ts, i);
        if (noVar < 0) {
            return false;
        }
        tenue.tableau[i][0] = static_cast<float>(noVar);
    }
    return true;
}

// The objective coefficients of the tableau's phase, from the exact data:
// -1 for each artificial variable in phase 1; the objective (its opposite
// when minimising) for the decision variables in phase 2; 0 for the others.
void poserCoutsPhase(const TableauSimplexe& ts, const ProOptLinExact& donnees,
                     mpq_class (&coeffs)[nbVarMax]) {
    for (int k = 0; k < nbVarMax; k++) {
        if (k >= ts.nbVar) {
            coeffs[k] = 0;
        } else if (ts.noPhase == 1) {
            coeffs[k] = ts.sorteVar[k] == 'a' ? -1 : 0;
        } else if (k < ts.nbVD) {
            coeffs[k] = ts.estMinimisation ? mpq_class(-donnees.coeffsOpt[k]) : donnees.coeffsOpt[k];
        } else {
            coeffs[k] = 0;
        }
    }
}

// What the analysis reads off a basis: the bookkeeping, the costs of the
// phase, the cost at each position of the basis and the objective row.
struct BaseLue {
    TableauSimplexe tenue;             // bookkeeping of the tableau (its cells unused)
    mpq_class coeffsOpt[nbVarMax];     // cost of variable k + 1 in the phase
    mpq_class couts[20];               // cost of the variable at position p (0: removed row)
    mpq_class ligneZ[nbVarMax + 1];    // objective row: k = 0 the value, then variable k
};

// The objective row of fb's basis: each reduced cost summed over the whole
// basis, less the variable's cost.
void calculerLigneObjectif(const FactorisationBase& fb, BaseLue& lue) {
    for (int p = 0; p < fb.nbPositions; p++) {
        lue.couts[p] = fb.base[p] > 0 ? lue.coeffsOpt[fb.base[p] - 1] : mpq_class(0);
    }
    for (int k = 0; k <= fb.nbVar; k++) {
        mpq_class& somme = lue.ligneZ[k];
        somme = 0;
        for (int p = 0; p < fb.nbPositions; p++) {
            if (sgn(lue.couts[p]) != 0 && sgn(fb.cellules[p][k]) != 0) {
                somme += lue.couts[p] * fb.cellules[p][k];
            }
        }
        if (k >= 1) {
            somme -= lue.coeffsOpt[k - 1];
        }
    }
}

// Reads final's basis against the data into lue, the basis factored with
// its inverse (fb: the factorisation already made of final's basis, or
// nullptr to make it here). Returns the factorisation, or nullptr when the
// basis cannot be read or factored.
template <class Tab>
const FactorisationBase* lireBaseExacte(const Tab& final, const ProOptLinExact& donnees,
                                        const FactorisationBase* fb, BaseLue& lue) {
    TableauSimplexe& ts = lue.tenue;
    if (!copierTenue(final, ts)) {
        return nullptr;
    }
    poserCoutsPhase(ts, donnees, lue.coeffsOpt);
    const int nbCoTotal = ts.nbCoSaisies;
    if (donnees.nbVD != ts.nbVD || donnees.nbCo != nbCoTotal || nbCoTotal < ts.nbCo ||
        nbCoTotal > 20 || ts.nbVar > nbVarMax) {
        return nullptr;
    }
    // Kept once rather than on the stack: the factorisation is large.
    static FactorisationBase propre;
    if (fb == nullptr) {
        if (!factoriserBaseExacte(ts, donnees, true, propre)) {
            return nullptr;
        }
        fb = &propre;
    }
    if (!fb->aInverse || fb->nbPositions != nbCoTotal || fb->nbLig != ts.nbCo ||
        fb->nbVar != ts.nbVar) {
        return nullptr;
    }
    calculerLigneObjectif(*fb, lue);
    return fb;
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
    bool estContraint[nbVarMax];
    bool estNul[nbVarMax];
    for (int p = 0; p < nb; p++) {
        estContraint[p] = p < nbPositif;
        estNul[p] = p >= nbPositif;
    }
    chercherPas(base, direction, estContraint, estNul, nb, minInfini, deltaMin, maxInfini,
                deltaMax);
}

// Kind of constraint noCo (1-based) as typed, from its écart variable in the
// tableau (none: an equation) and whether it was multiplied by -1.
char sorteTapee(const TableauSimplexe& ts, int noCo) {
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
AnalyseSensibilite analyser(const Tab& final, const ProOptLinExact& donnees,
                            const FactorisationBase* faite) {
    AnalyseSensibilite an{};
    an.estCalculee = false;
    // A big-M final tableau keeps its artificial columns only while one of
    // them is basic (at 0): that basis is not one of the problem's, and its
    // intervals would let a redundant equation's constant move alone.
    an.estArtificielleRestee = final.estGrandM;
    // Large: kept once rather than on the stack.
    static BaseLue lue;
    const FactorisationBase* base = final.noPhase == 1 || final.estGrandM
                                        ? nullptr
                                        : lireBaseExacte(final, donnees, faite, lue);
    if (base == nullptr) {
        return an;
    }
    const FactorisationBase& fb = *base;
    const TableauSimplexe& ts = lue.tenue;
    const mpq_class* couts = lue.couts;
    const int m = fb.nbLig;
    const int n = borner(fb.nbVar, 0, nbVarMax);
    const int nbCo = fb.nbPositions;
    an.estCalculee = true;
    an.nbVD = ts.nbVD;
    an.nbCo = nbCo;
    an.estMinimisation = ts.estMinimisation;
    const bool estMin = ts.estMinimisation;
    const mpq_class* ligneZ = lue.ligneZ;

    // The basic values, and each row of the tableau along a column, as
    // columns over the positions of the basis.
    mpq_class valeurs[20];
    for (int p = 0; p < nbCo; p++) {
        valeurs[p] = fb.cellules[p][0];
        an.estDegeneree = an.estDegeneree || (p < m && sgn(valeurs[p]) == 0);
    }
    an.optimum = estMin ? mpq_class(-ligneZ[0]) : ligneZ[0];

    // The reduced costs and the row of a basic variable, over the non-basic
    // columns; made once for every variable.
    mpq_class reduits[nbVarMax];
    mpq_class ligne[nbVarMax];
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
            if (sgn(couts[p]) != 0) {
                duale += couts[p] * fb.inverse[p][c];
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
    return analyser(final, donnees, nullptr);
}

AnalyseSensibilite analyserSensibilite(const TableauSimplexeExact& final,
                                       const ProOptLinExact& donnees) {
    return analyser(final, donnees, nullptr);
}

AnalyseSensibilite analyserSensibilite(const TableauSimplexe& final, const ProOptLinExact& donnees,
                                       const FactorisationBase& base) {
    return analyser(final, donnees, &base);
}

AnalyseSensibilite analyserSensibilite(const TableauSimplexeExact& final,
                                       const ProOptLinExact& donnees,
                                       const FactorisationBase& base) {
    return analyser(final, donnees, &base);
}
