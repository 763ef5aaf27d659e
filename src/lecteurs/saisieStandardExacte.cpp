// saisieStandardExacte.cpp: the standard-form variant of the interactive entry
// with every number read exactly (tablor-canon-saisie --fractions); and the
// dialogue of tablor-canon-saisie, in standard form.

#include "lecteurs/saisie.h"
#include "simplexe.h"

ProOptLinExact saisirProgOptLinExact() { return saisirVarianteStandard<ProOptLinExact>(); }

IssueSaisie saisirProblemeTape(const ContexteSaisie& contexte, LecteurReponses& lecteur,
                               ProOptLinExact& donnees) {
    return saisirProblemeVariante(contexte, lecteur, donnees, true);
}
