// resolution.h: the solving runs, for both kinds of number: the standard run,
// the general run in two phases, the trace they write between the tableaux,
// the check of every verdict, and the result read off the last tableau.

#ifndef RESOLUTION_H
#define RESOLUTION_H

#include <cstdint>

#include "rendus/lignesMethodes.h"
#include "moteur/forme.h"
#include "moteur/guide.h"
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
    bool estGuideFini = false;      // --guide: the caller let the rule choose from then on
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
// tableaux maximise (named as the problem file names it, else z; -z for a
// minimisation), every constraint as an equation with its écart variable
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
    // The objective keeps the name the problem file gave it; otherwise the
    // letter the echo gives it (z unless a variable is named z).
    const bool estObjectifNomme =
        pres.noms != nullptr && pres.noms->estNomme && pres.noms->obj[0] != '\0';
    const char lettre[2] = {pres.noms != nullptr ? lettreObjectif(*pres.noms, ts.nbVD) : 'z',
                            '\0'};
    ajouterTexte(l, ts.estMinimisation ? "Maximiser -" : "Maximiser ");
    ajouterTexte(l, estObjectifNomme ? pres.noms->obj : lettre);
    ajouterTexte(l, " = ");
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
//   raison: what follows "Contrainte K multipliée par -1" (the general form:
//   its constant was negative).
template <class Tab, class Pro>
void annoncerFormeGenerale(
    const Tab& ts, const ContexteRun<Pro>& ctx,
    const char* raison = " multipliée par -1 : sa constante était négative") {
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
            ajouterTexte(l, raison);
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

// ---------------------------------------------------------------------------
// Trace of the dual simplex method: one function per kind of line, taking
// the tableau and the numbers of the rows and columns it names.
// ---------------------------------------------------------------------------

// A number inside a line: a float as the tableaux write it; an exact number
// that is not an integer in parentheses, "(2/3)", so that a fraction reads
// apart from the "/" of a ratio.
inline void ajouterNombreEnLigne(Ligne& l, float valeur, bool = false) { ajouterNombre(l, valeur); }
inline void ajouterNombreEnLigne(Ligne& l, const mpq_class& valeur, bool estArrondi = false) {
    if (estArrondi) {
        ajouterNombre(l, valeur, true);
        return;
    }
    const bool estEntier = valeur.get_den() == 1;
    if (!estEntier) {
        ajouterTexte(l, "(");
    }
    ajouterNombre(l, valeur);
    if (!estEntier) {
        ajouterTexte(l, ")");
    }
}

// "Base non réalisable pour les données : xK est négative, pivot du simplexe
// dual": the repair of a recomputed tableau, before its pivot on row noLig.
template <class Tab>
void publierRepriseDuale(const Tab& ts, int noLig, const PresentationRun& pres) {
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, "Base non réalisable pour les données : ");
    ajouterNomVar(l, ts, noVarLigne(ts, noLig), pres.noms);
    ajouterTexte(l, " est négative, pivot du simplexe dual");
    publierLigne(pres, l);
}

// "Rapports pour la ligne de x4 : x1 : 2 / 3 = 0.666667 ; x2 : 1 / 2 = 0.5 ;
// le plus petit est celui de x2": every column whose entry in row noLig is
// negative, its reduced cost, the magnitude of its entry and their ratio,
// then the column chosen, noCol; "(à égalité, le plus petit indice)" after
// it when another column has the same ratio.
template <class Tab>
void publierRapportsDuals(const Tab& ts, int noLig, int noCol, const PresentationRun& pres) {
    using Nombre = NombreDe<Tab>;
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, "Rapports pour la ligne de ");
    ajouterNomVar(l, ts, noVarLigne(ts, noLig), pres.noms);
    ajouterTexte(l, " : ");
    const int n = nbVariables(ts);
    bool estEgalite = false;
    const Nombre rapportMin = rapportDual(ts, noLig, noCol);
    for (int j = 3; j <= n + 2; j++) {
        if (!estSurementNegatif(ts, noLig, j)) {
            continue;
        }
        const Nombre rapport = rapportDual(ts, noLig, j);
        estEgalite = estEgalite || (j != noCol && rapport == rapportMin);
        ajouterNomVar(l, ts, j - 2, pres.noms);
        ajouterTexte(l, " : ");
        ajouterNombreEnLigne(l, coutReduitDual(ts, j), estArrondi(pres));
        ajouterTexte(l, " / ");
        ajouterNombreEnLigne(l, valeurAbsolue(Nombre(ts.tableau[noLig][j])), estArrondi(pres));
        ajouterTexte(l, " = ");
        ajouterNombreEnLigne(l, rapport, estArrondi(pres));
        ajouterTexte(l, " ; ");
    }
    ajouterTexte(l, "le plus petit est celui de ");
    ajouterNomVar(l, ts, noCol - 2, pres.noms);
    if (estEgalite) {
        ajouterTexte(l, " (à égalité, le plus petit indice)");
    }
    publierLigne(pres, l);
}

// "Pivot : -3, colonne de x1, ligne de x4".
template <class Tab>
void publierPivotDual(const Tab& ts, int noLig, int noCol, const PresentationRun& pres) {
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, "Pivot : ");
    ajouterNombreEnLigne(l, ts.tableau[noLig][noCol], estArrondi(pres));
    ajouterTexte(l, ", colonne de ");
    ajouterNomVar(l, ts, noCol - 2, pres.noms);
    ajouterTexte(l, ", ligne de ");
    ajouterNomVar(l, ts, noVarLigne(ts, noLig), pres.noms);
    publierLigne(pres, l);
}

// "La ligne de x4 n'a pas de coefficient négatif : x4 = -3 ne peut pas
// devenir positive".
template <class Tab>
void publierLigneSansNegatif(const Tab& ts, int noLig, const PresentationRun& pres) {
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, "La ligne de ");
    ajouterNomVar(l, ts, noVarLigne(ts, noLig), pres.noms);
    ajouterTexte(l, " n'a pas de coefficient négatif : ");
    ajouterNomVar(l, ts, noVarLigne(ts, noLig), pres.noms);
    ajouterTexte(l, " = ");
    ajouterNombreEnLigne(l, ts.tableau[noLig][2], estArrondi(pres));
    ajouterTexte(l, " ne peut pas devenir positive");
    publierLigne(pres, l);
}

// "Le simplexe dual ne s'applique pas : le coût réduit de x2 est négatif"
// (column noCol of ts), or, noCol 0, "... : la contrainte K est une égalité"
// (constraint noCo, 1-based, named when it has a name); then an empty line.
template <class Tab>
void publierDualNonApplicable(const Tab& ts, int noCol, int noCo, const PresentationRun& pres) {
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, "Le simplexe dual ne s'applique pas : ");
    if (noCol > 0) {
        ajouterTexte(l, "le coût réduit de ");
        ajouterNomVar(l, ts, noCol - 2, pres.noms);
        ajouterTexte(l, " est négatif");
    } else {
        ajouterTexte(l, "la c");
        Ligne nomCo{};
        nomCo.estRetenue = true;
        ajouterContrainte(nomCo, noCo, pres.noms);
        ajouterCaracteres(l, nomCo.texte + 1, static_cast<std::size_t>(nomCo.longueur - 1));
        ajouterTexte(l, " est une égalité");
    }
    publierLigne(pres, l);
    publierTexte(pres, etapeVide, "");
}

// "Simplexe dual : tous les coûts réduits sont positifs ou nuls", before the
// first tableau of a run by the dual simplex method.
inline void publierDualApplicable(const PresentationRun& pres) {
    publierTexte(pres, etapeTitre, "Simplexe dual : tous les coûts réduits sont positifs ou nuls");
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
        if (chercherLigDuale(ts) < 0) {
            return true;
        }
        if (nbPivots >= 2 * ts.nbCo) {
            return false;
        }
        PivotDe<NombreDe<Tab>> pivot;
        const auto annoncer = [&](int noLig, int noCol) {
            if (noCol >= 0) {
                publierRepriseDuale(ts, noLig, pres);
                lirePivot(ts, noLig, noCol, pivot);
            }
        };
        if (calculerSuivantDual(ts, annoncer) != pivotDual) {
            return false;
        }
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
            // --guide: the caller chooses the pivot, or declares the verdict.
            ChoixGuide choix{choixGuideRegle, -1, -1};
            if (ctx.methode != nullptr && ctx.methode->guide != nullptr && !ctx.estGuideFini) {
                choix = demanderChoixGuide(*ctx.methode->guide, ts, pres);
                if (choix.sorte == choixGuideArret) {
                    ctx.estArrete = true;
                    return false;
                }
                ctx.estGuideFini = choix.sorte == choixGuideRegle;
                if (choix.sorte == choixGuideVerdict && choix.noCol > 0 &&
                    choix.noCol != chercherColEntrante(ts)) {
                    marquerNonBorneGuide(ts);
                    break;
                }
            }
            const bool estChoisi = choix.sorte == choixGuidePivot;
            if (estChoisi) {
                lireChoixPivotGuide(ts, choix.noLig, choix.noCol, pivot);
            }
            const bool estDetaille = pres.estDetaille && (estChoisi || lireChoixPivot(ts, pivot));
            if (estDetaille) {
                publierChoixPivot(pres, ts, pivot);
            }
            if (!(estChoisi ? calculerSuivantGuide(ts, choix.noLig, choix.noCol)
                            : calculerSuivant(ts))) {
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

// The primal pivots of the last phase from the tableau numbered noIter, then
// its final tableau or the variable that can grow without limit.
template <class Tab, class Pro>
void conclureDernierePhase(Tab& ts, ContexteRun<Pro>& ctx, int& noIter) {
    const PresentationRun& pres = *ctx.pres;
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

// Float runs: the verdict of the dual test (row noLig has a negative value
// and no negative entry) checked on the exact tableau of the basis. When the
// exact row says otherwise, the tableau is replaced by the exact one,
// rounded, at most nbRecalculsMax times in a run. Exact runs: it holds.
inline IssueControle controlerLigneSansNegatif(TableauSimplexe& ts, int noLig,
                                               const ProOptLin& monPro,
                                               const ProOptLinExact* donnees, int& nbRecalculs) {
    TableauSimplexeExact exact;
    bool estCalcule = false;
    if (donnees != nullptr) {
        estCalcule = calculerTableauExactDeBase(ts, *donnees, exact);
    } else {
        estCalcule = calculerTableauExactDeBase(ts, convertirProgOptLinExact(monPro), exact);
    }
    if (!estCalcule) {
        ts.estImprecis = true;
        return controleImpossible;
    }
    bool estTenu = sgn(exact.tableau[noLig][2]) < 0;
    for (int j = 3; j <= nbVariables(exact) + 2; j++) {
        estTenu = estTenu && sgn(exact.tableau[noLig][j]) >= 0;
    }
    if (estTenu) {
        return verdictTenu;
    }
    if (nbRecalculs >= nbRecalculsMax) {
        ts.estImprecis = true;
        return controleImpossible;
    }
    nbRecalculs++;
    arrondirTableauExact(exact, ts);
    reprendreTableau(ts);
    return tableauRecalcule;
}
inline IssueControle controlerLigneSansNegatif(TableauSimplexeExact&, int, const ProOptLinExact&,
                                               const ProOptLinExact*, int&) {
    return verdictTenu;
}

// Pivots of the dual simplex method from the tableau numbered noIter, each
// after its ratios and its pivot, until every basic value is >= 0 (returns
// true: the caller goes on with the primal method, which finds the tableau
// optimal and checks it), or until a row shows that no point is feasible
// (estNonRealisable), or a verdict could not be made to hold (estImprecis):
// returns false, the run ends there. The lines of the smallest-index rule
// are the primal run's.
template <class Tab, class Pro>
bool deroulerDual(Tab& ts, ContexteRun<Pro>& ctx, int& noIter) {
    const PresentationRun& pres = *ctx.pres;
    for (;;) {
        const bool parIndiceMin = estRegleIndiceMin(ts);
        const int nbDegeneres = ts.nbPivotsDegeneres;
        int noLigSansNegatif = -1;
        int noLigPivot = -1;
        const int limite = pres.nbTableauxMax;
        if (limite > 0 && ctx.nbPivots + 1 >= limite && chercherLigDuale(ts) >= 0) {
            publierLigneNumero(pres, "Limite de ", limite,
                               " tableaux atteinte : calcul arrêté (--max-tableaux N pour la "
                               "changer ; une autre règle de pivot peut en demander moins)");
            ctx.estArrete = true;
            return false;
        }
        PivotDe<NombreDe<Tab>> pivot;
        const auto annoncer = [&](int noLig, int noCol) {
            noLigPivot = noLig;
            if (noCol < 0) {
                noLigSansNegatif = noLig;
                return;
            }
            lirePivot(ts, noLig, noCol, pivot);
            if (pres.estAligne && parIndiceMin && !ctx.estRegleAnnoncee) {
                publierLigneNumero(pres, "Règle du plus petit indice : ", nbDegeneres,
                                   " pivots de suite sans changement de la valeur de la "
                                   "fonction objectif");
                ctx.estRegleAnnoncee = true;
            } else if (pres.estAligne && !parIndiceMin && ctx.estRegleAnnoncee) {
                publierTexte(pres, etapeLigne, "Retour à la règle du coefficient le plus négatif");
                ctx.estRegleAnnoncee = false;
            }
            publierRapportsDuals(ts, noLig, noCol, pres);
            publierPivotDual(ts, noLig, noCol, pres);
        };
        switch (calculerSuivantDual(ts, annoncer)) {
            case pivotDual:
                effacerZerosNegatifs(ts, noLigPivot);
                ctx.nbPivots++;
                noIter++;
                publierTableau(pres, ts, titreNumero, noIter, &pivot);
                suivreDerive(ts, ctx);
                break;
            case baseRealisable:
                return true;
            case ligneSansNegatif:
                switch (controlerLigneSansNegatif(ts, noLigSansNegatif, *ctx.monPro, ctx.donnees,
                                                  ctx.nbRecalculs)) {
                    case verdictTenu:
                    case verdictCorrige:
                        publierLigneSansNegatif(ts, noLigSansNegatif, pres);
                        ts.estNonRealisable = true;
                        return false;
                    case tableauRecalcule:
                        publierTableau(pres, ts, titreRecalcule);
                        break;
                    case controleImpossible:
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
    conclureDernierePhase(ts, ctx, noIter);
}

// Phase 1 ended on a positive sum below 1e-9 times the largest magnitude of
// the data as typed: a problem that decimals typed as roundings of fractions
// have made infeasible. The float runs (no data as typed) never say so.
inline bool estSommeMinuscule(const TableauSimplexe&, const ProOptLinExact*) { return false; }
inline bool estSommeMinuscule(const TableauSimplexeExact& ts, const ProOptLinExact* donnees) {
    if (donnees == nullptr) {
        return false;
    }
    const mpq_class somme = -ts.tableau[ts.nbCo][2];
    mpq_class ampleur = 0;
    for (int k = 0; k < donnees->nbVD; k++) {
        ampleur = std::max(ampleur, mpq_class(abs(donnees->coeffsOpt[k])));
    }
    for (int i = 0; i < donnees->nbCo; i++) {
        const ContrainteExacte& co = donnees->contraintes[i];
        ampleur = std::max(ampleur, mpq_class(abs(co.cste)));
        for (int k = 0; k < donnees->nbVD; k++) {
            ampleur = std::max(ampleur, mpq_class(abs(co.coeffs[k])));
        }
    }
    return somme > 0 && somme * 1000000000 < ampleur;
}

// The numbers of a run's problem as typed, when it has them.
template <class Pro>
const ProOptLinExact* donneesTapees(const ContexteRun<Pro>& ctx) { return ctx.donnees; }
inline const ProOptLinExact* donneesTapees(const ContexteRun<ProOptLinExact>& ctx) {
    return ctx.donnees != nullptr ? ctx.donnees : ctx.monPro;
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
            if (estSommeMinuscule(ts, donneesTapees(ctx))) {
                l.estRetenue = true;
                ajouterTexte(l, "Remarque : la somme des variables artificielles est ");
                ajouterNombre(l, opposer(NombreDe<Tab>(ts.tableau[ts.nbCo][2])), true);
                ajouterTexte(l,
                             ", presque 0 : des décimales tapées comme arrondis (0.6666666666666666 "
                             "pour 2/3) rendent un tel problème non réalisable ; --fractions lit "
                             "2/3 tel quel");
                publierLigne(pres, l);
            }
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

// The run by the dual simplex method: the first tableau of the dual form
// (creerPremierDual) when every reduced cost is >= 0 and no constraint is an
// equation; else the line that says why not, and the run as typed
// (resoudreTelQuel).
template <class Pro, class Res, class Tab>
Res resoudreParDual(const Pro& monPro, const ProOptLinExact* donnees, Tab& ts,
                    const PresentationRun& pres) {
    if (!verifierTailleGenerale(monPro.nbVD, monPro.nbCo)) {
        Res res{};
        res.etat = 'r';
        return res;
    }
    ts = creerPremierDual<Pro, Tab>(monPro);
    for (int c = 0; c < monPro.nbCo; c++) {
        if (sorteContrainte(monPro, c, true) == egalite) {
            publierDualNonApplicable(ts, 0, c + 1, pres);
            return resoudreTelQuel<Pro, Res, Tab>(monPro, donnees, ts, pres);
        }
    }
    const int noColNegative = chercherCoutNegatif(ts);
    if (noColNegative >= 0) {
        publierDualNonApplicable(ts, noColNegative, 0, pres);
        return resoudreTelQuel<Pro, Res, Tab>(monPro, donnees, ts, pres);
    }
    ContexteRun<Pro> ctx = {&monPro, donnees, &pres, 0, false, 0, false, nullptr};
    annoncerFormeGenerale(ts, ctx, " multipliée par -1 : une contrainte >= devient <=");
    publierDualApplicable(pres);
    publierTableau(pres, ts, titrePremier);
    int noIter = 1;
    if (deroulerDual(ts, ctx, noIter)) {
        conclureDernierePhase(ts, ctx, noIter);
    }
    return conclureRun<Res>(ts, ctx);
}

// ---------------------------------------------------------------------------
// Post-optimality: a changed problem solved from the final basis of the
// problem before it
// ---------------------------------------------------------------------------

// The écart variable of constraint noCo (1-based) in ts; 0 when it has none.
template <class Tab>
int chercherEcart(const Tab& ts, int noCo) {
    const int n = nbVariables(ts);
    for (int k = ts.nbVD + 1; k <= n; k++) {
        const char sorte = sorteVariable(ts, k);
        if ((sorte == 'e' || sorte == 's') && noCoVariable(ts, k) == noCo) {
            return k;
        }
    }
    return 0;
}

// The tableau of the basis of ts computed from the data: for a float
// tableau, exactly, then rounded. Returns false, ts unspecified, when the
// basis is singular for the data.
inline bool calculerTableauDeBase(TableauSimplexe& ts, const ProOptLin& monPro,
                                  const ProOptLinExact* donnees) {
    return remplacerParTableauExact(ts, monPro, donnees);
}
inline bool calculerTableauDeBase(TableauSimplexeExact& ts, const ProOptLinExact& monPro,
                                  const ProOptLinExact*) {
    TableauSimplexeExact exact;
    if (!calculerTableauExactDeBase(ts, monPro, exact)) {
        return false;
    }
    ts = exact;
    return true;
}

// Puts the basis of avant into the changed problem monPro: ts receives the
// form of the dual simplex method (poserFormeDuale), its rows the basic
// variables of avant in their order, then the écart of every added
// constraint and of every inequality whose row avant had removed as
// redundant (estRevenue), and every cell computed from the changed data; an
// equation removed as redundant stays removed (estRetiree). avant may be ts
// itself: it is read whole before ts is written.
// Returns nullptr when it was done; else why not, ts unspecified.
template <class Pro, class Tab>
const char* transporterBase(const Tab& avant, const CorrespondanceProblemes& corr,
                            const Pro& monPro, const ProOptLinExact* donnees, Tab& ts,
                            bool (&estRevenue)[20]) {
    // Any basis of the last phase will do, whatever the verdict on it: the
    // tableau of the changed problem decides what follows. Phase 1's basis
    // (no feasible point found) is not one of the problem's.
    if (!estTableauValide(avant) || avant.noPhase == 1 || avant.estImprecis) {
        return "le problème précédent n'a pas de base finale";
    }
    // A constraint whose row was removed as redundant: an equation stays
    // removed (the changed data must leave it redundant), an inequality
    // comes back with its écart basic.
    bool estRetiree[20] = {};
    for (int c = 0; c < monPro.nbCo; c++) {
        estRevenue[c] = false;
        const int cAvant = corr.noCoAvant[c];
        if (cAvant >= 1 && cAvant <= 20 && avant.estRetiree[cAvant - 1]) {
            estRetiree[c] = sorteContrainte(monPro, c, true) == egalite;
            estRevenue[c] = !estRetiree[c];
        }
    }
    // Each basic variable in the changed problem's numbering: a decision
    // variable's number, or minus the constraint of an écart, whose number
    // the form gives.
    int base[20];
    int nbBase = 0;
    for (int r = 0; r < avant.nbCo; r++) {
        const int v = noVarLigne(avant, r);
        const char sorte = sorteVariable(avant, v);
        int nouveau = 0;
        for (int k = 0; k < monPro.nbVD && sorte == 'd'; k++) {
            nouveau = corr.noVDAvant[k] == v ? k + 1 : nouveau;
        }
        for (int c = 0; c < monPro.nbCo && (sorte == 'e' || sorte == 's'); c++) {
            nouveau = corr.noCoAvant[c] == noCoVariable(avant, v) ? -(c + 1) : nouveau;
        }
        if (nouveau == 0) {
            return "une variable de base n'a pas de place dans le problème modifié";
        }
        base[nbBase++] = nouveau;
    }
    int nbRetirees = 0;
    for (int c = 0; c < monPro.nbCo; c++) {
        if ((corr.noCoAvant[c] == 0 || estRevenue[c]) && nbBase < 20) {
            base[nbBase++] = -(c + 1);
        }
        nbRetirees += estRetiree[c] ? 1 : 0;
    }
    poserFormeDuale(ts, monPro);
    for (int c = 0; c < monPro.nbCo; c++) {
        ts.estRetiree[c] = estRetiree[c];
    }
    ts.nbCo -= nbRetirees;
    if (nbBase != ts.nbCo) {
        return "une variable de base n'a pas de place dans le problème modifié";
    }
    for (int p = 0; p < nbBase; p++) {
        if (base[p] < 0) {
            base[p] = chercherEcart(ts, -base[p]);
            if (base[p] == 0) {
                return "l'écart de base d'une contrainte devenue égalité, ou une égalité ajoutée, "
                       "n'a pas de colonne";
            }
        }
        ts.tableau[p][0] = base[p];
    }
    if (!calculerTableauDeBase(ts, monPro, donnees)) {
        return nbRetirees > 0 ? "sa matrice est singulière pour les données modifiées, ou une "
                                "égalité redondante ne l'est plus"
                              : "sa matrice est singulière pour les données modifiées";
    }
    reprendreTableau(ts);
    ts.nbPivotsDegeneres = 0;
    ts.estNonRealisable = false;
    ts.estImprecis = false;
    return nullptr;
}

// "Contrainte ajoutée K : sa variable d'écart eK est de base, sa ligne
// exprimée dans la base", after "Contrainte K multipliée par -1 : une
// contrainte >= devient <=" for a >= constraint; then, for every basic
// variable xJ whose coefficient a in the constraint's row is not 0, "Ligne de
// eK : on retranche a fois la ligne de xJ" ("on ajoute |a| fois" when a < 0).
//   ts: the tableau of the basis; noCo: the constraint (1-based).
//   estRevenue: the constraint is not added, but comes back after its row was
//   removed as redundant: "Contrainte K, redondante, revient : ..." instead.
template <class Tab, class Pro>
void publierContrainteAjoutee(const Tab& ts, const Pro& monPro, int noCo, bool estRevenue,
                              const PresentationRun& pres) {
    using Nombre = NombreDe<Pro>;
    const int noEcart = chercherEcart(ts, noCo);
    Ligne l{};
    l.estRetenue = true;
    if (ts.estInversee[noCo - 1]) {
        ajouterContrainte(l, noCo, pres.noms);
        ajouterTexte(l, " multipliée par -1 : une contrainte >= devient <=");
        publierLigne(pres, l);
    }
    if (estRevenue) {
        ajouterContrainte(l, noCo, pres.noms);
        ajouterTexte(l, ", redondante, revient");
    } else {
        ajouterTexte(l, "Contrainte ajoutée ");
        Ligne nomCo{};
        nomCo.estRetenue = true;
        ajouterContrainte(nomCo, noCo, pres.noms);
        ajouterCaracteres(l, nomCo.texte + 11, static_cast<std::size_t>(nomCo.longueur - 11));
    }
    ajouterTexte(l, " : sa variable d'écart ");
    ajouterNomVar(l, ts, noEcart, pres.noms);
    ajouterTexte(l, " est de base, sa ligne exprimée dans la base");
    publierLigne(pres, l);
    for (int r = 0; r < ts.nbCo; r++) {
        const int v = noVarLigne(ts, r);
        const Nombre a = coefficientDonnee(monPro, ts, noCo, v);
        if (v == noEcart || a == 0) {
            continue;
        }
        ajouterTexte(l, "Ligne de ");
        ajouterNomVar(l, ts, noEcart, pres.noms);
        ajouterTexte(l, a < 0 ? " : on ajoute " : " : on retranche ");
        ajouterNombreEnLigne(l, valeurAbsolue(a), estArrondi(pres));
        ajouterTexte(l, " fois la ligne de ");
        ajouterNomVar(l, ts, v, pres.noms);
        publierLigne(pres, l);
    }
}

// "Contrainte K redondante : sa ligne reste retirée", for an equation whose
// row the run before had removed.
inline void publierEgaliteRetiree(int noCo, const PresentationRun& pres) {
    Ligne l{};
    l.estRetenue = true;
    ajouterContrainte(l, noCo, pres.noms);
    ajouterTexte(l, " redondante : sa ligne reste retirée");
    publierLigne(pres, l);
}

// "La base finale ne s'applique pas au problème modifié : RAISON ; il est
// résolu à nouveau", then an empty line.
inline void publierBaseNonTransportable(const char* raison, const PresentationRun& pres) {
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, "La base finale ne s'applique pas au problème modifié : ");
    ajouterTexte(l, raison);
    ajouterTexte(l, " ; il est résolu à nouveau");
    publierLigne(pres, l);
    publierTexte(pres, etapeVide, "");
}

// What the basis put into the changed problem is, and what follows.
enum IssueMiseAJour {
    baseOptimale,      // feasible and optimal: nothing to do
    basePrimale,       // feasible, not optimal: the primal simplex method
    baseDuale,         // optimal, not feasible: the dual simplex method
    baseNiUnNiLAutre,  // neither: the changed problem solved again
};

// The line that says it: "La base reste optimale", "La base reste réalisable
// mais n'est plus optimale : simplexe primal", "La base reste optimale pour
// les coûts mais n'est plus réalisable : simplexe dual", "La base n'est ni
// réalisable ni optimale : le problème modifié est résolu à nouveau" (then an
// empty line).
inline void publierIssueMiseAJour(IssueMiseAJour issue, const PresentationRun& pres) {
    switch (issue) {
        case baseOptimale:
            publierTexte(pres, etapeLigne, "La base reste optimale");
            break;
        case basePrimale:
            publierTexte(pres, etapeLigne,
                         "La base reste réalisable mais n'est plus optimale : simplexe primal");
            break;
        case baseDuale:
            publierTexte(pres, etapeLigne,
                         "La base reste optimale pour les coûts mais n'est plus réalisable : "
                         "simplexe dual");
            break;
        case baseNiUnNiLAutre:
            publierTexte(pres, etapeLigne,
                         "La base n'est ni réalisable ni optimale : le problème modifié est "
                         "résolu à nouveau");
            publierTexte(pres, etapeVide, "");
            break;
    }
}

template <class Pro, class Res, class Tab>
Res reoptimiser(const Pro& monPro, const ProOptLinExact* donnees,
                const CorrespondanceProblemes& corr, const Tab& avant, Tab& ts,
                const PresentationRun& pres) {
    if (!verifierTailleGenerale(monPro.nbVD, monPro.nbCo)) {
        Res res{};
        res.etat = 'r';
        return res;
    }
    bool estRevenue[20];
    const char* raison = transporterBase(avant, corr, monPro, donnees, ts, estRevenue);
    if (raison != nullptr) {
        publierBaseNonTransportable(raison, pres);
        return resoudreTelQuel<Pro, Res, Tab>(monPro, donnees, ts, pres);
    }
    for (int c = 0; c < monPro.nbCo; c++) {
        if (corr.noCoAvant[c] == 0 || estRevenue[c]) {
            publierContrainteAjoutee(ts, monPro, c + 1, estRevenue[c], pres);
        } else if (ts.estRetiree[c]) {
            publierEgaliteRetiree(c + 1, pres);
        }
    }
    publierTableau(pres, ts, titreMisAJour);
    const bool estRealisable = chercherLigDuale(ts) < 0;
    const bool estOptimale = chercherCoutNegatif(ts) < 0;
    const IssueMiseAJour issue = estRealisable ? (estOptimale ? baseOptimale : basePrimale)
                                               : (estOptimale ? baseDuale : baseNiUnNiLAutre);
    publierIssueMiseAJour(issue, pres);
    if (issue == baseNiUnNiLAutre) {
        return resoudreTelQuel<Pro, Res, Tab>(monPro, donnees, ts, pres);
    }
    ContexteRun<Pro> ctx = {&monPro, donnees, &pres, 0, false, 0, false, nullptr};
    int noIter = 1;
    if (issue != baseDuale || deroulerDual(ts, ctx, noIter)) {
        conclureDernierePhase(ts, ctx, noIter);
    }
    return stocker<Res>(ts);
}

#endif
