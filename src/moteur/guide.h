// guide.h: the pivots chosen by the student (--guide), for both kinds of
// number: what an answer is worth on the tableau, told as data (the kind of
// fault, its numbers, the variable it names), the rule's own choice to
// compare it with, and the pivot on the cell chosen. The messages are
// composed by the renderers (rendus/lignesGuide.h).

#ifndef GUIDE_H
#define GUIDE_H

#include "moteur/tableau.h"
#include "simplexe.h"

// What an answer is worth.
enum SorteAvis {
    avisAccepte,                // the answer is right
    avisDejaEnBase,             // entering: the variable is basic already
    avisCoutNonNegatif,         // entering: its reduced cost (valeur) is not negative
    avisTableauOptimal,         // entering: a name, but no reduced cost is negative
    avisPasOptimal,             // "optimal", but the reduced cost valeur of noVarAutre (the
                                // rule's choice) is negative
    avisHorsBase,               // leaving: the variable is not basic
    avisCoefficientNonPositif,  // leaving: its entry (valeur) in the column is not positive
    avisRapportPasMin,          // leaving: its ratio valeur is above the smallest, valeurMin,
                                // which is noVarAutre's (the rule's choice)
    avisColonneNonBornee,       // leaving: a name, but the column has no positive entry
    avisPasNonBorne,            // "non borné", but the row of noVarAutre (the rule's choice)
                                // has the positive entry valeur in the column
};

// An answer checked against the tableau.
template <class Nombre>
struct AvisChoix {
    SorteAvis sorte;   // what it is worth
    int noVar;         // the variable answered; 0 for a declaration (optimal, non borné)
    int noCol;         // the entering column the leaving answer is about; 0 for an entering one
    Nombre valeur;     // the number the reason gives (see SorteAvis)
    Nombre valeurMin;  // avisRapportPasMin: the smallest ratio
    int noVarAutre;    // the other variable the reason names; 0: none
};

// The rule in force on a tableau, as its choices are made: the run's rule,
// or the smallest-index rule once it has taken over against cycling.
template <class Tab>
ReglePivot lireRegleEnVigueur(const Tab& ts) {
    return estRegleIndiceMin(ts) ? reglePlusPetitIndice : ts.regle;
}

// The row whose basic variable is noVar; -1 when it is not basic.
template <class Tab>
int chercherLigneVariable(const Tab& ts, int noVar) {
    for (int i = 0; i < ts.nbCo; i++) {
        if (noVarLigne(ts, i) == noVar) {
            return i;
        }
    }
    return -1;
}

// Checks the answer to "Variable entrante ? ": the variable noVar (1 .. n),
// or, noVar 0, the declaration that the tableau is optimal. Any variable of
// negative reduced cost may enter, not only the rule's.
template <class Tab>
AvisChoix<NombreDe<Tab>> verifierEntrante(const Tab& ts, int noVar) {
    AvisChoix<NombreDe<Tab>> avis{avisAccepte, noVar, 0, 0, 0, 0};
    const int noColRegle = chercherColEntrante(ts);
    if (noVar == 0) {
        if (noColRegle >= 0) {
            avis.sorte = avisPasOptimal;
            avis.noVarAutre = noColRegle - 2;
            avis.valeur = ts.tableau[ts.nbCo][noColRegle];
        }
        return avis;
    }
    if (noColRegle < 0) {
        avis.sorte = avisTableauOptimal;
    } else if (chercherLigneVariable(ts, noVar) >= 0) {
        avis.sorte = avisDejaEnBase;
    } else if (!estSurementNegatif(ts, ts.nbCo, noVar + 2)) {
        avis.sorte = avisCoutNonNegatif;
        avis.valeur = ts.tableau[ts.nbCo][noVar + 2];
    }
    return avis;
}

// Checks the answer to "Variable sortante ? " for the entering column noCol:
// the variable noVar, or, noVar 0, the declaration that the column has no
// positive entry (the objective is unbounded). Any row of the smallest ratio
// may leave, not only the rule's.
template <class Tab>
AvisChoix<NombreDe<Tab>> verifierSortante(const Tab& ts, int noCol, int noVar) {
    using Nombre = NombreDe<Tab>;
    AvisChoix<Nombre> avis{avisAccepte, noVar, noCol, 0, 0, 0};
    const int noLigRegle = chercherLigSortante(ts, noCol);
    if (noVar == 0) {
        if (noLigRegle >= 0) {
            avis.sorte = avisPasNonBorne;
            avis.noVarAutre = noVarLigne(ts, noLigRegle);
            avis.valeur = ts.tableau[noLigRegle][noCol];
        }
        return avis;
    }
    const int noLig = chercherLigneVariable(ts, noVar);
    if (noLigRegle < 0) {
        avis.sorte = avisColonneNonBornee;
    } else if (noLig < 0) {
        avis.sorte = avisHorsBase;
    } else if (!estSurementPositif(ts, noLig, noCol)) {
        avis.sorte = avisCoefficientNonPositif;
        avis.valeur = ts.tableau[noLig][noCol];
    } else {
        const Nombre rapport = ts.tableau[noLig][2] / ts.tableau[noLig][noCol];
        const Nombre rapportMin = ts.tableau[noLigRegle][2] / ts.tableau[noLigRegle][noCol];
        if (rapportMin < rapport) {
            avis.sorte = avisRapportPasMin;
            avis.valeur = rapport;
            avis.valeurMin = rapportMin;
            avis.noVarAutre = noVarLigne(ts, noLigRegle);
        }
    }
    return avis;
}

// The pivot on the cell the caller chose, read before it with the ratio
// test of its column, as lireChoixPivot reads the rule's: the row chosen is
// one of the smallest ratio (verifierSortante accepted it).
template <class Tab>
void lireChoixPivotGuide(const Tab& ts, int noLig, int noCol, PivotDe<NombreDe<Tab>>& pivot) {
    lirePivot(ts, noLig, noCol, pivot);
    pivot.estChoisi = true;
    lireRapports(ts, noCol, pivot);
}

// The pivot on the cell the caller chose, counted as calculerSuivant counts
// the rule's (a pivot that leaves the objective value as it was is
// degenerate). Returns false, nothing done, for a cell out of the tableau.
template <class Tab>
bool calculerSuivantGuide(Tab& ts, int noLig, int noCol) {
    if (!estPivotValide(ts, noLig, noCol) || ts.estNonBorne || ts.estTableauFinal) {
        return false;
    }
    pivoterEnComptant(ts, noLig, noCol);
    return true;
}

// The caller declared unbounded a column of negative reduced cost that is
// not the rule's: the run ends on that verdict. Whatever reads the tableau
// after it (the line of the verdict, its proof, the other renderers) finds
// the entering column by the scan of the rule; the rule of the largest
// improvement, which takes the first column with no positive entry, makes
// that scan find an unbounded one, the caller's when it is the only one.
template <class Tab>
void marquerNonBorneGuide(Tab& ts) {
    ts.estNonBorne = true;
    ts.regle = reglePlusGrandAccroissement;
    ts.nbPivotsDegeneres = 0;
}

inline void poserTableauGuide(DemandeGuide& demande, const TableauSimplexe& ts) {
    demande.ts = &ts;
}
inline void poserTableauGuide(DemandeGuide& demande, const TableauSimplexeExact& ts) {
    demande.tsExact = &ts;
}

// Asks the caller of a guided run for the choice on ts, the tableau just
// published. A tableau whose values are not all finite (a float run that
// overflowed) is not asked about: the rule ends the run on it.
template <class Tab>
ChoixGuide demanderChoixGuide(const GuideRun& guide, const Tab& ts, const PresentationRun& pres) {
    ChoixGuide choix{choixGuideRegle, -1, -1};
    for (int i = 0; i <= ts.nbCo; i++) {
        if (!estFini(ts.tableau[i][2])) {
            return choix;
        }
    }
    DemandeGuide demande{nullptr, nullptr, &pres};
    poserTableauGuide(demande, ts);
    guide.choisir(guide.etat, demande, choix);
    return choix;
}

#endif
