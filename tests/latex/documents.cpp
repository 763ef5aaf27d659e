// documents.cpp: writes the LaTeX documents of a few runs into a folder,
// for the test that compiles them: tablor's built-in problem, in floats and
// exactly, the diet problem (two phases) and a problem of 20 variables whose
// tableaux are wider than the page. The engine is driven pivot by pivot and
// every tableau handed to the renderer, with the headings and the report.
//
// Usage: documents DOSSIER

#include <cstdio>
#include <string>
#include <type_traits>

#include "problemes_integres.h"
#include "simplexe.h"

namespace {

EtapeRun etapeTexte(SorteEtape sorte, const char* texte) {
    EtapeRun e{};
    e.sorte = sorte;
    e.texte = texte;
    return e;
}

void publierTexte(const ObservateurRun& obs, SorteEtape sorte, const std::string& texte) {
    obs.recevoir(obs.etat, etapeTexte(sorte, texte.c_str()));
}

void publierTableau(const ObservateurRun& obs, const TableauSimplexe& ts, TitreTableau titre,
                    int no) {
    EtapeRun e = etapeTexte(etapeTableau, "");
    e.titre = titre;
    e.noTableau = no;
    e.noPhase = ts.noPhase;
    e.ts = &ts;
    obs.recevoir(obs.etat, e);
}

void publierTableau(const ObservateurRun& obs, const TableauSimplexeExact& ts, TitreTableau titre,
                    int no) {
    EtapeRun e = etapeTexte(etapeTableau, "");
    e.titre = titre;
    e.noTableau = no;
    e.noPhase = ts.noPhase;
    e.tsExact = &ts;
    obs.recevoir(obs.etat, e);
}

// One phase: its first tableau, one after every pivot, the final one.
template <class Tab>
void deroulerPhase(const ObservateurRun& obs, Tab& ts) {
    publierTableau(obs, ts, titrePremier, 0);
    int no = 1;
    while (calculerTableauSuivantSimplexe(ts)) {
        publierTableau(obs, ts, titreNumero, ++no);
        publierTexte(obs, etapeVide, "");
    }
    if (ts.estTableauFinal) {
        publierTableau(obs, ts, titreFinal, 0);
        publierTexte(obs, etapeVide, "");
    }
}

std::string nombre(float valeur) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%g", static_cast<double>(valeur));
    return texte;
}

std::string nombre(const mpq_class& valeur) { return valeur.get_str(); }

// The report of an optimum, as the text output writes it.
template <class Res>
void publierRapport(const ObservateurRun& obs, const Res& res) {
    obs.recevoir(obs.etat, etapeTexte(etapeVerdict, ""));
    if (res.etat != 'o') {
        publierTexte(obs, etapeLigne, "la fonction objectif n'est pas bornée");
        return;
    }
    publierTexte(obs, etapeTitre, "Variables de décision ");
    for (int k = 0; k < res.nbVD; k++) {
        publierTexte(obs, etapeLigne, "x" + std::to_string(k + 1) + " = " + nombre(res.vd[k]));
    }
    publierTexte(obs, etapeLigne, "la fonction objectif vaut " + nombre(res.optimum));
    publierTexte(obs, etapeVide, "");
    publierTexte(obs, etapeTitre, "Saturation des contraintes ");
    for (int c = 0; c < res.nbCo; c++) {
        const std::string debut = "La contrainte " + std::to_string(c + 1);
        publierTexte(obs, etapeLigne,
                     res.co[c] == 0 ? debut + " est saturée"
                                    : debut + " est non saturée : " + nombre(res.co[c]));
    }
}

template <class Pro>
void publierProblemeSaisi(const ObservateurRun& obs, const Pro& pro) {
    publierTexte(obs, etapeTitre, "Problème saisi ");
    auto somme = [&](const auto* coeffs) {
        std::string texte;
        for (int k = 0; k < pro.nbVD; k++) {
            if (coeffs[k] == 0) {
                continue;
            }
            texte += texte.empty() ? "" : " + ";
            texte += nombre(coeffs[k]) + " x" + std::to_string(k + 1);
        }
        return texte;
    };
    publierTexte(obs, etapeLigne,
                 std::string(pro.typeOpt == 'm' ? "Minimiser z = " : "Maximiser z = ") +
                     somme(pro.coeffsOpt));
    for (int c = 0; c < pro.nbCo; c++) {
        const auto& co = pro.contraintes[c];
        const char* sens = co.typeCo == 's' ? " >= " : (co.typeCo == 'e' ? " = " : " <= ");
        publierTexte(obs, etapeLigne, "  " + somme(co.coeffs) + sens + nombre(co.cste));
    }
    publierTexte(obs, etapeVide, "");
}

// A problem in one or two phases (general form), as typed.
template <class Pro>
void deroulerProbleme(const ObservateurRun& obs, const Pro& pro) {
    publierProblemeSaisi(obs, pro);
    auto ts = creerPremierTableauFormeGenerale(pro, true);
    // Only the float engine offers the end of phase 1 on its own.
    if constexpr (std::is_same_v<Pro, ProOptLin>) {
        if (ts.noPhase == 1) {
            publierTexte(obs, etapeTitre,
                         "Phase 1 : minimiser la somme des variables artificielles");
            deroulerPhase(obs, ts);
            commencerPhase2Simplexe(ts, pro);
            publierTexte(obs, etapeTitre, "Phase 2 : optimiser la fonction objectif");
        }
    }
    deroulerPhase(obs, ts);
    publierRapport(obs, stockerResultatsSimplexe(ts));
}

ProOptLin problemeRegime() {
    ProOptLin pro{};
    pro.nbVD = 2;
    pro.nbCo = 3;
    pro.typeOpt = 'm';
    pro.coeffsOpt[0] = 0.6f;
    pro.coeffsOpt[1] = 0.35f;
    pro.contraintes[0] = {{5, 7}, 's', 8};
    pro.contraintes[1] = {{4, 2}, 's', 15};
    pro.contraintes[2] = {{2, 1}, 's', 3};
    return pro;
}

// max sum of (k mod 7 + 1) xk over 20 variables, under 6 constraints whose
// coefficients are small integers: tableaux of 26 variable columns.
ProOptLin problemeVingtVariables() {
    ProOptLin pro{};
    pro.nbVD = 20;
    pro.nbCo = 6;
    pro.typeOpt = 'M';
    for (int k = 0; k < 20; k++) {
        pro.coeffsOpt[k] = static_cast<float>(k % 7 + 1);
        for (int c = 0; c < 6; c++) {
            pro.contraintes[c].coeffs[k] = static_cast<float>((3 * k + 5 * c) % 9 + 1);
        }
    }
    for (int c = 0; c < 6; c++) {
        pro.contraintes[c].typeCo = 'i';
        pro.contraintes[c].cste = static_cast<float>(100 + 37 * c);
    }
    return pro;
}

bool ecrire(const std::string& dossier, const char* nom, const RenduLatex& rendu) {
    const std::string chemin = dossier + "/" + nom + ".tex";
    return ecrireDocumentLatex(rendu, "documents", chemin.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : documents DOSSIER\n");
        return 2;
    }
    const std::string dossier = argv[1];
    bool estEcrit = true;
    {
        RenduLatex rendu;
        const ObservateurRun obs = observateurLatex(rendu, nullptr);
        deroulerProbleme(obs, problemeTablor());
        estEcrit = ecrire(dossier, "tablor", rendu) && estEcrit;
    }
    {
        RenduLatex rendu;
        const ObservateurRun obs = observateurLatex(rendu, nullptr);
        deroulerProbleme(obs, convertirProgOptLinExact(problemeTablor()));
        estEcrit = ecrire(dossier, "tablor-fractions", rendu) && estEcrit;
    }
    {
        RenduLatex rendu;
        const ObservateurRun obs = observateurLatex(rendu, nullptr);
        deroulerProbleme(obs, problemeRegime());
        estEcrit = ecrire(dossier, "regime", rendu) && estEcrit;
    }
    {
        RenduLatex rendu;
        const ObservateurRun obs = observateurLatex(rendu, nullptr);
        deroulerProbleme(obs, problemeVingtVariables());
        estEcrit = ecrire(dossier, "vingt-variables", rendu) && estEcrit;
    }
    return estEcrit ? 0 : 1;
}
