// factorisation.cpp: the basis of a tableau solved once in rationals against
// the data. The exact certificate of a float verdict, the sensitivity
// analysis, the proof of a verdict and the picture all read their figures off
// this one factorisation (factoriserBaseExacte): the cells of every column,
// and the inverse of the basis matrix when the duals need it.
//
// The elimination is Gauss-Jordan on [B | A | I], the first non-zero entry of
// each column as its pivot. Data are short fractions, and so are most of the
// numbers the elimination makes from them: those are combined in 128-bit
// integers (nombres.h), the others by GMP.

#include <vector>

#include "moteur/base.h"
#include "moteur/forme.h"
#include "moteur/nombres.h"
#include "moteur/tableau.h"
#include "simplexe.h"

namespace {

// Columns of the elimination: the basis, then the data (k = 0, the constant,
// to nbVar), then the identity when the inverse is wanted; for the problem as
// read, and for an integer program's node.
constexpr int nbColonnesMax = 20 + nbVarMax + 1 + 20;
constexpr int nbColonnesMaxEntier = nbCoMaxEntier + nbVarMaxEntier + 1 + nbCoMaxEntier;

// x / p in place, through the short path when both are short.
void diviserCellule(mpq_class& x, const mpq_class& p, bool pivotCourt, const FractionCourte& fp) {
    FractionCourte fx = {0, 1};
    if (pivotCourt && lireFractionCourte(x, fx) && diviserCourt(x, fx, fp)) {
        return;
    }
    mpq_div(x.get_mpq_t(), x.get_mpq_t(), p.get_mpq_t());
}

// x - f * y in place, through the short path when all three are short.
void retrancherCellule(mpq_class& x, const mpq_class& f, const mpq_class& y, bool facteurCourt,
                       const FractionCourte& ff, mpq_class& produit) {
    FractionCourte fx = {0, 1};
    FractionCourte fy = {0, 1};
    if (facteurCourt && lireFractionCourte(x, fx) && lireFractionCourte(y, fy) &&
        retrancherProduitCourt(x, fx, ff, fy)) {
        return;
    }
    mpq_mul(produit.get_mpq_t(), f.get_mpq_t(), y.get_mpq_t());
    mpq_sub(x.get_mpq_t(), x.get_mpq_t(), produit.get_mpq_t());
}

template <class Tab>
bool factoriser(const Tab& ts, const ProOptLinExact& donnees, bool avecInverse,
                FactorisationBase& f) {
    BaseTableau b;
    if (!lireBase(ts, donnees.nbCo, b)) {
        return false;
    }
    f.nbLig = b.nbLig;
    f.nbPositions = b.nbPositions;
    f.nbVar = b.nbVar;
    agrandirCellules(f.cellules, b.nbPositions, b.nbVar + 1);
    if (avecInverse) {
        agrandirCellules(f.inverse, b.nbPositions, b.nbPositions);
    }
    for (int p = 0; p < b.nbPositions; p++) {
        f.base[p] = b.base[p];
    }
    for (int k = 0; k <= b.nbVar; k++) {
        f.position[k] = b.position[k];
    }
    const int m = b.nbPositions;
    const int n = b.nbVar;
    // Columns that the elimination carries: the constant and every non-basic
    // variable (a basic one ends as a unit column), then the inverse's.
    int colonnes[nbColonnesMaxEntier];
    int nbColonnes = 0;
    for (int k = 0; k <= n; k++) {
        if (k == 0 || !b.estDansLaBase[k]) {
            colonnes[nbColonnes++] = m + k;
        }
    }
    if (avecInverse) {
        for (int c = 0; c < m; c++) {
            colonnes[nbColonnes++] = m + n + 1 + c;
        }
    }
    // Row c: constraint c, its basis part, its data, its unit vector. Rows
    // are exchanged through their pointers. The rows of a problem as read are
    // kept from one call to the next; a node's larger basis has its own.
    static mpq_class stock[20][nbColonnesMax];
    std::vector<mpq_class> grand;
    const std::size_t nbCellules = static_cast<std::size_t>(m + n + 1 + (avecInverse ? m : 0));
    if (m > 20 || nbCellules > static_cast<std::size_t>(nbColonnesMax)) {
        grand.resize(static_cast<std::size_t>(m) * nbCellules);
    }
    mpq_class* lignes[nbCoMaxEntier];
    for (int c = 0; c < m; c++) {
        mpq_class* ligne =
            grand.empty() ? stock[c] : grand.data() + static_cast<std::size_t>(c) * nbCellules;
        lignes[c] = ligne;
        for (int k = 0; k <= n; k++) {
            lireCoefficientDonnee(donnees, ts, c + 1, k, ligne[m + k]);
        }
        for (int p = 0; p < m; p++) {
            if (b.base[p] > 0) {
                ligne[p] = ligne[m + b.base[p]];
            } else {
                ligne[p] = c == -b.base[p] - 1 ? 1 : 0;
            }
        }
        if (avecInverse) {
            for (int c2 = 0; c2 < m; c2++) {
                ligne[m + n + 1 + c2] = c2 == c ? 1 : 0;
            }
        }
    }
    mpq_class produit;
    for (int k = 0; k < m; k++) {
        int noPivot = k;
        while (noPivot < m && sgn(lignes[noPivot][k]) == 0) {
            noPivot++;
        }
        if (noPivot == m) {
            return false;
        }
        std::swap(lignes[k], lignes[noPivot]);
        mpq_class* pivotLigne = lignes[k];
        const mpq_class pivot = pivotLigne[k];
        FractionCourte fp = {0, 1};
        const bool pivotCourt = lireFractionCourte(pivot, fp);
        if (pivot != 1) {
            for (int j = k + 1; j < m; j++) {
                if (sgn(pivotLigne[j]) != 0) {
                    diviserCellule(pivotLigne[j], pivot, pivotCourt, fp);
                }
            }
            for (int t = 0; t < nbColonnes; t++) {
                mpq_class& x = pivotLigne[colonnes[t]];
                if (sgn(x) != 0) {
                    diviserCellule(x, pivot, pivotCourt, fp);
                }
            }
        }
        pivotLigne[k] = 1;
        for (int i = 0; i < m; i++) {
            mpq_class* ligne = lignes[i];
            if (i == k || sgn(ligne[k]) == 0) {
                continue;
            }
            const mpq_class facteur = ligne[k];
            FractionCourte ff = {0, 1};
            const bool facteurCourt = lireFractionCourte(facteur, ff);
            for (int j = k + 1; j < m; j++) {
                if (sgn(pivotLigne[j]) != 0) {
                    retrancherCellule(ligne[j], facteur, pivotLigne[j], facteurCourt, ff, produit);
                }
            }
            for (int t = 0; t < nbColonnes; t++) {
                const int j = colonnes[t];
                if (sgn(pivotLigne[j]) != 0) {
                    retrancherCellule(ligne[j], facteur, pivotLigne[j], facteurCourt, ff, produit);
                }
            }
            ligne[k] = 0;
        }
    }
    for (int p = 0; p < m; p++) {
        const mpq_class* ligne = lignes[p];
        for (int k = 0; k <= n; k++) {
            if (k > 0 && b.estDansLaBase[k]) {
                f.cellules[p][k] = b.base[p] == k ? 1 : 0;
            } else {
                f.cellules[p][k] = ligne[m + k];
            }
        }
        for (int c = 0; c < m && avecInverse; c++) {
            f.inverse[p][c] = ligne[m + n + 1 + c];
        }
    }
    f.aInverse = avecInverse;
    return true;
}

}  // namespace

bool factoriserBaseExacte(const TableauSimplexe& ts, const ProOptLinExact& donnees,
                          bool avecInverse, FactorisationBase& f) {
    return factoriser(ts, donnees, avecInverse, f);
}

bool factoriserBaseExacte(const TableauSimplexeExact& ts, const ProOptLinExact& donnees,
                          bool avecInverse, FactorisationBase& f) {
    return factoriser(ts, donnees, avecInverse, f);
}
