// documents.cpp: writes the LaTeX documents of a few runs into a folder,
// for the test that compiles them: tablor's built-in problem and the diet
// problem (two phases), each in floats and exactly, and a problem of 20
// variables whose tableaux are wider than the page, solved as typed problems
// are (resoudreProgOptLin), the text output on standard output.
//
// Usage: documents DOSSIER

#include <cstdio>
#include <string>

#include "problemes_integres.h"
#include "simplexe.h"

namespace {

// A typed problem's run, in floats or exactly, its steps handed to the text
// (standard output) and to the LaTeX renderer.
void deroulerProbleme(RenduLatex& rendu, const ProOptLinExact& donnees, bool estExacte) {
    const ObservateurRun obs = observateurLatex(rendu, nullptr);
    PresentationRun pres{};
    pres.estAligne = true;
    pres.autres = &obs;
    pres.nbAutres = 1;
    const ProOptLin pro = arrondirProgOptLin(donnees);
    publierProbleme(donnees, pres);
    if (estExacte) {
        TableauSimplexeExact dernier;
        publierResultat(resoudreProgOptLin(donnees, pres, dernier), pres);
    } else {
        TableauSimplexe dernier;
        publierResultat(resoudreProgOptLin(pro, donnees, pres, dernier), pres);
    }
}

// The diet problem, its costs 0.6 and 0.35 as typed.
ProOptLinExact problemeRegime() {
    ProOptLinExact pro = convertirProgOptLinExact(ProOptLin{});
    pro.nbVD = 2;
    pro.nbCo = 3;
    pro.typeOpt = 'm';
    pro.coeffsOpt[0] = mpq_class(3, 5);
    pro.coeffsOpt[1] = mpq_class(7, 20);
    const int coeffs[3][3] = {{5, 7, 8}, {4, 2, 15}, {2, 1, 3}};
    for (int c = 0; c < 3; c++) {
        pro.contraintes[c].coeffs[0] = coeffs[c][0];
        pro.contraintes[c].coeffs[1] = coeffs[c][1];
        pro.contraintes[c].typeCo = 's';
        pro.contraintes[c].cste = coeffs[c][2];
    }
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
    const struct {
        const char* nom;
        ProOptLinExact donnees;
        bool estExacte;
    } runs[] = {
        {"tablor", convertirProgOptLinExact(problemeTablor()), false},
        {"tablor-fractions", convertirProgOptLinExact(problemeTablor()), true},
        {"regime", problemeRegime(), false},
        {"regime-fractions", problemeRegime(), true},
        {"vingt-variables", convertirProgOptLinExact(problemeVingtVariables()), false},
    };
    for (const auto& run : runs) {
        RenduLatex rendu;
        deroulerProbleme(rendu, run.donnees, run.estExacte);
        estEcrit = ecrire(dossier, run.nom, rendu) && estEcrit;
    }
    return estEcrit ? 0 : 1;
}
