// The hand computation checked over the mixed families of the GLPK
// comparison, in exact arithmetic: every row operation shown turns the
// tableau before it into the tableau after it; every unbounded direction
// stays feasible and makes z change as it says for t = 1, 10, 1000; every
// other optimal vertex (or half-line) is feasible with the same optimum;
// every combination of an infeasible problem has multipliers of the right
// signs, the sum it says, coefficients >= 0 and a negative constant.

#include <gtest/gtest.h>

#include <string>

#include "glpk_commun.h"
#include "simplexe.h"

namespace {

const FamilleMixte kFamillesTrace[] = {
    {"mixtes", 0x6E01u, -9, 9, -60, 60, 3, 2, 1, 5, 1.0, 1.0},
    {"mixtes_centiemes", 0x6E02u, -999, 999, -5000, 5000, 3, 2, 1, 5, 0.01, 1.0},
    {"egalites", 0x6E03u, -5, 5, -20, 20, 1, 1, 6, 4, 1.0, 1.0},
};
const int kNbProblemes = 400;

ProOptLinExact versExact(const ProOptLin& p) {
    ProOptLinExact d{};
    d.nbVD = p.nbVD;
    d.nbCo = p.nbCo;
    d.typeOpt = p.typeOpt;
    for (int k = 0; k < p.nbVD; k++) {
        d.coeffsOpt[k] = static_cast<double>(p.coeffsOpt[k]);
    }
    for (int c = 0; c < p.nbCo; c++) {
        d.contraintes[c].typeCo = p.contraintes[c].typeCo;
        d.contraintes[c].cste = static_cast<double>(p.contraintes[c].cste);
        for (int k = 0; k < p.nbVD; k++) {
            d.contraintes[c].coeffs[k] = static_cast<double>(p.contraintes[c].coeffs[k]);
        }
    }
    return d;
}

// What the observer checks: the tableau before each pivot, kept.
struct Verificateur {
    TableauSimplexeExact avant;
    bool aAvant;
    int nbOperations;
    std::string faute;
};

// The tableau after a pivot, from the tableau before and the operations:
// row r divided by the pivot, every other row less its coefficient times the
// new row r; the coefficients must be the entries of the pivot column.
void verifierOperations(Verificateur& v, const TableauSimplexeExact& apres,
                        const PivotRunExact& pivot) {
    const TableauSimplexeExact& p = v.avant;
    const int n = apres.nbVar;
    if (pivot.nbLig != apres.nbCo) {
        v.faute = "rows differ";
        return;
    }
    // A redundant row removed at the end of phase 1, between the tableaux:
    // the tableau before is not the one published last.
    if (p.nbCo != apres.nbCo) {
        return;
    }
    const int r = pivot.noLig;
    for (int i = 0; i <= p.nbCo; i++) {
        if (pivot.colonne[i] != p.tableau[i][pivot.noCol]) {
            v.faute = "a coefficient is not the entry of the pivot column";
            return;
        }
    }
    for (int j = 2; j <= n + 2; j++) {
        const mpq_class ligneR = p.tableau[r][j] / pivot.colonne[r];
        if (apres.tableau[r][j] != ligneR) {
            v.faute = "the pivot row divided by the pivot is not the row after";
            return;
        }
        for (int i = 0; i <= p.nbCo; i++) {
            if (i != r && apres.tableau[i][j] != p.tableau[i][j] - pivot.colonne[i] * ligneR) {
                v.faute = "a row less its coefficient times the pivot row is not the row after";
                return;
            }
        }
    }
    v.nbOperations++;
}

void recevoir(void* etat, const EtapeRun& etape) {
    Verificateur& v = *static_cast<Verificateur*>(etat);
    if (etape.sorte != etapeTableau || etape.tsExact == nullptr || !v.faute.empty()) {
        return;
    }
    if (etape.pivotExact != nullptr) {
        if (!v.aAvant) {
            v.faute = "operations without a tableau before";
            return;
        }
        verifierOperations(v, *etape.tsExact, *etape.pivotExact);
    }
    v.avant = *etape.tsExact;
    v.aAvant = true;
}

mpq_class evaluer(const mpq_class* coeffs, const mpq_class* x, int nb) {
    mpq_class somme = 0;
    for (int k = 0; k < nb; k++) {
        somme += coeffs[k] * x[k];
    }
    return somme;
}

// "" when x is a feasible point of the problem.
std::string verifierRealisable(const ProOptLinExact& d, const mpq_class* x) {
    for (int k = 0; k < d.nbVD; k++) {
        if (x[k] < 0) {
            return "a variable is negative";
        }
    }
    for (int c = 0; c < d.nbCo; c++) {
        const ContrainteExacte& co = d.contraintes[c];
        const mpq_class gauche = evaluer(co.coeffs, x, d.nbVD);
        const bool tenue = co.typeCo == 's'   ? gauche >= co.cste
                           : co.typeCo == 'e' ? gauche == co.cste
                                              : gauche <= co.cste;
        if (!tenue) {
            return "constraint " + std::to_string(c + 1) + " is not met";
        }
    }
    return "";
}

// "" when the proof holds.
std::string verifierPreuve(const ProOptLinExact& d, const PreuveVerdict& preuve,
                           const mpq_class& optimum) {
    if (preuve.sorte == 'i') {
        mpq_class sommes[20];
        mpq_class cste = 0;
        for (int c = 0; c < d.nbCo; c++) {
            const mpq_class& y = preuve.multiplicateurs[c];
            const char sorte = d.contraintes[c].typeCo;
            if ((sorte == 's' && y > 0) || (sorte != 's' && sorte != 'e' && y < 0)) {
                return "a multiplier of the wrong sign";
            }
            for (int k = 0; k < d.nbVD; k++) {
                sommes[k] += y * d.contraintes[c].coeffs[k];
            }
            cste += y * d.contraintes[c].cste;
        }
        for (int k = 0; k < d.nbVD; k++) {
            if (sommes[k] != preuve.sommeCoeffs[k] || sommes[k] < 0) {
                return "a coefficient of the sum is wrong or negative";
            }
        }
        if (cste != preuve.sommeCste || cste >= 0) {
            return "the constant of the sum is wrong or not negative";
        }
        return "";
    }
    const bool estDemiDroite = preuve.sorte == 'n' || preuve.sorte == 'd';
    for (const int t : {0, 1, 10, 1000}) {
        if (!estDemiDroite && t > 0) {
            break;
        }
        mpq_class x[20];
        for (int k = 0; k < d.nbVD; k++) {
            x[k] = preuve.valeursVD[k] + t * preuve.tauxVD[k];
        }
        const std::string faute = verifierRealisable(d, x);
        if (!faute.empty()) {
            return faute + " at t = " + std::to_string(t);
        }
        const mpq_class z = evaluer(d.coeffsOpt, x, d.nbVD);
        if (z != preuve.valeurZ + t * preuve.tauxZ) {
            return "z is not what the line says at t = " + std::to_string(t);
        }
    }
    if (preuve.sorte == 'n') {
        const bool croit = d.typeOpt == 'm' ? preuve.tauxZ < 0 : preuve.tauxZ > 0;
        return croit ? "" : "z does not improve along the direction";
    }
    if (preuve.tauxZ != 0 || preuve.valeurZ != optimum) {
        return "not the optimum";
    }
    return "";
}

TEST(Trace, OperationsEtPreuvesSurLesFamillesMixtes) {
    int nbPreuves[4] = {};  // n, i, o, d
    int nbOperations = 0;
    for (const FamilleMixte& fam : kFamillesTrace) {
        Generateur gen{fam.graine};
        for (int noPro = 0; noPro < kNbProblemes; noPro++) {
            const ProblemeEntier pe = tirerProblemeMixte(gen, fam, noPro);
            const ProOptLinExact donnees = versExact(versProbleme(pe, fam.facteur));
            Verificateur v{};
            const ObservateurRun obs = {recevoir, &v};
            PresentationRun pres = {nullptr, true, 0, &obs, 1};
            pres.estDetaille = true;
            static TableauSimplexeExact dernier;
            TamponMuet muet;
            std::streambuf* ancien = std::cout.rdbuf(&muet);
            const ResSimplexeExact res = resoudreProgOptLin(donnees, pres, dernier);
            std::cout.rdbuf(ancien);
            ASSERT_EQ(v.faute, "") << fam.nom << " " << noPro;
            nbOperations += v.nbOperations;
            int noVarMultiple = 0;
            if (res.etat == 'o') {
                noVarMultiple = analyserSensibilite(dernier, donnees).noVarMultiple;
                if (noVarMultiple <= 0) {
                    continue;
                }
            } else if (res.etat != 'n' && res.etat != 'i') {
                continue;
            }
            PreuveVerdict preuve;
            ASSERT_TRUE(calculerPreuveVerdict(dernier, donnees, noVarMultiple, preuve))
                << fam.nom << " " << noPro;
            EXPECT_EQ(verifierPreuve(donnees, preuve, res.optimum), "")
                << fam.nom << " " << noPro << " " << preuve.sorte;
            const char* sortes = "niod";
            for (int s = 0; s < 4; s++) {
                nbPreuves[s] += preuve.sorte == sortes[s] ? 1 : 0;
            }
        }
    }
    // Every kind of proof met, and many pivots.
    EXPECT_GT(nbOperations, 1000);
    for (int s = 0; s < 4; s++) {
        EXPECT_GT(nbPreuves[s], 0) << "niod"[s];
    }
    std::printf("operations %d, directions %d, infeasible %d, vertices %d, half-lines %d\n",
                nbOperations, nbPreuves[0], nbPreuves[1], nbPreuves[2], nbPreuves[3]);
}

}  // namespace
