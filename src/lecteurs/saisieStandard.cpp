// saisieStandard.cpp: the interactive entry of tablor-canon, in standard form:
// every constraint is of the kind <=, and its constant may not be negative.

#include "lecteurs/saisie.h"
#include "simplexe.h"

ProOptLin saisirProgOptLin() { return saisirVarianteStandard<ProOptLin>(); }
