// problemes_integres.h: the problems built into tablor and tablor-canon, as
// records, for the tests and the benchmarks.

#ifndef TESTS_PROBLEMES_INTEGRES_H
#define TESTS_PROBLEMES_INTEGRES_H

#include "simplexe.h"

// max 39 x1 + 69 x2 s.t. 3 x1 + 7 x2 <= 240, 0.125 x1 + 0.125 x2 <= 5,
// 17.5 x1 + 10 x2 <= 595.
inline ProOptLin problemeTablor() {
    ProOptLin pro{};
    pro.nbVD = 2;
    pro.nbCo = 3;
    pro.typeOpt = 'M';
    pro.coeffsOpt[0] = 39;
    pro.coeffsOpt[1] = 69;
    pro.contraintes[0] = {{3, 7}, 'i', 240};
    pro.contraintes[1] = {{0.125f, 0.125f}, 'i', 5};
    pro.contraintes[2] = {{17.5f, 10}, 'i', 595};
    return pro;
}

// The same with 2.5 x1 + 7.5 x2 <= 240 as its first constraint.
inline ProOptLin problemeTablorCanon() {
    ProOptLin pro = problemeTablor();
    pro.contraintes[0] = {{2.5f, 7.5f}, 'i', 240};
    return pro;
}

#endif
