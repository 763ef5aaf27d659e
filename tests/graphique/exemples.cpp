// exemples.cpp: writes the SVG picture of each problem of
// problemes_graphiques.h, with its run, into the folder given as argument:
// borne.svg, non_borne.svg, irrealisable.svg, degenere.svg, regime.svg,
// segment.svg, point.svg, multiple.svg. Exit status 1 when a file cannot be
// written.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "graphique/problemes_graphiques.h"
#include "simplexe.h"

namespace {

// Builds the whole picture in memory before opening the file, so a refused problem neither creates
// nor truncates anything on disk. False means either a refusal or a failed write.
bool ecrireExemple(const std::string& dossier, const char* nom, const ProOptLinExact& pro,
                   const NomsProbleme& noms, const PointRun* points, int nbPoints,
                   const ConclusionGraphique& conclusion) {
    std::string svg;
    if (!ecrireGraphique(svg, pro, noms, points, nbPoints, conclusion)) {
        std::cerr << nom << " : refusé\n";
        return false;
    }
    const std::string chemin = dossier + "/" + nom + ".svg";
    // Binary mode keeps line ends as they are on Windows too.
    std::ofstream fichier(chemin, std::ios::binary);
    fichier << svg;
    // Closing flushes the buffer, so the test below also catches errors that show up only then, as
    // well as a failed open.
    fichier.close();
    if (!fichier) {
        std::cerr << chemin << " : écriture impossible\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage : graphique_exemples DOSSIER\n";
        return 2;
    }
    const std::string dossier = argv[1];
    NomsProbleme sansNoms{};
    NomsProbleme noms{};
    noms.estNomme = true;
    std::snprintf(noms.vd[0], sizeof noms.vd[0], "pain");
    std::snprintf(noms.vd[1], sizeof noms.vd[1], "lait");
    std::snprintf(noms.co[0], sizeof noms.co[0], "four");
    // Unlike &&, &= still evaluates its right side once the flag is false, so one failure doesn't
    // stop the later pictures.
    bool estEcrit = true;
    // The run decays to a pointer, so the count must match the array's length by hand: 3 for
    // runBorne.
    estEcrit &=
        ecrireExemple(dossier, "borne", creerProblemeBorne(), sansNoms, runBorne, 3, {'o', 0, 0});
    // The 1, 0 matches the unbounded direction: from (2, 0), each step along it adds 1 to x1 + x2
    // and breaks neither constraint.
    estEcrit &= ecrireExemple(dossier, "non_borne", creerProblemeNonBorne(), sansNoms, runNonBorne,
                              3, {'n', 1, 0});
    estEcrit &= ecrireExemple(dossier, "irrealisable", creerProblemeIrrealisable(), sansNoms,
                              runIrrealisable, 2, {'i', 0, 0});
    estEcrit &= ecrireExemple(dossier, "degenere", creerProblemeDegenere(), noms, runDegenere, 3,
                              {'o', 0, 0});
    // The last two of the 4 points coincide at (15/4, 0), once for each phase.
    estEcrit &= ecrireExemple(dossier, "regime", creerProblemeRegime(), sansNoms, runRegime, 4,
                              {'o', 0, 0});
    estEcrit &= ecrireExemple(dossier, "segment", creerProblemeSegment(), sansNoms, runSegment, 3,
                              {'o', 0, 0});
    estEcrit &=
        ecrireExemple(dossier, "point", creerProblemePoint(), sansNoms, runPoint, 4, {'o', 0, 0});
    estEcrit &= ecrireExemple(dossier, "multiple", creerProblemeMultiple(), sansNoms, runMultiple,
                              3, {'o', 0, 0});
    return estEcrit ? 0 : 1;
}
