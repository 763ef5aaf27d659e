// forme.h: the problem put in the form the tableau needs, for both kinds of
// number: the standard form (slack variables, for a maximisation under <=
// constraints with constants >= 0), and the general form of the two-phase
// method (constraints with a negative constant multiplied by -1, écart and
// artificial variables), with what happens between the phases.

#ifndef FORME_H
#define FORME_H

#include "moteur/nombres.h"
#include "simplexe.h"
#include "moteur/tableau.h"

// The three kinds of constraint once the goal and the kinds are read.
enum SorteContrainte { inferieure, superieure, egalite };

// Kind of constraint noCo (0-based) as typed: 's' >=, 'e' =, anything else
// <=; every constraint is <= when the kinds are not read.
template <class Pro>
SorteContrainte sorteContrainte(const Pro& monPro, int noCo, bool sensEtSortesLus) {
    const char type = sensEtSortesLus ? monPro.contraintes[noCo].typeCo : 'i';
    return type == 's' ? superieure : (type == 'e' ? egalite : inferieure);
}

// The standard form: a maximisation with <= constraints whose constants are
// all >= 0, the kinds and the goal read or not.
template <class Pro>
bool estFormeStandard(const Pro& monPro, bool sensEtSortesLus) {
    if (sensEtSortesLus && monPro.typeOpt == 'm') {
        return false;
    }
    for (int c = 0; c < monPro.nbCo; c++) {
        if (monPro.contraintes[c].cste < 0 ||
            sorteContrainte(monPro, c, sensEtSortesLus) != inferieure) {
            return false;
        }
    }
    return true;
}

// One number of the data in another kind: floats and rationals to double
// (a rational to the double next to it towards 0), floats and rationals to
// rationals exactly.
inline void convertirNombre(float& vers, float de) { vers = de; }
inline void convertirNombre(double& vers, float de) { vers = de; }
// Most data are small integers, exact in a double: they are read without
// GMP's general conversion.
inline void convertirNombre(double& vers, const mpq_class& de) {
    mp_limb_t ampleur = 0;
    if (estEntierCourt(de, ampleur) && ampleur < (static_cast<mp_limb_t>(1) << 53)) {
        vers = sgn(de) < 0 ? -static_cast<double>(ampleur) : static_cast<double>(ampleur);
        return;
    }
    vers = de.get_d();
}
inline void convertirNombre(mpq_class& vers, float de) { vers = static_cast<double>(de); }
inline void convertirNombre(mpq_class& vers, const mpq_class& de) { vers = de; }

// The tableau's copy of the data: the coefficient of the variable noVar
// (1-based) in the row of constraint noCo (1-based), or its constant for
// noVar 0, in the form the tableau holds the problem (multiplied by -1 where
// estInversee says so, a zero staying +0; the écart and artificial
// variables' own columns), written into valeur of any kind of number.
template <class N, class Pro, class Tab>
void lireCoefficientDonnee(const Pro& donnees, const Tab& ts, int noCo, int noVar, N& valeur) {
    const bool inversee = ts.estInversee[noCo - 1];
    const char sorte = noVar == 0 ? 'd' : sorteVariable(ts, noVar);
    if (sorte != 'd') {
        valeur = noCoVariable(ts, noVar) != noCo ? 0 : (sorte == 's' ? -1 : 1);
        return;
    }
    const auto& co = donnees.contraintes[noCo - 1];
    convertirNombre(valeur, noVar == 0 ? co.cste : co.coeffs[noVar - 1]);
    if (inversee) {
        valeur = 0 - valeur;
    }
}

// The same datum in the problem's kind of number.
template <class Pro, class Tab>
NombreDe<Pro> coefficientDonnee(const Pro& monPro, const Tab& ts, int noCo, int noVar) {
    NombreDe<Pro> valeur;
    lireCoefficientDonnee(monPro, ts, noCo, noVar, valeur);
    return valeur;
}

// A tableau before its first pivot: nothing entered, nothing marked.
template <class Tab>
void initialiserTableau(Tab& ts) {
    ts.noVarEntrante = -1;
    ts.noVarSortante = -1;
    ts.estTableauFinal = false;
    ts.estNonBorne = false;
    ts.nbPivotsDegeneres = 0;
    ts.estNonRealisable = false;
    ts.estImprecis = false;
}

// The beginning of every first tableau: nothing entered or marked, and the
// problem's counts. Returns false, the tableau left empty, when the problem
// is out of the capacity of its form (estGenerale: the general form's).
template <class Pro, class Tab>
bool commencerTableau(Tab& ts, const Pro& monPro, bool estGenerale) {
    initialiserTableau(ts);
    if (estGenerale ? !estTailleGenerale(monPro)
                    : !verifierTailleProbleme(monPro.nbVD, monPro.nbCo)) {
        return false;
    }
    if (estGenerale) {
        preparerTableau(ts, monPro);
    }
    ts.nbCo = monPro.nbCo;
    ts.nbVD = monPro.nbVD;
    ts.nbCoSaisies = ts.nbCo;
    return true;
}

// The first tableau written into ts, whatever it held (viderTableau first).
template <class Pro, class Tab>
void poserPremierStandard(Tab& ts, const Pro& monPro) {
    viderTableau(ts);
    if (!commencerTableau(ts, monPro, false)) {
        return;
    }
    ts.nbVar = ts.nbVD + ts.nbCo;
    const int n = ts.nbVar;
    for (int k = 0; k < ts.nbVD; k++) {
        ts.coeffsOpt[k] = monPro.coeffsOpt[k];
        ts.sorteVar[k] = 'd';
    }
    for (int i = 0; i < ts.nbCo; i++) {
        ts.coeffsOpt[ts.nbVD + i] = 0;
        ts.sorteVar[ts.nbVD + i] = 'e';
        ts.noCoVar[ts.nbVD + i] = i + 1;
    }
    for (int i = 0; i < ts.nbCo; i++) {
        auto&& ligne = ts.tableau[i];
        ligne[0] = ts.nbVD + 1 + i;
        ligne[1] = ts.coeffsOpt[ts.nbVD + i];
        ligne[2] = monPro.contraintes[i].cste;
        for (int k = 0; k < ts.nbVD; k++) {
            ligne[3 + k] = monPro.contraintes[i].coeffs[k];
        }
        for (int j = ts.nbVD + 3; j <= n + 2; j++) {
            ligne[j] = (j == ts.nbVD + 3 + i) ? 1 : 0;
        }
    }
    // The reduced costs of the slack basis are the objective coefficients
    // with their sign changed: a coefficient 0 gives -0 in float.
    auto&& ligneZ = ts.tableau[ts.nbCo];
    ligneZ[2] = 0;
    for (int k = 0; k < ts.nbVD; k++) {
        ligneZ[3 + k] = -ts.coeffsOpt[k];
    }
    for (int j = ts.nbVD + 3; j <= n + 2; j++) {
        ligneZ[j] = 0;
    }
}

template <class Pro, class Tab>
Tab creerPremierStandard(const Pro& monPro) {
    Tab ts;
    poserPremierStandard(ts, monPro);
    return ts;
}

// coeffsOpt of phase 2: the objective, its opposite when minimising, 0 for
// the écart variables.
template <class Pro, class Tab>
void poserObjectifPhase2(Tab& ts, const Pro& monPro) {
    const int n = nbVariables(ts);
    for (int k = 0; k < n; k++) {
        if (k < ts.nbVD) {
            ts.coeffsOpt[k] = ts.estMinimisation ? opposer(NombreDe<Tab>(monPro.coeffsOpt[k]))
                                                 : monPro.coeffsOpt[k];
        } else {
            ts.coeffsOpt[k] = 0;
        }
    }
}

template <class Pro, class Tab>
void poserPremierGeneral(Tab& ts, const Pro& monPro, bool sensEtSortesLus) {
    viderTableau(ts);
    if (!commencerTableau(ts, monPro, true)) {
        return;
    }
    ts.estMinimisation = sensEtSortesLus && monPro.typeOpt == 'm';

    SorteContrainte sortes[nbCoMaxEntier];
    for (int c = 0; c < ts.nbCo; c++) {
        sortes[c] = sorteContrainte(monPro, c, sensEtSortesLus);
        ts.estInversee[c] = monPro.contraintes[c].cste < 0;
        if (ts.estInversee[c] && sortes[c] != egalite) {
            sortes[c] = sortes[c] == inferieure ? superieure : inferieure;
        }
    }
    int nbVar = ts.nbVD;
    for (int k = 0; k < ts.nbVD; k++) {
        ts.sorteVar[k] = 'd';
    }
    int noVarBase[nbCoMaxEntier];
    for (int c = 0; c < ts.nbCo; c++) {
        if (sortes[c] != egalite) {
            ts.sorteVar[nbVar] = sortes[c] == inferieure ? 'e' : 's';
            ts.noCoVar[nbVar] = c + 1;
            nbVar++;
            noVarBase[c] = nbVar;
        }
    }
    bool aDesArtificielles = false;
    for (int c = 0; c < ts.nbCo; c++) {
        if (sortes[c] != inferieure) {
            ts.sorteVar[nbVar] = 'a';
            ts.noCoVar[nbVar] = c + 1;
            nbVar++;
            noVarBase[c] = nbVar;
            aDesArtificielles = true;
        }
    }
    ts.nbVar = nbVar;

    for (int i = 0; i < ts.nbCo; i++) {
        ts.tableau[i][0] = noVarBase[i];
        for (int noVar = 0; noVar <= nbVar; noVar++) {
            ts.tableau[i][noVar == 0 ? 2 : noVar + 2] = coefficientDonnee(monPro, ts, i + 1, noVar);
        }
    }
    if (aDesArtificielles) {
        ts.noPhase = 1;
        for (int k = 0; k < nbVar; k++) {
            ts.coeffsOpt[k] = ts.sorteVar[k] == 'a' ? -1 : 0;
        }
    } else {
        ts.noPhase = 2;
        poserObjectifPhase2(ts, monPro);
    }
    exprimerObjectif(ts);
}

template <class Pro, class Tab>
Tab creerPremierGeneral(const Pro& monPro, bool sensEtSortesLus) {
    Tab ts;
    poserPremierGeneral(ts, monPro, sensEtSortesLus);
    return ts;
}

// The form of the dual simplex method and of the post-optimal runs: no
// artificial variable. Every >= constraint is multiplied by -1 (estInversee),
// so that every inequality is a <= row with an écart variable of +1, basic in
// its row, whose value is the row's constant, negative or not; an equation
// has no écart, and its row no basic variable (column 0 holds 0). The costs
// are phase 2's (noPhase 2), the objective row is left for the caller.
template <class Pro, class Tab>
void poserFormeDuale(Tab& ts, const Pro& monPro) {
    viderTableau(ts);
    if (!commencerTableau(ts, monPro, true)) {
        return;
    }
    ts.estMinimisation = monPro.typeOpt == 'm';
    int nbVar = ts.nbVD;
    for (int k = 0; k < ts.nbVD; k++) {
        ts.sorteVar[k] = 'd';
    }
    int noVarBase[nbCoMaxEntier];
    for (int c = 0; c < ts.nbCo; c++) {
        const SorteContrainte sorte = sorteContrainte(monPro, c, true);
        ts.estInversee[c] = sorte == superieure;
        noVarBase[c] = 0;
        if (sorte != egalite) {
            ts.sorteVar[nbVar] = 'e';
            ts.noCoVar[nbVar] = c + 1;
            nbVar++;
            noVarBase[c] = nbVar;
        }
    }
    ts.nbVar = nbVar;
    for (int i = 0; i < ts.nbCo; i++) {
        ts.tableau[i][0] = noVarBase[i];
        for (int noVar = 0; noVar <= nbVar; noVar++) {
            ts.tableau[i][noVar == 0 ? 2 : noVar + 2] = coefficientDonnee(monPro, ts, i + 1, noVar);
        }
    }
    ts.noPhase = 2;
    poserObjectifPhase2(ts, monPro);
}

// The first tableau of the dual simplex method: the form above, its basis
// the écart variables, the objective row expressed in it. The problem must
// have no equation.
template <class Pro, class Tab>
Tab creerPremierDual(const Pro& monPro) {
    Tab ts;
    poserFormeDuale(ts, monPro);
    exprimerObjectif(ts);
    return ts;
}

template <class Tab>
int chercherColChasse(const Tab& ts, int noLig) {
    if (!estTableauValide(ts) || noLig < 0 || noLig >= ts.nbCo) {
        return -1;
    }
    const int n = nbVariables(ts);
    for (int j = 3; j <= n + 2; j++) {
        if (sorteVariable(ts, j - 2) != 'a' && estSurementNonNul(ts, noLig, j)) {
            return j;
        }
    }
    return -1;
}

template <class Tab>
void retirerLigne(Tab& ts, int noLig) {
    if (!estTableauValide(ts) || noLig < 0 || noLig >= ts.nbCo) {
        return;
    }
    // Fix the counts before the rows move.
    ts.nbVar = nbVariables(ts);
    if (ts.nbCoSaisies == 0) {
        ts.nbCoSaisies = ts.nbCo;
    }
    const int noVar = noVarLigne(ts, noLig);
    const int noCo = noCoVariable(ts, noVar);
    if (sorteVariable(ts, noVar) == 'a' && noCo >= 1 && noCo <= nbLigCapacite(ts)) {
        ts.estRetiree[noCo - 1] = true;
    }
    for (int i = noLig; i < ts.nbCo; i++) {
        for (int j = 0; j < nbColCapacite(ts); j++) {
            ts.tableau[i][j] = ts.tableau[i + 1][j];
        }
        copierErreursLigne(ts, i, i + 1);
    }
    ts.nbCo--;
}

template <class Pro, class Tab>
void commencerPhase2(Tab& ts, const Pro& monPro) {
    if (!estTableauValide(ts)) {
        return;
    }
    int n = nbVariables(ts);
    while (n > 0 && sorteVariable(ts, n) == 'a') {
        ts.sorteVar[n - 1] = '\0';
        ts.noCoVar[n - 1] = 0;
        n--;
    }
    ts.nbVar = n;
    poserObjectifPhase2(ts, monPro);
    exprimerObjectif(ts);
    initialiserTableau(ts);
    ts.noPhase = 2;
}

#endif
