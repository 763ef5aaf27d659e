// lignesMethodes.h: the lines of the trace that the other methods of the
// course add to a run: the pivot rule in force. Each kind of line is composed
// here, from numbers and variable numbers, and published to the renderers.

#ifndef LIGNES_METHODES_H
#define LIGNES_METHODES_H

#include "rendus/texte.h"
#include "simplexe.h"

// The rule's name as a sentence says it: "la règle du coefficient le plus
// négatif"... without the article.
inline const char* nomRegle(ReglePivot regle) {
    switch (regle) {
        case reglePlusPetitIndice:
            return "règle du plus petit indice";
        case reglePlusGrandAccroissement:
            return "règle du plus grand accroissement";
        case reglePlusFortePente:
            return "règle de la plus forte pente";
        case reglePlusNegatif:
            break;
    }
    return "règle du coefficient le plus négatif";
}

// The line that says, at the start of a phase, how the pivots are chosen.
inline void publierRegle(const PresentationRun& pres, ReglePivot regle) {
    const char* lignes[] = {
        "Règle du coefficient le plus négatif : entre la variable de coût réduit le plus "
        "négatif",
        "Règle du plus petit indice : entre la première variable de coût réduit négatif, sort "
        "celle de plus petit indice parmi les rapports égaux",
        "Règle du plus grand accroissement : entre la variable dont le pivot augmente le plus "
        "la fonction objectif",
        "Règle de la plus forte pente : entre la variable de plus grand coût réduit par unité "
        "de longueur de son arête",
    };
    publierTexte(pres, etapeLigne, lignes[regle]);
}

// The line that says that the rule of the run is back after the
// smallest-index rule stopped a cycle.
inline void publierRetourRegle(const PresentationRun& pres, ReglePivot regle) {
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, "Retour à la ");
    ajouterTexte(l, nomRegle(regle));
    publierLigne(pres, l);
}

#endif
