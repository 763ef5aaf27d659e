// fractions.cpp: the solver's operations in exact arithmetic (GMP's
// rationals): the engine, the runs and the printouts of tableau.h, forme.h,
// resolution.h and affichage.h for TableauSimplexeExact and ProOptLinExact,
// numbers read exactly from their text, and what the printouts need to write
// a fraction. Built as the library simplexe_fractions, which only the
// programs that solve a typed problem link (the dialogue in exact numbers is
// in saisieCommuneExacte.cpp, compiled into them with the other parts of the
// entry).

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>

#include "lecteurs/saisie.h"
#include "moteur/forme.h"
#include "moteur/resolution.h"
#include "moteur/tableau.h"
#include "rendus/texte.h"
#include "simplexe.h"

// ---------------------------------------------------------------------------
// Numbers read from their text
// ---------------------------------------------------------------------------

namespace {

// Largest exponent accepted: 10^999 is far beyond any datum, and bounds the
// size of what a few characters can make the arithmetic handle.
const long exposantMax = 999;

// An integer fraction p/q with q not 0, an optional sign in front.
bool lireFraction(const char* texte, mpq_class& valeur) {
    const char* p = texte;
    const bool negatif = *p == '-';
    if (*p == '+' || *p == '-') {
        p++;
    }
    const char* numerateur = p;
    while (*p >= '0' && *p <= '9') {
        p++;
    }
    if (p == numerateur || *p != '/') {
        return false;
    }
    const std::string num(numerateur, p);
    const char* denominateur = ++p;
    while (*p >= '0' && *p <= '9') {
        p++;
    }
    if (p == denominateur || *p != '\0') {
        return false;
    }
    mpq_class q;
    q.get_num().set_str(num, 10);
    q.get_den().set_str(denominateur, 10);
    if (q.get_den() == 0) {
        return false;
    }
    q.canonicalize();
    valeur = negatif ? mpq_class(-q) : q;
    return true;
}

}  // namespace

bool lireDecimalCourt(const char* texte, mpq_class& valeur) {
    const char* p = texte;
    const bool estNegatif = *p == '-';
    if (*p == '+' || *p == '-') {
        p++;
    }
    // At most 19 digits: their integer stays below 10^19 < 2^64.
    unsigned long long chiffres = 0;
    int nbChiffres = 0;
    int nbDecimales = 0;
    for (; *p >= '0' && *p <= '9'; p++, nbChiffres++) {
        chiffres = chiffres * 10 + static_cast<unsigned>(*p - '0');
    }
    if (*p == '.') {
        for (p++; *p >= '0' && *p <= '9'; p++, nbChiffres++, nbDecimales++) {
            chiffres = chiffres * 10 + static_cast<unsigned>(*p - '0');
        }
    }
    if (nbChiffres == 0 || nbChiffres > 19) {
        return false;
    }
    int exposant = 0;
    if (*p == 'e' || *p == 'E') {
        p++;
        const bool exposantNegatif = *p == '-';
        if (*p == '+' || *p == '-') {
            p++;
        }
        const char* debut = p;
        for (; *p >= '0' && *p <= '9' && p - debut < 3; p++) {
            exposant = exposant * 10 + (*p - '0');
        }
        if (p == debut) {
            return false;
        }
        exposant = exposantNegatif ? -exposant : exposant;
    }
    if (*p != '\0') {
        return false;
    }
    // chiffres * 10^puissance, the power of ten kept within 64 bits.
    const int puissance = exposant - nbDecimales;
    if (puissance < -19 || puissance > 19) {
        return false;
    }
    unsigned long long dix = 1;
    for (int k = 0; k < (puissance < 0 ? -puissance : puissance); k++) {
        dix *= 10;
    }
    unsigned long long num = chiffres;
    unsigned long long den = 1;
    if (puissance >= 0) {
        if (chiffres != 0 && dix > ~0ULL / chiffres) {
            return false;
        }
        num = chiffres * dix;
    } else {
        // 10^k = 2^k 5^k: the common factors are 2s and 5s only.
        den = dix;
        while (num % 10 == 0 && den % 10 == 0 && num != 0) {
            num /= 10;
            den /= 10;
        }
        while (num % 2 == 0 && den % 2 == 0 && num != 0) {
            num /= 2;
            den /= 2;
        }
        while (num % 5 == 0 && den % 5 == 0 && num != 0) {
            num /= 5;
            den /= 5;
        }
        if (num == 0) {
            den = 1;
        }
    }
    static_assert(sizeof(unsigned long) == sizeof(unsigned long long),
                  "GMP's unsigned long holds 64 bits");
    mpz_set_ui(valeur.get_num_mpz_t(), static_cast<unsigned long>(num));
    mpz_set_ui(valeur.get_den_mpz_t(), static_cast<unsigned long>(den));
    if (estNegatif) {
        mpz_neg(valeur.get_num_mpz_t(), valeur.get_num_mpz_t());
    }
    return true;
}

bool lireNombreExact(const char* texte, mpq_class& valeur) {
    if (lireFraction(texte, valeur)) {
        return true;
    }
    NombreDecimal nombre;
    if (!analyserNombreDecimal(texte, exposantMax, nombre)) {
        return false;
    }
    const long exposant = nombre.exposant - nombre.nbDecimales;
    mpz_class puissance;
    mpz_ui_pow_ui(puissance.get_mpz_t(), 10,
                  static_cast<unsigned long>(exposant < 0 ? -exposant : exposant));
    mpq_class q;
    q.get_num().set_str(nombre.chiffres, 10);
    if (exposant >= 0) {
        q.get_num() *= puissance;
    } else {
        q.get_den() = puissance;
    }
    q.canonicalize();
    valeur = nombre.estNegatif ? mpq_class(-q) : q;
    return true;
}

bool lireReel(mpq_class& valeur) { return lireMotNombre(valeur, lireNombreExact); }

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
    // Numerator and denominator of one limb: an integer converts to the
    // nearest float directly; a quotient of two numbers below 2^53 is the
    // nearest double, and the float nearest to that double is the float
    // nearest to the number unless the double lies exactly halfway between
    // two floats (no float boundary can lie between a number and its nearest
    // double without being nearer): those ties, and the subnormal range, are
    // worked out in integers.
    if (mpz_size(num) == 1 && mpz_size(den) == 1) {
        const mp_limb_t ampleur = mpz_getlimbn(num, 0);
        const mp_limb_t diviseur = mpz_getlimbn(den, 0);
        if (diviseur == 1) {
            const float absolu = static_cast<float>(ampleur);
            arrondi = signe < 0 ? -absolu : absolu;
            return true;
        }
        const mp_limb_t limite = mp_limb_t{1} << 53;
        if (ampleur < limite && diviseur < limite) {
            const double quotient = static_cast<double>(ampleur) / static_cast<double>(diviseur);
            std::uint64_t bits;
            std::memcpy(&bits, &quotient, sizeof bits);
            const bool estMilieu =
                (bits & ((std::uint64_t{1} << 29) - 1)) == (std::uint64_t{1} << 28);
            if (!estMilieu && quotient >= 0x1p-126) {
                const float absolu = static_cast<float>(quotient);
                arrondi = signe < 0 ? -absolu : absolu;
                return true;
            }
        }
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
// Printing fractions
// ---------------------------------------------------------------------------

namespace {

// The text of an exact number, p or p/q, written into a buffer of the
// caller's when it fits (numerator and denominator within a long: no
// allocation), else into texteLong.
struct TexteExact {
    char court[48];
    std::string texteLong;
    const char* texte;
    int longueur;
};

void ecrireTexteExact(const mpq_class& valeur, TexteExact& t) {
    // Numerator and denominator of one limb each, nearly every cell: read
    // off their limbs, without GMP's calls.
    const mpz_srcptr n = valeur.get_num_mpz_t();
    const mpz_srcptr d = valeur.get_den_mpz_t();
    const mp_limb_t limite = mp_limb_t{1} << 63;
    if (mpz_size(n) <= 1 && mpz_size(d) == 1 && mpz_getlimbn(n, 0) < limite &&
        mpz_getlimbn(d, 0) < limite) {
        const long ampleur = static_cast<long>(mpz_getlimbn(n, 0));
        const unsigned long diviseur = mpz_getlimbn(d, 0);
        char* fin = std::to_chars(t.court, t.court + 21, mpz_sgn(n) < 0 ? -ampleur : ampleur).ptr;
        if (diviseur != 1) {
            *fin++ = '/';
            fin = std::to_chars(fin, t.court + sizeof t.court, diviseur).ptr;
        }
        t.texte = t.court;
        t.longueur = static_cast<int>(fin - t.court);
        return;
    }
    const mpz_class& num = valeur.get_num();
    const mpz_class& den = valeur.get_den();
    if (num.fits_slong_p() && den.fits_slong_p()) {
        char* fin = std::to_chars(t.court, t.court + 21, num.get_si()).ptr;
        if (den != 1) {
            *fin++ = '/';
            fin = std::to_chars(fin, t.court + sizeof t.court, den.get_si()).ptr;
        }
        t.texte = t.court;
        t.longueur = static_cast<int>(fin - t.court);
        return;
    }
    // Written in place: sizeinbase gives the digits or one more, and room
    // is left for the sign, the slash and the terminating zero.
    t.texteLong.resize(mpz_sizeinbase(num.get_mpz_t(), 10) + mpz_sizeinbase(den.get_mpz_t(), 10) +
                       3);
    mpq_get_str(&t.texteLong[0], 10, valeur.get_mpq_t());
    t.texteLong.resize(std::strlen(t.texteLong.c_str()));
    t.texte = t.texteLong.data();
    t.longueur = static_cast<int>(t.texteLong.size());
}

}  // namespace

void ajouterNombre(Ligne& l, const mpq_class& valeur) {
    TexteExact t;
    ecrireTexteExact(valeur, t);
    ajouterCaracteres(l, t.texte, static_cast<std::size_t>(t.longueur));
}

void ajouterNombreDansChamp(Ligne& l, const mpq_class& valeur, int largeur) {
    TexteExact t;
    ecrireTexteExact(valeur, t);
    ajouterDansChamp(l, t.texte, t.longueur, largeur);
}

namespace {

int longueurTexte(const mpq_class& valeur) {
    TexteExact t;
    ecrireTexteExact(valeur, t);
    return t.longueur;
}

}  // namespace

int longueurTexteNombre(const mpq_class& valeur) { return longueurTexte(valeur); }

int texteNombreArrondi(char* texte, const mpq_class& valeur) {
    float arrondi;
    if (!arrondirAuFloatLePlusProche(valeur, arrondi)) {
        return -1;
    }
    // A number so small that its float is 0 is written 0, whatever its sign.
    return texteNombre(texte, arrondi + 0.0f);
}

void ajouterNombre(Ligne& l, const mpq_class& valeur, bool estArrondi) {
    if (!estArrondi) {
        ajouterNombre(l, valeur);
        return;
    }
    char texte[32];
    const int longueur = texteNombreArrondi(texte, valeur);
    if (longueur < 0) {
        // No float holds it: the line says so, and is not to be published.
        l.estDepasse = true;
        ajouterTexte(l, sgn(valeur) < 0 ? "-inf" : "inf");
        return;
    }
    ajouterCaracteres(l, texte, static_cast<std::size_t>(longueur));
}

void mesurerTextesCellules(const TableauSimplexeExact& ts, TextesCellules& textes,
                           bool estArrondi) {
    const int n = nbVariables(ts);
    const auto garder = [&](int i, int j, const mpq_class& valeur) {
        if (estArrondi) {
            char texte[32];
            const int longueur = texteNombreArrondi(texte, valeur);
            // A tableau is published only when every cell has its float.
            std::memcpy(textes.texte[i][j], texte, 16);
            textes.longueurs[i][j] = longueur < 0 ? 0 : longueur;
            return;
        }
        TexteExact t;
        ecrireTexteExact(valeur, t);
        // A text longer than its place is kept whole with the other long ones.
        std::memcpy(textes.texte[i][j], t.texte,
                    t.longueur < 16 ? static_cast<std::size_t>(t.longueur) : 16);
        textes.longueurs[i][j] = t.longueur;
        if (t.longueur > 16) {
            textes.debutsLongs[i][j] = static_cast<int>(textes.textesLongs.size());
            textes.textesLongs.append(t.texte, static_cast<std::size_t>(t.longueur));
        }
    };
    textes.textesLongs.clear();
    for (int i = 0; i <= ts.nbCo; i++) {
        for (int j = i < ts.nbCo ? 1 : 2; j <= n + 2; j++) {
            garder(i, j, ts.tableau[i][j]);
        }
    }
    for (int j = 3; j <= n + 2; j++) {
        garder(ligneCouts, j, ts.coeffsOpt[j - 3]);
    }
}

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

// ---------------------------------------------------------------------------
// Engine, runs, printouts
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

ResSimplexeExact resoudreSimplexeStandard(const ProOptLinExact& monPro) {
    TableauSimplexeExact ts;
    return resoudreStandard<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(
        monPro, nullptr, ts, presentationParDefaut());
}

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro, TableauSimplexeExact& dernier) {
    return resoudreTelQuel<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(
        monPro, nullptr, dernier, presentationParDefaut());
}

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro) {
    TableauSimplexeExact ts;
    return resoudreProgOptLin(monPro, ts);
}

ResSimplexeExact stockerResultatsSimplexe(const TableauSimplexeExact& ts) {
    return stocker<ResSimplexeExact>(ts);
}

void afficherTableauSimplexe(const TableauSimplexeExact& ts) { afficherTableau(ts); }

void afficherResultatSimplexe(const ResSimplexeExact& res) { afficherResultat(res); }

void afficherProgOptLin(const ProOptLinExact& monPro) { afficherProbleme(monPro); }

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro, const PresentationRun& pres,
                                    TableauSimplexeExact& dernier) {
    return resoudreTelQuel<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(monPro, nullptr,
                                                                                   dernier, pres);
}

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro, const PresentationRun& pres,
                                    const MethodeRun& methode, TableauSimplexeExact& dernier) {
    return resoudreTelQuel<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(
        monPro, nullptr, dernier, pres, &methode);
}

ResSimplexeExact resoudreSimplexeDual(const ProOptLinExact& monPro, const PresentationRun& pres,
                                      TableauSimplexeExact& dernier) {
    return resoudreParDual<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(monPro, nullptr,
                                                                                   dernier, pres);
}

ResSimplexeExact reoptimiserProgOptLin(const ProOptLinExact& monPro,
                                       const CorrespondanceProblemes& corr,
                                       const TableauSimplexeExact& avant,
                                       const PresentationRun& pres, TableauSimplexeExact& dernier) {
    return reoptimiser<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(
        monPro, nullptr, corr, avant, dernier, pres);
}

void publierResultat(const ResSimplexeExact& res, const PresentationRun& pres) {
    publierRapport(res, pres);
}

void publierProbleme(const ProOptLinExact& donnees, const PresentationRun& pres) {
    static const NomsProbleme sansNoms{};
    std::string texte;
    ecrireProbleme(texte, donnees, pres.noms != nullptr ? *pres.noms : sansNoms);
    publierTexte(pres, etapeTitre, "Problème saisi ");
    // Each line handed over where it stands, its line end made its end.
    std::string::size_type debut = 0;
    while (debut < texte.size()) {
        std::string::size_type fin = texte.find('\n', debut);
        if (fin == std::string::npos) {
            fin = texte.size();
        }
        texte[fin] = '\0';
        publierTexte(pres, etapeLigne, texte.c_str() + debut);
        debut = fin + 1;
    }
    publierTexte(pres, etapeVide, "");
}
