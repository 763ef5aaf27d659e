// test_fractions.cpp: the exact mode: numbers read exactly from their text,
// the runs in rational arithmetic, and the printouts of fractions.

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "capture.h"
#include "problemes_integres.h"
#include "rendus/texte.h"
#include "simplexe.h"

namespace {

// Turns a literal into an exact rational through the reader under test, so "0.1" gives 1/10 and
// not the nearest float. An unreadable literal is recorded as a failure naming the text, but does
// not stop the test that called this.
mpq_class q(const char* texte) {
    mpq_class valeur;
    EXPECT_TRUE(lireNombreExact(texte, valeur)) << texte;
    return valeur;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

TEST(Lecture, TextesEtValeursExactes) {
    // Each row pairs a typed text with its expected canonical form. The readable rows cover signs,
    // leading zeros, a missing digit on one side of the point, exponents and fractions. The
    // refused ones include a decimal inside a fraction, a signed or zero denominator and a leading
    // space.
    const struct {
        const char* texte;
        const char* valeur;  // as mpq_class writes it; nullptr: unreadable
    } cas[] = {
        {"0.125", "1/8"},
        {"0.333333", "333333/1000000"},
        {"2.5e-3", "1/400"},
        {"2.5E+3", "2500"},
        {"1e999", nullptr},  // replaced below: readable, 10^999
        {"1e1000", nullptr},
        {"1/3", "1/3"},
        {"-7/2", "-7/2"},
        {"+7/2", "7/2"},
        {"6/4", "3/2"},
        {"-0", "0"},
        {"0/5", "0"},
        {"12", "12"},
        {"-3", "-3"},
        {".5", "1/2"},
        {"5.", "5"},
        {"007.50", "15/2"},
        {"123456789012345678901234567891/7", "123456789012345678901234567891/7"},
        {"3,5", nullptr},
        {"1/0", nullptr},
        {"1/", nullptr},
        {"/2", nullptr},
        {"1/-2", nullptr},
        {"1.5/2", nullptr},
        {"1/2.5", nullptr},
        {"", nullptr},
        {"-", nullptr},
        {".", nullptr},
        {"e5", nullptr},
        {"1e", nullptr},
        {"1e+", nullptr},
        {"2x", nullptr},
        {"inf", nullptr},
        {"0x10", nullptr},
        {" 1", nullptr},
    };
    for (const auto& c : cas) {
        // 42 is the value of no row in the table, so finding it again after a refusal shows that
        // the output argument was left untouched.
        mpq_class valeur = 42;
        const bool lu = lireNombreExact(c.texte, valeur);
        // This row must be handled before the nullptr test below, which would otherwise take it
        // for an unreadable text. Its expected value has 1000 digits, so it is computed as a power
        // of ten instead of being written in the table.
        if (std::string(c.texte) == "1e999") {
            EXPECT_TRUE(lu);
            mpz_class dix;
            mpz_ui_pow_ui(dix.get_mpz_t(), 10, 999);
            EXPECT_EQ(valeur, mpq_class(dix));
            continue;
        }
        if (c.valeur == nullptr) {
            EXPECT_FALSE(lu) << '"' << c.texte << '"';
            EXPECT_EQ(valeur, 42) << "written although unreadable: " << c.texte;
        } else {
            ASSERT_TRUE(lu) << c.texte;
            // Comparing the text and not just the value also checks the reduction: "6/4" must come
            // out as "3/2", and "0/5" as "0" with no denominator.
            EXPECT_EQ(valeur.get_str(), c.valeur) << c.texte;
        }
    }
}

// Reads with std::cin fed by texte; returns what was read, "fin" when the
// input ended first.
std::string lireDepuis(const std::string& texte, int nbLectures = 1) {
    // The stream is local, so the buffer of std::cin has to be put back before returning;
    // otherwise std::cin would keep pointing to a destroyed buffer and later reads would be
    // undefined.
    std::istringstream entree(texte);
    std::streambuf* ancien = std::cin.rdbuf(entree.rdbuf());
    std::cin.clear();
    std::string lus;
    // Each reading adds its value or "fin", then "!" if std::cin is in a failed state, then a
    // space. Two readings of "17/4" therefore give "17/4 fin! ": the first succeeds and leaves the
    // stream usable, the second finds nothing and fails.
    for (int k = 0; k < nbLectures; k++) {
        mpq_class valeur;
        lus += lireReel(valeur) ? valeur.get_str() : "fin";
        lus += std::cin.fail() ? "!" : "";
        lus += " ";
    }
    std::cin.rdbuf(ancien);
    std::cin.clear();
    return lus;
}

TEST(Lecture, ALaConsole) {
    // Unreadable words are dropped with the rest of their line.
    EXPECT_EQ(lireDepuis("3,5 7\n-1/3\n"), "-1/3 ");
    // The refused "1/0" costs its own line only. On the next line the leading blanks are skipped
    // and 4 stays available for the second reading, so a number that is read does not discard what
    // follows it.
    EXPECT_EQ(lireDepuis("1/0\n  2.5e-3  4\n", 2), "1/400 4 ");
    // A last number with no line end after it is read, the stream not failed.
    EXPECT_EQ(lireDepuis("17/4", 2), "17/4 fin! ");
    // Dropping an unreadable word can exhaust the input, and this must end the reading as "fin"
    // instead of looping for another word. Input made only of blanks ends in the same way.
    EXPECT_EQ(lireDepuis("abc", 1), "fin! ");
    EXPECT_EQ(lireDepuis("   \n", 1), "fin! ");
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

ProOptLinExact probleme(int nbVD, char typeOpt, const std::vector<const char*>& couts,
                        const std::vector<std::vector<const char*>>& contraintes,
                        const char* sortes) {
    // Builds an exact problem from texts. The number of constraints comes from the list, but nbVD
    // is given by the caller and must match the coefficients, because the loops below do not check
    // it.
    ProOptLinExact pro{};
    pro.nbVD = nbVD;
    pro.nbCo = static_cast<int>(contraintes.size());
    pro.typeOpt = typeOpt;
    for (size_t k = 0; k < couts.size(); k++) {
        pro.coeffsOpt[k] = q(couts[k]);
    }
    // Each inner list holds nbVD coefficients and then the constant, and sortes needs one letter
    // per list. With nbVD = 2, {"4", "2", "15"} and the letter 's' stand for 4 x1 + 2 x2 >= 15.
    for (size_t i = 0; i < contraintes.size(); i++) {
        for (int k = 0; k < nbVD; k++) {
            pro.contraintes[i].coeffs[k] = q(contraintes[i][k]);
        }
        pro.contraintes[i].typeCo = sortes[i];
        pro.contraintes[i].cste = q(contraintes[i].back());
    }
    return pro;
}

// Solves the same problem twice: step by step, to look at the cells of the tableau, then through
// the complete run, to look at the result structure.
TEST(RunsExacts, ProblemeDeTablor) {
    const ProOptLinExact pro = convertirProgOptLinExact(problemeTablor());
    TableauSimplexeExact ts = creerPremierTableauSimplexe(pro);
    // Row 1 is the second constraint and column 3 is x1, since columns 0 to 2 hold the basic
    // variable, its cost and the constant. A denominator that is a power of two has an exact
    // float, so converting the float problem loses nothing here.
    EXPECT_EQ(ts.tableau[1][3], mpq_class(1, 8));
    // The call does one pivot and returns true while it has done so, hence the empty body. A false
    // return alone does not prove optimality, which is why estTableauFinal is asserted next.
    while (calculerTableauSuivantSimplexe(ts)) {
    }
    ASSERT_TRUE(ts.estTableauFinal);
    // The objective row follows the three constraint rows: first its value, then x1, x2 and the
    // three écarts. x1 and x2 are basic, so they have 0. The last écart has 0 too, which agrees
    // with constraint 3 keeping a slack of 120 in the result below.
    const char* ligneZ[6] = {"2460", "0", "0", "15/2", "132", "0"};
    for (int j = 2; j <= 7; j++) {
        EXPECT_EQ(ts.tableau[3][j].get_str(), ligneZ[j - 2]);
    }
    ResSimplexeExact res;
    capturer([&] { res = resoudreProgOptLin(pro); });
    EXPECT_EQ(res.etat, 'o');
    EXPECT_EQ(res.vd[0], 10);
    EXPECT_EQ(res.vd[1], 30);
    EXPECT_EQ(res.co[2], 120);
    EXPECT_EQ(res.optimum, 2460);
}

// Beale, Chvatal and Kuhn are classic cycling examples: their zero constants make quotients tie at
// 0, and exact arithmetic has no rounding to break the ties, so the pivot rule alone must make the
// run end. Kuhn's objective equals the left side of its third constraint, so every feasible point
// that saturates it is optimal; only the value 2 is checked, and vd is left empty.
TEST(RunsExacts, TableDesCas) {
    const struct {
        const char* nom;
        ProOptLinExact pro;
        char etat;
        const char* optimum;
        std::vector<const char*> vd;
    } cas[] = {
        {"Beale",
         probleme(4, 'M', {"0.75", "-20", "0.5", "-6"},
                  {{"0.25", "-8", "-1", "9", "0"},
                   {"0.5", "-12", "-0.5", "3", "0"},
                   {"0", "0", "1", "0", "1"}},
                  "iii"),
         'o',
         "5/4",
         {"1", "0", "1", "0"}},
        {"Chvatal",
         probleme(4, 'M', {"10", "-57", "-9", "-24"},
                  {{"0.5", "-5.5", "-2.5", "9", "0"},
                   {"0.5", "-1.5", "-0.5", "1", "0"},
                   {"1", "0", "0", "0", "1"}},
                  "iii"),
         'o',
         "1",
         {"1", "0", "1", "0"}},
        {"Kuhn",
         probleme(4, 'M', {"2", "3", "-1", "-12"},
                  {{"-2", "-9", "1", "9", "0"},
                   {"1/3", "1", "-1/3", "-2", "0"},
                   {"2", "3", "-1", "-12", "2"}},
                  "iii"),
         'o',
         "2",
         {}},
        {"regime",
         probleme(2, 'm', {"0.6", "0.35"}, {{"5", "7", "8"}, {"4", "2", "15"}, {"2", "1", "3"}},
                  "sss"),
         'o',
         "9/4",
         {"15/4", "0"}},
        {"egalite",
         probleme(2, 'M', {"3", "2"}, {{"1", "1", "4"}, {"1", "3", "6"}}, "ie"),
         'o',
         "11",
         {"3", "1"}},
        {"incompatibles", probleme(1, 'M', {"1"}, {{"1", "1"}, {"1", "2"}}, "is"), 'i', "", {}},
        {"nonBorne", probleme(2, 'M', {"1", "1"}, {{"1", "-1", "1"}}, "i"), 'n', "", {}},
        {"minimisationNonBornee", probleme(1, 'm', {"-1"}, {{"1", "1"}}, "s"), 'n', "", {}},
        {"constanteNegative", probleme(1, 'M', {"-1"}, {{"-1", "-2"}}, "i"), 'o', "-2", {"2"}},
        {"transport",
         probleme(4, 'm', {"8", "6", "4", "9"},
                  {{"1", "1", "0", "0", "30"},
                   {"0", "0", "1", "1", "20"},
                   {"1", "0", "1", "0", "25"},
                   {"0", "1", "0", "1", "25"}},
                  "eeee"),
         'o',
         "270",
         {"5", "25", "20", "0"}},
    };
    for (const auto& c : cas) {
        ResSimplexeExact res;
        const std::string trace = capturer([&] { res = resoudreProgOptLin(c.pro); });
        // A wrong state ends the whole test, so the cases after it do not run; the message gives
        // the name and the full trace.
        ASSERT_EQ(res.etat, c.etat) << c.nom << "\n" << trace;
        // Rational cells carry no rounding error, so an exact run has no reason to announce a
        // recomputed tableau.
        EXPECT_EQ(trace.find("recalculé"), std::string::npos);
        // Without an optimum there is no value to compare. The empty optimum text of these rows is
        // never read.
        if (c.etat != 'o') {
            continue;
        }
        // The comparison is by text and without tolerance: "regime" must give 9/4 itself, where
        // the float table accepts values close to 2.25.
        EXPECT_EQ(res.optimum.get_str(), c.optimum) << c.nom;
        for (size_t k = 0; k < c.vd.size(); k++) {
            EXPECT_EQ(res.vd[k].get_str(), c.vd[k]) << c.nom << " x" << k + 1;
        }
    }
}

TEST(RunsExacts, UneEgaliteDeQuotientsQueLesReelsNeVoientPas) {
    // max x1, x1 + 2 x2 <= 1/3 ... both rows have the quotient 1/3 exactly:
    // 1 / 3 and 0.1 / 0.3. In float, 0.1f / 0.3f is below 1.0f / 3.0f, so
    // the second row leaves; exactly, it is a tie and the first row leaves.
    ProOptLin reel{};
    reel.nbVD = 1;
    reel.nbCo = 2;
    reel.typeOpt = 'M';
    reel.coeffsOpt[0] = 1;
    reel.contraintes[0] = {{3}, 'i', 1};
    reel.contraintes[1] = {{0.3f}, 'i', 0.1f};
    // This is the premise of the test: if the two float quotients were equal or in the other
    // order, the expected row for the float run would mean nothing. It is therefore asserted
    // before that run.
    ASSERT_LT(0.1f / 0.3f, 1.0f / 3.0f);
    // 3 is the column of x1, the entering variable. The result is a row index counted from 0, so 1
    // means the second constraint.
    EXPECT_EQ(chercherNoLigVarSortante(creerPremierTableauSimplexe(reel), 3), 1);
    // The texts are read again as 3/10 and 1/10 instead of converting the float problem, whose
    // 0.3f and 0.1f are already rounded. Only then is (1/10) / (3/10) exactly 1/3.
    const ProOptLinExact exact = probleme(1, 'M', {"1"}, {{"3", "1"}, {"0.3", "0.1"}}, "ii");
    EXPECT_EQ(chercherNoLigVarSortante(creerPremierTableauSimplexe(exact), 3), 0);
}

// ---------------------------------------------------------------------------
// Printouts
// ---------------------------------------------------------------------------

TEST(AffichageExact, ColonnesAussiLargesQueLeurPlusLongTexte) {
    // max x1 + x2, 7 x1 + 3 x2 <= 240, x1 + 11 x2 <= 1/3: after x1 enters, the
    // fractions of row x3 need more than 10 characters in some columns.
    const ProOptLinExact pro =
        probleme(2, 'M', {"1", "1"}, {{"7", "3", "240"}, {"1", "11", "1/3"}}, "ii");
    TableauSimplexeExact ts = creerPremierTableauSimplexe(pro);
    // One pivot gives the tableau printed below. Row x3 becomes itself minus 7 times row x1: the
    // constant is 240 - 7/3 = 713/3, and the x2 cell is 3 - 77 = -74.
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    // x1 enters (tie, first column); quotients 240/7 and 1/3: row 2 leaves.
    EXPECT_EQ(capturer([&] { afficherTableauSimplexe(ts); }),
              "Variable entrante x1   Variable sortante x4\n"
              "                               1         1         0         0\n"
              "                              x1        x2        x3        x4\n"
              "x3         0     713/3         0       -74         1        -7\n"
              "x1         1       1/3         1        11         0         1\n"
              " Z                 1/3         0        10         0         1\n"
              "\n");
    // A fraction of 15 characters widens its column to 16, on every line.
    TableauSimplexeExact large = ts;
    // Column 4 is x2, and the cell replaces the -74 of row x3 in a copy, so the tableau is no
    // longer a solution step and serves only for printing. This constructor does not reduce the
    // fraction, but 123456789 and 1000 have no common factor.
    large.tableau[0][4] = mpq_class(-123456789, 1000);
    EXPECT_EQ(capturer([&] { afficherTableauSimplexe(large); }),
              "Variable entrante x1   Variable sortante x4\n"
              "                               1               1         0         0\n"
              "                              x1              x2        x3        x4\n"
              "x3         0     713/3         0 -123456789/1000         1        -7\n"
              "x1         1       1/3         1              11         0         1\n"
              " Z                 1/3         0              10         0         1\n"
              "\n");
}

TEST(AffichageExact, FractionsLonguesEnToutesLettres) {
    // GMP's own conversion is the reference: short fractions of a repeated
    // denominator, then another, then the first again; numbers of one limb, of two
    // (at 2^64 and around the chunks of 19 digits), of several limbs with
    // zeros inside, and beyond 32 limbs; the same denominator twice running,
    // another, then the first again.
    mpz_class grand;
    mpz_ui_pow_ui(grand.get_mpz_t(), 7, 800);  // 2,247 bits: 36 limbs
    mpz_class moyen;
    mpz_ui_pow_ui(moyen.get_mpz_t(), 7, 400);  // 18 limbs
    mpz_class plein;
    // The power itself needs 33 limbs of 64 bits. Subtracting 1 where the list uses it leaves 32
    // limbs with every bit set.
    mpz_ui_pow_ui(plein.get_mpz_t(), 2, 2048);  // 2^2048 - 1: 32 full limbs
    // The order is part of the test, because successive calls meet these denominators in this
    // sequence: 7 twice, then 9, then 7 again. Sorting the list or inserting a value between
    // neighbours would lose the repeats and the returns.
    const std::vector<std::string> textes = {
        "3/7",
        "-22/7",
        "1/9",
        "5/7",
        "-1/9223372036854775807",
        "123456789/9223372036854775807",
        "18446744073709551615",
        "18446744073709551616",
        "-10000000000000000000",
        "50000000000000000007",
        "-300000000000000000000000000000000000000/7",
        "9999999999999999999/10000000000000000001",
        "100000000000000000000000000000000000000",
        "-340282366920938463463374607431768211457/3",
        "100000000000000000000000000000000000000000000000000000007/18446744073709551617",
        "-5/18446744073709551617",
        "12345678901234567890123/18446744073709551617",
        "7/36893488147419103233",
        "1/18446744073709551617",
        "-" + grand.get_str() + "/11",
        moyen.get_str() + "/" + mpz_class(moyen + 2).get_str(),
        mpz_class(plein - 1).get_str(),
    };
    for (const std::string& texte : textes) {
        mpq_class valeur(texte);
        // The string constructor keeps the fraction as written, while GMP expects canonical
        // operands, with no common factor and a positive denominator.
        valeur.canonicalize();
        // A fresh, zeroed line for each value makes the appended number the only text, starting at
        // position 0.
        Ligne l{};
        ajouterNombre(l, valeur);
        // The text is taken with its stored length, so the check does not rely on a terminating
        // null character.
        EXPECT_EQ(std::string(l.texte, static_cast<std::size_t>(l.longueur)), valeur.get_str())
            << texte;
        // The length is asked of a separate function, which must agree with the characters really
        // written, sign and slash included: 5 for "-22/7".
        EXPECT_EQ(longueurTexteNombre(valeur), static_cast<int>(valeur.get_str().size()));
    }
}

TEST(AffichageExact, NomsADeuxChiffresAlignes) {
    // Ten variables and one constraint: x11 is the basic variable's name.
    ProOptLinExact pro{};
    // Ten decision variables and one écart make x11 both the basic variable and the last column,
    // so a two-digit name appears at the start of a row and in the heading. The costs stay at 0,
    // as only the layout matters.
    pro.nbVD = 10;
    pro.nbCo = 1;
    pro.typeOpt = 'M';
    for (int k = 0; k < 10; k++) {
        pro.contraintes[0].coeffs[k] = 1;
    }
    pro.contraintes[0].cste = 1;
    const TableauSimplexeExact ts = creerPremierTableauSimplexe(pro);
    const std::string texte = capturer([&] { afficherTableauSimplexe(ts); });
    std::istringstream lignes(texte);
    std::string ligne;
    std::vector<std::string> l;
    while (std::getline(lignes, ligne)) {
        l.push_back(ligne);
    }
    // The lines are the costs, the names, row x11, the objective row and the empty line that
    // closes the table. The assertion stops the test before the indexing below could go past the
    // end.
    ASSERT_EQ(l.size(), 5u);
    // Every line of the table has the same length: the columns line up.
    EXPECT_EQ(l[0].size(), l[1].size());
    EXPECT_EQ(l[1].size(), l[2].size());
    EXPECT_EQ(l[2].size(), l[3].size());
    EXPECT_EQ(l[2].substr(0, 4), "x11 ");
    EXPECT_EQ(l[3].substr(0, 3), " Z ");
    // The last column is 10 characters wide and its heading is aligned right: 7 spaces and the 3
    // characters of the name.
    EXPECT_EQ(l[1].substr(l[1].size() - 10), "       x11");
}

TEST(AffichageExact, RapportEtProbleme) {
    const ProOptLinExact pro = probleme(
        2, 'm', {"0.6", "0.35"}, {{"5", "7", "8"}, {"4", "2", "15"}, {"2", "1", "3"}}, "sss");
    // The problem is printed from its rationals, so the typed 0.6 and 0.35 come back as 3/5 and
    // 7/20. A coefficient of 1 is not written, as in "2 x1 + x2".
    EXPECT_EQ(capturer([&] { afficherProgOptLin(pro); }),
              "Problème saisi \n"
              "Minimiser z = 3/5 x1 + 7/20 x2\n"
              "  5 x1 + 7 x2 >= 8\n"
              "  4 x1 + 2 x2 >= 15\n"
              "  2 x1 + x2 >= 3\n"
              "  x1, x2 >= 0\n"
              "\n");
    // For a >= constraint the reported figure is the excess over the constant. At (15/4, 0),
    // constraint 1 gives 75/4 - 8 = 43/4, constraint 2 gives 15 - 15 = 0 and is saturated, and
    // constraint 3 gives 15/2 - 3 = 9/2. The trace of the run is captured only to keep it off the
    // output.
    ResSimplexeExact res;
    capturer([&] { res = resoudreProgOptLin(pro); });
    EXPECT_EQ(capturer([&] { afficherResultatSimplexe(res); }),
              "Variables de décision \n"
              "x1 = 15/4\n"
              "x2 = 0\n"
              "la fonction objectif vaut 9/4\n"
              "\n"
              "Saturation des contraintes \n"
              "La contrainte 1 est non saturée : 43/4\n"
              "La contrainte 2 est saturée\n"
              "La contrainte 3 est non saturée : 9/2\n");
}

}  // namespace
