// texteExact.cpp: the text renderer of the exact runs: how an exact number
// is written (a fraction, or its nearest float), and the library's
// operations that print in exact arithmetic, each wired to the text renderer
// of rendus/redaction.h, which writes the engine's steps.

#include <charconv>
#include <cstring>
#include <string>

#include "rendus/redaction.h"
#include "rendus/texte.h"
#include "simplexe.h"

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

// ---------------------------------------------------------------------------
// The runs and printouts
// ---------------------------------------------------------------------------

namespace {

// The text renderer of an exact run's steps.
void redigerEtapeExacte(const PresentationRun& pres, const EtapeRun& etape) {
    redigerEtape<TableauSimplexeExact>(pres, etape);
}

// pres, its steps written by the text renderer.
PresentationRun enTexte(const PresentationRun& pres) {
    PresentationRun texte = pres;
    texte.rediger = redigerEtapeExacte;
    return texte;
}

}  // namespace

ResSimplexeExact resoudreSimplexeStandard(const ProOptLinExact& monPro) {
    TableauSimplexeExact ts;
    return deroulerSimplexe(monPro, runStandard, enTexte(presentationParDefaut()), nullptr, ts);
}

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro, TableauSimplexeExact& dernier) {
    return deroulerSimplexe(monPro, runTelQuel, enTexte(presentationParDefaut()), nullptr, dernier);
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
    return deroulerSimplexe(monPro, runTelQuel, enTexte(pres), nullptr, dernier);
}

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro, const PresentationRun& pres,
                                    const MethodeRun& methode, TableauSimplexeExact& dernier) {
    return deroulerSimplexe(monPro, runTelQuel, enTexte(pres), &methode, dernier);
}

ResSimplexeExact resoudreSimplexeDual(const ProOptLinExact& monPro, const PresentationRun& pres,
                                      TableauSimplexeExact& dernier) {
    return deroulerSimplexe(monPro, runDual, enTexte(pres), nullptr, dernier);
}

ResSimplexeExact reoptimiserProgOptLin(const ProOptLinExact& monPro,
                                       const CorrespondanceProblemes& corr,
                                       const TableauSimplexeExact& avant,
                                       const PresentationRun& pres, TableauSimplexeExact& dernier) {
    return deroulerReoptimisation(monPro, corr, avant, enTexte(pres), dernier);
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
                                         bool estCoupes, BilanEntier& bilan,
                                         DessinEntier* dessin) {
    return deroulerProgrammeEntier(donnees, enTexte(pres), enTexte(presNoeuds), methode,
                                   estSimplexeDual, estCoupes, bilan, dessin);
}
