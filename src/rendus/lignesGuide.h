// lignesGuide.h: the texts of the pivots chosen by the student (--guide),
// composed from the checks of the engine (moteur/guide.h): why an answer is
// wrong, what the rule chooses and why, what it would have taken.

#ifndef LIGNES_GUIDE_H
#define LIGNES_GUIDE_H

#include "moteur/guide.h"
#include "rendus/lignesMethodes.h"
#include "rendus/texte.h"
#include "simplexe.h"

// The name of the variable noVar of ts, as the tableaux write it.
template <class Tab>
void ajouterNomGuide(Ligne& l, const Tab& ts, int noVar, const NomsProbleme* noms) {
    char nom[tailleTexteNom];
    ajouterCaracteres(l, nom, static_cast<std::size_t>(texteNomVar(nom, ts, noVar, noms)));
}

// Why an answer is wrong: "x3 ne peut pas entrer : son coût réduit 1 n'est
// pas négatif", "x5 ne peut pas sortir : son rapport 4 n'est pas le plus
// petit (2, pour x6)", "x4 ne peut pas sortir : son coefficient dans la
// colonne de x2 n'est pas positif", "aucune variable ne peut entrer : le
// tableau est optimal"...
//   l: the text is appended to it; avis: the check (not avisAccepte);
//   ts: the tableau checked; noms: its names; estArrondi: numbers as their
//   nearest floats.
template <class Tab>
void composerRefusGuide(Ligne& l, const AvisChoix<NombreDe<Tab>>& avis, const Tab& ts,
                        const NomsProbleme* noms, bool estArrondi) {
    const auto nommer = [&](int noVar) { ajouterNomGuide(l, ts, noVar, noms); };
    switch (avis.sorte) {
        case avisAccepte:
            break;
        case avisDejaEnBase:
            nommer(avis.noVar);
            ajouterTexte(l, " ne peut pas entrer : elle est déjà dans la base");
            break;
        case avisCoutNonNegatif:
            nommer(avis.noVar);
            ajouterTexte(l, " ne peut pas entrer : son coût réduit ");
            ajouterNombre(l, avis.valeur, estArrondi);
            ajouterTexte(l, " n'est pas négatif");
            break;
        case avisTableauOptimal:
            ajouterTexte(l, "aucune variable ne peut entrer : le tableau est optimal");
            break;
        case avisPasOptimal:
            ajouterTexte(l, "le tableau n'est pas optimal : le coût réduit de ");
            nommer(avis.noVarAutre);
            ajouterTexte(l, ", ");
            ajouterNombre(l, avis.valeur, estArrondi);
            ajouterTexte(l, ", est négatif");
            break;
        case avisHorsBase:
            nommer(avis.noVar);
            ajouterTexte(l, " ne peut pas sortir : elle n'est pas dans la base");
            break;
        case avisCoefficientNonPositif:
            nommer(avis.noVar);
            ajouterTexte(l, " ne peut pas sortir : son coefficient dans la colonne de ");
            nommer(avis.noCol - 2);
            ajouterTexte(l, " n'est pas positif");
            break;
        case avisRapportPasMin:
            nommer(avis.noVar);
            ajouterTexte(l, " ne peut pas sortir : son rapport ");
            ajouterNombre(l, avis.valeur, estArrondi);
            ajouterTexte(l, " n'est pas le plus petit (");
            ajouterNombre(l, avis.valeurMin, estArrondi);
            ajouterTexte(l, ", pour ");
            nommer(avis.noVarAutre);
            ajouterTexte(l, ")");
            break;
        case avisColonneNonBornee:
            ajouterTexte(l, "aucune variable ne peut sortir : la colonne de ");
            nommer(avis.noCol - 2);
            ajouterTexte(l, " n'a pas de coefficient positif, le problème est non borné");
            break;
        case avisPasNonBorne:
            ajouterTexte(l, "le problème n'est pas non borné dans la colonne de ");
            nommer(avis.noCol - 2);
            ajouterTexte(l, " : le coefficient de la ligne de ");
            nommer(avis.noVarAutre);
            ajouterTexte(l, ", ");
            ajouterNombre(l, avis.valeur, estArrondi);
            ajouterTexte(l, ", est positif");
            break;
    }
}

// What the rule in force chooses as the entering variable, and why (the
// answer to "?"): "La règle du coefficient le plus négatif prend x2 : son
// coût réduit -4 est le plus négatif"; at an optimal tableau "Aucune
// variable ne peut entrer : aucun coût réduit n'est négatif (réponse :
// optimal)".
template <class Tab>
void composerConseilEntrante(Ligne& l, const Tab& ts, const NomsProbleme* noms, bool estArrondi) {
    const int noCol = chercherColEntrante(ts);
    if (noCol < 0) {
        ajouterTexte(l,
                     "Aucune variable ne peut entrer : aucun coût réduit n'est négatif "
                     "(réponse : optimal)");
        return;
    }
    const ReglePivot regle = lireRegleEnVigueur(ts);
    ajouterTexte(l, "La ");
    ajouterTexte(l, nomRegle(regle));
    ajouterTexte(l, " prend ");
    ajouterNomGuide(l, ts, noCol - 2, noms);
    ajouterTexte(l, " : ");
    switch (regle) {
        case reglePlusPetitIndice:
            ajouterTexte(l, "la première variable de coût réduit négatif (");
            ajouterNombre(l, ts.tableau[ts.nbCo][noCol], estArrondi);
            ajouterTexte(l, ")");
            break;
        case reglePlusGrandAccroissement:
            ajouterTexte(l, "son pivot augmente le plus la fonction objectif");
            break;
        case reglePlusFortePente:
            ajouterTexte(l, "le plus grand coût réduit par unité de longueur de son arête");
            break;
        case reglePlusNegatif:
            ajouterTexte(l, "son coût réduit ");
            ajouterNombre(l, ts.tableau[ts.nbCo][noCol], estArrondi);
            ajouterTexte(l, " est le plus négatif");
            break;
    }
}

// What the rule chooses as the leaving variable for the entering column
// noCol, and why: "La règle du coefficient le plus négatif fait sortir x6 :
// son rapport 2 est le plus petit"; for a column with no positive entry
// "Aucune variable ne peut sortir : la colonne de x2 n'a pas de coefficient
// positif (réponse : non borné)".
template <class Tab>
void composerConseilSortante(Ligne& l, const Tab& ts, int noCol, const NomsProbleme* noms,
                             bool estArrondi) {
    const int noLig = chercherLigSortante(ts, noCol);
    if (noLig < 0) {
        ajouterTexte(l, "Aucune variable ne peut sortir : la colonne de ");
        ajouterNomGuide(l, ts, noCol - 2, noms);
        ajouterTexte(l, " n'a pas de coefficient positif (réponse : non borné)");
        return;
    }
    ajouterTexte(l, "La ");
    ajouterTexte(l, nomRegle(lireRegleEnVigueur(ts)));
    ajouterTexte(l, " fait sortir ");
    ajouterNomGuide(l, ts, noVarLigne(ts, noLig), noms);
    ajouterTexte(l, " : son rapport ");
    NombreDe<Tab> rapport = ts.tableau[noLig][2] / ts.tableau[noLig][noCol];
    ajouterNombre(l, rapport, estArrondi);
    ajouterTexte(l, " est le plus petit");
}

// The line of the trace after an entering variable that is not the rule's:
// "La règle du coefficient le plus négatif aurait pris x2".
template <class Tab>
void publierAutreEntrante(const PresentationRun& pres, const Tab& ts, int noColRegle) {
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, "La ");
    ajouterTexte(l, nomRegle(lireRegleEnVigueur(ts)));
    ajouterTexte(l, " aurait pris ");
    ajouterNomGuide(l, ts, noColRegle - 2, pres.noms);
    publierLigne(pres, l);
}

#endif
