// capacite.cpp: the sizes of problem that the tableaux hold, which every
// part of the engine checks before it reads a problem or a tableau; in a file
// of its own so that tableau.h and forme.h, which call them, lean on no file
// that includes them.

#include "simplexe.h"

bool verifierTailleProbleme(int nbVD, int nbCo) {
    return verifierTailleGenerale(nbVD, nbCo) && nbVD + nbCo <= 20;
}

bool verifierTailleGenerale(int nbVD, int nbCo) {
    return nbVD >= 0 && nbCo >= 0 && nbVD <= 20 && nbCo <= 20;
}

// The exact records' room, which an integer program's nodes and cuts grow.

void dimensionnerPivot(PivotRunExact& pivot, int nbLig) {
    const int n = nbLig < nbCoMaxEntier ? nbLig : nbCoMaxEntier;
    pivot.colonne.agrandir(n + 1);
    pivot.valeurs.agrandir(n);
    pivot.rapports.agrandir(n);
}

void dimensionnerProbleme(ProOptLinExact& pro, int nbCo) {
    nbCo = nbCo < nbCoMaxEntier ? nbCo : nbCoMaxEntier;
    pro.contraintes.agrandir(nbCo);
}

void dimensionnerTableau(TableauSimplexeExact& ts, int nbLig, int nbVar) {
    nbLig = nbLig < nbCoMaxEntier ? nbLig : nbCoMaxEntier;
    nbVar = nbVar < nbVarMaxEntier ? nbVar : nbVarMaxEntier;
    agrandirCellules(ts.tableau, nbLig + 1, nbVar + 3);
    ts.coeffsOpt.agrandir(ts.tableau.nbColonnes - 3);
    ts.ligneM.agrandir(ts.tableau.nbColonnes);
}
