// tablor-canon: solves its built-in problem, in standard form, and prints the
// whole simplex trace.
//
// It ignores its arguments and reads nothing; it exits with 1, after a
// message on standard error, when standard output cannot be written.
//
//   max 39 x1 + 69 x2
//   s.t. 2.5 x1 + 7.5 x2 <= 240,  0.125 x1 + 0.125 x2 <= 5,  17.5 x1 + 10 x2 <= 595

#include "programmes/commun.h"
#include "simplexe.h"

int main() {
    surveillerSortieStandard();
    ProOptLin monProgOptLin{};
    monProgOptLin.nbVD = 2;
    monProgOptLin.nbCo = 3;
    monProgOptLin.typeOpt = 'M';
    monProgOptLin.coeffsOpt[0] = 39;
    monProgOptLin.coeffsOpt[1] = 69;
    monProgOptLin.contraintes[0] = {{2.5f, 7.5f}, 'i', 240};
    monProgOptLin.contraintes[1] = {{0.125f, 0.125f}, 'i', 5};
    monProgOptLin.contraintes[2] = {{17.5f, 10}, 'i', 595};

    ResSimplexe res = resoudreSimplexeStandard(monProgOptLin);
    afficherResultatSimplexe(res);
    return terminerProgramme("tablor-canon", statutSucces);
}
