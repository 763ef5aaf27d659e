// pas.h: the ratio test of the sensitivity analysis, on both sides: how far
// a figure may move while the basis stays feasible, or optimal.

#ifndef PAS_H
#define PAS_H

#include <gmpxx.h>

// The move delta of a figure, delta in [deltaMin ; deltaMax], within which
// every base[p] + delta * direction[p] stays >= 0 (estContraint[p]) or stays
// 0 (estNul[p]); the positions neither constrained nor held at 0 are left
// out.
inline void chercherPas(const mpq_class* base, const mpq_class* direction, const bool* estContraint,
                        const bool* estNul, int nb, bool& minInfini, mpq_class& deltaMin,
                        bool& maxInfini, mpq_class& deltaMax) {
    minInfini = true;
    maxInfini = true;
    deltaMin = 0;
    deltaMax = 0;
    for (int p = 0; p < nb; p++) {
        const int signe = sgn(direction[p]);
        if (signe == 0 || (!estContraint[p] && !estNul[p])) {
            continue;
        }
        if (estNul[p]) {
            minInfini = maxInfini = false;
            deltaMin = deltaMax = 0;
            return;
        }
        const mpq_class limite = -base[p] / direction[p];
        if (signe > 0 && (minInfini || limite > deltaMin)) {
            minInfini = false;
            deltaMin = limite;
        } else if (signe < 0 && (maxInfini || limite < deltaMax)) {
            maxInfini = false;
            deltaMax = limite;
        }
    }
}

#endif
