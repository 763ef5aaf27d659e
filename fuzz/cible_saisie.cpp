// Fuzz target of the interactive entry and of the runs: the bytes given are
// what is typed at the console. The library's dialogue runs on them, with its
// prompts thrown away, and the problem it returns is checked and solved when
// it is complete: by both float runs, then read again with every number exact
// and solved exactly, the exact answer checked against the exact data. Then
// the typed-problem programs' dialogue reads the same bytes as words (with
// comments, a byte order mark, CR LF) as from a file, in floats and exactly,
// and as typed at a terminal, where no answer ends it; each complete problem
// is checked and solved. Built once per variant: TABLOR_SAISIE_STANDARD
// selects what the checks expect of the standard-form one.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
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

bool estEtatReel(char etat) {
    return etat == 'o' || etat == 'n' || etat == 'i' || etat == 'd' || etat == 'p';
}

// An exact optimum is checked exactly: the point meets every constraint as
// typed, its écarts are what it leaves, and the objective there is the
// optimum.
void verifierOptimumExact(const ProOptLinExact& pro, const ResSimplexeExact& res) {
    mpq_class z = 0;
    for (int k = 0; k < pro.nbVD; k++) {
        exiger(res.vd[k] >= 0);
        z += pro.coeffsOpt[k] * res.vd[k];
    }
    exiger(z == res.optimum);
    for (int c = 0; c < pro.nbCo; c++) {
        const ContrainteExacte& co = pro.contraintes[c];
        mpq_class gauche = 0;
        for (int k = 0; k < pro.nbVD; k++) {
            gauche += co.coeffs[k] * res.vd[k];
        }
        if (co.typeCo == 'e') {
            exiger(gauche == co.cste && res.co[c] == 0);
        } else if (co.typeCo == 's') {
            exiger(gauche >= co.cste && res.co[c] == gauche - co.cste);
        } else {
            exiger(gauche <= co.cste && res.co[c] == co.cste - gauche);
        }
    }
}

// Every number of the problem holds in a float, 0 or within the normal range:
// the problem can be typed in float mode.
bool tientEnFlottants(const ProOptLinExact& pro) {
    const mpq_class max = std::numeric_limits<float>::max();
    const mpq_class min = std::numeric_limits<float>::min();
    auto tient = [&](const mpq_class& q) { return q == 0 || (abs(q) <= max && abs(q) >= min); };
    for (int k = 0; k < pro.nbVD; k++) {
        if (!tient(pro.coeffsOpt[k])) {
            return false;
        }
    }
    for (int c = 0; c < pro.nbCo; c++) {
        if (!tient(pro.contraintes[c].cste)) {
            return false;
        }
        for (int k = 0; k < pro.nbVD; k++) {
            if (!tient(pro.contraintes[c].coeffs[k])) {
                return false;
            }
        }
    }
    return true;
}

// The float run of the typed problem answers as the exact run: the same
// verdict, unless it could not conclude ('p', 'd'); an optimum equal to the
// exact one within 1e-5 of the magnitude of its terms, and no value below 0.
void comparerAuRunExact(const ProOptLinExact& exact, const ResSimplexeExact& reponse) {
    if (!tientEnFlottants(exact)) {
        return;
    }
    const ProOptLin flottant = arrondirProgOptLin(exact);
    const ResSimplexe res = resoudreProgOptLin(flottant, exact);
    if (res.etat == 'p' || res.etat == 'd') {
        return;
    }
    exiger(res.etat == reponse.etat);
    if (res.etat != 'o') {
        return;
    }
    double termes = 0.0;
    for (int k = 0; k < exact.nbVD; k++) {
        exiger(!std::signbit(res.vd[k]));
        termes += std::fabs(exact.coeffsOpt[k].get_d() * reponse.vd[k].get_d());
    }
    for (int c = 0; c < exact.nbCo; c++) {
        exiger(!std::signbit(res.co[c]));
    }
    exiger(std::fabs(res.optimum - reponse.optimum.get_d()) <= 1e-5 * termes + 1e-30);
}

// What a complete problem of the programs' dialogue must satisfy: counts and
// letters accepted, in float mode every number within the float range, in
// the standard form no negative constant.
void verifierDonnees(const ProOptLinExact& pro, bool estExacte) {
    exiger(pro.nbVD >= 0 && pro.nbVD <= 20 && pro.nbCo >= 0 && pro.nbCo <= 20);
    exiger(pro.typeOpt == 'm' || pro.typeOpt == 'M');
    float arrondi = 0.0f;
    for (int k = 0; k < 20; k++) {
        exiger(k < pro.nbVD || pro.coeffsOpt[k] == 0);
        exiger(estExacte || arrondirNombreExact(pro.coeffsOpt[k], arrondi));
    }
    for (int c = 0; c < pro.nbCo; c++) {
        const ContrainteExacte& co = pro.contraintes[c];
        for (int k = 0; k < 20; k++) {
            exiger(k < pro.nbVD || co.coeffs[k] == 0);
            exiger(estExacte || arrondirNombreExact(co.coeffs[k], arrondi));
        }
        exiger(estExacte || arrondirNombreExact(co.cste, arrondi));
#ifdef TABLOR_SAISIE_STANDARD
        exiger(co.typeCo == 'i' && co.cste >= 0);
#else
        exiger(co.typeCo == 'i' || co.typeCo == 's' || co.typeCo == 'e');
#endif
    }
}

// The programs' dialogue on texte; a complete problem is checked and, when
// resoudre, solved as the program solves it.
IssueSaisie jouerSaisieTapee(const std::string& texte, bool estTerminal, bool estExacte,
                             bool resoudre) {
    std::stringbuf tampon(texte);
    LecteurReponses lecteur;
    commencerLectureReponses(lecteur, &tampon);
    const ContexteSaisie contexte = {"cible", "-", estTerminal, estExacte, 0};
    ProOptLinExact donnees{};
    const IssueSaisie issue = saisirProblemeTape(contexte, lecteur, donnees);
    if (issue == saisieInterrompue) {
        exiger(lecteur.estFinEntree);
    }
    if (issue != saisieComplete) {
        return issue;
    }
    verifierDonnees(donnees, estExacte);
    if (!resoudre) {
        return issue;
    }
    if (estExacte) {
        const ResSimplexeExact res = resoudreProgOptLin(donnees);
        exiger(res.etat == 'o' || res.etat == 'n' || res.etat == 'i');
        if (res.etat == 'o') {
            verifierOptimumExact(donnees, res);
        }
    } else {
        const ProOptLin monPro = arrondirProgOptLin(donnees);
        const ResSimplexe res = resoudreProgOptLin(monPro, donnees);
        exiger(res.nbVD == monPro.nbVD && res.nbCo == monPro.nbCo);
        exiger(estEtatReel(res.etat));
        afficherResultatSimplexe(res);
    }
    return issue;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    std::istringstream entree(texte);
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
        const ResSimplexe standard = resoudreSimplexeStandard(pro);
        exiger(standard.nbVD == pro.nbVD && standard.nbCo == pro.nbCo);
        exiger(estEtatReel(standard.etat));
        afficherResultatSimplexe(standard);
        const ResSimplexe res = resoudreProgOptLin(pro);
        exiger(res.nbVD == pro.nbVD && res.nbCo == pro.nbCo);
        exiger(estEtatReel(res.etat));
        afficherResultatSimplexe(res);
    }

    // The same answers read exactly: numbers the floats refuse (1e99) are
    // numbers here, so the problem may differ; its exact answer must hold.
    std::istringstream entreeExacte(texte);
    std::cin.rdbuf(entreeExacte.rdbuf());
    std::cin.clear();
    const ProOptLinExact exact = saisirProgOptLinExact();
    if (std::cin.fail()) {
        exiger(std::cin.eof());
    } else {
        const ResSimplexeExact res = resoudreProgOptLin(exact);
        exiger(res.nbVD == exact.nbVD && res.nbCo == exact.nbCo);
        exiger(res.etat == 'o' || res.etat == 'n' || res.etat == 'i');
        if (res.etat == 'o') {
            verifierOptimumExact(exact, res);
        }
        afficherResultatSimplexe(res);
        comparerAuRunExact(exact, res);
    }

    // The programs' dialogue, its messages thrown away too. At a terminal no
    // answer ends it: each refused one is read again.
    std::streambuf* ancienErr = std::cerr.rdbuf(&perdu);
    for (bool estExacte : {false, true}) {
        jouerSaisieTapee(texte, false, estExacte, true);
        exiger(jouerSaisieTapee(texte, true, estExacte, false) != saisieRefusee);
    }
    std::cerr.rdbuf(ancienErr);

    std::cin.clear();
    std::cout.rdbuf(ancienOut);
    std::cin.rdbuf(ancienIn);
    return 0;
}
