// saisieGeneraleExacte.cpp: the general variant of the interactive entry with
// every number read exactly (tablor-saisie --fractions).

#include "saisie.h"
#include "simplexe.h"

ProOptLinExact saisirProgOptLinExact() { return saisirVarianteGenerale<ProOptLinExact>(); }
