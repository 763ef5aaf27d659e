// texteSensibilite.cpp: the text of the sensitivity analysis of a final
// basis (analyses/sensibilite.cpp): the figures of every variable and
// constraint, the dual problem and its solution, multiple optima.

#include <cstring>

#include "rendus/texte.h"
#include "simplexe.h"

namespace {

// ---------------------------------------------------------------------------
// Printout
// ---------------------------------------------------------------------------

// The float nearest to an exact number (ties to even), infinite beyond the
// float range.
float versFloatLePlusProche(const mpq_class& valeur) {
    float arrondi;
    arrondirAuFloatLePlusProche(valeur, arrondi);
    return arrondi;
}

// The float nearest to a datum, as a rational: the datum itself when it is
// an integer that a float holds exactly (below 2^24 in magnitude), nearly
// every datum; else written into tampon.
const mpq_class& arrondirDonnee(const mpq_class& valeur, mpq_class& tampon) {
    mp_limb_t ampleur = 0;
    if (estEntierCourt(valeur, ampleur) && ampleur <= (mp_limb_t{1} << 24)) {
        return valeur;
    }
    tampon = static_cast<double>(versFloatLePlusProche(valeur));
    return tampon;
}

// A figure in the chosen mode: exact, or the float nearest (0 for zero; a
// figure beyond the float range keeps its line from being published).
void ajouterFigure(Ligne& l, const mpq_class& valeur, bool estExacte) {
    ajouterNombre(l, valeur, !estExacte);
}

void ajouterIntervalle(Ligne& l, const IntervalleExact& iv, bool estExacte) {
    if (iv.estMinInfini) {
        ajouterTexte(l, "]-infini");
    } else {
        ajouterTexte(l, "[");
        ajouterFigure(l, iv.min, estExacte);
    }
    ajouterTexte(l, " ; ");
    if (iv.estMaxInfini) {
        ajouterTexte(l, "+infini[");
    } else {
        ajouterFigure(l, iv.max, estExacte);
        ajouterTexte(l, "]");
    }
}

bool estNomme(const NomsProbleme* noms) { return noms != nullptr && noms->estNomme; }

void ajouterNomVD(Ligne& l, int noVD, const NomsProbleme* noms) {
    if (estNomme(noms) && noms->vd[noVD - 1][0] != '\0') {
        ajouterTexte(l, noms->vd[noVD - 1]);
    } else {
        ajouterTexte(l, "x");
        ajouterEntier(l, noVD);
    }
}

void ajouterNomCo(Ligne& l, int noCo, const NomsProbleme* noms) {
    if (estNomme(noms) && noms->co[noCo - 1][0] != '\0') {
        ajouterTexte(l, noms->co[noCo - 1]);
    } else {
        ajouterEntier(l, noCo);
    }
}

// A weighted sum of the dual variables y1 .. y(nb), written as the problem
// as typed writes its sums: zero terms left out, a coefficient 1 as the
// variable alone, " - " and the magnitude for a negative one after the first
// term; "0" when no term is left.
void ajouterSommeDuale(Ligne& l, const mpq_class* coeffs, int nb, bool estExacte) {
    bool premier = true;
    mpq_class arrondi;
    for (int k = 0; k < nb; k++) {
        // In float mode the coefficient is the float of the datum, which can
        // be 0 or 1 where the exact one is not.
        const mpq_class& coeff = estExacte ? coeffs[k] : arrondirDonnee(coeffs[k], arrondi);
        if (sgn(coeff) == 0) {
            continue;
        }
        const bool negatif = sgn(coeff) < 0;
        if (!premier) {
            ajouterTexte(l, negatif ? " - " : " + ");
        } else if (negatif) {
            ajouterTexte(l, "-");
        }
        const mpq_class ampleur = abs(coeff);
        if (ampleur != 1) {
            ajouterFigure(l, ampleur, estExacte);
            ajouterTexte(l, " ");
        }
        ajouterTexte(l, "y");
        ajouterEntier(l, k + 1);
        premier = false;
    }
    if (premier) {
        ajouterTexte(l, "0");
    }
}

// Sign of dual variable noCo (0-based): 1 for >= 0, -1 for <= 0, 0 free. A
// maximisation's <= row, and a minimisation's >= row, give a variable >= 0.
int signeDual(const AnalyseSensibilite& an, int noCo) {
    const char sorte = an.sortesCo[noCo];
    if (sorte == 'e') {
        return 0;
    }
    return (sorte == 'i') != an.estMinimisation ? 1 : -1;
}

const char* texteSigne(int signe) { return signe > 0 ? " >= 0" : (signe < 0 ? " <= 0" : " libre"); }

void publierProblemeDual(const AnalyseSensibilite& an, const ProOptLinExact& donnees,
                         const PresentationRun& pres, bool estExacte) {
    const int nbVD = borner(an.nbVD, 0, 20);
    const int nbCo = borner(an.nbCo, 0, 20);
    Ligne l{};
    l.estRetenue = true;
    publierTexte(pres, etapeTitre, "Problème dual ");
    // A variable of a negative lower bound l is x = l + x': the dual is that
    // of the form, whose constants are b - a l, and whose objective keeps the
    // constant c l, so that w is the optimum.
    mpq_class coeffs[20];
    for (int c = 0; c < nbCo; c++) {
        coeffs[c] = donnees.contraintes[c].cste;
    }
    mpq_class constante = 0;
    for (int k = 0; k < nbVD; k++) {
        if (donnees.sorteBorne[k] == 'b') {
            constante += donnees.coeffsOpt[k] * donnees.borneInf[k];
            for (int c = 0; c < nbCo; c++) {
                coeffs[c] -= donnees.contraintes[c].coeffs[k] * donnees.borneInf[k];
            }
        }
    }
    ajouterTexte(l, an.estMinimisation ? "Maximiser w = " : "Minimiser w = ");
    ajouterSommeDuale(l, coeffs, nbCo, estExacte);
    if (sgn(constante) != 0) {
        ajouterTexte(l, sgn(constante) < 0 ? " - " : " + ");
        ajouterFigure(l, mpq_class(abs(constante)), estExacte);
    }
    publierLigne(pres, l);
    for (int k = 0; k < nbVD; k++) {
        for (int c = 0; c < nbCo; c++) {
            coeffs[c] = donnees.contraintes[c].coeffs[k];
        }
        ajouterTexte(l, "  ");
        ajouterSommeDuale(l, coeffs, nbCo, estExacte);
        // A variable free in sign gives an equation.
        ajouterTexte(l, donnees.sorteBorne[k] == 'l' ? " = "
                        : an.estMinimisation       ? " <= "
                                                   : " >= ");
        ajouterFigure(l, donnees.coeffsOpt[k], estExacte);
        publierLigne(pres, l);
    }
    if (nbCo > 0) {
        bool sontPareils = true;
        for (int c = 1; c < nbCo; c++) {
            sontPareils = sontPareils && signeDual(an, c) == signeDual(an, 0);
        }
        ajouterTexte(l, "  ");
        for (int c = 0; c < nbCo; c++) {
            ajouterTexte(l, c > 0 ? ", y" : "y");
            ajouterEntier(l, c + 1);
            if (!sontPareils) {
                ajouterTexte(l, texteSigne(signeDual(an, c)));
            }
        }
        if (sontPareils) {
            const int signe = signeDual(an, 0);
            ajouterTexte(l, signe == 0 && nbCo > 1 ? " libres" : texteSigne(signe));
        }
        publierLigne(pres, l);
    }
    ajouterTexte(l, "Solution duale : ");
    for (int c = 0; c < nbCo; c++) {
        ajouterTexte(l, c > 0 ? ", y" : "y");
        ajouterEntier(l, c + 1);
        ajouterTexte(l, " = ");
        ajouterFigure(l, an.valeursMarginales[c], estExacte);
    }
    ajouterTexte(l, nbCo > 0 ? " ; w = " : "w = ");
    ajouterFigure(l, an.valeurDuale, estExacte);
    publierLigne(pres, l);
}

}  // namespace

void publierAnalyseSensibilite(const AnalyseSensibilite& analyse, const ProOptLinExact& donnees,
                               const PresentationRun& pres, bool estExacte) {
    if (analyse.estArtificielleRestee) {
        publierTexte(pres, etapeLigne,
                     "Analyse de sensibilité impossible : une variable artificielle reste dans "
                     "la base à la valeur 0 (la méthode des deux phases la chasse)");
    }
    if (!analyse.estCalculee) {
        return;
    }
    const NomsProbleme* noms = pres.noms;
    const int nbVD = borner(analyse.nbVD, 0, 20);
    const int nbCo = borner(analyse.nbCo, 0, 20);
    Ligne l{};
    l.estRetenue = true;
    publierTexte(pres, etapeTitre, "Analyse de sensibilité ");
    for (int k = 1; k <= nbVD; k++) {
        ajouterNomVD(l, k, noms);
        ajouterTexte(l, " = ");
        ajouterFigure(l, analyse.valeursVD[k - 1], estExacte);
        ajouterTexte(l, " ; coût réduit ");
        ajouterFigure(l, analyse.coutsReduits[k - 1], estExacte);
        ajouterTexte(l, " ; coefficient ");
        ajouterFigure(l, donnees.coeffsOpt[k - 1], estExacte);
        ajouterTexte(l, " dans ");
        ajouterIntervalle(l, analyse.intervallesCoeffs[k - 1], estExacte);
        publierLigne(pres, l);
    }
    for (int c = 1; c <= nbCo; c++) {
        ajouterTexte(l, "Contrainte ");
        ajouterNomCo(l, c, noms);
        if (analyse.estRetiree[c - 1]) {
            ajouterTexte(l, " redondante : sa ligne est retirée");
        } else {
            ajouterTexte(l, " : valeur marginale ");
            ajouterFigure(l, analyse.valeursMarginales[c - 1], estExacte);
            ajouterTexte(l, " ; constante ");
            ajouterFigure(l, donnees.contraintes[c - 1].cste, estExacte);
            ajouterTexte(l, " dans ");
            ajouterIntervalle(l, analyse.intervallesCstes[c - 1], estExacte);
        }
        publierLigne(pres, l);
    }
    if (analyse.estDegeneree) {
        publierTexte(pres, etapeLigne,
                     "Solution dégénérée : les valeurs marginales et les intervalles valent pour "
                     "cette base");
    }
    publierTexte(pres, etapeVide, "");
    publierProblemeDual(analyse, donnees, pres, estExacte);
}

void afficherAnalyseSensibilite(const AnalyseSensibilite& analyse, const ProOptLinExact& donnees,
                                const NomsProbleme* noms, bool estExacte) {
    const PresentationRun pres = {noms, true, 0, nullptr, 0, nullptr};
    publierAnalyseSensibilite(analyse, donnees, pres, estExacte);
}

void publierOptimumsMultiples(const AnalyseSensibilite& analyse, const PresentationRun& pres) {
    if (!analyse.estCalculee || analyse.noVarMultiple <= 0) {
        return;
    }
    const NomsProbleme* noms = pres.noms;
    Ligne l{};
    l.estRetenue = true;
    ajouterTexte(l, "Solutions optimales multiples : ");
    const int noVar = analyse.noVarMultiple;
    if (analyse.noCoVarMultiple == 0 && noVar <= analyse.nbVD) {
        ajouterNomVD(l, noVar, noms);
    } else if (estNomme(noms)) {
        ajouterTexte(l, prefixeEcartDe(noms));
        ajouterEntier(l, analyse.noCoVarMultiple);
    } else {
        ajouterTexte(l, "x");
        ajouterEntier(l, noVar);
    }
    ajouterTexte(l, " peut entrer dans la base sans changer la valeur optimale");
    publierLigne(pres, l);
}

void afficherOptimumsMultiples(const AnalyseSensibilite& analyse, const NomsProbleme* noms) {
    const PresentationRun pres = {noms, true, 0, nullptr, 0, nullptr};
    publierOptimumsMultiples(analyse, pres);
}
