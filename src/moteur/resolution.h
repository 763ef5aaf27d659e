// resolution.h: the solving runs, for both kinds of number: the standard run,
// the general run in two phases, the trace they write between the tableaux,
// the check of every verdict, and the result read off the last tableau.

#ifndef RESOLUTION_H
#define RESOLUTION_H

#include <cstdint>

#include "rendus/lignesMethodes.h"
#include "moteur/forme.h"
#include "moteur/nombres.h"
#include "moteur/tableau.h"
#include "rendus/texte.h"
#include "simplexe.h"

// ---------------------------------------------------------------------------
// Check of a verdict
// ---------------------------------------------------------------------------

// What the check of a verdict leaves.
enum IssueControle {
    verdictTenu,         // the verdict holds: the run may end on it
    verdictCorrige,      // it holds, but the tableau was replaced by the exact one of its basis
    tableauRecalcule,    // it did not: the tableau was replaced by the one recomputed from the data
    controleImpossible,  // it did not, and no more recomputation is allowed (estImprecis set)
};

// What a run works with besides its tableau.
template <class Pro>
struct ContexteRun {
    const Pro* monPro;              // the problem
    const ProOptLinExact* donnees;  // its numbers as typed; nullptr: its own
    const PresentationRun* pres;    // how the steps are shown
    int nbRecalculs;                // recomputations made so far, both phases together
    bool estRegleAnnoncee;          // the smallest-index rule's line is the last one published
    int nbPivots;                   // pivots made so far, both phases together
    bool estArrete;                 // the run stopped at the limit on tableaux (pres.nbTableauxMax)
    const MethodeRun* methode;      // how the pivots are chosen; nullptr: the default rule
};

// At the start of a phase (or of the single run), the rule in force, when it
// was asked for.
template <class Pro>
void annoncerRegle(const ContexteRun<Pro>& ctx) {
    if (ctx.methode != nullptr && ctx.methode->estRegleDite) {
        publierRegle(*ctx.pres, ctx.methode->regle);
    }
}

// Most recomputations in one run, both phases together.
const int nbRecalculsMax = 3;

// Most pivots of a float run under the smallest-index rule without a new
// best objective value, beyond the ones that brought the rule in. Exact
// arithmetic cannot cycle under that rule; rounded cells can (a leaving row
// chosen on a cell that overflowed, a basic value a little below 0), and the
// run then gives up: its verdict is that single precision cannot conclude.
const int nbPivotsSansProgresMax = 1000;

// Float tableaux may cycle under the smallest-index rule; exact ones cannot.
inline bool peutCyclerSousLaRegle(const TableauSimplexe&) { return true; }
inline bool peutCyclerSousLaRegle(const TableauSimplexeExact&) { return false; }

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
// at most nbRecalculsMax times. A tableau that overflowed is certified all
// the same (a cell read as inf or nan says nothing of the sign of the exact
// one): the exact tableau of its basis decides.
//   donnees: the numbers as typed, or nullptr for the floats themselves.
inline IssueControle controlerVerdict(TableauSimplexe& ts, const ProOptLin& monPro,
                                      const ProOptLinExact* donnees, int& nbRecalculs) {
    TableauSimplexe remplacant;
    const IssueCertificat issue = certifierVerdictSimplexe(ts, monPro, donnees, remplacant);
    if (issue == certificatTenu) {
        return verdictTenu;
    }
    if (issue != certificatImpossible && !sontValeursFinies(remplacant)) {
        // The exact values of this basis are beyond the float range: no
        // float tableau holds them, and the run stops on an overflow (the
        // result reads a value that is not finite).
        if (sontValeursFinies(ts)) {
            ts = remplacant;
            ts.noVarEntrante = -1;
            ts.noVarSortante = -1;
            return verdictCorrige;
        }
        return verdictTenu;
    }
    if (issue == certificatCorrige) {
        // The same basis and verdict, with the exact values: shown, then the
        // run ends on it.
        ts = remplacant;
        ts.noVarEntrante = -1;
        ts.noVarSortante = -1;
        return verdictCorrige;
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
void suivreDerive(Tab& ts, ContexteRun<Pro>& ctx) {
    if (mesurerErreurs(ts, *ctx.monPro, ctx.donnees)) {
        publierTableau(*ctx.pres, ts, titreRecalcule);
    }
}

// ---------------------------------------------------------------------------
// Trace
// ---------------------------------------------------------------------------

// "Contrainte " and the constraint's name, or its number.
inline void ajouterContrainte(Ligne& l, int noCo, const NomsProbleme* noms) {
    ajouterTexte(l, "Contrainte ");
    if (noms != nullptr && noms->estNomme && noCo >= 1 && noCo <= 20 &&
        noms->co[noCo - 1][0] != '\0') {
        ajouterTexte(l, noms->co[noCo - 1]);
    } else {
        ajouterEntier(l, noCo);
    }
}

// The name of the variable noVar of ts.
template <class Tab>
void ajouterNomVar(Ligne& l, const Tab& ts, int noVar, const NomsProbleme* noms) {
    char nom[tailleTexteNom];
    ajouterCaracteres(l, nom, static_cast<std::size_t>(texteNomVar(nom, ts, noVar, noms)));
}

// The problem as the tableaux of the general form hold it, for a typed
// problem not in standard form: under "Forme standard ", the objective the
// tableaux maximise, every constraint as an equation with its écart variable
// (the artificial variables are phase 1's), the non-negativity of every
// variable but the artificial ones; then an empty line.
template <class Tab, class Pro>
void publierFormeStandard(const Tab& ts, const ContexteRun<Pro>& ctx) {
    using Nombre = NombreDe<Tab>;
    const PresentationRun& pres = *ctx.pres;
    const int n = nbVariables(ts);
    int nbVisibles = 0;
    while (nbVisibles < n && sorteVariable(ts, nbVisibles + 1) != 'a') {
        nbVisibles++;
    }
    auto nommer = [&](char* nom, int noVar) { return texteNomVar(nom, ts, noVar, pres.noms); };
    publierTexte(pres, etapeTitre, "Forme standard ");
    const SubstitutionVariables* sub =
        ctx.methode != nullptr && pres.noms != nullptr ? ctx.methode->substitution : nullptr;
    if (sub != nullptr) {
        publierSubstitutions(pres, *sub, *pres.noms, ts);
    }
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, ts.estMinimisation ? "Maximiser -z = " : "Maximiser z = ");
    Nombre couts[20];
    for (int k = 0; k < ts.nbVD; k++) {
        couts[k] = ts.estMinimisation ? opposer(Nombre(ctx.monPro->coeffsOpt[k]))
                                      : Nombre(ctx.monPro->coeffsOpt[k]);
    }
    ajouterSomme(l, couts, ts.nbVD, nommer, estArrondi(pres));
    if (sub != nullptr) {
        ajouterConstanteObjectif(l, sub->constante, ts.estMinimisation, ts);
    }
    publierLigne(pres, l);
    for (int i = 0; i < ts.nbCo; i++) {
        ajouterTexte(l, "  ");
        ajouterSomme(l, ts.tableau[i] + 3, nbVisibles, nommer, estArrondi(pres));
        ajouterTexte(l, " = ");
        ajouterNombre(l, ts.tableau[i][2], estArrondi(pres));
        publierLigne(pres, l);
    }
    ajouterTexte(l, "  ");
    for (int k = 1; k <= nbVisibles; k++) {
        if (k > 1) {
            ajouterTexte(l, ", ");
        }
        ajouterNomVar(l, ts, k, pres.noms);
    }
    ajouterTexte(l, " >= 0");
    publierLigne(pres, l);
    publierTexte(pres, etapeVide, "");
}

// What the general form changed, before its first tableau: the goal, the
// constraints multiplied by -1, the écart and the artificial variables (with
// their constraints, for a typed problem); then an empty line, and, for a
// typed problem, the standard form.
template <class Tab, class Pro>
void annoncerFormeGenerale(const Tab& ts, const ContexteRun<Pro>& ctx) {
    const PresentationRun& pres = *ctx.pres;
    if (ts.estMinimisation) {
        publierTexte(pres, etapeLigne,
                     "Minimisation : les tableaux maximisent l'opposé de la fonction objectif");
    }
    Ligne l{};
    l.estRetenue = true;
    for (int c = 0; c < ts.nbCo; c++) {
        if (ts.estInversee[c]) {
            ajouterContrainte(l, c + 1, pres.noms);
            ajouterTexte(l, " multipliée par -1 : sa constante était négative");
            publierLigne(pres, l);
        }
    }
    const int n = nbVariables(ts);
    const char* titres[2] = {"Variables d'écart :", "Variables artificielles :"};
    for (int groupe = 0; groupe < 2; groupe++) {
        bool aucune = true;
        for (int k = 1; k <= n; k++) {
            const char sorte = sorteVariable(ts, k);
            const bool enFait = groupe == 0 ? (sorte == 'e' || sorte == 's') : sorte == 'a';
            if (!enFait) {
                continue;
            }
            if (aucune) {
                ajouterTexte(l, titres[groupe]);
            } else if (pres.estAligne) {
                ajouterTexte(l, ",");
            }
            aucune = false;
            ajouterTexte(l, " ");
            ajouterNomVar(l, ts, k, pres.noms);
            if (pres.estAligne) {
                ajouterTexte(l, " (");
                Ligne nomCo{};
                nomCo.estRetenue = true;
                ajouterContrainte(nomCo, noCoVariable(ts, k), pres.noms);
                nomCo.texte[0] = 'c';
                ajouterCaracteres(l, nomCo.texte, static_cast<std::size_t>(nomCo.longueur));
                ajouterTexte(l, ")");
            }
        }
        if (!aucune) {
            publierLigne(pres, l);
        }
    }
    publierTexte(pres, etapeVide, "");
    if (pres.estAligne) {
        publierFormeStandard(ts, ctx);
    }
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
bool retablirRealisabilite(Tab& ts, ContexteRun<Pro>& ctx, int& noIter) {
    const PresentationRun& pres = *ctx.pres;
    for (int nbPivots = 0;; nbPivots++) {
        const int noLig = chercherLigNegative(ts);
        if (noLig < 0) {
            return true;
        }
        const int noCol = chercherColDuale(ts, noLig);
        if (noCol < 0 || nbPivots >= 2 * ts.nbCo) {
            return false;
        }
        Ligne l{};
        l.estRetenue = true;
        ajouterTexte(l, "Base non réalisable pour les données : ");
        ajouterNomVar(l, ts, noVarLigne(ts, noLig), pres.noms);
        ajouterTexte(l, " est négative, pivot du simplexe dual");
        publierLigne(pres, l);
        PivotDe<NombreDe<Tab>> pivot;
        lirePivot(ts, noLig, noCol, pivot);
        pivoter(ts, noLig, noCol);
        ctx.nbPivots++;
        noIter++;
        publierTableau(pres, ts, titreNumero, noIter, &pivot);
        if (remplacerTableauExact(ts, *ctx.monPro, ctx.donnees)) {
            reprendreTableau(ts);
            publierTableau(pres, ts, titreRecalcule);
        }
    }
}

// The bases of the tableaux of a phase, for the hand computation, which says
// when a pivot leads back to one of them: the last nbBasesRetenues, each as
// the set of its basic variables (variable k is bit k - 1).
constexpr int nbBasesRetenues = 64;
struct HistoriqueBases {
    std::uint64_t bases[nbBasesRetenues];  // the sets, in a ring
    int nosTableaux[nbBasesRetenues];      // the number of the tableau of each
    int nb;                                // how many were kept, all told
};

template <class Tab>
std::uint64_t lireEnsembleBase(const Tab& ts) {
    std::uint64_t ensemble = 0;
    for (int i = 0; i < ts.nbCo; i++) {
        const int v = noVarLigne(ts, i);
        if (v >= 1 && v <= 64) {
            ensemble |= std::uint64_t{1} << (v - 1);
        }
    }
    return ensemble;
}

// Keeps the basis of tableau noTableau; returns the number of the latest
// earlier tableau that had it, 0 when none did.
template <class Tab>
int retenirBase(HistoriqueBases& historique, const Tab& ts, int noTableau) {
    const std::uint64_t ensemble = lireEnsembleBase(ts);
    int noAncien = 0;
    const int nbGardes = historique.nb < nbBasesRetenues ? historique.nb : nbBasesRetenues;
    for (int k = 0; k < nbGardes; k++) {
        if (historique.bases[k] == ensemble && historique.nosTableaux[k] > noAncien) {
            noAncien = historique.nosTableaux[k];
        }
    }
    historique.bases[historique.nb % nbBasesRetenues] = ensemble;
    historique.nosTableaux[historique.nb % nbBasesRetenues] = noTableau;
    historique.nb++;
    return noAncien;
}

// The next call of calculerSuivant would pivot: a variable can enter and a
// row leave, every value finite.
template <class Tab>
bool aUnPivot(const Tab& ts) {
    if (ts.estTableauFinal || ts.estNonBorne) {
        return false;
    }
    for (int i = 0; i <= ts.nbCo; i++) {
        if (!estFini(ts.tableau[i][2])) {
            return false;
        }
    }
    const int noCol = chercherColEntrante(ts);
    return noCol >= 0 && chercherLigSortante(ts, noCol) >= 0;
}

// The run has made as many tableaux as pres allows (the first one and one
// per pivot, both phases together) and would pivot again: it stops, saying
// so, and its result says it stopped (estArrete).
template <class Tab, class Pro>
bool arreterALaLimite(const Tab& ts, ContexteRun<Pro>& ctx) {
    const int limite = ctx.pres->nbTableauxMax;
    if (limite <= 0 || ctx.nbPivots + 1 < limite || !aUnPivot(ts)) {
        return false;
    }
    publierLigneNumero(*ctx.pres, "Limite de ", limite,
                       " tableaux atteinte : calcul arrêté (--max-tableaux N pour la changer ; "
                       "une autre règle de pivot peut en demander moins)");
    ctx.estArrete = true;
    return true;
}

// Pivots until the run or the phase reaches a verdict that holds, publishing
// every tableau under "Tableau no ", and every recomputed one under "Tableau
// recalculé à partir des données ". For a typed problem, the line that says
// when the smallest-index rule takes over, and the one that says when the
// rule of the most negative coefficient is back, come before the heading of
// the first tableau each chooses. With the hand computation, the ratio test
// and the pivot follow the tableau they are chosen on, the row operations
// head the tableau they make, and a basis met again in the phase is said
// before the rule's lines.
// The rule takes over after as many pivots in a row as there are variables
// without a new best objective value in the phase. In exact arithmetic the
// value never goes down, and these are the degenerate pivots; a float run
// can bring it down (a pivot on a row whose value the data make a little
// negative, or on cells that overflowed) and up again, round and round,
// each change but none beyond the best. Every pivot is then either a new
// best value, of which a float run has finitely many, or one more towards
// the rule, under which a float run is given at most
// nbPivotsSansProgresMax: the run ends, and with it its recomputations (one
// at most after each pivot, the verdict's at most nbRecalculsMax times).
//   noIter: number of the last tableau published, updated.
// Returns false when the verdict could not be made to hold (estImprecis),
// or when the run stopped at the limit on tableaux (ctx.estArrete).
template <class Tab, class Pro>
bool derouler(Tab& ts, ContexteRun<Pro>& ctx, int& noIter) {
    const PresentationRun& pres = *ctx.pres;
    PivotDe<NombreDe<Tab>> pivot;
    HistoriqueBases historique;
    historique.nb = 0;
    retenirBase(historique, ts, noIter);
    NombreDe<Tab> meilleure = ts.tableau[ts.nbCo][2];
    // Some pivot counted towards the rule changed the objective value.
    bool estValeurRevenue = false;
    for (;;) {
        for (;;) {
            // Under the smallest-index rule itself, the switch changes nothing.
            const bool parIndiceMin = estRegleIndiceMin(ts) && ts.regle != reglePlusPetitIndice;
            const int nbDegeneres = ts.nbPivotsDegeneres;
            const bool estRevenueAvant = estValeurRevenue;
            if (parIndiceMin && peutCyclerSousLaRegle(ts) &&
                nbDegeneres >= nbVariables(ts) + nbPivotsSansProgresMax) {
                ts.estImprecis = true;
                return false;
            }
            if (arreterALaLimite(ts, ctx)) {
                return false;
            }
            const bool estDetaille = pres.estDetaille && lireChoixPivot(ts, pivot);
            if (estDetaille) {
                publierChoixPivot(pres, ts, pivot);
            }
            if (!calculerSuivant(ts)) {
                break;
            }
            ctx.nbPivots++;
            // calculerSuivant counts the pivots that leave the value as it
            // was; one that changes it without passing the best counts too.
            const bool estChangee = ts.nbPivotsDegeneres == 0;
            if (ts.tableau[ts.nbCo][2] > meilleure) {
                meilleure = ts.tableau[ts.nbCo][2];
            } else if (estChangee) {
                ts.nbPivotsDegeneres = nbDegeneres + 1;
            }
            estValeurRevenue = ts.nbPivotsDegeneres > 0 && (estValeurRevenue || estChangee);
            noIter++;
            const int noAncien = retenirBase(historique, ts, noIter);
            if (pres.estDetaille && noAncien > 0) {
                publierCycle(pres, noAncien, ts.noPhase);
            }
            if (pres.estAligne && parIndiceMin && !ctx.estRegleAnnoncee) {
                publierLigneNumero(pres, "Règle du plus petit indice : ", nbDegeneres,
                                   estRevenueAvant
                                       ? " pivots de suite sans que la fonction objectif "
                                         "dépasse sa meilleure valeur"
                                       : " pivots de suite sans changement de la valeur de la "
                                         "fonction objectif");
                ctx.estRegleAnnoncee = true;
            } else if (pres.estAligne && !parIndiceMin && ctx.estRegleAnnoncee) {
                publierRetourRegle(pres, ts.regle);
                ctx.estRegleAnnoncee = false;
            }
            publierTableau(pres, ts, titreNumero, noIter, estDetaille ? &pivot : nullptr);
            suivreDerive(ts, ctx);
        }
        switch (controlerVerdict(ts, *ctx.monPro, ctx.donnees, ctx.nbRecalculs)) {
            case verdictTenu:
                return true;
            case verdictCorrige:
                // The same basis and verdict, with the exact values: shown,
                // then the run ends on it.
                publierTableau(pres, ts, titreRecalcule);
                return true;
            case controleImpossible:
                return false;
            case tableauRecalcule:
                publierTableau(pres, ts, titreRecalcule);
                if (!retablirRealisabilite(ts, ctx, noIter)) {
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
void resoudreDernierePhase(Tab& ts, ContexteRun<Pro>& ctx) {
    const PresentationRun& pres = *ctx.pres;
    annoncerRegle(ctx);
    publierLigneZ(pres, ts);
    publierTableau(pres, ts, titrePremier);
    // Phase 2's objective row is computed: its errors are measured too.
    if (ts.noPhase == 2) {
        suivreDerive(ts, ctx);
    }
    int noIter = 1;
    if (!derouler(ts, ctx, noIter)) {
        return;
    }
    if (ts.estNonBorne) {
        Ligne l{};
        l.estRetenue = true;
        ajouterTexte(l, "Problème non borné : ");
        ajouterNomVar(l, ts, chercherColEntrante(ts) - 2, pres.noms);
        ajouterTexte(l, " peut croître sans limite");
        publierLigne(pres, l);
    } else {
        publierTableau(pres, ts, titreFinal);
    }
}

// Phase 1: minimises the sum of the artificial variables; then, when it is 0,
// drives every artificial variable still basic out of the basis (or removes
// its row, a redundant constraint) and starts phase 2.
// Returns false when the run ends here: no feasible point (estNonRealisable),
// an overflow, or a verdict that could not be made to hold.
template <class Tab, class Pro>
bool resoudrePhase1(Tab& ts, ContexteRun<Pro>& ctx) {
    const PresentationRun& pres = *ctx.pres;
    publierTexte(pres, etapeTitre, "Phase 1 : minimiser la somme des variables artificielles");
    annoncerRegle(ctx);
    publierLigneZ(pres, ts);
    publierTableau(pres, ts, titrePremier);
    int noIter = 1;
    if (!derouler(ts, ctx, noIter)) {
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
        publierTableau(pres, ts, titreFinal);
        if (ts.estNonRealisable) {
            Ligne l{};
            l.estRetenue = true;
            ajouterTexte(l, "Problème non réalisable : la somme des variables artificielles vaut ");
            ajouterNombre(l, opposer(NombreDe<Tab>(ts.tableau[ts.nbCo][2])), estArrondi(pres));
            publierLigne(pres, l);
        }
        return false;
    }
    for (int i = 0; i < ts.nbCo;) {
        const int noVar = noVarLigne(ts, i);
        if (sorteVariable(ts, noVar) != 'a') {
            i++;
            continue;
        }
        bool estRemplace = false;
        const int noCol = choisirColChasse(ts, i, *ctx.monPro, ctx.donnees, estRemplace);
        if (estRemplace) {
            publierTableau(pres, ts, titreRecalcule);
        }
        Ligne l{};
        l.estRetenue = true;
        if (noCol >= 0) {
            if (pres.estAligne) {
                ajouterTexte(l, "Variable artificielle ");
                ajouterNomVar(l, ts, noVar, pres.noms);
                ajouterTexte(l, " chassée de la base : sa valeur est 0");
                publierLigne(pres, l);
            }
            PivotDe<NombreDe<Tab>> pivot;
            lirePivot(ts, i, noCol, pivot);
            pivoter(ts, i, noCol);
            ts.estTableauFinal = false;
            ctx.nbPivots++;
            noIter++;
            publierTableau(pres, ts, titreNumero, noIter, &pivot);
            suivreDerive(ts, ctx);
            i++;
        } else {
            // The constraint whose artificial variable is stuck in the row:
            // the row is that constraint, less a combination of the others.
            ajouterContrainte(l, noCoVariable(ts, noVar), pres.noms);
            ajouterTexte(l, " redondante : sa ligne est retirée");
            publierLigne(pres, l);
            retirerLigne(ts, i);
        }
    }
    ts.estTableauFinal = true;
    publierTableau(pres, ts, titreFinal);
    commencerPhase2(ts, *ctx.monPro);
    publierTexte(pres, etapeTitre, "Phase 2 : optimiser la fonction objectif");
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
    // A basic value that overflowed leaves no verdict standing.
    for (int i = 0; i < ts.nbCo; i++) {
        estToutFini = estToutFini && estFini(ts.tableau[i][2]);
    }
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

// The result of a run: read off its last tableau, or, when it stopped at the
// limit on tableaux, 'l'.
template <class Res, class Tab, class Pro>
Res conclureRun(const Tab& ts, const ContexteRun<Pro>& ctx) {
    Res res = stocker<Res>(ts);
    if (ctx.estArrete) {
        res.etat = 'l';
    }
    return res;
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

// The runs leave their last tableau in ts (a tableau out of capacity: left
// as it was given). donnees: the numbers as typed, that the float runs'
// verdicts are certified against; nullptr: the problem's own numbers. pres:
// how their steps are shown.
template <class Pro, class Res, class Tab>
Res resoudreGeneral(const Pro& monPro, const ProOptLinExact* donnees, bool sensEtSortesLus, Tab& ts,
                    const PresentationRun& pres, const MethodeRun* methode = nullptr) {
    if (!verifierTailleGenerale(monPro.nbVD, monPro.nbCo)) {
        Res res{};
        res.etat = 'r';
        return res;
    }
    ts = creerPremierGeneral<Pro, Tab>(monPro, sensEtSortesLus);
    ts.regle = methode != nullptr ? methode->regle : reglePlusNegatif;
    ContexteRun<Pro> ctx = {&monPro, donnees, &pres, 0, false, 0, false, methode};
    annoncerFormeGenerale(ts, ctx);
    if (ts.noPhase == 1 && !resoudrePhase1(ts, ctx)) {
        return conclureRun<Res>(ts, ctx);
    }
    resoudreDernierePhase(ts, ctx);
    return conclureRun<Res>(ts, ctx);
}

template <class Pro, class Res, class Tab>
Res resoudreStandard(const Pro& monPro, const ProOptLinExact* donnees, Tab& ts,
                     const PresentationRun& pres, const MethodeRun* methode = nullptr) {
    if (!verifierTailleProbleme(monPro.nbVD, monPro.nbCo)) {
        Res res{};
        res.etat = 'r';
        return res;
    }
    // A negative constant makes the slack basis infeasible: two phases.
    if (!estFormeStandard(monPro, false)) {
        return resoudreGeneral<Pro, Res, Tab>(monPro, donnees, false, ts, pres, methode);
    }
    ts = creerPremierStandard<Pro, Tab>(monPro);
    ts.regle = methode != nullptr ? methode->regle : reglePlusNegatif;
    ContexteRun<Pro> ctx = {&monPro, donnees, &pres, 0, false, 0, false, methode};
    resoudreDernierePhase(ts, ctx);
    return conclureRun<Res>(ts, ctx);
}

template <class Pro, class Res, class Tab>
Res resoudreTelQuel(const Pro& monPro, const ProOptLinExact* donnees, Tab& ts,
                    const PresentationRun& pres, const MethodeRun* methode = nullptr) {
    // A problem in standard form too large for the standard tableau is solved
    // in the general form, by the same rules.
    // Substituted variables are said in the standard form's block, which
    // the general form writes.
    const bool estSubstitue = methode != nullptr && methode->substitution != nullptr;
    if (verifierTailleProbleme(monPro.nbVD, monPro.nbCo) && estFormeStandard(monPro, true) &&
        !estSubstitue) {
        return resoudreStandard<Pro, Res, Tab>(monPro, donnees, ts, pres, methode);
    }
    return resoudreGeneral<Pro, Res, Tab>(monPro, donnees, true, ts, pres, methode);
}

#endif
