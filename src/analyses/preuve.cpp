// preuve.cpp: what proves a verdict, read off the exact tableau of the last
// basis: the direction along which an unbounded objective grows, the other
// optimal vertex (or the half-line of optimal solutions) of multiple optima,
// the combination of constraints that an infeasible problem contradicts;
// then the lines that say it.
//
// Everything is computed from the basis against the exact data
// (calculerTableauExactDeBase), in both modes: a float run and an exact run
// that end on the same basis prove their verdict by the same numbers.

#include <cstring>

#include "moteur/nombres.h"
#include "moteur/tableau.h"
#include "rendus/texte.h"
#include "simplexe.h"

namespace {

// The decision variables' values and z in the problem's own sense, read off
// an exact tableau.
void lirePoint(const TableauSimplexeExact& ts, PreuveVerdict& preuve) {
    for (int k = 0; k < preuve.nbVD; k++) {
        preuve.valeursVD[k] = 0;
        preuve.tauxVD[k] = 0;
    }
    for (int i = 0; i < ts.nbCo; i++) {
        const int v = noVarLigne(ts, i);
        if (v >= 1 && v <= preuve.nbVD && sorteVariable(ts, v) == 'd') {
            preuve.valeursVD[v - 1] = ts.tableau[i][2];
        }
    }
    const mpq_class& valeur = ts.tableau[ts.nbCo][2];
    preuve.valeurZ = ts.estMinimisation ? mpq_class(-valeur) : valeur;
    preuve.tauxZ = 0;
}

// The half-line from the tableau's point along column noCol: its variable
// grows by t, each basic variable changes by minus its entry times t.
void lireDirection(const TableauSimplexeExact& ts, int noCol, PreuveVerdict& preuve) {
    lirePoint(ts, preuve);
    for (int i = 0; i < ts.nbCo; i++) {
        const int v = noVarLigne(ts, i);
        if (v >= 1 && v <= preuve.nbVD && sorteVariable(ts, v) == 'd') {
            preuve.tauxVD[v - 1] = -ts.tableau[i][noCol];
        }
    }
    const int q = noCol - 2;
    if (q <= preuve.nbVD && sorteVariable(ts, q) == 'd') {
        preuve.tauxVD[q - 1] = 1;
    }
    // The tableaux maximise; their objective grows by minus the reduced cost.
    const mpq_class& cout = ts.tableau[ts.nbCo][noCol];
    preuve.tauxZ = ts.estMinimisation ? cout : mpq_class(-cout);
}

// The multipliers of the constraints read off the objective row of phase 1's
// last tableau: with pi = cB B^-1 in the constraints as the tableau holds
// them, the reduced cost of an écart of a <= row is pi_c, that of an
// artificial variable pi_c + 1 (its cost is -1). The reduced costs of an
// optimum, all >= 0, make pi_c >= 0 for a <= row, <= 0 for a >= row, and
// pi A >= 0; the objective value pi b is the negative sum of the artificial
// variables. A row multiplied by -1 turns its multiplier over.
bool lireCombinaison(const TableauSimplexeExact& ts, const ProOptLinExact& donnees,
                     PreuveVerdict& preuve) {
    const int n = nbVariables(ts);
    for (int c = 1; c <= preuve.nbCo; c++) {
        int noEcart = 0;
        int noArtificielle = 0;
        for (int k = preuve.nbVD + 1; k <= n; k++) {
            if (noCoVariable(ts, k) != c) {
                continue;
            }
            if (sorteVariable(ts, k) == 'a') {
                noArtificielle = k;
            } else if (sorteVariable(ts, k) == 'e') {
                noEcart = k;
            }
        }
        mpq_class pi;
        if (noArtificielle > 0) {
            pi = ts.tableau[ts.nbCo][noArtificielle + 2] - 1;
        } else if (noEcart > 0) {
            pi = ts.tableau[ts.nbCo][noEcart + 2];
        } else {
            return false;
        }
        preuve.multiplicateurs[c - 1] = ts.estInversee[c - 1] ? mpq_class(-pi) : pi;
    }
    for (int k = 0; k < preuve.nbVD; k++) {
        preuve.sommeCoeffs[k] = 0;
    }
    preuve.sommeCste = 0;
    for (int c = 0; c < preuve.nbCo; c++) {
        const mpq_class& y = preuve.multiplicateurs[c];
        for (int k = 0; k < preuve.nbVD; k++) {
            preuve.sommeCoeffs[k] += y * donnees.contraintes[c].coeffs[k];
        }
        preuve.sommeCste += y * donnees.contraintes[c].cste;
    }
    for (int k = 0; k < preuve.nbVD; k++) {
        if (preuve.sommeCoeffs[k] < 0) {
            return false;
        }
    }
    return preuve.sommeCste < 0;
}

template <class Tab>
bool calculerPreuve(const Tab& dernier, const ProOptLinExact& donnees, int noVarMultiple,
                    const FactorisationBase* base, PreuveVerdict& preuve) {
    // The exact tableau is large: kept once rather than on the stack.
    static TableauSimplexeExact exact;
    if (base != nullptr ? !calculerTableauExactDeBase(dernier, donnees, *base, exact)
                        : !calculerTableauExactDeBase(dernier, donnees, exact)) {
        return false;
    }
    preuve.nbVD = exact.nbVD;
    preuve.nbCo = donnees.nbCo;
    if (dernier.estNonRealisable) {
        preuve.sorte = 'i';
        return exact.noPhase == 1 && lireCombinaison(exact, donnees, preuve);
    }
    if (dernier.estNonBorne) {
        const int noCol = chercherColEntrante(exact);
        if (noCol < 0 || chercherLigSortante(exact, noCol) >= 0) {
            return false;
        }
        preuve.sorte = 'n';
        lireDirection(exact, noCol, preuve);
        return true;
    }
    const int noCol = noVarMultiple + 2;
    if (noVarMultiple <= 0 || !estColonneValide(exact, noCol)) {
        return false;
    }
    // The vertex that the entry of that variable reaches: the first row of
    // the smallest ratio, as the run would choose it.
    int noLig = -1;
    mpq_class rapportMin;
    for (int i = 0; i < exact.nbCo; i++) {
        if (exact.tableau[i][noCol] > 0) {
            const mpq_class rapport = exact.tableau[i][2] / exact.tableau[i][noCol];
            if (noLig < 0 || rapport < rapportMin) {
                noLig = i;
                rapportMin = rapport;
            }
        }
    }
    if (noLig < 0) {
        preuve.sorte = 'd';
        lireDirection(exact, noCol, preuve);
        return true;
    }
    preuve.sorte = 'o';
    pivoter(exact, noLig, noCol);
    lirePoint(exact, preuve);
    return true;
}

// A number of the proof, as the mode writes it: exact, or the float nearest
// to it.
struct Ecriture {
    bool estExacte;
};

void ajouterValeur(Ligne& l, const mpq_class& valeur, Ecriture e) {
    if (e.estExacte) {
        ajouterNombre(l, valeur);
        return;
    }
    float arrondi;
    arrondirNombreExact(valeur, arrondi);
    ajouterNombre(l, sansZeroNegatif(arrondi));
}

// A coefficient's magnitude before a name, 1 not written.
void ajouterCoeff(Ligne& l, const mpq_class& ampleur, Ecriture e) {
    if (e.estExacte) {
        ajouterCoefficient(l, ampleur);
        return;
    }
    float arrondi;
    arrondirNombreExact(ampleur, arrondi);
    ajouterCoefficient(l, arrondi);
}

// value + rate t: "2 + 2 t", "t", "0", "3 - (1/2) t"; a rate of 0 and a
// value of 0 beside a rate left out.
void ajouterAffine(Ligne& l, const mpq_class& valeur, const mpq_class& taux, Ecriture e) {
    const bool avecValeur = valeur != 0 || taux == 0;
    if (avecValeur) {
        ajouterValeur(l, valeur, e);
    }
    if (taux == 0) {
        return;
    }
    if (avecValeur) {
        ajouterTexte(l, taux < 0 ? " - " : " + ");
    } else if (taux < 0) {
        ajouterTexte(l, "-");
    }
    ajouterCoeff(l, abs(taux), e);
    ajouterTexte(l, "t");
}

void ajouterNomDecision(Ligne& l, int noVD, const NomsProbleme* noms) {
    if (noms != nullptr && noms->estNomme && noms->vd[noVD - 1][0] != '\0') {
        ajouterTexte(l, noms->vd[noVD - 1]);
    } else {
        ajouterTexte(l, "x");
        ajouterEntier(l, noVD);
    }
}

// "x1 = 2 + 2 t, x2 = t" (or the values alone), then, for a half-line,
// " pour t >= 0 ; z = 3 + 5 t".
void ajouterPoint(Ligne& l, const PreuveVerdict& preuve, const NomsProbleme* noms, Ecriture e,
                  bool estDemiDroite) {
    for (int k = 0; k < preuve.nbVD; k++) {
        if (k > 0) {
            ajouterTexte(l, ", ");
        }
        ajouterNomDecision(l, k + 1, noms);
        ajouterTexte(l, " = ");
        ajouterAffine(l, preuve.valeursVD[k], preuve.tauxVD[k], e);
    }
    if (estDemiDroite) {
        ajouterTexte(l, " pour t >= 0 ; z = ");
        ajouterAffine(l, preuve.valeurZ, preuve.tauxZ, e);
    }
}

// "(c1) - 2 (c2)": each constraint with a multiplier that is not 0, by its
// name, else "contrainte K".
void ajouterCombinaison(Ligne& l, const PreuveVerdict& preuve, const NomsProbleme* noms,
                        Ecriture e) {
    bool premier = true;
    for (int c = 0; c < preuve.nbCo; c++) {
        const mpq_class& y = preuve.multiplicateurs[c];
        if (y == 0) {
            continue;
        }
        if (!premier) {
            ajouterTexte(l, y < 0 ? " - " : " + ");
        } else if (y < 0) {
            ajouterTexte(l, "-");
        }
        premier = false;
        ajouterCoeff(l, abs(y), e);
        ajouterTexte(l, "(");
        if (noms != nullptr && noms->estNomme && noms->co[c][0] != '\0') {
            ajouterTexte(l, noms->co[c]);
        } else {
            ajouterTexte(l, "contrainte ");
            ajouterEntier(l, c + 1);
        }
        ajouterTexte(l, ")");
    }
}

}  // namespace

bool calculerPreuveVerdict(const TableauSimplexe& dernier, const ProOptLinExact& donnees,
                           int noVarMultiple, PreuveVerdict& preuve) {
    return calculerPreuve(dernier, donnees, noVarMultiple, nullptr, preuve);
}

bool calculerPreuveVerdict(const TableauSimplexeExact& dernier, const ProOptLinExact& donnees,
                           int noVarMultiple, PreuveVerdict& preuve) {
    return calculerPreuve(dernier, donnees, noVarMultiple, nullptr, preuve);
}

bool calculerPreuveVerdict(const TableauSimplexe& dernier, const ProOptLinExact& donnees,
                           int noVarMultiple, const FactorisationBase& base,
                           PreuveVerdict& preuve) {
    return calculerPreuve(dernier, donnees, noVarMultiple, &base, preuve);
}

bool calculerPreuveVerdict(const TableauSimplexeExact& dernier, const ProOptLinExact& donnees,
                           int noVarMultiple, const FactorisationBase& base,
                           PreuveVerdict& preuve) {
    return calculerPreuve(dernier, donnees, noVarMultiple, &base, preuve);
}

void publierPreuveVerdict(const PreuveVerdict& preuve, const PresentationRun& pres,
                          bool estExacte) {
    const Ecriture e = {estExacte};
    Ligne l{};
    l.estRetenue = true;
    switch (preuve.sorte) {
        case 'n':
            ajouterTexte(l, "Direction non bornée : ");
            ajouterPoint(l, preuve, pres.noms, e, true);
            break;
        case 'o':
            ajouterTexte(l, "Autre solution optimale : ");
            ajouterPoint(l, preuve, pres.noms, e, false);
            break;
        case 'd':
            ajouterTexte(l, "Les solutions optimales forment une demi-droite : ");
            ajouterPoint(l, preuve, pres.noms, e, true);
            break;
        case 'i': {
            ajouterTexte(l, "Preuve : ");
            ajouterCombinaison(l, preuve, pres.noms, e);
            ajouterTexte(l, " donne ");
            float coeffs[20];
            for (int k = 0; k < preuve.nbVD; k++) {
                arrondirNombreExact(preuve.sommeCoeffs[k], coeffs[k]);
            }
            const auto nommer = [&](char* nom, int noVar) {
                Ligne n{};
                n.estRetenue = true;
                ajouterNomDecision(n, noVar, pres.noms);
                const int longueur = n.longueur < tailleTexteNom ? n.longueur : tailleTexteNom;
                std::memcpy(nom, n.texte, static_cast<std::size_t>(longueur));
                return longueur;
            };
            if (estExacte) {
                ajouterSomme(l, preuve.sommeCoeffs, preuve.nbVD, nommer);
            } else {
                ajouterSomme(l, coeffs, preuve.nbVD, nommer);
            }
            ajouterTexte(l, " <= ");
            ajouterValeur(l, preuve.sommeCste, e);
            ajouterTexte(l, ", impossible avec des variables positives ou nulles");
            break;
        }
        default:
            return;
    }
    publierLigne(pres, l);
    if (pres.nbAutres > 0) {
        EtapeRun etape{};
        etape.sorte = etapePreuve;
        etape.texte = "";
        etape.preuve = &preuve;
        publierAuxAutres(pres, etape);
    }
}
