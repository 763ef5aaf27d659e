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
