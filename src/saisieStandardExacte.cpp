// saisieStandardExacte.cpp: the standard-form variant of the interactive entry
// with every number read exactly (tablor-canon-saisie --fractions).

#include "saisie.h"
#include "simplexe.h"

ProOptLinExact saisirProgOptLinExact() { return saisirVarianteStandard<ProOptLinExact>(); }
