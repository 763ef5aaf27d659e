// etapes.h: the steps of a run as the engine makes them: a record of the
// step's kind with its fields, the tableau, the pivot, the problem of either
// kind of number it reads, and its hand-over to the renderers of a
// presentation.

#ifndef ETAPES_H
#define ETAPES_H

#include "simplexe.h"

// A step of the given kind, every other field 0.
inline EtapeRun creerEtape(SorteEtape sorte) {
    EtapeRun etape{};
    etape.sorte = sorte;
    etape.texte = "";
    return etape;
}

inline void poserTableau(EtapeRun& etape, const TableauSimplexe& ts) { etape.ts = &ts; }
inline void poserTableau(EtapeRun& etape, const TableauSimplexeExact& ts) { etape.tsExact = &ts; }
inline void poserPivot(EtapeRun& etape, const PivotRun& pivot) { etape.pivot = &pivot; }
inline void poserPivot(EtapeRun& etape, const PivotRunExact& pivot) { etape.pivotExact = &pivot; }
inline void poserResultat(EtapeRun& etape, const ResSimplexe& res) { etape.res = &res; }
inline void poserResultat(EtapeRun& etape, const ResSimplexeExact& res) { etape.resExact = &res; }
inline void poserProbleme(EtapeRun& etape, const ProOptLin& pro) { etape.pro = &pro; }
inline void poserProbleme(EtapeRun& etape, const ProOptLinExact& pro) { etape.proExact = &pro; }

// Hands a step to the renderer of pres that writes the text, or, when there
// is none, to its other renderers.
inline void publierEtape(const PresentationRun& pres, const EtapeRun& etape) {
    if (pres.rediger != nullptr) {
        pres.rediger(pres, etape);
        return;
    }
    for (int k = 0; k < pres.nbAutres; k++) {
        pres.autres[k].recevoir(pres.autres[k].etat, etape);
    }
}

#endif
