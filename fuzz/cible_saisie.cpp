// Fuzz target of the interactive entry: the bytes given are what is typed at
// the console. The dialogue runs on them, with its prompts thrown away, and
// the problem it returns is checked and solved when it is complete. Built
// once per variant: TABLOR_SAISIE_STANDARD selects what the checks expect of
// the standard-form one.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "simplexe.h"

namespace {

// An output buffer that forgets everything written to it.
class TamponPerdu : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void exiger(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool estNul(const Contrainte& co) {
    for (float coeff : co.coeffs) {
        if (coeff != 0.0f) {
            return false;
        }
    }
    return co.typeCo == '\0' && co.cste == 0.0f;
}

// What a complete problem must satisfy, whatever was typed.
void verifierProbleme(const ProOptLin& pro) {
    exiger(pro.nbVD >= 0 && pro.nbVD <= 20);
    exiger(pro.nbCo >= 0 && pro.nbCo <= 20 - pro.nbVD);
    exiger(pro.typeOpt == 'm' || pro.typeOpt == 'M');
    for (int k = 0; k < 20; k++) {
        exiger(k < pro.nbVD ? std::isfinite(pro.coeffsOpt[k]) : pro.coeffsOpt[k] == 0.0f);
    }
    for (int c = 0; c < 20; c++) {
        const Contrainte& co = pro.contraintes[c];
        if (c >= pro.nbCo) {
            exiger(estNul(co));
            continue;
        }
        for (int k = 0; k < 20; k++) {
            exiger(k < pro.nbVD ? std::isfinite(co.coeffs[k]) : co.coeffs[k] == 0.0f);
        }
        exiger(std::isfinite(co.cste));
#ifdef TABLOR_SAISIE_STANDARD
        exiger(co.typeCo == 'i');
        exiger(!(co.cste < 0.0f));
#else
        exiger(co.typeCo == 'i' || co.typeCo == 's' || co.typeCo == 'e');
#endif
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    std::istringstream entree(std::string(reinterpret_cast<const char*>(donnees), taille));
    TamponPerdu perdu;
    std::streambuf* ancienIn = std::cin.rdbuf(entree.rdbuf());
    std::streambuf* ancienOut = std::cout.rdbuf(&perdu);
    std::cin.clear();
    std::cout.clear();

    const ProOptLin pro = saisirProgOptLin();
    if (std::cin.fail()) {
        // The dialogue stops only at the end of what was typed.
        exiger(std::cin.eof());
    } else {
        verifierProbleme(pro);
        const ResSimplexe res = resoudreSimplexeStandard(pro);
        exiger(res.nbVD == pro.nbVD && res.nbCo == pro.nbCo);
        exiger(res.etat == 'o' || res.etat == 'n');
        afficherResultatSimplexe(res);
    }

    std::cin.clear();
    std::cout.rdbuf(ancienOut);
    std::cin.rdbuf(ancienIn);
    return 0;
}
