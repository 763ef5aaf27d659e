// substitution.cpp: variables free in sign and negative lower bounds put in
// the standard form, x = l + x' and x = x' - x'', and the result of the run
// given back in the variables as read.

#include <cmath>
#include <cstring>
#include <string>

#include "simplexe.h"

namespace {

// The name of x' or x'' (suffixe "_p" or "_m") of the variable noVar as
// read: its name (cut to leave room for the suffix within the longest name),
// then the suffix; "v" and its number when that is the name of a variable as
// read or of a new one already made.
void nommerNouvelle(const NomsProbleme& nomsLus, int nbVDLues, const NomsProbleme& nomsForme,
                    int nbFaites, int noVar, const char* suffixe,
                    char (&nom)[longueurNomMax + 1]) {
    std::string texte =
        std::string(nomsLus.vd[noVar]).substr(0, longueurNomMax - std::strlen(suffixe)) + suffixe;
    const auto estPris = [&](const std::string& candidat) {
        for (int k = 0; k < nbVDLues; k++) {
            if (candidat == nomsLus.vd[k]) {
                return true;
            }
        }
        for (int k = 0; k < nbFaites; k++) {
            if (candidat == nomsForme.vd[k]) {
                return true;
            }
        }
        return false;
    };
    if (estPris(texte)) {
        texte = "v" + std::to_string(noVar + 1) + suffixe;
    }
    std::memcpy(nom, texte.c_str(), texte.size() + 1);
}

int bornerCompteLu(int nb) { return nb < 0 ? 0 : (nb > 20 ? 20 : nb); }

}  // namespace

bool aDesVariablesSubstituees(const ProOptLinExact& donnees) {
    for (int k = 0; k < bornerCompteLu(donnees.nbVD); k++) {
        if (donnees.sorteBorne[k] != '\0') {
            return true;
        }
    }
    return false;
}

bool substituerVariables(const ProOptLinExact& lu, const NomsProbleme& nomsLus,
                         ProOptLinExact& forme, NomsProbleme& nomsForme,
                         SubstitutionVariables& sub) {
    const int nbVD = bornerCompteLu(lu.nbVD);
    const int nbCo = bornerCompteLu(lu.nbCo);
    sub = SubstitutionVariables{};
    sub.lu = &lu;
    sub.nomsLus = &nomsLus;
    int nbVar = 0;
    for (int k = 0; k < nbVD; k++) {
        nbVar += lu.sorteBorne[k] == 'l' ? 2 : 1;
    }
    if (nbVar > 20) {
        return false;
    }
    forme = ProOptLinExact{};
    nomsForme = nomsLus;
    forme.nbVD = nbVar;
    forme.nbCo = nbCo;
    forme.typeOpt = lu.typeOpt;
    for (int c = 0; c < nbCo; c++) {
        forme.contraintes[c].typeCo = lu.contraintes[c].typeCo;
        forme.contraintes[c].cste = lu.contraintes[c].cste;
    }
    int no = 0;
    for (int k = 0; k < nbVD; k++) {
        const char sorte = lu.sorteBorne[k];
        sub.noPrime[k] = no + 1;
        if (sorte == '\0') {
            std::memcpy(nomsForme.vd[no], nomsLus.vd[k], sizeof nomsForme.vd[no]);
        } else {
            nommerNouvelle(nomsLus, nbVD, nomsForme, no, k, "_p", nomsForme.vd[no]);
        }
        forme.coeffsOpt[no] = lu.coeffsOpt[k];
        for (int c = 0; c < nbCo; c++) {
            forme.contraintes[c].coeffs[no] = lu.contraintes[c].coeffs[k];
        }
        no++;
        if (sorte == 'b') {
            // a x = a l + a x': the constant l a moves to the right-hand side,
            // or to the objective's constant.
            sub.constante += lu.coeffsOpt[k] * lu.borneInf[k];
            for (int c = 0; c < nbCo; c++) {
                forme.contraintes[c].cste -= lu.contraintes[c].coeffs[k] * lu.borneInf[k];
            }
        } else if (sorte == 'l') {
            sub.noSeconde[k] = no + 1;
            nommerNouvelle(nomsLus, nbVD, nomsForme, no, k, "_m", nomsForme.vd[no]);
            forme.coeffsOpt[no] = -lu.coeffsOpt[k];
            for (int c = 0; c < nbCo; c++) {
                forme.contraintes[c].coeffs[no] = -lu.contraintes[c].coeffs[k];
            }
            no++;
        }
    }
    // The new names may make eK and aK ambiguous no more than the old ones
    // did: x_p is never such a name.
    for (int k = nbVar; k < 20; k++) {
        nomsForme.vd[k][0] = '\0';
    }
    return true;
}

ResSimplexeExact ramenerResultat(const ResSimplexeExact& res, const SubstitutionVariables& sub) {
    ResSimplexeExact lu = res;
    const ProOptLinExact& pro = *sub.lu;
    if (res.etat == 'r') {
        return lu;
    }
    lu.nbVD = bornerCompteLu(pro.nbVD);
    for (int k = 0; k < 20; k++) {
        lu.vd[k] = 0;
    }
    for (int k = 0; k < lu.nbVD; k++) {
        lu.vd[k] = res.vd[sub.noPrime[k] - 1];
        if (pro.sorteBorne[k] == 'b') {
            lu.vd[k] += pro.borneInf[k];
        } else if (pro.sorteBorne[k] == 'l') {
            lu.vd[k] -= res.vd[sub.noSeconde[k] - 1];
        }
    }
    lu.optimum = res.optimum + sub.constante;
    return lu;
}

ResSimplexe ramenerResultat(const ResSimplexe& res, const SubstitutionVariables& sub) {
    ResSimplexe lu = res;
    const ProOptLinExact& pro = *sub.lu;
    if (res.etat == 'r') {
        return lu;
    }
    lu.nbVD = bornerCompteLu(pro.nbVD);
    for (int k = 0; k < 20; k++) {
        lu.vd[k] = 0;
    }
    // Each value summed exactly from the floats of the run and the bounds as
    // typed, then rounded once; 0 is written +0.
    const auto arrondir = [](const mpq_class& valeur) {
        float f = 0.0f;
        arrondirNombreExact(valeur, f);
        return f + 0.0f;
    };
    for (int k = 0; k < lu.nbVD; k++) {
        const float prime = res.vd[sub.noPrime[k] - 1];
        const float seconde = sub.noSeconde[k] > 0 ? res.vd[sub.noSeconde[k] - 1] : 0.0f;
        if (!std::isfinite(prime) || !std::isfinite(seconde)) {
            // A value that overflowed stays so: the verdict says it.
            lu.vd[k] = prime - seconde;
            continue;
        }
        mpq_class valeur = static_cast<double>(prime);
        if (pro.sorteBorne[k] == 'b') {
            valeur += pro.borneInf[k];
        } else if (pro.sorteBorne[k] == 'l') {
            valeur -= static_cast<double>(seconde);
        }
        lu.vd[k] = arrondir(valeur);
    }
    if (std::isfinite(res.optimum)) {
        lu.optimum = arrondir(mpq_class(static_cast<double>(res.optimum)) + sub.constante);
    }
    return lu;
}
