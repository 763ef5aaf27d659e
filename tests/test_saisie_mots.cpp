// The dialogue of the typed-problem programs, piece by piece: the words of
// the goal and of the kinds, a number as typed rounded to a float, and the
// reader of the answers' words with their lines.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "lecteurs/saisie.h"
#include "simplexe.h"

namespace {

// A word and what it must give: the letter stored, or '\0' when refused.
struct CasMot {
    const char* mot;
    char attendu;
};

void PrintTo(const CasMot& cas, std::ostream* os) { *os << '"' << cas.mot << '"'; }

class MotBut : public ::testing::TestWithParam<CasMot> {};

TEST_P(MotBut, LettreOuRefus) {
    const CasMot& cas = GetParam();
    char typeOpt = '?';
    EXPECT_EQ(lireMotBut(cas.mot, typeOpt), cas.attendu != '\0');
    // Nothing is written for a refused word.
    EXPECT_EQ(typeOpt, cas.attendu != '\0' ? cas.attendu : '?');
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MotBut,
    ::testing::Values(
        CasMot{"M", 'M'}, CasMot{"max", 'M'}, CasMot{"maximum", 'M'}, CasMot{"maximise", 'M'},
        CasMot{"maximiser", 'M'}, CasMot{"maximisation", 'M'}, CasMot{"maximize", 'M'},
        CasMot{"m", 'm'}, CasMot{"min", 'm'}, CasMot{"minimum", 'm'}, CasMot{"minimise", 'm'},
        CasMot{"minimiser", 'm'}, CasMot{"minimisation", 'm'}, CasMot{"minimize", 'm'},
        // Words in any case.
        CasMot{"MAX", 'M'}, CasMot{"Max", 'M'}, CasMot{"MaXiMiSeR", 'M'}, CasMot{"MAXIMIZE", 'M'},
        CasMot{"MIN", 'm'}, CasMot{"Minimisation", 'm'}, CasMot{"mInImUm", 'm'},
        // Refused whole, never read by their first letter or as a prefix.
        CasMot{"", '\0'}, CasMot{"x", '\0'}, CasMot{"mm", '\0'}, CasMot{"MM", '\0'},
        CasMot{"ma", '\0'}, CasMot{"maxi", '\0'}, CasMot{"maxim", '\0'}, CasMot{"maximiserr", '\0'},
        CasMot{"max.", '\0'}, CasMot{"mini", '\0'}, CasMot{"minimization", '\0'},
        CasMot{"maximisé", '\0'}, CasMot{"i", '\0'}, CasMot{"<=", '\0'},
        CasMot{"Maximiser\r", '\0'}));

class MotSorte : public ::testing::TestWithParam<CasMot> {};

TEST_P(MotSorte, LettreOuRefus) {
    const CasMot& cas = GetParam();
    char typeCo = '?';
    EXPECT_EQ(lireMotSorte(cas.mot, typeCo), cas.attendu != '\0');
    EXPECT_EQ(typeCo, cas.attendu != '\0' ? cas.attendu : '?');
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MotSorte,
    ::testing::Values(CasMot{"i", 'i'}, CasMot{"<=", 'i'}, CasMot{"=<", 'i'}, CasMot{"<", 'i'},
                      CasMot{"\xE2\x89\xA4", 'i'}, CasMot{"s", 's'}, CasMot{">=", 's'},
                      CasMot{"=>", 's'}, CasMot{">", 's'}, CasMot{"\xE2\x89\xA5", 's'},
                      CasMot{"e", 'e'}, CasMot{"=", 'e'},
                      // Exactly as listed: no other case, no other sign.
                      CasMot{"", '\0'}, CasMot{"I", '\0'}, CasMot{"S", '\0'}, CasMot{"E", '\0'},
                      CasMot{"inf", '\0'}, CasMot{"sup", '\0'}, CasMot{"ii", '\0'},
                      CasMot{"==", '\0'}, CasMot{"<>", '\0'}, CasMot{"<==", '\0'},
                      CasMot{"=<=", '\0'}, CasMot{"\xE2\x89\xA4\xE2\x89\xA4", '\0'},
                      CasMot{"\xE2\x89\xA0", '\0'}, CasMot{"\xE2\x89", '\0'}, CasMot{"M", '\0'}));

// ---------------------------------------------------------------------------
// Rounding to floats
// ---------------------------------------------------------------------------

// A number as lireNombreExact reads it, and the float it must round to (NAN:
// out of range).
struct CasArrondi {
    const char* texte;
    float attendu;
};

void PrintTo(const CasArrondi& cas, std::ostream* os) { *os << cas.texte; }

class ArrondiExact : public ::testing::TestWithParam<CasArrondi> {};

TEST_P(ArrondiExact, FlottantLePlusProche) {
    const CasArrondi& cas = GetParam();
    mpq_class valeur;
    ASSERT_TRUE(lireNombreExact(cas.texte, valeur));
    float arrondi = -1.0f;
    const bool estTenu = arrondirNombreExact(valeur, arrondi);
    if (std::isnan(cas.attendu)) {
        EXPECT_FALSE(estTenu);
    } else {
        EXPECT_TRUE(estTenu);
        EXPECT_EQ(arrondi, cas.attendu);
        EXPECT_EQ(std::signbit(arrondi), std::signbit(cas.attendu));
    }
}

// 2^128 - 2^103, half-way between the largest float and 2^128.
const char* const milieuMax = "340282356779733661637539395458142568448";

INSTANTIATE_TEST_SUITE_P(
    Cas, ArrondiExact,
    ::testing::Values(
        CasArrondi{"0", 0.0f}, CasArrondi{"-0", 0.0f}, CasArrondi{"3", 3.0f},
        CasArrondi{"-7/2", -3.5f}, CasArrondi{"1/3", 1.0f / 3.0f}, CasArrondi{"0.125", 0.125f},
        CasArrondi{"16777216", 16777216.0f},
        // Ties go to the even mantissa: 2^24 + 1 to 2^24, 2^24 + 3 to 2^24 + 4,
        // 1 + 2^-24 to 1, 1 + 3 * 2^-24 to 1 + 2^-22.
        CasArrondi{"16777217", 16777216.0f}, CasArrondi{"16777219", 16777220.0f},
        CasArrondi{"16777217/16777216", 1.0f}, CasArrondi{"16777219/16777216", 1.00000024f},
        // Just off the tie, the other way.
        CasArrondi{"33554433/33554432", 1.0f}, CasArrondi{"167772170001/10000", 16777218.0f},
        // Big numerators and denominators, past the division of two floats.
        CasArrondi{"100000000000000000000000000000/3", 3.33333327e28f},
        CasArrondi{"-1/100000000000000000000000000000", -1e-29f},
        // The largest float, the largest number that rounds to it, and the
        // half-way point, which rounds to 2^128.
        CasArrondi{"340282346638528859811704183484516925440", FLT_MAX},
        CasArrondi{"340282356779733661637539395458142568447", FLT_MAX}, CasArrondi{milieuMax, NAN},
        CasArrondi{"-1e39", NAN}, CasArrondi{"1e999", NAN},
        // 2^-126, the smallest normal float, and below it.
        CasArrondi{"1/85070591730234615865843651857942052864", FLT_MIN},
        CasArrondi{"1/85070591730234615865843651857942052865", NAN}, CasArrondi{"1.17549e-38", NAN},
        CasArrondi{"1e-40", NAN}, CasArrondi{"-1e-999", NAN},
        CasArrondi{"1.1755e-38", 1.1755e-38f}));

// On decimals the rounding is the C library's, which reads a decimal text to
// the nearest float.
TEST(ArrondiExact, CommeStrtofSurLesDecimaux) {
    const char* const textes[] = {
        "0.1",
        "0.3",
        "0.35",
        "17.5",
        "3.14159265358979323846",
        "2.5e-3",
        "-0.0625",
        "1e-30",
        "7e37",
        "123456789012345678901234567890",
        "0.6",
        "1e10",
        "9.999999e5",
        "-4.2949673e9",
        "0.100000001490116119384765625",
        "1e-37",
        "3.4e38",
        "65504.0001",
        "0.000030517578125",
    };
    for (const char* texte : textes) {
        mpq_class valeur;
        ASSERT_TRUE(lireNombreExact(texte, valeur)) << texte;
        float arrondi = 0.0f;
        EXPECT_TRUE(arrondirNombreExact(valeur, arrondi)) << texte;
        EXPECT_EQ(arrondi, std::strtof(texte, nullptr)) << texte;
    }
}

TEST(ArrondiExact, ProblemeEntier) {
    ProOptLinExact donnees{};
    donnees.nbVD = 2;
    donnees.nbCo = 1;
    donnees.typeOpt = 'm';
    donnees.coeffsOpt[0] = mpq_class(3, 10);
    donnees.coeffsOpt[1] = -2;
    donnees.contraintes[0].coeffs[0] = mpq_class(1, 3);
    donnees.contraintes[0].typeCo = 's';
    donnees.contraintes[0].cste = mpq_class(7, 8);
    const ProOptLin pro = arrondirProgOptLin(donnees);
    EXPECT_EQ(pro.nbVD, 2);
    EXPECT_EQ(pro.nbCo, 1);
    EXPECT_EQ(pro.typeOpt, 'm');
    EXPECT_EQ(pro.coeffsOpt[0], 0.3f);
    EXPECT_EQ(pro.coeffsOpt[1], -2.0f);
    EXPECT_EQ(pro.contraintes[0].coeffs[0], 1.0f / 3.0f);
    EXPECT_EQ(pro.contraintes[0].coeffs[1], 0.0f);
    EXPECT_EQ(pro.contraintes[0].typeCo, 's');
    EXPECT_EQ(pro.contraintes[0].cste, 0.875f);
    EXPECT_EQ(pro.contraintes[1].typeCo, '\0');
}

// The short decimals read without GMP's conversions have the value
// lireNombreExact gives them; the others are left to it.
TEST(DecimalCourt, CommeLireNombreExact) {
    const char* const courts[] = {
        "0",
        "-0",
        "+7",
        "3",
        "0.125",
        "-17.5",
        "0.35",
        ".5",
        "5.",
        "2.5e-3",
        "1E2",
        "-4e+0",
        "100",
        "0.000",
        "1200e-2",
        "9999999999999999999",
        "1e19",
        "0.000000000000000001",
        "1844674407370955161e1",
        "1.844674407370955161e19",
        "25e-19",
        "0e19",
        "10e-19",
    };
    for (const char* texte : courts) {
        mpq_class court(99);
        mpq_class exact;
        ASSERT_TRUE(lireNombreExact(texte, exact)) << texte;
        ASSERT_TRUE(lireDecimalCourt(texte, court)) << texte;
        EXPECT_EQ(court, exact) << texte;
        EXPECT_EQ(court.get_den(), exact.get_den()) << texte;
    }
    // Too many digits, too large an exponent, a product beyond 64 bits, a
    // fraction, not a number: left unchanged.
    const char* const autres[] = {"12345678901234567890",
                                  "1e20",
                                  "1e-20",
                                  "2e19",
                                  "1e1000",
                                  "1/3",
                                  "3,5",
                                  "0x10",
                                  "1e",
                                  "-",
                                  ".",
                                  "",
                                  "1.2.3"};
    for (const char* texte : autres) {
        mpq_class court(99);
        EXPECT_FALSE(lireDecimalCourt(texte, court)) << texte;
        EXPECT_EQ(court, 99) << texte;
    }
}

// ---------------------------------------------------------------------------
// The reader of the answers' words
// ---------------------------------------------------------------------------

using Mots = std::vector<std::pair<std::string, long>>;

// Every word of texte with its line, read to the end.
Mots lireTousLesMots(const std::string& texte) {
    std::stringbuf tampon(texte);
    LecteurReponses lecteur;
    commencerLectureReponses(lecteur, &tampon);
    Mots mots;
    while (lireMotReponse(lecteur)) {
        mots.emplace_back(lecteur.mot, lecteur.noLigneMot);
    }
    EXPECT_TRUE(lecteur.estFinEntree);
    EXPECT_TRUE(lecteur.mot.empty());
    // At the end it stays at the end.
    EXPECT_FALSE(lireMotReponse(lecteur));
    return mots;
}

struct CasLecture {
    const char* nom;
    std::string texte;
    Mots mots;
};

void PrintTo(const CasLecture& cas, std::ostream* os) { *os << cas.nom; }

class LectureMots : public ::testing::TestWithParam<CasLecture> {};

TEST_P(LectureMots, MotsEtLignes) {
    const CasLecture& cas = GetParam();
    EXPECT_EQ(lireTousLesMots(cas.texte), cas.mots);
}

const std::string marque = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Cas, LectureMots,
    ::testing::Values(
        CasLecture{"vide", "", {}}, CasLecture{"blancs", " \n\t\r\n", {}},
        CasLecture{"espaces_et_lignes", "2 3\n\nM\n", {{"2", 1}, {"3", 1}, {"M", 3}}},
        CasLecture{"sans_fin_de_ligne", "4", {{"4", 1}}},
        CasLecture{"tabulations_et_autres_espaces",
                   "a\tb\vc\fd",
                   {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}}},
        // CR LF ends a line; the CR is no part of the word.
        CasLecture{"crlf", "1\r\n2 3\r\n\r\n4\r\n", {{"1", 1}, {"2", 2}, {"3", 2}, {"4", 4}}},
        // A comment runs to the end of its line, right after a word too.
        CasLecture{
            "commentaires", "# titre\n2 # deux\n3#trois 4\n#\n5#", {{"2", 2}, {"3", 3}, {"5", 5}}},
        CasLecture{"commentaire_seul", "# rien", {}},
        CasLecture{"commentaire_crlf", "1 # un\r\n2\r\n", {{"1", 1}, {"2", 2}}},
        // A byte order mark is skipped at the very start only; incomplete, or
        // anywhere else, it is part of a word.
        CasLecture{"marque", marque + "2 1\n", {{"2", 1}, {"1", 1}}},
        CasLecture{"marque_puis_ligne", marque + "\n2", {{"2", 2}}},
        CasLecture{"marque_puis_commentaire", marque + "# c\n2", {{"2", 2}}},
        CasLecture{"marque_seule", marque, {}},
        CasLecture{"marque_apres_espace", " " + marque + "2", {{marque + "2", 1}}},
        CasLecture{"marque_incomplete",
                   "\xEF\xBB"
                   "2",
                   {{"\xEF\xBB"
                     "2",
                     1}}},
        CasLecture{"deux_marques", marque + marque + "2", {{marque + "2", 1}}},
        CasLecture{"marque_au_second_mot", "1 " + marque, {{"1", 1}, {marque, 1}}}),
    [](const ::testing::TestParamInfo<CasLecture>& info) { return std::string(info.param.nom); });

TEST(LectureMots, SautDeLaFinDeLigne) {
    std::stringbuf tampon("3,5 2 # c\n7 8\n9");
    LecteurReponses lecteur;
    commencerLectureReponses(lecteur, &tampon);
    ASSERT_TRUE(lireMotReponse(lecteur));
    EXPECT_EQ(lecteur.mot, "3,5");
    sauterFinLigneReponse(lecteur);
    ASSERT_TRUE(lireMotReponse(lecteur));
    EXPECT_EQ(lecteur.mot, "7");
    EXPECT_EQ(lecteur.noLigneMot, 2);
    ASSERT_TRUE(lireMotReponse(lecteur));
    // The line end after the word is already read: nothing more is skipped.
    sauterFinLigneReponse(lecteur);
    ASSERT_TRUE(lireMotReponse(lecteur));
    EXPECT_EQ(lecteur.mot, "9");
    EXPECT_EQ(lecteur.noLigneMot, 3);
    sauterFinLigneReponse(lecteur);
    EXPECT_FALSE(lireMotReponse(lecteur));
}

// The first word looked at is given again, with its line; the bytes read to
// find it are kept, in order, and the rest is still in the buffer.
TEST(LectureMots, RegardDuPremierMot) {
    const std::string texte = marque + "# algèbre\r\n\nmax 3 x\n+ 2 y\n";
    std::stringbuf tampon(texte);
    LecteurReponses lecteur;
    commencerLectureReponses(lecteur, &tampon);
    ASSERT_TRUE(regarderPremierMot(lecteur));
    EXPECT_EQ(lecteur.mot, "max");
    EXPECT_EQ(lecteur.noLigneMot, 3);
    const std::string lus = marque + "# algèbre\r\n\nmax ";
    EXPECT_EQ(lecteur.relus, lus);
    EXPECT_EQ(static_cast<std::size_t>(tampon.in_avail()), texte.size() - lus.size());

    Mots mots;
    while (lireMotReponse(lecteur)) {
        mots.emplace_back(lecteur.mot, lecteur.noLigneMot);
    }
    EXPECT_EQ(mots, (Mots{{"max", 3}, {"3", 3}, {"x", 3}, {"+", 4}, {"2", 4}, {"y", 4}}));
}

TEST(LectureMots, RegardSansMot) {
    std::stringbuf tampon(marque + " # rien\n");
    LecteurReponses lecteur;
    commencerLectureReponses(lecteur, &tampon);
    EXPECT_FALSE(regarderPremierMot(lecteur));
    EXPECT_EQ(lecteur.relus, marque + " # rien\n");
    EXPECT_FALSE(lireMotReponse(lecteur));
    EXPECT_TRUE(lecteur.estFinEntree);
}

}  // namespace
