// saisieGenerale.cpp: the interactive entry of tablor, which asks for the kind
// of every constraint.

#include "lecteurs/saisie.h"
#include "simplexe.h"

ProOptLin saisirProgOptLin() { return saisirVarianteGenerale<ProOptLin>(); }
