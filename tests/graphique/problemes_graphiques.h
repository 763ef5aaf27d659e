// problemes_graphiques.h: small problems of two variables and runs over them,
// written by hand, shared by the unit tests of the graphical method and the
// program that writes their pictures for the rendering test.

#ifndef PROBLEMES_GRAPHIQUES_H
#define PROBLEMES_GRAPHIQUES_H

#include <initializer_list>

#include "simplexe.h"

// One constraint a x1 + b x2 (<=, >= or =) cste, numbers as fractions' text.
struct LigneGraphique {
    const char* a;     // coefficient of x1
    const char* b;     // coefficient of x2
    char typeCo;       // 'i', 's' or 'e'
    const char* cste;  // right-hand side
};

inline ProOptLinExact creerProblemeGraphique(char typeOpt, const char* c1, const char* c2,
                                             std::initializer_list<LigneGraphique> lignes) {
    ProOptLinExact pro{};
    pro.nbVD = 2;
    pro.nbCo = static_cast<int>(lignes.size());
    pro.typeOpt = typeOpt;
    pro.coeffsOpt[0] = mpq_class(c1);
    pro.coeffsOpt[1] = mpq_class(c2);
    int k = 0;
    for (const LigneGraphique& l : lignes) {
        pro.contraintes[k].coeffs[0] = mpq_class(l.a);
        pro.contraintes[k].coeffs[1] = mpq_class(l.b);
        pro.contraintes[k].typeCo = l.typeCo;
        pro.contraintes[k].cste = mpq_class(l.cste);
        k++;
    }
    return pro;
}

// max 3 x1 + 5 x2, x1 <= 4, 2 x2 <= 12, 3 x1 + 2 x2 <= 18: optimum (2, 6),
// z = 36, reached by (0, 0) -> (0, 6) -> (2, 6).
inline ProOptLinExact creerProblemeBorne() {
    return creerProblemeGraphique(
        'M', "3", "5", {{"1", "0", 'i', "4"}, {"0", "2", 'i', "12"}, {"3", "2", 'i', "18"}});
}
const PointRun runBorne[] = {{0, 0, 0}, {0, 6, 0}, {2, 6, 0}};

// max x1 + x2, x1 + x2 >= 2, -x1 + x2 <= 2: phase 1 goes from (0, 0) to
// (2, 0); there phase 2 lets the surplus of constraint 1 enter, and x1 grows
// without bound along (1, 0).
inline ProOptLinExact creerProblemeNonBorne() {
    return creerProblemeGraphique('M', "1", "1", {{"1", "1", 's', "2"}, {"-1", "1", 'i', "2"}});
}
const PointRun runNonBorne[] = {{0, 0, 1}, {2, 0, 1}, {2, 0, 2}};

// max x1 + x2, x1 + x2 <= 2, x1 + 2 x2 >= 6: phase 1 goes from (0, 0) to
// (0, 2) and ends with the artificial variable at 2.
inline ProOptLinExact creerProblemeIrrealisable() {
    return creerProblemeGraphique('M', "1", "1", {{"1", "1", 'i', "2"}, {"1", "2", 's', "6"}});
}
const PointRun runIrrealisable[] = {{0, 0, 1}, {0, 2, 1}};

// max 2 x1 + x2, x1 <= 2, x1 + x2 <= 2: x1 enters with two tied rows, then
// x2 enters on a degenerate pivot: (0, 0) -> (2, 0) -> (2, 0), optimum z = 4.
inline ProOptLinExact creerProblemeDegenere() {
    return creerProblemeGraphique('M', "2", "1", {{"1", "0", 'i', "2"}, {"1", "1", 'i', "2"}});
}
const PointRun runDegenere[] = {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}};

// min 3/5 x1 + 7/20 x2, 5 x1 + 7 x2 >= 8, 4 x1 + 2 x2 >= 15, 2 x1 + x2 >= 3:
// an unbounded region whose lowest corner for the objective is (15/4, 0),
// z = 9/4. The points, chosen for the picture, are a phase 1 from (0, 0)
// through (0, 8/7) to (15/4, 0), where phase 2 starts and stops.
inline ProOptLinExact creerProblemeRegime() {
    return creerProblemeGraphique(
        'm', "3/5", "7/20", {{"5", "7", 's', "8"}, {"4", "2", 's', "15"}, {"2", "1", 's', "3"}});
}
const PointRun runRegime[] = {
    {0, 0, 1}, {0, mpq_class(8, 7), 1}, {mpq_class(15, 4), 0, 1}, {mpq_class(15, 4), 0, 2}};

// max x1 + 2 x2, 2 x1 + 3 x2 = 6, x1 - x2 <= 1: the region is the segment
// from (0, 2) to (9/5, 4/5); optimum (0, 2), z = 4.
inline ProOptLinExact creerProblemeSegment() {
    return creerProblemeGraphique('M', "1", "2", {{"2", "3", 'e', "6"}, {"1", "-1", 'i', "1"}});
}
const PointRun runSegment[] = {{0, 0, 1}, {0, 2, 1}, {0, 2, 2}};

// max x1 + x2, 3 x1 + x2 = 2, x1 - x2 = 0: the single point (1/2, 1/2).
inline ProOptLinExact creerProblemePoint() {
    return creerProblemeGraphique('M', "1", "1", {{"3", "1", 'e', "2"}, {"1", "-1", 'e', "0"}});
}
const PointRun runPoint[] = {{0, 0, 1},
                             {mpq_class(2, 3), 0, 1},
                             {mpq_class(1, 2), mpq_class(1, 2), 1},
                             {mpq_class(1, 2), mpq_class(1, 2), 2}};

// max 2 x1 + 2 x2, x1 + x2 <= 4, x1 <= 3: (0, 0) -> (3, 0) -> (3, 1), an
// optimum z = 8 reached on the whole edge from (3, 1) to (0, 4).
inline ProOptLinExact creerProblemeMultiple() {
    return creerProblemeGraphique('M', "2", "2", {{"1", "1", 'i', "4"}, {"1", "0", 'i', "3"}});
}
const PointRun runMultiple[] = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}};

#endif
