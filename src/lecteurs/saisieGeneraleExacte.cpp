// saisieGeneraleExacte.cpp: the general variant of the interactive entry with
// every number read exactly (tablor-saisie --fractions); and the dialogue of
// tablor-saisie, which asks for the kind of every constraint.

#include "lecteurs/saisie.h"
#include "simplexe.h"

ProOptLinExact saisirProgOptLinExact() { return saisirVarianteGenerale<ProOptLinExact>(); }

IssueSaisie saisirProblemeTape(const ContexteSaisie& contexte, LecteurReponses& lecteur,
                               ProOptLinExact& donnees) {
    return saisirProblemeVariante(contexte, lecteur, donnees, false);
}
