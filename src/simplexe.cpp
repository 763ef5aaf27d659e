// simplexe.cpp: the tableau simplex engine, the solving run and the printouts.

#include "simplexe.h"

#include <cmath>
#include <iomanip>
#include <iostream>

namespace {

// Number of variables, decision and slack, of a tableau.
int nbVariables(const TableauSimplexe& ts) { return ts.nbVD + ts.nbCo; }

bool estTableauValide(const TableauSimplexe& ts) {
    return verifierTailleProbleme(ts.nbVD, ts.nbCo);
}

// Tells whether a tableau is within capacity and noCol is one of its variable
// columns (3 .. n+2).
bool estColonneValide(const TableauSimplexe& ts, int noCol) {
    return estTableauValide(ts) && noCol >= 3 && noCol <= nbVariables(ts) + 2;
}

// The same, and noLig one of its constraint rows: a pivot's position.
bool estPivotValide(const TableauSimplexe& ts, int noLig, int noCol) {
    return estColonneValide(ts, noCol) && noLig >= 0 && noLig < ts.nbCo;
}

// A variable number stored as a float, truncated to int; a value that an int
// cannot hold (NaN included) gives -1 rather than undefined behaviour.
int versEntier(float valeur) {
    if (!(valeur > -2147483648.0f && valeur < 2147483648.0f)) {
        return -1;
    }
    return static_cast<int>(valeur);
}

int borner(int valeur, int min, int max) {
    return valeur < min ? min : (valeur > max ? max : valeur);
}

// The smallest-index rule takes over once as many degenerate pivots in a row
// as there are variables have been made; in exact arithmetic it cannot cycle.
bool estRegleIndiceMin(const TableauSimplexe& ts) {
    return ts.nbPivotsDegeneres >= nbVariables(ts);
}

// Relative sizes below which an entry is rounding noise rather than a value.
// Single precision carries about 7 digits, and a few pivots can lose two or
// three of them. A pivot taken on a residue blows the tableau up; a reduced
// cost left at -1e-6 in place of 0 makes an optimal tableau look unbounded.
// Reduced costs get the smaller threshold: stopping on a reduced cost that is
// really negative leaves the optimum short.
const float seuilPivot = 1e-4f;
const float seuilCout = 1e-5f;

// Scale of the variable of number noVar; 1 for a number out of range and for
// a scale that is not positive (a tableau built by hand, with echelles left 0).
float echelleVar(const TableauSimplexe& ts, int noVar) {
    if (noVar < 1 || noVar > nbVariables(ts) || !(ts.echelles[noVar - 1] > 0.0f)) {
        return 1.0f;
    }
    return ts.echelles[noVar - 1];
}

// Scales of the variables, the same as those of an equilibration of the
// problem: a decision variable's scale is the largest magnitude of its
// constraint coefficients; a slack's is 1 / r, r being the largest of its
// row's coefficients each divided by its column's scale. Divided by these
// scales (entry * scale of the row's basic variable / scale of the column's
// variable), the coefficients of the first tableau are at most 1 in every row
// and column, and the entries of later tableaux can be told from rounding
// noise whatever the units of the problem's data. The objective's scale is the
// largest objective coefficient divided by its column's scale.
void calculerEchelles(TableauSimplexe& ts, const ProOptLin& monPro) {
    for (int k = 0; k < ts.nbVD; k++) {
        float maxCoeff = 0.0f;
        for (int i = 0; i < ts.nbCo; i++) {
            maxCoeff = std::fmax(maxCoeff, std::fabs(monPro.contraintes[i].coeffs[k]));
        }
        ts.echelles[k] = (maxCoeff > 0.0f && std::isfinite(maxCoeff)) ? maxCoeff : 1.0f;
    }
    for (int i = 0; i < ts.nbCo; i++) {
        float maxLigne = 0.0f;
        for (int k = 0; k < ts.nbVD; k++) {
            maxLigne =
                std::fmax(maxLigne, std::fabs(monPro.contraintes[i].coeffs[k]) / ts.echelles[k]);
        }
        const float echelle = 1.0f / maxLigne;
        ts.echelles[ts.nbVD + i] = (maxLigne > 0.0f && std::isfinite(echelle)) ? echelle : 1.0f;
    }
    ts.echelleOpt = 0.0f;
    for (int k = 0; k < ts.nbVD; k++) {
        ts.echelleOpt = std::fmax(ts.echelleOpt, std::fabs(monPro.coeffsOpt[k]) / ts.echelles[k]);
    }
    if (!(ts.echelleOpt > 0.0f && std::isfinite(ts.echelleOpt))) {
        ts.echelleOpt = 1.0f;
    }
}

}  // namespace

bool verifierTailleProbleme(int nbVD, int nbCo) {
    return nbVD >= 0 && nbCo >= 0 && nbVD <= 20 && nbCo <= 20 && nbVD + nbCo <= 20;
}

TableauSimplexe creerPremierTableauSimplexe(ProOptLin monPro) {
    TableauSimplexe ts{};
    ts.noVarEntrante = -1;
    ts.noVarSortante = -1;
    ts.estTableauFinal = false;
    ts.estNonBorne = false;
    ts.nbPivotsDegeneres = 0;
    if (!verifierTailleProbleme(monPro.nbVD, monPro.nbCo)) {
        return ts;
    }
    ts.nbCo = monPro.nbCo;
    ts.nbVD = monPro.nbVD;
    const int n = nbVariables(ts);

    for (int k = 0; k < ts.nbVD; k++) {
        ts.coeffsOpt[k] = monPro.coeffsOpt[k];
    }
    for (int i = 0; i < ts.nbCo; i++) {
        ts.coeffsOpt[ts.nbVD + i] = 0.0f;
    }
    calculerEchelles(ts, monPro);

    for (int i = 0; i < ts.nbCo; i++) {
        float* ligne = ts.tableau[i];
        ligne[0] = static_cast<float>(ts.nbVD + 1 + i);
        ligne[1] = ts.coeffsOpt[ts.nbVD + i];
        ligne[2] = monPro.contraintes[i].cste;
        for (int k = 0; k < ts.nbVD; k++) {
            ligne[3 + k] = monPro.contraintes[i].coeffs[k];
        }
        for (int j = ts.nbVD + 3; j <= n + 2; j++) {
            ligne[j] = (j == ts.nbVD + 3 + i) ? 1.0f : 0.0f;
        }
    }

    float* ligneZ = ts.tableau[ts.nbCo];
    ligneZ[2] = 0.0f;
    for (int k = 0; k < ts.nbVD; k++) {
        ligneZ[3 + k] = -monPro.coeffsOpt[k];
    }
    for (int j = ts.nbVD + 3; j <= n + 2; j++) {
        ligneZ[j] = 0.0f;
    }
    return ts;
}

int chercherNoColVarEntrante(const TableauSimplexe& ts) {
    if (!estTableauValide(ts)) {
        return -1;
    }
    const int n = nbVariables(ts);
    const float* ligneZ = ts.tableau[ts.nbCo];
    const bool indiceMin = estRegleIndiceMin(ts);
    const float echelleOpt = ts.echelleOpt > 0.0f ? ts.echelleOpt : 1.0f;
    int noCol = -1;
    for (int j = 3; j <= n + 2; j++) {
        // Both scales are positive: the threshold is always below 0.
        const float seuil = -seuilCout * echelleOpt * echelleVar(ts, j - 2);
        if (!(ligneZ[j] < seuil)) {
            continue;
        }
        if (indiceMin) {
            return j;
        }
        if (noCol < 0 || ligneZ[j] < ligneZ[noCol]) {
            noCol = j;
        }
    }
    return noCol;
}

int chercherNoLigVarSortante(const TableauSimplexe& ts, int noColVarEntrante) {
    if (!estColonneValide(ts, noColVarEntrante)) {
        return -1;
    }
    const bool indiceMin = estRegleIndiceMin(ts);
    int noLig = -1;
    float valeurMin = 0.0f;
    for (int i = 0; i < ts.nbCo; i++) {
        const float entree = ts.tableau[i][noColVarEntrante];
        const float seuil = seuilPivot * echelleVar(ts, noColVarEntrante - 2) /
                            echelleVar(ts, versEntier(ts.tableau[i][0]));
        if (!(entree > 0.0f && entree > seuil)) {
            continue;
        }
        const float quotient = ts.tableau[i][2] / entree;
        if (noLig < 0 || quotient < valeurMin) {
            noLig = i;
            valeurMin = quotient;
        } else if (indiceMin && quotient == valeurMin && ts.tableau[i][0] < ts.tableau[noLig][0]) {
            noLig = i;
        }
    }
    return noLig;
}

void normaliserLigneSimplexe(TableauSimplexe& ts, int noLigSor, int noColEnt) {
    if (!estPivotValide(ts, noLigSor, noColEnt)) {
        return;
    }
    const int n = nbVariables(ts);
    float* ligne = ts.tableau[noLigSor];
    const float coeff = ligne[noColEnt];
    for (int j = 2; j <= n + 2; j++) {
        ligne[j] = ligne[j] / coeff;
    }
}

void mazLignesSimplexe(TableauSimplexe& ts, int noLigSor, int noColEnt) {
    if (!estPivotValide(ts, noLigSor, noColEnt)) {
        return;
    }
    const int n = nbVariables(ts);
    const float* lignePivot = ts.tableau[noLigSor];
    for (int i = 0; i <= ts.nbCo; i++) {
        if (i == noLigSor) {
            continue;
        }
        float* ligne = ts.tableau[i];
        const float coeff = ligne[noColEnt];
        for (int j = 2; j <= n + 2; j++) {
            const float produit = coeff * lignePivot[j];
            float resultat = ligne[j] - produit;
            // A difference of two nearly equal terms is what is left of an
            // exact zero after rounding; kept, it could be taken as a pivot.
            if (resultat != 0.0f && std::isfinite(resultat) &&
                std::fabs(static_cast<double>(resultat)) <=
                    4e-6 * (std::fabs(static_cast<double>(ligne[j])) +
                            std::fabs(static_cast<double>(produit)))) {
                resultat = 0.0f;
            }
            ligne[j] = resultat;
        }
    }
}

bool calculerTableauSuivantSimplexe(TableauSimplexe& ts) {
    if (!estTableauValide(ts) || ts.estNonBorne || ts.estTableauFinal) {
        return false;
    }
    // Once the objective value has overflowed (inf, or NaN after inf - inf),
    // no pivot can mean anything, and none can be told to make progress: the
    // smallest-index rule itself could go round for ever on such a tableau.
    if (!std::isfinite(ts.tableau[ts.nbCo][2])) {
        ts.estTableauFinal = true;
        return false;
    }
    const int noColVarEntrante = chercherNoColVarEntrante(ts);
    if (noColVarEntrante < 0) {
        ts.estTableauFinal = true;
        return false;
    }
    const int noLigVarSortante = chercherNoLigVarSortante(ts, noColVarEntrante);
    if (noLigVarSortante < 0) {
        ts.estNonBorne = true;
        return false;
    }
    const float valeurAvant = ts.tableau[ts.nbCo][2];
    normaliserLigneSimplexe(ts, noLigVarSortante, noColVarEntrante);
    mazLignesSimplexe(ts, noLigVarSortante, noColVarEntrante);
    if (ts.tableau[ts.nbCo][2] == valeurAvant) {
        ts.nbPivotsDegeneres++;
    } else {
        ts.nbPivotsDegeneres = 0;
    }

    float* lignePivot = ts.tableau[noLigVarSortante];
    ts.noVarEntrante = noColVarEntrante - 2;
    ts.noVarSortante = versEntier(lignePivot[0]);
    lignePivot[0] = static_cast<float>(noColVarEntrante - 2);
    lignePivot[1] = ts.coeffsOpt[noColVarEntrante - 3];
    return true;
}

ResSimplexe resoudreSimplexeStandard(const ProOptLin& monPro) {
    if (!verifierTailleProbleme(monPro.nbVD, monPro.nbCo)) {
        ResSimplexe res{};
        res.etat = 'r';
        return res;
    }
    TableauSimplexe ts = creerPremierTableauSimplexe(monPro);
    std::cout << "Premier tableau " << std::endl;
    afficherTableauSimplexe(ts);
    int noIter = 1;
    while (calculerTableauSuivantSimplexe(ts)) {
        noIter++;
        std::cout << "Tableau no " << noIter << std::endl;
        afficherTableauSimplexe(ts);
    }
    if (ts.estNonBorne) {
        std::cout << "Problème non borné : x" << chercherNoColVarEntrante(ts) - 2
                  << " peut croître sans limite" << std::endl;
    } else {
        std::cout << "Tableau final " << std::endl;
        afficherTableauSimplexe(ts);
    }
    return stockerResultatsSimplexe(ts);
}

ResSimplexe stockerResultatsSimplexe(const TableauSimplexe& ts) {
    ResSimplexe res{};
    if (!estTableauValide(ts)) {
        res.etat = 'r';
        return res;
    }
    res.nbCo = ts.nbCo;
    res.nbVD = ts.nbVD;
    const int n = nbVariables(ts);
    for (int i = 0; i < ts.nbCo; i++) {
        const int v = versEntier(ts.tableau[i][0]);
        const float b = ts.tableau[i][2];
        if (v > ts.nbVD && v <= n) {
            res.co[v - 1 - ts.nbVD] = b;
        } else if (v >= 1 && v <= ts.nbVD) {
            res.vd[v - 1] = b;
        }
    }
    res.optimum = ts.tableau[ts.nbCo][2];
    res.etat = ts.estNonBorne ? 'n' : 'o';
    return res;
}

void afficherTableauSimplexe(const TableauSimplexe& ts) {
    if (!estTableauValide(ts)) {
        return;
    }
    const int n = nbVariables(ts);
    if (ts.noVarEntrante >= 0 && !ts.estTableauFinal) {
        std::cout << "Variable entrante x" << ts.noVarEntrante << "   Variable sortante x"
                  << ts.noVarSortante << std::endl;
    }

    std::cout << std::setw(20) << "" << std::setw(2) << "";
    for (int k = 0; k < n; k++) {
        std::cout << std::setw(10) << ts.coeffsOpt[k];
    }
    std::cout << std::endl;

    std::cout << std::setw(20) << "" << std::setw(2) << "";
    for (int k = 1; k <= n; k++) {
        std::cout << std::setw(9) << "x" << k;
    }
    std::cout << std::endl;

    for (int i = 0; i < ts.nbCo; i++) {
        std::cout << "x" << versEntier(ts.tableau[i][0]);
        for (int j = 1; j <= n + 2; j++) {
            std::cout << std::setw(10) << ts.tableau[i][j];
        }
        std::cout << std::endl;
    }

    std::cout << " Z" << std::setw(10) << "";
    for (int j = 2; j <= n + 2; j++) {
        std::cout << std::setw(10) << ts.tableau[ts.nbCo][j];
    }
    std::cout << std::endl;
    std::cout << std::endl;
}

void afficherResultatSimplexe(const ResSimplexe& res) {
    if (res.etat == 'n') {
        std::cout << "la fonction objectif n'est pas bornée" << std::endl;
        return;
    }
    if (res.etat == 'r') {
        std::cout << "Problème refusé : de 0 à 20 variables de décision, de 0 à 20 "
                     "contraintes et au plus 20 des deux ensemble"
                  << std::endl;
        return;
    }
    const int nbVD = borner(res.nbVD, 0, 20);
    const int nbCo = borner(res.nbCo, 0, 20);
    std::cout << "Variables de décision " << std::endl;
    for (int k = 1; k <= nbVD; k++) {
        std::cout << "x" << k << " = " << res.vd[k - 1] << std::endl;
    }
    std::cout << "la fonction objectif vaut " << res.optimum << std::endl;
    std::cout << std::endl;
    std::cout << "Saturation des contraintes " << std::endl;
    for (int c = 1; c <= nbCo; c++) {
        if (res.co[c - 1] == 0.0f) {
            std::cout << "La contrainte " << c << " est saturée" << std::endl;
        } else {
            std::cout << "La contrainte " << c << " est non saturée : " << res.co[c - 1]
                      << std::endl;
        }
    }
}
