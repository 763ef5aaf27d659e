// texteExact.cpp: the text renderer of the exact runs: how an exact number
// is written (a fraction, or its nearest float), and the library's
// operations that print in exact arithmetic, each wired to the text renderer
// of rendus/redaction.h, which writes the engine's steps.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "moteur/arrondi.h"
#include "rendus/redaction.h"
#include "rendus/texte.h"
#include "simplexe.h"

// ---------------------------------------------------------------------------
// Printing fractions
// ---------------------------------------------------------------------------

namespace {

// The text of an exact number, p or p/q, written into a buffer of the
// caller's when it fits (numerator and denominator within a long), else into
// a buffer kept from call to call (texte then holds until the next call).
struct TexteExact {
    char court[48];
    const char* texte;
    int longueur;
};

// The longer texts: one buffer, grown as needed and never shrunk, and the
// last denominator written with its digits, since most cells of an exact
// tableau share their denominator with others.
struct TextesLongs {
    std::vector<char> tampon;
    mpz_class denominateur;
    std::vector<char> chiffresDenominateur;  // its digits, without a terminating zero
};

// Two decimal digits for each number below 100.
const char pairesChiffres[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The 8 digits of v < 10^8, leading zeros included, written at p, two at a
// time in 32-bit arithmetic.
void ecrireHuitChiffres(char* p, std::uint32_t v) {
    const char* const paires = pairesChiffres;
    const std::uint32_t haut = v / 10000;
    const std::uint32_t bas = v % 10000;
    std::memcpy(p, paires + 2 * (haut / 100), 2);
    std::memcpy(p + 2, paires + 2 * (haut % 100), 2);
    std::memcpy(p + 4, paires + 2 * (bas / 100), 2);
    std::memcpy(p + 6, paires + 2 * (bas % 100), 2);
}

// The decimal digits of w < 10^8 written at p; returns their end: their
// count first, then two at a time from the last, in 32-bit arithmetic.
char* ecrireChiffresCourts(char* p, std::uint32_t w) {
    if (w < 10) {
        *p = static_cast<char>('0' + w);
        return p + 1;
    }
    if (w < 100) {
        std::memcpy(p, pairesChiffres + 2 * w, 2);
        return p + 2;
    }
    int n = 3;
    for (std::uint32_t seuil = 1000; n < 8 && w >= seuil; seuil *= 10) {
        n++;
    }
    char* q = p + n;
    while (w >= 100) {
        q -= 2;
        std::memcpy(q, pairesChiffres + 2 * (w % 100), 2);
        w /= 100;
    }
    if (w >= 10) {
        std::memcpy(q - 2, pairesChiffres + 2 * w, 2);
    } else {
        q[-1] = static_cast<char>('0' + w);
    }
    return p + n;
}

// The decimal digits of v written at p; returns their end: those beyond
// the last 8, then each group of 8.
char* ecrireChiffres(char* p, unsigned long v) {
    if (v < 100000000) {
        return ecrireChiffresCourts(p, static_cast<std::uint32_t>(v));
    }
    const unsigned long haut = v / 100000000;
    char* fin;
    if (haut < 100000000) {
        fin = ecrireChiffresCourts(p, static_cast<std::uint32_t>(haut));
    } else {
        fin = ecrireChiffresCourts(p, static_cast<std::uint32_t>(haut / 100000000));
        ecrireHuitChiffres(fin, static_cast<std::uint32_t>(haut % 100000000));
        fin += 8;
    }
    ecrireHuitChiffres(fin, static_cast<std::uint32_t>(v % 100000000));
    return fin + 8;
}

// The 19 digits of v < 10^19, leading zeros included, written at p.
void ecrireDixNeufChiffres(char* p, unsigned long v) {
    const unsigned long haut = v / 10000000000000000ul;  // 3 digits
    const unsigned long reste = v % 10000000000000000ul;
    const unsigned long milieu = reste / 100000000;
    p[0] = static_cast<char>('0' + haut / 100);
    p[1] = static_cast<char>('0' + haut / 10 % 10);
    p[2] = static_cast<char>('0' + haut % 10);
    ecrireHuitChiffres(p + 3, static_cast<std::uint32_t>(milieu));
    ecrireHuitChiffres(p + 11, static_cast<std::uint32_t>(reste % 100000000));
}

// The decimal text of an integer of any size written at p, with its sign;
// returns its end. Its limbs are divided by 10^19 in a copy, from the
// lowest digits up; the chunks are then written from the highest. A number
// of more than 32 limbs goes through GMP's conversion.
char* ecrireEntierLong(char* p, mpz_srcptr z) {
    const std::size_t nbLimbes = mpz_size(z);
    if (nbLimbes > 32) {
        mpz_get_str(p, 10, z);
        return p + std::strlen(p);
    }
    if (mpz_sgn(z) < 0) {
        *p++ = '-';
    }
    const mp_limb_t dixNeuf = 10000000000000000000ul;
    const mp_limb_t* source = mpz_limbs_read(z);
    // Two limbs below 10^19 2^64, the most frequent long ones: one quotient
    // in 128-bit integers.
    if (nbLimbes == 2 && source[1] < dixNeuf) {
        const Naturel128 v = (static_cast<Naturel128>(source[1]) << 64) | source[0];
        char* fin = ecrireChiffres(p, static_cast<unsigned long>(v / dixNeuf));
        ecrireDixNeufChiffres(fin, static_cast<unsigned long>(v % dixNeuf));
        return fin + 19;
    }
    mp_limb_t limbes[32];
    std::memcpy(limbes, source, nbLimbes * sizeof(mp_limb_t));
    mp_size_t n = static_cast<mp_size_t>(nbLimbes);
    // 32 limbs hold at most 617 digits: 33 chunks.
    unsigned long morceaux[33];
    int nbMorceaux = 0;
    while (n > 1) {
        morceaux[nbMorceaux++] = mpn_divrem_1(limbes, 0, limbes, n, dixNeuf);
        if (limbes[n - 1] == 0) {
            n--;
        }
    }
    // What is left above the chunks is not 0 when there are chunks: a number
    // of two limbs or more is at least 2^64, above 10^19.
    char* fin = ecrireChiffres(p, n == 1 ? limbes[0] : 0);
    for (int k = nbMorceaux - 1; k >= 0; k--) {
        ecrireDixNeufChiffres(fin, morceaux[k]);
        fin += 19;
    }
    return fin;
}

// The text of a number whose numerator or denominator needs more than one
// limb (ecrireTexteExact's other numbers), kept out of line.
void ecrireTexteExactLong(const mpq_class& valeur, TexteExact& t) __attribute__((noinline));

void ecrireTexteExact(const mpq_class& valeur, TexteExact& t) {
    // Numerator and denominator of one limb each, nearly every cell: read
    // off their limbs, without GMP's calls.
    const mpz_srcptr n = valeur.get_num_mpz_t();
    const mpz_srcptr d = valeur.get_den_mpz_t();
    const mp_limb_t limite = mp_limb_t{1} << 63;
    if (mpz_size(n) <= 1 && mpz_size(d) == 1 && mpz_getlimbn(n, 0) < limite &&
        mpz_getlimbn(d, 0) < limite) {
        const unsigned long diviseur = mpz_getlimbn(d, 0);
        char* fin = t.court;
        if (mpz_sgn(n) < 0) {
            *fin++ = '-';
        }
        fin = ecrireChiffres(fin, mpz_getlimbn(n, 0));
        if (diviseur != 1) {
            *fin++ = '/';
            // The cells of a tableau mostly share a few denominators: the
            // last one is kept with its digits.
            static unsigned long dernierDiviseur = 0;
            static char chiffresDiviseur[20];
            static int longueurDiviseur = 0;
            if (diviseur != dernierDiviseur) {
                dernierDiviseur = diviseur;
                longueurDiviseur =
                    static_cast<int>(ecrireChiffres(chiffresDiviseur, diviseur) - chiffresDiviseur);
            }
            std::memcpy(fin, chiffresDiviseur, sizeof chiffresDiviseur);
            fin += longueurDiviseur;
        }
        t.texte = t.court;
        t.longueur = static_cast<int>(fin - t.court);
        return;
    }
    ecrireTexteExactLong(valeur, t);
}

void ecrireTexteExactLong(const mpq_class& valeur, TexteExact& t) {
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
    // Written in place: a limb holds at most 20 digits, and room is left for
    // the sign and the slash.
    static TextesLongs longs;
    const std::size_t taille = (mpz_size(num.get_mpz_t()) + mpz_size(den.get_mpz_t())) * 20 + 4;
    if (longs.tampon.size() < taille) {
        longs.tampon.resize(taille);
    }
    char* debut = longs.tampon.data();
    std::size_t longueur =
        static_cast<std::size_t>(ecrireEntierLong(debut, num.get_mpz_t()) - debut);
    if (den != 1) {
        debut[longueur++] = '/';
        if (mpz_cmp(den.get_mpz_t(), longs.denominateur.get_mpz_t()) != 0) {
            const std::size_t longueurDen = static_cast<std::size_t>(
                ecrireEntierLong(debut + longueur, den.get_mpz_t()) - (debut + longueur));
            longs.denominateur = den;
            longs.chiffresDenominateur.assign(debut + longueur, debut + longueur + longueurDen);
        } else {
            std::memcpy(debut + longueur, longs.chiffresDenominateur.data(),
                        longs.chiffresDenominateur.size());
        }
        longueur += longs.chiffresDenominateur.size();
    }
    t.texte = debut;
    t.longueur = static_cast<int>(longueur);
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

int longueurTexteNombre(const mpq_class& valeur, bool estArrondi) {
    if (!estArrondi) {
        return longueurTexte(valeur);
    }
    char texte[32];
    const int longueur = texteNombreArrondi(texte, valeur);
    return longueur < 0 ? 0 : longueur;
}

void ajouterNombreDansChamp(Ligne& l, const mpq_class& valeur, int largeur, bool estArrondi) {
    if (!estArrondi) {
        ajouterNombreDansChamp(l, valeur, largeur);
        return;
    }
    // As the measured cells: a number beyond the float range has no text (the
    // tableau is not published).
    char texte[32];
    const int longueur = texteNombreArrondi(texte, valeur);
    ajouterTexteNombreDansChamp(l, texte, longueur < 0 ? 0 : longueur, largeur);
}

int texteNombreArrondi(char* texte, const mpq_class& valeur) {
    // An integer below a million, most cells of a tableau (0 and 1 above
    // all), is a float exactly, and its six digits are its own.
    const mpz_srcptr n = valeur.get_num_mpz_t();
    const mpz_srcptr d = valeur.get_den_mpz_t();
    if (mpz_size(n) <= 1 && mpz_getlimbn(d, 0) == 1 && mpz_size(d) == 1) {
        const mp_limb_t ampleur = mpz_getlimbn(n, 0);
        if (ampleur < 1000000) {
            char* fin = texte;
            if (mpz_sgn(n) < 0) {
                *fin++ = '-';
            }
            return static_cast<int>(ecrireChiffres(fin, ampleur) - texte);
        }
    }
    float arrondi;
    if (!arrondirFractionCourte(valeur, arrondi) && !arrondirAuFloatLePlusProche(valeur, arrondi)) {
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
        // Every text's buffer has 16 characters or more, copied as one block.
        std::memcpy(textes.texte[i][j], t.texte, 16);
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

// ---------------------------------------------------------------------------
// The runs and printouts
// ---------------------------------------------------------------------------

ResSimplexeExact resoudreSimplexeStandard(const ProOptLinExact& monPro) {
    TableauSimplexeExact ts;
    return deroulerSimplexe(monPro, runStandard,
                            enTexte<TableauSimplexeExact>(presentationParDefaut()), nullptr, ts);
}

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro, TableauSimplexeExact& dernier) {
    return deroulerSimplexe(monPro, runTelQuel,
                            enTexte<TableauSimplexeExact>(presentationParDefaut()), nullptr,
                            dernier);
}

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro) {
    TableauSimplexeExact ts;
    return resoudreProgOptLin(monPro, ts);
}

void afficherTableauSimplexe(const TableauSimplexeExact& ts) { afficherTableau(ts); }

void afficherResultatSimplexe(const ResSimplexeExact& res) { afficherResultat(res); }

void afficherProgOptLin(const ProOptLinExact& monPro) { afficherProbleme(monPro); }

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro, const PresentationRun& pres,
                                    TableauSimplexeExact& dernier) {
    return deroulerSimplexe(monPro, runTelQuel, enTexte<TableauSimplexeExact>(pres), nullptr,
                            dernier);
}

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro, const PresentationRun& pres,
                                    const MethodeRun& methode, TableauSimplexeExact& dernier) {
    return deroulerSimplexe(monPro, runTelQuel, enTexte<TableauSimplexeExact>(pres), &methode,
                            dernier);
}

ResSimplexeExact resoudreSimplexeDual(const ProOptLinExact& monPro, const PresentationRun& pres,
                                      TableauSimplexeExact& dernier) {
    return deroulerSimplexe(monPro, runDual, enTexte<TableauSimplexeExact>(pres), nullptr, dernier);
}

ResSimplexeExact reoptimiserProgOptLin(const ProOptLinExact& monPro,
                                       const CorrespondanceProblemes& corr,
                                       const TableauSimplexeExact& avant,
                                       const PresentationRun& pres, TableauSimplexeExact& dernier) {
    return deroulerReoptimisation(monPro, corr, avant, enTexte<TableauSimplexeExact>(pres),
                                  dernier);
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

ResSimplexeExact resoudreProgrammeEntier(const ProOptLinExact& donnees, const PresentationRun& pres,
                                         const PresentationRun& presNoeuds,
                                         const MethodeRun& methode, bool estSimplexeDual,
                                         bool estCoupes, BilanEntier& bilan, DessinEntier* dessin) {
    return deroulerProgrammeEntier(donnees, enTexte<TableauSimplexeExact>(pres),
                                   enTexte<TableauSimplexeExact>(presNoeuds), methode,
                                   estSimplexeDual, estCoupes, bilan, dessin);
}
