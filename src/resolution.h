// resolution.h: the solving runs, for both kinds of number: the standard run,
// the general run in two phases, the trace they write between the tableaux,
// the check of every verdict, and the result read off the last tableau.

#ifndef RESOLUTION_H
#define RESOLUTION_H

#include "affichage.h"
#include "forme.h"
#include "nombres.h"
#include "simplexe.h"
#include "tableau.h"

// ---------------------------------------------------------------------------
// Check of a verdict
// ---------------------------------------------------------------------------

// What the check of a verdict leaves.
enum IssueControle {
    verdictTenu,         // the verdict holds: the run may end on it
    tableauRecalcule,    // it did not: the tableau was replaced by the one recomputed from the data
    controleImpossible,  // it did not, and no more recomputation is allowed (estImprecis set)
};

// Most recomputations in one run, both phases together.
const int nbRecalculsMax = 3;

// The objective value and every basic value are finite: the data have not
// overflowed the float range.
inline bool sontValeursFinies(const TableauSimplexe& ts) {
    for (int i = 0; i <= ts.nbCo; i++) {
        if (!estFini(ts.tableau[i][2])) {
            return false;
        }
    }
    return true;
}

// A tableau that has just replaced a drifted one, under its heading.
template <class Tab>
void afficherTableauRecalcule(const Tab& ts) {
    ecrireLigne("Tableau recalculé à partir des données ");
    afficherTableau(ts);
}

// A recomputed tableau takes the run up again: nothing entered, nothing
// concluded.
template <class Tab>
void reprendreTableau(Tab& ts) {
    ts.noVarEntrante = -1;
    ts.noVarSortante = -1;
    ts.estTableauFinal = false;
    ts.estNonBorne = false;
}

// Float runs: a verdict reached on a tableau whose values are all finite is
// certified against the data (certifierVerdictSimplexe); when it does not
// hold, the tableau is replaced by the exact tableau of its basis, rounded,
// at most nbRecalculsMax times. An overflowed tableau is reported as such,
// unchecked.
//   donnees: the numbers as typed, or nullptr for the floats themselves.
inline IssueControle controlerVerdict(TableauSimplexe& ts, const ProOptLin& monPro,
                                      const ProOptLinExact* donnees, int& nbRecalculs) {
    if (!sontValeursFinies(ts)) {
        return verdictTenu;
    }
    TableauSimplexe remplacant;
    const IssueCertificat issue = certifierVerdictSimplexe(ts, monPro, donnees, remplacant);
    if (issue == certificatTenu) {
        return verdictTenu;
    }
    if (issue == certificatCorrige) {
        // The same basis and verdict, with the exact values: shown, then the
        // run ends on it.
        ts = remplacant;
        ts.noVarEntrante = -1;
        ts.noVarSortante = -1;
        afficherTableauRecalcule(ts);
        return verdictTenu;
    }
    if (issue == certificatImpossible || nbRecalculs >= nbRecalculsMax) {
        ts.estImprecis = true;
        return controleImpossible;
    }
    nbRecalculs++;
    ts = remplacant;
    reprendreTableau(ts);
    return tableauRecalcule;
}

// Exact runs: every verdict holds.
inline IssueControle controlerVerdict(TableauSimplexeExact&, const ProOptLinExact&,
                                      const ProOptLinExact*, int&) {
    return verdictTenu;
}

// Some non-zero cell's bound is beyond 1/64 of its value: the bounds carried
// from the pivots, pessimistic, may be taking a real value for noise, and are
// worth measuring. While every bound is well within its cell, no choice made
// on them can be wrong (a 0 is a 0 whatever its bound), and measuring them
// would change none.
inline bool aDesBornesLarges(const TableauSimplexe& ts) {
    const int n = nbVariables(ts);
    for (int i = 0; i <= ts.nbCo; i++) {
        for (int j = 2; j <= n + 2; j++) {
            const float valeur = ts.tableau[i][j];
            if (valeur != 0.0f && ts.erreurs[i][j] > 0x1p-6f * std::fabs(valeur)) {
                return true;
            }
        }
    }
    return false;
}

// After every pivot of a float run whose bounds have grown, the error bounds
// are measured against the data. A tableau found drifted is replaced by the
// exact tableau of its basis, rounded (the one recomputed in double when the
// basis cannot be solved exactly): the check of its verdict would fail
// anyway, and the pivots chosen meanwhile on drifted cells would lead the
// run astray. These recomputations follow pivots, which end: they need no
// bound. An overflowed tableau is left as it is. Returns true when the
// tableau was replaced. Exact cells have no error.
inline bool mesurerErreurs(TableauSimplexe& ts, const ProOptLin& monPro,
                           const ProOptLinExact* donnees) {
    if (!sontValeursFinies(ts) || !aDesBornesLarges(ts)) {
        return false;
    }
    TableauSimplexe recalcule;
    if (!mesurerErreursSimplexe(ts, monPro, donnees, recalcule) || !sontValeursFinies(recalcule)) {
        return false;
    }
    if (!remplacerParTableauExact(ts, monPro, donnees)) {
        ts = recalcule;
    }
    reprendreTableau(ts);
    return true;
}
inline bool mesurerErreurs(TableauSimplexeExact&, const ProOptLinExact&, const ProOptLinExact*) {
    return false;
}

// Float runs: the tableau replaced by the exact tableau of its basis,
// rounded; true when it was. Exact tableaux are already exact.
inline bool remplacerTableauExact(TableauSimplexe& ts, const ProOptLin& monPro,
                                  const ProOptLinExact* donnees) {
    return remplacerParTableauExact(ts, monPro, donnees);
}
inline bool remplacerTableauExact(TableauSimplexeExact&, const ProOptLinExact&,
                                  const ProOptLinExact*) {
    return false;
}

// The column by which the artificial variable of row noLig is driven out at
// the end of phase 1, as the exact data give it: for a float tableau, the
// choice made on the exact tableau of its basis; when the float cells would
// choose otherwise (a residue taken for a value, or the reverse), the tableau
// is replaced by that exact tableau, rounded, and estRemplace set.
inline int choisirColChasse(TableauSimplexe& ts, int noLig, const ProOptLin& monPro,
                            const ProOptLinExact* donnees, bool& estRemplace) {
    estRemplace = false;
    return choisirColChasseCertifiee(ts, noLig, monPro, donnees, estRemplace);
}
inline int choisirColChasse(TableauSimplexeExact& ts, int noLig, const ProOptLinExact&,
                            const ProOptLinExact*, bool& estRemplace) {
    estRemplace = false;
    return chercherColChasse(ts, noLig);
}

// Measures the errors of a tableau just printed; prints it again, recomputed,
// when it had drifted.
template <class Tab, class Pro>
void suivreDerive(Tab& ts, const Pro& monPro, const ProOptLinExact* donnees) {
    if (mesurerErreurs(ts, monPro, donnees)) {
        afficherTableauRecalcule(ts);
    }
}

// ---------------------------------------------------------------------------
// Trace
// ---------------------------------------------------------------------------

// A heading followed by a number: "Tableau no " 2.
inline void ecrireLigneNumero(const char* texte, int no, const char* suite = "") {
    Ligne l;
    l.longueur = 0;
    ajouterTexte(l, texte);
    ajouterEntier(l, no);
    ajouterTexte(l, suite);
    terminerLigne(l);
}

// What the general form changed, before its first tableau: the goal, the
// constraints multiplied by -1, the écart and the artificial variables; then
// an empty line.
template <class Tab>
void annoncerFormeGenerale(const Tab& ts) {
    if (ts.estMinimisation) {
        ecrireLigne("Minimisation : les tableaux maximisent l'opposé de la fonction objectif");
    }
    for (int c = 0; c < ts.nbCo; c++) {
        if (ts.estInversee[c]) {
            ecrireLigneNumero("Contrainte ", c + 1,
                              " multipliée par -1 : sa constante était négative");
        }
    }
    const int n = nbVariables(ts);
    const char* titres[2] = {"Variables d'écart :", "Variables artificielles :"};
    for (int groupe = 0; groupe < 2; groupe++) {
        Ligne l;
        l.longueur = 0;
        bool aucune = true;
        for (int k = 1; k <= n; k++) {
            const char sorte = sorteVariable(ts, k);
            const bool enFait = groupe == 0 ? (sorte == 'e' || sorte == 's') : sorte == 'a';
            if (!enFait) {
                continue;
            }
            if (aucune) {
                ajouterTexte(l, titres[groupe]);
                aucune = false;
            }
            ajouterTexte(l, " x");
            ajouterEntier(l, k);
        }
        if (!aucune) {
            terminerLigne(l);
        }
    }
    ecrireLigne("");
}

// The row of the most negative basic value, the lowest row on ties; -1 when
// every basic value is >= 0 (beyond its bound).
template <class Tab>
int chercherLigNegative(const Tab& ts) {
    int noLig = -1;
    for (int i = 0; i < ts.nbCo; i++) {
        if (estSurementNegatif(ts, i, 2) &&
            (noLig < 0 || ts.tableau[i][2] < ts.tableau[noLig][2])) {
            noLig = i;
        }
    }
    return noLig;
}

// The entering column of a dual pivot on row noLig: among the columns whose
// entry in that row is negative, the one with the smallest ratio of its
// reduced cost (0 when below 0) to the entry's magnitude, the lowest column
// on ties; -1 when there is none.
template <class Tab>
int chercherColDuale(const Tab& ts, int noLig) {
    using Nombre = NombreDe<Tab>;
    const int n = nbVariables(ts);
    int noCol = -1;
    Nombre rapportMin = 0;
    for (int j = 3; j <= n + 2; j++) {
        if (!estSurementNegatif(ts, noLig, j)) {
            continue;
        }
        const Nombre cout = ts.tableau[ts.nbCo][j] < 0 ? Nombre(0) : Nombre(ts.tableau[ts.nbCo][j]);
        const Nombre rapport = cout / valeurAbsolue(Nombre(ts.tableau[noLig][j]));
        if (noCol < 0 || rapport < rapportMin) {
            noCol = j;
            rapportMin = rapport;
        }
    }
    return noCol;
}

// A tableau recomputed from the data whose basis the exact data make
// infeasible (a basic value below 0: float rounding chose the wrong row of a
// near tie) is made feasible again by pivots of the dual simplex method, each
// announced and printed like any pivot, each followed by the tableau of its
// basis computed from the data. Returns false when no pivot can restore it
// (no negative entry in the row), or after as many pivots as there are rows
// twice.
template <class Tab, class Pro>
bool retablirRealisabilite(Tab& ts, const Pro& monPro, const ProOptLinExact* donnees, int& noIter) {
    for (int nbPivots = 0;; nbPivots++) {
        const int noLig = chercherLigNegative(ts);
        if (noLig < 0) {
            return true;
        }
        const int noCol = chercherColDuale(ts, noLig);
        if (noCol < 0 || nbPivots >= 2 * ts.nbCo) {
            return false;
        }
        ecrireLigneNumero("Base non réalisable pour les données : x", noVarLigne(ts, noLig),
                          " est négative, pivot du simplexe dual");
        pivoter(ts, noLig, noCol);
        noIter++;
        ecrireLigneNumero("Tableau no ", noIter);
        afficherTableau(ts);
        if (remplacerTableauExact(ts, monPro, donnees)) {
            reprendreTableau(ts);
            afficherTableauRecalcule(ts);
        }
    }
}

// Pivots until the run or the phase reaches a verdict that holds, printing
// "Tableau no " and every tableau, and "Tableau recalculé à partir des
// données " and the tableau after every recomputation.
//   donnees: the numbers as typed (nullptr: the problem's own);
//   noIter: number of the last tableau printed, updated;
//   nbRecalculs: recomputations made so far in the run, updated.
// Returns false when the verdict could not be made to hold (estImprecis).
template <class Tab, class Pro>
bool derouler(Tab& ts, const Pro& monPro, const ProOptLinExact* donnees, int& noIter,
              int& nbRecalculs) {
    for (;;) {
        while (calculerSuivant(ts)) {
            noIter++;
            ecrireLigneNumero("Tableau no ", noIter);
            afficherTableau(ts);
            suivreDerive(ts, monPro, donnees);
        }
        switch (controlerVerdict(ts, monPro, donnees, nbRecalculs)) {
            case verdictTenu:
                return true;
            case controleImpossible:
                return false;
            case tableauRecalcule:
                afficherTableauRecalcule(ts);
                if (!retablirRealisabilite(ts, monPro, donnees, noIter)) {
                    ts.estImprecis = true;
                    return false;
                }
                break;
        }
    }
}

// The single run, or phase 2: its first tableau, its pivots, then its final
// tableau or the variable that can grow without limit.
template <class Tab, class Pro>
void resoudreDernierePhase(Tab& ts, const Pro& monPro, const ProOptLinExact* donnees,
                           int& nbRecalculs) {
    ecrireLigne("Premier tableau ");
    afficherTableau(ts);
    // Phase 2's objective row is computed: its errors are measured too.
    if (ts.noPhase == 2) {
        suivreDerive(ts, monPro, donnees);
    }
    int noIter = 1;
    if (!derouler(ts, monPro, donnees, noIter, nbRecalculs)) {
        return;
    }
    if (ts.estNonBorne) {
        ecrireLigneNumero("Problème non borné : x", chercherColEntrante(ts) - 2,
                          " peut croître sans limite");
    } else {
        ecrireLigne("Tableau final ");
        afficherTableau(ts);
    }
}

// Phase 1: minimises the sum of the artificial variables; then, when it is 0,
// drives every artificial variable still basic out of the basis (or removes
// its row, a redundant constraint) and starts phase 2.
// Returns false when the run ends here: no feasible point (estNonRealisable),
// an overflow, or a verdict that could not be made to hold.
template <class Tab, class Pro>
bool resoudrePhase1(Tab& ts, const Pro& monPro, const ProOptLinExact* donnees, int& nbRecalculs) {
    ecrireLigne("Phase 1 : minimiser la somme des variables artificielles");
    ecrireLigne("Premier tableau ");
    afficherTableau(ts);
    int noIter = 1;
    if (!derouler(ts, monPro, donnees, noIter, nbRecalculs)) {
        return false;
    }
    if (ts.estNonBorne) {
        // The sum of the artificial variables is never below 0: only an
        // arithmetic that has lost its way can say otherwise.
        ts.estImprecis = true;
        return false;
    }
    if (!estFini(ts.tableau[ts.nbCo][2]) || estSurementNegatif(ts, ts.nbCo, 2)) {
        ts.estNonRealisable = estFini(ts.tableau[ts.nbCo][2]);
        ecrireLigne("Tableau final ");
        afficherTableau(ts);
        if (ts.estNonRealisable) {
            Ligne l;
            l.longueur = 0;
            ajouterTexte(l, "Problème non réalisable : la somme des variables artificielles vaut ");
            ajouterNombre(l, opposer(NombreDe<Tab>(ts.tableau[ts.nbCo][2])));
            terminerLigne(l);
        }
        return false;
    }
    for (int i = 0; i < ts.nbCo;) {
        if (sorteVariable(ts, noVarLigne(ts, i)) != 'a') {
            i++;
            continue;
        }
        bool estRemplace = false;
        const int noCol = choisirColChasse(ts, i, monPro, donnees, estRemplace);
        if (estRemplace) {
            afficherTableauRecalcule(ts);
        }
        if (noCol >= 0) {
            pivoter(ts, i, noCol);
            ts.estTableauFinal = false;
            noIter++;
            ecrireLigneNumero("Tableau no ", noIter);
            afficherTableau(ts);
            suivreDerive(ts, monPro, donnees);
            i++;
        } else {
            // The constraint whose artificial variable is stuck in the row:
            // the row is that constraint, less a combination of the others.
            ecrireLigneNumero("Contrainte ", noCoVariable(ts, noVarLigne(ts, i)),
                              " redondante : sa ligne est retirée");
            retirerLigne(ts, i);
        }
    }
    ts.estTableauFinal = true;
    ecrireLigne("Tableau final ");
    afficherTableau(ts);
    commencerPhase2(ts, monPro);
    ecrireLigne("Phase 2 : optimiser la fonction objectif");
    return true;
}

// ---------------------------------------------------------------------------
// Result
// ---------------------------------------------------------------------------

template <class Res, class Tab>
Res stocker(const Tab& ts) {
    Res res{};
    if (!estTableauValide(ts)) {
        res.etat = 'r';
        return res;
    }
    res.nbVD = ts.nbVD;
    res.nbCo = ts.nbCoSaisies > 0 ? ts.nbCoSaisies : ts.nbCo;
    const int n = nbVariables(ts);
    for (int i = 0; i < ts.nbCo; i++) {
        const int v = noVarLigne(ts, i);
        if (v < 1 || v > n) {
            continue;
        }
        const char sorte = sorteVariable(ts, v);
        if (sorte == 'd') {
            res.vd[v - 1] = sansZeroNegatif(ts.tableau[i][2]);
        } else if (sorte == 'e' || sorte == 's') {
            const int noCo = noCoVariable(ts, v);
            if (noCo >= 1 && noCo <= 20) {
                res.co[noCo - 1] = sansZeroNegatif(ts.tableau[i][2]);
            }
        }
    }
    const NombreDe<Tab>& valeur = ts.tableau[ts.nbCo][2];
    res.optimum = sansZeroNegatif(ts.estMinimisation ? opposer(valeur) : valeur);
    bool estToutFini = estFini(res.optimum);
    if (!ts.estNonBorne && !ts.estNonRealisable && !ts.estImprecis) {
        for (int k = 0; k < res.nbVD; k++) {
            estToutFini = estToutFini && estFini(res.vd[k]);
        }
        for (int c = 0; c < res.nbCo; c++) {
            estToutFini = estToutFini && estFini(res.co[c]);
        }
    }
    if (!estToutFini) {
        res.etat = 'd';
    } else if (ts.estImprecis) {
        res.etat = 'p';
    } else if (ts.estNonRealisable) {
        res.etat = 'i';
    } else if (ts.estNonBorne) {
        res.etat = 'n';
    } else {
        res.etat = 'o';
    }
    return res;
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

// The runs leave their last tableau in ts (a tableau out of capacity: left
// as it was given). donnees: the numbers as typed, that the float runs'
// verdicts are certified against; nullptr: the problem's own numbers.
template <class Pro, class Res, class Tab>
Res resoudreGeneral(const Pro& monPro, const ProOptLinExact* donnees, bool sensEtSortesLus,
                    Tab& ts) {
    if (!verifierTailleGenerale(monPro.nbVD, monPro.nbCo)) {
        Res res{};
        res.etat = 'r';
        return res;
    }
    ts = creerPremierGeneral<Pro, Tab>(monPro, sensEtSortesLus);
    annoncerFormeGenerale(ts);
    int nbRecalculs = 0;
    if (ts.noPhase == 1 && !resoudrePhase1(ts, monPro, donnees, nbRecalculs)) {
        return stocker<Res>(ts);
    }
    resoudreDernierePhase(ts, monPro, donnees, nbRecalculs);
    return stocker<Res>(ts);
}

template <class Pro, class Res, class Tab>
Res resoudreStandard(const Pro& monPro, const ProOptLinExact* donnees, Tab& ts) {
    if (!verifierTailleProbleme(monPro.nbVD, monPro.nbCo)) {
        Res res{};
        res.etat = 'r';
        return res;
    }
    // A negative constant makes the slack basis infeasible: two phases.
    if (!estFormeStandard(monPro, false)) {
        return resoudreGeneral<Pro, Res, Tab>(monPro, donnees, false, ts);
    }
    ts = creerPremierStandard<Pro, Tab>(monPro);
    int nbRecalculs = 0;
    resoudreDernierePhase(ts, monPro, donnees, nbRecalculs);
    return stocker<Res>(ts);
}

template <class Pro, class Res, class Tab>
Res resoudreTelQuel(const Pro& monPro, const ProOptLinExact* donnees, Tab& ts) {
    // A problem in standard form too large for the standard tableau is solved
    // in the general form, by the same rules.
    if (verifierTailleProbleme(monPro.nbVD, monPro.nbCo) && estFormeStandard(monPro, true)) {
        return resoudreStandard<Pro, Res, Tab>(monPro, donnees, ts);
    }
    return resoudreGeneral<Pro, Res, Tab>(monPro, donnees, true, ts);
}

#endif
