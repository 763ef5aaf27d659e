// exact.cpp: the engine's operations in exact arithmetic (GMP's rationals):
// those of tableau.h, forme.h and resolution.h for TableauSimplexeExact and
// ProOptLinExact, and the rounding of exact numbers to floats. Built as the
// library simplexe_fractions, which only the programs that solve a typed
// problem link. The runs that print are the text renderer's
// (rendus/texteExact.cpp); numbers are read exactly from their text in the
// readers' layer (lecteurs/nombresExacts.cpp).

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "moteur/arrondi.h"
#include "moteur/forme.h"
#include "moteur/resolution.h"
#include "moteur/tableau.h"
#include "simplexe.h"

// ---------------------------------------------------------------------------
// Rounding to floats
// ---------------------------------------------------------------------------

bool arrondirNombreExact(const mpq_class& valeur, float& arrondi) {
    const mpz_class& num = valeur.get_num();
    const mpz_class& den = valeur.get_den();
    if (sgn(num) == 0) {
        arrondi = 0.0f;
        return true;
    }
    const std::size_t bitsNum = mpz_sizeinbase(num.get_mpz_t(), 2);
    const std::size_t bitsDen = mpz_sizeinbase(den.get_mpz_t(), 2);
    // Both within 24 bits, both are floats exactly, and the division of two
    // floats is rounded to nearest, ties to even: the quotient is the float
    // nearest to the number, within 2^-24 .. 2^24.
    if (bitsNum <= 24 && bitsDen <= 24) {
        arrondi = static_cast<float>(num.get_si()) / static_cast<float>(den.get_ui());
        return true;
    }
    // Otherwise m = floor(|valeur| * 2^s), with s chosen so that m has 24
    // bits: |valeur| lies in [m, m + 1) * 2^-s, and the remainder r / d tells
    // which way to round.
    long s = 24 - (static_cast<long>(bitsNum) - static_cast<long>(bitsDen));
    mpz_class m;
    mpz_class r;
    mpz_class n;
    mpz_class d;
    for (;;) {
        n = abs(num);
        d = den;
        if (s >= 0) {
            mpz_mul_2exp(n.get_mpz_t(), n.get_mpz_t(), static_cast<mp_bitcnt_t>(s));
        } else {
            mpz_mul_2exp(d.get_mpz_t(), d.get_mpz_t(), static_cast<mp_bitcnt_t>(-s));
        }
        mpz_fdiv_qr(m.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
        if (mpz_sizeinbase(m.get_mpz_t(), 2) <= 24) {
            break;
        }
        s--;
    }
    // |valeur| >= 2^23 * 2^-s: its binary exponent is 23 - s.
    const long exposant = 23 - s;
    mpz_mul_2exp(r.get_mpz_t(), r.get_mpz_t(), 1);
    const int comparaison = cmp(r, d);
    unsigned long mantisse = m.get_ui();
    if (comparaison > 0 || (comparaison == 0 && (mantisse & 1) != 0)) {
        mantisse++;
    }
    // The exponent is bounded so that ldexp's int cannot overflow; beyond
    // the float range either way the result is infinite or 0 all the same.
    const int decalage = static_cast<int>(s > 400 ? 400 : (s < -400 ? -400 : s));
    float absolu = std::ldexp(static_cast<float>(mantisse), -decalage);
    arrondi = sgn(num) < 0 ? -absolu : absolu;
    return std::isfinite(absolu) && exposant >= -126;
}

namespace {

// The float nearest to |num| / den, worked out in integers: m = floor(|v| *
// 2^s) with s chosen so that m has 24 bits (fewer below 2^-126, where the
// floats are subnormal and s is 149), then rounded by the remainder, ties to
// even. Returns false when that float is beyond the float range.
bool arrondirEnEntiers(const mpz_class& num, const mpz_class& den, float& absolu) {
    const long bitsNum = static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2));
    const long bitsDen = static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2));
    // |v| lies in [2^(b-1), 2^(b+1)), b = bitsNum - bitsDen.
    const long b = bitsNum - bitsDen;
    if (b > 129) {
        return false;
    }
    long s = 24 - b;
    if (s > 149) {
        s = 149;
    }
    mpz_class n;
    mpz_class d;
    mpz_class m;
    mpz_class r;
    for (;;) {
        n = abs(num);
        d = den;
        if (s >= 0) {
            mpz_mul_2exp(n.get_mpz_t(), n.get_mpz_t(), static_cast<mp_bitcnt_t>(s));
        } else {
            mpz_mul_2exp(d.get_mpz_t(), d.get_mpz_t(), static_cast<mp_bitcnt_t>(-s));
        }
        mpz_fdiv_qr(m.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
        if (mpz_sizeinbase(m.get_mpz_t(), 2) <= 24 || s <= -200) {
            break;
        }
        s--;
    }
    mpz_mul_2exp(r.get_mpz_t(), r.get_mpz_t(), 1);
    const int comparaison = cmp(r, d);
    unsigned long mantisse = m.get_ui();
    if (comparaison > 0 || (comparaison == 0 && (mantisse & 1) != 0)) {
        mantisse++;
    }
    // mantisse 2^-s, mantisse at most 2^24: exact in a float unless beyond
    // its range (2^128 and up).
    if (s < -104 || (s == -104 && mantisse >= (1ul << 24))) {
        return false;
    }
    absolu = std::ldexp(static_cast<float>(mantisse), static_cast<int>(-s));
    return std::isfinite(absolu);
}

}  // namespace

bool arrondirAuFloatLePlusProche(const mpq_class& valeur, float& arrondi) {
    const mpz_srcptr num = valeur.get_num_mpz_t();
    const mpz_srcptr den = valeur.get_den_mpz_t();
    const int signe = mpz_sgn(num);
    if (signe == 0) {
        arrondi = 0.0f;
        return true;
    }
    // Numerator and denominator of one limb.
    if (arrondirFractionCourte(valeur, arrondi)) {
        return true;
    }
    // Longer fractions: numerator and denominator truncated to doubles
    // (relative errors below 2^-52 each) and divided give |v| within 5 units
    // of the double's last place. Unless that double lies within 16 units of
    // a point halfway between two floats, no float boundary lies between it
    // and |v|, and |v| rounds to the float it rounds to; the others, ties
    // included, and the subnormal range are worked out in integers.
    if (mpz_sizeinbase(num, 2) < 1000 && mpz_sizeinbase(den, 2) < 1000) {
        const double quotient = std::fabs(mpz_get_d(num)) / mpz_get_d(den);
        std::uint64_t bits;
        std::memcpy(&bits, &quotient, sizeof bits);
        const std::int64_t bas = static_cast<std::int64_t>(bits & ((std::uint64_t{1} << 29) - 1));
        const std::int64_t ecartMilieu = bas - (std::int64_t{1} << 28);
        if ((ecartMilieu > 16 || ecartMilieu < -16) && quotient >= 0x1p-125) {
            const float absolu = quotient < 0x1p128 ? static_cast<float>(quotient)
                                                    : std::numeric_limits<float>::infinity();
            arrondi = signe < 0 ? -absolu : absolu;
            return std::isfinite(absolu);
        }
    }
    float absolu = std::numeric_limits<float>::infinity();
    const bool estDansLimites = arrondirEnEntiers(valeur.get_num(), valeur.get_den(), absolu);
    if (!estDansLimites) {
        absolu = std::numeric_limits<float>::infinity();
    }
    arrondi = signe < 0 ? -absolu : absolu;
    return estDansLimites;
}

bool estDansLimitesFloat(const mpq_class& valeur) {
    // A numerator of one limb, nearly every cell, is below 2^64.
    if (mpz_size(valeur.get_num_mpz_t()) <= 1) {
        return true;
    }
    // Below 2^127 in magnitude, a number is within the float range: its
    // numerator has fewer bits than its denominator plus 127.
    const std::size_t bitsNum = mpz_sizeinbase(valeur.get_num_mpz_t(), 2);
    const std::size_t bitsDen = mpz_sizeinbase(valeur.get_den_mpz_t(), 2);
    if (bitsNum <= bitsDen + 126) {
        return true;
    }
    float arrondi;
    return arrondirAuFloatLePlusProche(valeur, arrondi);
}

// Every cell of the tableau has a float nearest to it within the float range
// (the text renderer prints such a tableau as floats).
bool estTableauImprimable(const TableauSimplexeExact& ts) {
    const int n = nbVariables(ts);
    for (int i = 0; i <= ts.nbCo; i++) {
        for (int j = i < ts.nbCo ? 1 : 2; j <= n + 2; j++) {
            if (!estDansLimitesFloat(ts.tableau[i][j])) {
                return false;
            }
        }
    }
    for (int j = 3; j <= n + 2; j++) {
        if (!estDansLimitesFloat(ts.coeffsOpt[j - 3])) {
            return false;
        }
    }
    return true;
}

ProOptLin arrondirProgOptLin(const ProOptLinExact& donnees) {
    ProOptLin monPro{};
    monPro.nbVD = donnees.nbVD;
    monPro.nbCo = donnees.nbCo;
    monPro.typeOpt = donnees.typeOpt;
    for (int k = 0; k < 20; k++) {
        arrondirNombreExact(donnees.coeffsOpt[k], monPro.coeffsOpt[k]);
    }
    for (int c = 0; c < 20; c++) {
        const ContrainteExacte& exacte = donnees.contraintes[c];
        Contrainte& co = monPro.contraintes[c];
        for (int k = 0; k < 20; k++) {
            arrondirNombreExact(exacte.coeffs[k], co.coeffs[k]);
        }
        co.typeCo = exacte.typeCo;
        arrondirNombreExact(exacte.cste, co.cste);
    }
    return monPro;
}

// ---------------------------------------------------------------------------
// Engine and runs
// ---------------------------------------------------------------------------

TableauSimplexeExact creerPremierTableauSimplexe(const ProOptLinExact& monPro) {
    return creerPremierStandard<ProOptLinExact, TableauSimplexeExact>(monPro);
}

TableauSimplexeExact creerPremierTableauFormeGenerale(const ProOptLinExact& monPro,
                                                      bool sensEtSortesLus) {
    return creerPremierGeneral<ProOptLinExact, TableauSimplexeExact>(monPro, sensEtSortesLus);
}

bool calculerTableauSuivantSimplexe(TableauSimplexeExact& ts) { return calculerSuivant(ts); }

int chercherNoColVarEntrante(const TableauSimplexeExact& ts) { return chercherColEntrante(ts); }

int chercherNoLigVarSortante(const TableauSimplexeExact& ts, int noColVarEntrante) {
    return chercherLigSortante(ts, noColVarEntrante);
}

ResSimplexeExact stockerResultatsSimplexe(const TableauSimplexeExact& ts) {
    return stocker<ResSimplexeExact>(ts);
}

ResSimplexeExact deroulerSimplexe(const ProOptLinExact& monPro, SorteRun sorte,
                                  const PresentationRun& pres, const MethodeRun* methode,
                                  TableauSimplexeExact& dernier) {
    switch (sorte) {
        case runStandard:
            return resoudreStandard<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(
                monPro, nullptr, dernier, pres);
        case runDual:
            return resoudreParDual<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(
                monPro, nullptr, dernier, pres);
        case runTelQuel:
            break;
    }
    return resoudreTelQuel<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(
        monPro, nullptr, dernier, pres, methode);
}

ResSimplexeExact deroulerReoptimisation(const ProOptLinExact& monPro,
                                        const CorrespondanceProblemes& corr,
                                        const TableauSimplexeExact& avant,
                                        const PresentationRun& pres,
                                        TableauSimplexeExact& dernier) {
    return reoptimiser<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(
        monPro, nullptr, corr, avant, dernier, pres);
}
