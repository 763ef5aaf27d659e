// runs.cpp: writes the SVG picture of each problem of problemes_graphiques.h
// from its real run, through the picture renderer, into the folder given as
// argument, with the names that exemples.cpp gives them: borne.svg,
// non_borne.svg, irrealisable.svg, degenere.svg, regime.svg, segment.svg,
// point.svg, multiple.svg. Built twice: the float runs, and the exact runs
// (TABLOR_RUNS_EXACTS). The trace goes nowhere. Exit status 1 when a file
// cannot be written.

#include <iostream>
#include <sstream>
#include <string>

#include "graphique/problemes_graphiques.h"
#include "simplexe.h"

namespace {

bool ecrireRun(const std::string& dossier, const char* nom, const ProOptLinExact& donnees,
               const NomsProbleme& noms) {
    RenduGraphique rendu;
    commencerRenduGraphique(rendu, donnees);
    const ObservateurRun obs = observateurGraphique(rendu);
    const PresentationRun pres = {&noms, true, 0, &obs, 1, nullptr};
#ifdef TABLOR_RUNS_EXACTS
    TableauSimplexeExact dernier;
    publierResultat(resoudreProgOptLin(donnees, pres, dernier), pres);
#else
    TableauSimplexe dernier;
    publierResultat(resoudreProgOptLin(arrondirProgOptLin(donnees), donnees, pres, dernier), pres);
#endif
    const std::string chemin = dossier + "/" + nom + ".svg";
    return ecrireFichierGraphique(rendu, noms, "graphique_runs", chemin.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage : graphique_runs DOSSIER\n";
        return 2;
    }
    std::stringbuf trace;
    std::cout.rdbuf(&trace);
    const std::string dossier = argv[1];
    const NomsProbleme sansNoms{};
    bool estEcrit = true;
    estEcrit &= ecrireRun(dossier, "borne", creerProblemeBorne(), sansNoms);
    estEcrit &= ecrireRun(dossier, "non_borne", creerProblemeNonBorne(), sansNoms);
    estEcrit &= ecrireRun(dossier, "irrealisable", creerProblemeIrrealisable(), sansNoms);
    estEcrit &= ecrireRun(dossier, "degenere", creerProblemeDegenere(), sansNoms);
    estEcrit &= ecrireRun(dossier, "regime", creerProblemeRegime(), sansNoms);
    estEcrit &= ecrireRun(dossier, "segment", creerProblemeSegment(), sansNoms);
    estEcrit &= ecrireRun(dossier, "point", creerProblemePoint(), sansNoms);
    estEcrit &= ecrireRun(dossier, "multiple", creerProblemeMultiple(), sansNoms);
    return estEcrit ? 0 : 1;
}
