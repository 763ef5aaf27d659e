// saisieCommuneExacte.cpp: the part of the dialogue common to both variants,
// with every number read exactly.

#include "saisie.h"
#include "simplexe.h"

bool saisirEnTeteProgOptLin(ProOptLinExact& monPro) { return saisirEnTete(monPro); }

bool saisirCoeffsContrainte(ProOptLinExact& monPro, int noCo) { return saisirCoeffs(monPro, noCo); }
