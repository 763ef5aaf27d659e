// resolutionGrandM.h: the run by the big-M method (--grand-M), for both
// kinds of number: the tableau of the general form, every artificial variable
// costing -M in the maximised objective, solved in one run by the rules of
// the primal simplex method (the reduced costs compared M part first), then
// its verdict: an artificial variable still basic at a positive value makes
// the problem infeasible; otherwise the verdict is the problem's.
// Included by resolution.h, whose runs it uses.

#ifndef RESOLUTION_GRAND_M_H
#define RESOLUTION_GRAND_M_H

// The first tableau of the general form (its artificial variables basic)
// given the costs of the big-M method: the problem's costs as the constant
// part, -M for the artificial variables as the M part, the objective row
// expressed in the basis. A single run: noPhase 0.
template <class Tab, class Pro>
void poserGrandM(Tab& ts, const Pro& monPro) {
    ts.estGrandM = true;
    ts.noPhase = 0;
    poserObjectifPhase2(ts, monPro);
    exprimerObjectif(ts);
}

// "Méthode du grand M : les variables artificielles a1, a2 ont le coût -M
// dans la fonction objectif maximisée, M plus grand que tout autre nombre ;
// une case de la ligne Z vaut bM + a, comparée par b d'abord".
template <class Tab>
void publierMethodeGrandM(const Tab& ts, const PresentationRun& pres) {
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, "Méthode du grand M : ");
    int nb = 0;
    for (int k = 1; k <= nbVariables(ts); k++) {
        nb += estArtificielleGrandM(ts, k) ? 1 : 0;
    }
    ajouterTexte(l, nb > 1 ? "les variables artificielles " : "la variable artificielle ");
    int vu = 0;
    for (int k = 1; k <= nbVariables(ts); k++) {
        if (!estArtificielleGrandM(ts, k)) {
            continue;
        }
        if (vu > 0) {
            ajouterTexte(l, ", ");
        }
        ajouterNomVar(l, ts, k, pres.noms);
        vu++;
    }
    ajouterTexte(l, nb > 1 ? " ont" : " a");
    ajouterTexte(l,
                 " le coût -M dans la fonction objectif maximisée, M plus grand que tout autre "
                 "nombre ; une case de la ligne Z vaut bM + a, comparée par b d'abord");
    publierLigne(pres, l);
}

// An artificial variable basic at a positive value (beyond its bound).
template <class Tab>
bool estArtificiellePositive(const Tab& ts, int noLig) {
    return estArtificielleGrandM(ts, noVarLigne(ts, noLig)) && estSurementPositif(ts, noLig, 2);
}

// "Problème non réalisable : la variable artificielle a2 reste dans la base,
// a2 = 3" ("les variables artificielles a1, a3 restent dans la base, a1 = 2,
// a3 = 1" for several).
template <class Tab>
void publierArtificiellesRestees(const Tab& ts, const PresentationRun& pres) {
    int nb = 0;
    for (int i = 0; i < ts.nbCo; i++) {
        nb += estArtificiellePositive(ts, i) ? 1 : 0;
    }
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, nb > 1 ? "Problème non réalisable : les variables artificielles "
                           : "Problème non réalisable : la variable artificielle ");
    int vu = 0;
    for (int i = 0; i < ts.nbCo; i++) {
        if (estArtificiellePositive(ts, i)) {
            ajouterTexte(l, vu++ > 0 ? ", " : "");
            ajouterNomVar(l, ts, noVarLigne(ts, i), pres.noms);
        }
    }
    ajouterTexte(l, nb > 1 ? " restent dans la base, " : " reste dans la base, ");
    vu = 0;
    for (int i = 0; i < ts.nbCo; i++) {
        if (estArtificiellePositive(ts, i)) {
            ajouterTexte(l, vu++ > 0 ? ", " : "");
            ajouterNomVar(l, ts, noVarLigne(ts, i), pres.noms);
            ajouterTexte(l, " = ");
            ajouterNombre(l, ts.tableau[i][2], estArrondi(pres));
        }
    }
    publierLigne(pres, l);
}

// A final tableau with no artificial variable in its basis is the final
// tableau of phase 2 with the artificial columns besides (its objective row
// is phase 2's, the artificial variables costing 0 in its constant part):
// they are dropped, so that the report, the sensitivity analysis and the
// changed problems read it as they read the two phases'.
template <class Tab>
void quitterGrandM(Tab& ts) {
    for (int i = 0; i < ts.nbCo; i++) {
        if (estArtificielleGrandM(ts, noVarLigne(ts, i))) {
            return;
        }
    }
    int n = nbVariables(ts);
    while (n > 0 && estArtificielleGrandM(ts, n)) {
        ts.sorteVar[n - 1] = '\0';
        ts.noCoVar[n - 1] = 0;
        n--;
    }
    ts.nbVar = n;
    ts.estGrandM = false;
    ts.noPhase = 2;
}

// The run from the first tableau of poserGrandM: the method's line, the
// objective row expressed in the basis, the tableaux, then the verdict.
template <class Tab, class Pro>
void resoudreGrandM(Tab& ts, ContexteRun<Pro>& ctx) {
    const PresentationRun& pres = *ctx.pres;
    publierMethodeGrandM(ts, pres);
    annoncerRegle(ctx);
    publierLigneZ(pres, ts);
    publierTableau(pres, ts, titrePremier);
    int noIter = 1;
    if (!derouler(ts, ctx, noIter)) {
        return;
    }
    bool estRestee = false;
    for (int i = 0; i < ts.nbCo; i++) {
        estRestee = estRestee || estArtificiellePositive(ts, i);
    }
    if (estRestee) {
        // Whatever the last column said: no point of the problem is
        // reached, whether M part 0 was the best or a column could grow.
        ts.estNonBorne = false;
        ts.estTableauFinal = true;
        ts.estNonRealisable = true;
        publierTableau(pres, ts, titreFinal);
        publierArtificiellesRestees(ts, pres);
        return;
    }
    if (ts.estNonBorne) {
        Ligne l{};
        l.estRetenue = true;
        ajouterTexte(l, "Problème non borné : ");
        ajouterNomVar(l, ts, chercherColEntrante(ts) - 2, pres.noms);
        ajouterTexte(l, " peut croître sans limite");
        publierLigne(pres, l);
        return;
    }
    publierTableau(pres, ts, titreFinal);
    quitterGrandM(ts);
}

#endif
