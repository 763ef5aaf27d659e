// flottant.cpp: the engine's operations on floats: those of tableau.h,
// forme.h and resolution.h for TableauSimplexe and ProOptLin. The runs that
// print are the text renderer's (rendus/texte.cpp).

#include "simplexe.h"

#include "moteur/forme.h"
#include "moteur/resolution.h"
#include "moteur/tableau.h"

// Starts from the slack basis, so an objective coefficient 3 becomes -3 in the last row. The goal,
// the kinds and the signs of the constants are not checked here: estFormeStandard is that test.
TableauSimplexe creerPremierTableauSimplexe(ProOptLin monPro) {
    // The tableau type appears only in the template's return type, cannot be deduced, and so has
    // to be named.
    return creerPremierStandard<ProOptLin, TableauSimplexe>(monPro);
}

// A constraint x <= -4 is held as -x >= 4, with an 's' column of -1 and a basic artificial one.
// Any artificial variable means a start in phase 1, none a start in phase 2.
TableauSimplexe creerPremierTableauFormeGenerale(const ProOptLin& monPro, bool sensEtSortesLus) {
    return creerPremierGeneral<ProOptLin, TableauSimplexe>(monPro, sensEtSortesLus);
}

bool calculerTableauSuivantSimplexe(TableauSimplexe& ts) { return calculerSuivant(ts); }

// Gives a tableau column, not a variable: column 5 is variable 3. Negative when no column can
// enter.
int chercherNoColVarEntrante(const TableauSimplexe& ts) { return chercherColEntrante(ts); }

// Negative when the entering column has no positive entry, which means an unbounded objective.
int chercherNoLigVarSortante(const TableauSimplexe& ts, int noColVarEntrante) {
    return chercherLigSortante(ts, noColVarEntrante);
}

void normaliserLigneSimplexe(TableauSimplexe& ts, int noLigSor, int noColEnt) {
    normaliserLigne(ts, noLigSor, noColEnt);
}

void mazLignesSimplexe(TableauSimplexe& ts, int noLigSor, int noColEnt) {
    mazLignes(ts, noLigSor, noColEnt);
}

void pivoterSimplexe(TableauSimplexe& ts, int noLig, int noCol) { pivoter(ts, noLig, noCol); }

// Needed after any change of coeffsOpt, since the objective row depends on those costs and on the
// basis.
void exprimerObjectifSimplexe(TableauSimplexe& ts) { exprimerObjectif(ts); }

int chercherNoColChasse(const TableauSimplexe& ts, int noLig) {
    return chercherColChasse(ts, noLig);
}

// The rows below, objective included, move up by one, so row numbers read earlier from noLig on no
// longer hold.
void retirerLigneSimplexe(TableauSimplexe& ts, int noLig) { retirerLigne(ts, noLig); }

// Cuts the artificial columns off the end; one still basic would leave column 0 naming a variable
// past nbVar, so chase it or remove its row first.
void commencerPhase2Simplexe(TableauSimplexe& ts, const ProOptLin& monPro) {
    commencerPhase2(ts, monPro);
}

ResSimplexe deroulerSimplexe(const ProOptLin& monPro, const ProOptLinExact* donnees, SorteRun sorte,
                             const PresentationRun& pres, const MethodeRun* methode,
                             TableauSimplexe& dernier) {
    switch (sorte) {
        case runStandard:
            return resoudreStandard<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, donnees,
                                                                             dernier, pres);
        case runDual:
            return resoudreParDual<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, donnees,
                                                                            dernier, pres);
        // Leaves the switch for the return below, the only call that passes methode on.
        case runTelQuel:
            break;
    }
    return resoudreTelQuel<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, donnees, dernier, pres,
                                                                    methode);
}

ResSimplexe deroulerReoptimisation(const ProOptLin& monPro, const ProOptLinExact& donnees,
                                   const CorrespondanceProblemes& corr,
                                   const TableauSimplexe& avant, const PresentationRun& pres,
                                   TableauSimplexe& dernier) {
    return reoptimiser<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, &donnees, corr, avant,
                                                                dernier, pres);
}

ResSimplexe stockerResultatsSimplexe(const TableauSimplexe& ts) { return stocker<ResSimplexe>(ts); }
