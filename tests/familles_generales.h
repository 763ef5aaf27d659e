// familles_generales.h: the families of problems as typed that the GLPK
// comparison of test_glpk_general.cpp draws (both goals, <=, >= and =
// constraints, constants of both signs; diet and transport problems;
// degenerate problems with repeated rows), shared with the comparison of the
// dual simplex method and of post-optimality with the two-phase runs.

#ifndef FAMILLES_GENERALES_H
#define FAMILLES_GENERALES_H

#include <cmath>

#include "glpk_commun.h"
#include "simplexe.h"

namespace {
// ---------------------------------------------------------------------------
// Families
// ---------------------------------------------------------------------------

enum SorteFamille {
    mixte,
    mixteGrand,  // 20 variables and 20 constraints
    degenereRepete,
    regime,
    transportEquilibre,
    transportDesequilibre
};

struct FamilleGenerale {
    SorteFamille sorte;
    FamilleMixte param;  // name, seed, ranges, kinds' odds, factor and unit
};

// The three degenerate families share their seed: they hold the same
// problems, rescaled, so a failure of one scale alone points at the scale.
// The ranges of the diet and transport families are fixed by their draws.
const FamilleGenerale kFamilles[] = {
    {mixte, {"mixtes", 0x6E01u, -9, 9, -60, 60, 3, 2, 1, 5, 1.0, 1.0}},
    {mixte, {"mixtes_centiemes", 0x6E02u, -999, 999, -5000, 5000, 3, 2, 1, 5, 0.01, 1.0}},
    {mixte, {"egalites", 0x6E03u, -5, 5, -20, 20, 1, 1, 6, 4, 1.0, 1.0}},
    {mixteGrand, {"mixtes_20x20", 0x6E08u, -9, 9, -60, 60, 3, 2, 1, 5, 1.0, 1.0}},
    {degenereRepete, {"degeneres_repetes", 0x6E04u, -2, 3, -4, 4, 2, 2, 1, 0, 1.0, 1.0}},
    {degenereRepete, {"degeneres_repetes_1e-3", 0x6E04u, -2, 3, -4, 4, 2, 2, 1, 0, 1e-3, 1e-3}},
    {degenereRepete, {"degeneres_repetes_1e3", 0x6E04u, -2, 3, -4, 4, 2, 2, 1, 0, 1e3, 1e3}},
    {regime, {"regimes", 0x6E05u, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0}},
    {transportEquilibre, {"transport_equilibre", 0x6E06u, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0}},
    {transportDesequilibre, {"transport_desequilibre", 0x6E07u, 0, 0, 0, 0, 0, 0, 0, 0, 1.0, 1.0}},
};

// A constraint multiplied by -1: coefficients and constant negated, <= and >=
// exchanged. The problem is the same; its constant changes sign.
inline void inverserContrainte(Contrainte& co, int nbVD) {
    for (int k = 0; k < nbVD; k++) {
        co.coeffs[k] = 0.0f - co.coeffs[k];
    }
    co.cste = 0.0f - co.cste;
    co.typeCo = co.typeCo == 'i' ? 's' : (co.typeCo == 's' ? 'i' : 'e');
}

// Degenerate problems (small coefficients from -2 to 3, three constants in
// four 0) in which about a third of the rows repeat an earlier one multiplied
// by 1, 2, -1 or -2 (factors that keep a rescaled copy an exact copy), typed
// as the same constraint (<= and >= exchanged by a negative factor) or as
// another kind, with the same constant or another: redundant rows, implied
// equalities, contradictions. The bounded and unbounded shapes are made
// before the copies, and the copies of an unbounded problem keep the sense of
// their row, so that they keep its direction of growth.
inline ProblemeEntier tirerProblemeDegenere(Generateur& gen, const FamilleMixte& fam, int noPro) {
    ProblemeEntier pe{};
    tirerTailles(gen, pe);
    pe.typeOpt = tirerEntier(gen, 0, 1) ? 'm' : 'M';
    for (int k = 0; k < pe.nbVD; k++) {
        pe.coeffsOpt[k] = tirerEntier(gen, fam.coeffMin, fam.coeffMax);
    }
    for (int i = 0; i < pe.nbCo; i++) {
        pe.typesCo[i] = tirerSorte(gen, fam.poidsInf, fam.poidsSup, fam.poidsEgal);
        for (int k = 0; k < pe.nbVD; k++) {
            pe.coeffs[i][k] = tirerEntier(gen, fam.coeffMin, fam.coeffMax);
        }
        pe.cstes[i] = tirerChance(gen, 75) ? 0 : tirerEntier(gen, fam.csteMin, fam.csteMax);
    }
    int noLigBornee = -1;
    switch (noPro % 3) {
        case 0:
            noLigBornee = tirerEntier(gen, 0, pe.nbCo - 1);
            pe.typesCo[noLigBornee] = 'i';
            pe.cstes[noLigBornee] = std::abs(pe.cstes[noLigBornee]);
            for (int k = 0; k < pe.nbVD; k++) {
                const int a = pe.coeffs[noLigBornee][k];
                pe.coeffs[noLigBornee][k] = (a == 0) ? 1 : std::abs(a);
            }
            break;
        case 1:
            fairePasserEnDirection(pe, tirerEntier(gen, 0, pe.nbVD - 1), 1);
            break;
        default:
            break;
    }
    const int facteurs[4] = {1, 2, -1, -2};
    for (int i = 1; i < pe.nbCo; i++) {
        if (i == noLigBornee || !tirerChance(gen, 35)) {
            continue;
        }
        const int j = tirerEntier(gen, 0, i - 1);
        const int m = facteurs[tirerEntier(gen, 0, 3)];
        for (int k = 0; k < pe.nbVD; k++) {
            pe.coeffs[i][k] = m * pe.coeffs[j][k];
        }
        if (noPro % 3 == 1 || tirerChance(gen, 50)) {
            const char t = pe.typesCo[j];
            pe.typesCo[i] = (m > 0 || t == 'e') ? t : (t == 'i' ? 's' : 'i');
        } else {
            pe.typesCo[i] = tirerSorte(gen, fam.poidsInf, fam.poidsSup, fam.poidsEgal);
        }
        pe.cstes[i] = tirerChance(gen, 50)
                          ? m * pe.cstes[j]
                          : (tirerChance(gen, 75) ? 0 : tirerEntier(gen, fam.csteMin, fam.csteMax));
    }
    return pe;
}

// A diet problem: foods x1 .. x(nbVD) with costs from 0.05 to 5 (drawn in cents),
// each nutrient's content from 1 to 30 or, three times in ten, 0, and every
// requirement from 10 to 200: minimise the cost subject to every requirement
// (>=). Each nutrient is in some food, so the problem is feasible, and its
// costs are positive, so it has an optimum.
inline ProOptLin tirerRegime(Generateur& gen) {
    ProOptLin monPro{};
    const int n = tirerEntier(gen, 2, 20);
    monPro.nbVD = tirerEntier(gen, 1, n - 1);
    monPro.nbCo = n - monPro.nbVD;
    monPro.typeOpt = 'm';
    for (int k = 0; k < monPro.nbVD; k++) {
        monPro.coeffsOpt[k] = versValeur(0.01, tirerEntier(gen, 5, 500));
    }
    for (int i = 0; i < monPro.nbCo; i++) {
        Contrainte& co = monPro.contraintes[i];
        co.typeCo = 's';
        bool aUnAliment = false;
        for (int k = 0; k < monPro.nbVD; k++) {
            co.coeffs[k] =
                tirerChance(gen, 30) ? 0.0f : static_cast<float>(tirerEntier(gen, 1, 30));
            aUnAliment = aUnAliment || co.coeffs[k] > 0.0f;
        }
        if (!aUnAliment) {
            co.coeffs[tirerEntier(gen, 0, monPro.nbVD - 1)] =
                static_cast<float>(tirerEntier(gen, 1, 30));
        }
        co.cste = static_cast<float>(tirerEntier(gen, 10, 200));
    }
    return monPro;
}

// Sizes of a transport problem (sources, destinations) with nbSources *
// nbDestinations variables and nbSources + nbDestinations constraints, at most
// 20 together.
const int kTaillesTransport[][2] = {{2, 2}, {2, 3}, {3, 2}, {2, 4}, {4, 2}, {3, 3},
                                    {2, 5}, {5, 2}, {2, 6}, {6, 2}, {3, 4}, {4, 3}};

// A transport problem: x(i * nbDestinations + j + 1) goes from source i to
// destination j at a cost from 1 to 20 a unit; minimise the cost. Balanced:
// every source ships its whole supply (=) and every destination receives its
// whole demand (=), the demands cutting the total supply at random points (a
// demand can be 0); one of the equalities is redundant. Unbalanced: every
// source ships at most its supply (<=) and every destination receives at
// least its demand (>=), the total supply made to cover the total demand but
// in one problem in four, which then has no feasible point. A row in four is
// typed multiplied by -1.
inline ProOptLin tirerTransport(Generateur& gen, bool estEquilibre, int noPro) {
    const int* taille = kTaillesTransport[tirerEntier(gen, 0, 11)];
    const int nbSources = taille[0];
    const int nbDestinations = taille[1];
    ProOptLin monPro{};
    monPro.nbVD = nbSources * nbDestinations;
    monPro.nbCo = nbSources + nbDestinations;
    monPro.typeOpt = 'm';
    for (int k = 0; k < monPro.nbVD; k++) {
        monPro.coeffsOpt[k] = static_cast<float>(tirerEntier(gen, 1, 20));
    }
    int offres[6];
    int demandes[6];
    int totalOffres = 0;
    for (int i = 0; i < nbSources; i++) {
        offres[i] = tirerEntier(gen, 1, 40);
        totalOffres += offres[i];
    }
    if (estEquilibre) {
        // Cut points from 0 to the total, in increasing order.
        int coupures[7];
        coupures[0] = 0;
        coupures[nbDestinations] = totalOffres;
        for (int j = 1; j < nbDestinations; j++) {
            coupures[j] = tirerEntier(gen, 0, totalOffres);
        }
        for (int j = 1; j < nbDestinations; j++) {
            for (int l = j; l > 1 && coupures[l - 1] > coupures[l]; l--) {
                std::swap(coupures[l - 1], coupures[l]);
            }
        }
        for (int j = 0; j < nbDestinations; j++) {
            demandes[j] = coupures[j + 1] - coupures[j];
        }
    } else {
        int totalDemandes = 0;
        for (int j = 0; j < nbDestinations; j++) {
            demandes[j] = tirerEntier(gen, 1, 40);
            totalDemandes += demandes[j];
        }
        if (noPro % 4 != 3 && totalDemandes > totalOffres) {
            offres[tirerEntier(gen, 0, nbSources - 1)] +=
                totalDemandes - totalOffres + tirerEntier(gen, 0, 10);
        } else if (noPro % 4 == 3 && totalDemandes <= totalOffres) {
            demandes[tirerEntier(gen, 0, nbDestinations - 1)] +=
                totalOffres - totalDemandes + tirerEntier(gen, 1, 10);
        }
    }
    for (int i = 0; i < nbSources; i++) {
        Contrainte& co = monPro.contraintes[i];
        co.typeCo = estEquilibre ? 'e' : 'i';
        co.cste = static_cast<float>(offres[i]);
        for (int j = 0; j < nbDestinations; j++) {
            co.coeffs[i * nbDestinations + j] = 1.0f;
        }
    }
    for (int j = 0; j < nbDestinations; j++) {
        Contrainte& co = monPro.contraintes[nbSources + j];
        co.typeCo = estEquilibre ? 'e' : 's';
        co.cste = static_cast<float>(demandes[j]);
        for (int i = 0; i < nbSources; i++) {
            co.coeffs[i * nbDestinations + j] = 1.0f;
        }
    }
    for (int i = 0; i < monPro.nbCo; i++) {
        if (tirerChance(gen, 25)) {
            inverserContrainte(monPro.contraintes[i], monPro.nbVD);
        }
    }
    return monPro;
}

// A problem drawn, with the same problem in the family's integer units when
// its float data are decimal numbers rounded to float.
struct ProblemeTire {
    ProOptLin monPro;    // the float data the solver is given
    bool estDecimal;     // the float data are k * facteur rounded, not exactly
    ProOptLin enUnites;  // when estDecimal: the integers k, exact in float
    double facteur;      // when estDecimal: the value of one unit
};

// Tells whether k * facteur is exact in float for the small integers k drawn:
// a power of two, or an integer.
inline bool estExactEnBinaire(double facteur) {
    int exposant;
    return std::frexp(facteur, &exposant) == 0.5 || facteur == std::floor(facteur);
}

inline ProblemeTire tirerProblemeGeneral(Generateur& gen, const FamilleGenerale& fam, int noPro) {
    ProblemeTire pt{};
    pt.facteur = fam.param.facteur;
    if (fam.sorte == mixte || fam.sorte == mixteGrand || fam.sorte == degenereRepete) {
        const ProblemeEntier pe = fam.sorte == mixte ? tirerProblemeMixte(gen, fam.param, noPro)
                                  : fam.sorte == mixteGrand
                                      ? tirerProblemeMixteDeTaille(gen, fam.param, noPro, 20, 20)
                                      : tirerProblemeDegenere(gen, fam.param, noPro);
        pt.monPro = versProbleme(pe, fam.param.facteur);
        pt.estDecimal = !estExactEnBinaire(fam.param.facteur);
        pt.enUnites = versProbleme(pe, 1.0);
    } else {
        pt.monPro = fam.sorte == regime
                        ? tirerRegime(gen)
                        : tirerTransport(gen, fam.sorte == transportEquilibre, noPro);
    }
    return pt;
}

}  // namespace

#endif
