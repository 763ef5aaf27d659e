// sensibiliteLue.cpp: the sensitivity analysis of a problem whose variables
// were substituted (x = l + x', x = x' - x'') given back in the variables as
// read: each figure of x from those of x' and x'', each constant's interval
// shifted back by the bounds, and a free variable's part left out of the
// tests of feasibility, since x itself may take either sign.

#include "analyses/pas.h"
#include "moteur/nombres.h"
#include "moteur/tableau.h"
#include "simplexe.h"

namespace {

// The interval valeur + [deltaMin ; deltaMax], mirrored when the figure moves
// against the one measured.
IntervalleExact poserIntervalleLu(const mpq_class& valeur, bool minInfini,
                                  const mpq_class& deltaMin, bool maxInfini,
                                  const mpq_class& deltaMax, bool estMiroir) {
    IntervalleExact iv{};
    const bool basInfini = estMiroir ? maxInfini : minInfini;
    const bool hautInfini = estMiroir ? minInfini : maxInfini;
    iv.estMinInfini = basInfini;
    iv.estMaxInfini = hautInfini;
    if (!basInfini) {
        iv.min = estMiroir ? mpq_class(valeur - deltaMax) : mpq_class(valeur + deltaMin);
    }
    if (!hautInfini) {
        iv.max = estMiroir ? mpq_class(valeur - deltaMin) : mpq_class(valeur + deltaMax);
    }
    return iv;
}

template <class Tab>
AnalyseSensibilite ramener(const AnalyseSensibilite& forme, const Tab& final,
                           const ProOptLinExact& donneesForme, const FactorisationBase& fb,
                           const SubstitutionVariables& sub) {
    AnalyseSensibilite an = forme;
    if (!forme.estCalculee || sub.lu == nullptr) {
        return an;
    }
    const ProOptLinExact& lu = *sub.lu;
    const int nbVD = borner(lu.nbVD, 0, 20);
    const int nbCo = borner(fb.nbPositions, 0, 20);
    const int m = borner(fb.nbLig, 0, nbCo);
    const int n = borner(fb.nbVar, 0, nbVarMax);
    const bool estMin = forme.estMinimisation;
    an.nbVD = nbVD;

    // The parts of the free variables: the variable of the form k + 1 is one.
    bool estPartieLibre[nbVarMax + 1] = {};
    for (int k = 0; k < nbVD; k++) {
        if (lu.sorteBorne[k] == 'l') {
            estPartieLibre[sub.noPrime[k]] = true;
            estPartieLibre[sub.noSeconde[k]] = true;
        }
    }

    // The objective row of the basis, every column: the costs the tableaux
    // maximise (the opposite of the objective when minimising), 0 beyond the
    // decision variables.
    mpq_class couts[nbVarMax + 1];
    for (int k = 1; k <= n && k <= donneesForme.nbVD; k++) {
        couts[k] = estMin ? mpq_class(-donneesForme.coeffsOpt[k - 1])
                          : donneesForme.coeffsOpt[k - 1];
    }
    mpq_class reduits[nbVarMax + 1];
    for (int j = 1; j <= n; j++) {
        reduits[j] = -couts[j];
        for (int p = 0; p < nbCo; p++) {
            if (fb.base[p] > 0 && fb.base[p] <= n) {
                reduits[j] += couts[fb.base[p]] * fb.cellules[p][j];
            }
        }
    }

    for (int k = 0; k < nbVD; k++) {
        const int prime = sub.noPrime[k];
        an.valeursVD[k] = forme.valeursVD[prime - 1];
        an.coutsReduits[k] = forme.coutsReduits[prime - 1];
        an.intervallesCoeffs[k] = forme.intervallesCoeffs[prime - 1];
        if (lu.sorteBorne[k] == 'b') {
            an.valeursVD[k] += lu.borneInf[k];
        } else if (lu.sorteBorne[k] == 'l') {
            const int seconde = sub.noSeconde[k];
            an.valeursVD[k] -= forme.valeursVD[seconde - 1];
            // At an optimum the reduced costs of x' and x'', opposite since
            // their columns are, are both >= 0: both 0, the dual constraint
            // of x an equation that holds. The figure is that of the
            // non-basic part (x'' when x' is basic): 0 either way.
            an.coutsReduits[k] = fb.position[prime] >= 0 ? forme.coutsReduits[seconde - 1]
                                                         : forme.coutsReduits[prime - 1];
            // The coefficient c of x is that of x' and, negated, of x'': a
            // move delta of it moves the cost of x' by delta and that of x''
            // by -delta at once, and every non-basic reduced cost by delta
            // times (row of x') - (row of x'') - (its own cost's move). The
            // basis stays optimal while none turns negative. The ranges of
            // x' and x'' taken apart would each be held at c by the other's
            // reduced cost of 0.
            mpq_class direction[nbVarMax];
            mpq_class base[nbVarMax];
            bool estContraint[nbVarMax] = {};
            const bool estNul[nbVarMax] = {};
            int nb = 0;
            for (int j = 1; j <= n; j++) {
                if (fb.position[j] >= 0 || sorteVariable(final, j) == 'a') {
                    continue;
                }
                mpq_class d = 0;
                if (fb.position[prime] >= 0) {
                    d += fb.cellules[fb.position[prime]][j];
                }
                if (fb.position[seconde] >= 0) {
                    d -= fb.cellules[fb.position[seconde]][j];
                }
                if (j == prime) {
                    d -= 1;
                } else if (j == seconde) {
                    d += 1;
                }
                direction[nb] = d;
                base[nb] = reduits[j];
                estContraint[nb] = true;
                nb++;
            }
            bool minInfini;
            bool maxInfini;
            mpq_class deltaMin;
            mpq_class deltaMax;
            chercherPas(base, direction, estContraint, estNul, nb, minInfini, deltaMin,
                             maxInfini, deltaMax);
            an.intervallesCoeffs[k] = poserIntervalleLu(lu.coeffsOpt[k], minInfini, deltaMin,
                                                        maxInfini, deltaMax, estMin);
        }
    }

    // The constants: the form's is b - a l; the basis stays feasible while
    // every basic value stays >= 0, but for the parts of a free variable,
    // whose x may take either sign, and while every removed row stays 0.
    mpq_class valeurs[20];
    bool estContraint[20] = {};
    bool estNul[20] = {};
    an.estDegeneree = false;
    for (int p = 0; p < nbCo; p++) {
        valeurs[p] = fb.cellules[p][0];
        const bool estLibre = fb.base[p] > 0 && fb.base[p] <= n && estPartieLibre[fb.base[p]];
        estContraint[p] = p < m && !estLibre;
        estNul[p] = p >= m;
        an.estDegeneree = an.estDegeneree || (estContraint[p] && sgn(valeurs[p]) == 0);
    }
    for (int c = 0; c < nbCo && c < lu.nbCo; c++) {
        if (forme.estRetiree[c]) {
            continue;
        }
        mpq_class colonne[20];
        for (int p = 0; p < nbCo; p++) {
            colonne[p] = fb.inverse[p][c];
        }
        bool minInfini;
        bool maxInfini;
        mpq_class deltaMin;
        mpq_class deltaMax;
        chercherPas(valeurs, colonne, estContraint, estNul, nbCo, minInfini, deltaMin,
                         maxInfini, deltaMax);
        an.intervallesCstes[c] = poserIntervalleLu(lu.contraintes[c].cste, minInfini, deltaMin,
                                                   maxInfini, deltaMax, final.estInversee[c]);
    }
    for (int k = nbVD; k < 20; k++) {
        an.valeursVD[k] = 0;
        an.coutsReduits[k] = 0;
        an.intervallesCoeffs[k] = IntervalleExact{};
    }
    an.optimum = forme.optimum + sub.constante;
    an.valeurDuale = forme.valeurDuale + sub.constante;
    // The line of multiple optima is not written for a substituted problem:
    // x'' beside a basic x' always has a reduced cost of 0.
    an.noVarMultiple = 0;
    an.noCoVarMultiple = 0;
    return an;
}

}  // namespace

AnalyseSensibilite ramenerAnalyse(const AnalyseSensibilite& forme, const TableauSimplexe& final,
                                  const ProOptLinExact& donneesForme, const FactorisationBase& base,
                                  const SubstitutionVariables& sub) {
    return ramener(forme, final, donneesForme, base, sub);
}

AnalyseSensibilite ramenerAnalyse(const AnalyseSensibilite& forme,
                                  const TableauSimplexeExact& final,
                                  const ProOptLinExact& donneesForme, const FactorisationBase& base,
                                  const SubstitutionVariables& sub) {
    return ramener(forme, final, donneesForme, base, sub);
}
