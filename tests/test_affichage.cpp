// test_affichage.cpp: the result report, in its three forms, and the tableau
// printout. Every expected text is written by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iomanip>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "rendus/texte.h"
#include "problemes_integres.h"
#include "simplexe.h"

namespace {

// A string buffer that notes where the text stood at every flush.
class TamponNotantLesVidages : public std::stringbuf {
public:
    // Length of the text at each flush, in order: a flush just after a newline at index i is noted
    // as i + 1.
    std::vector<std::string::size_type> vidages;

protected:
    // The characters are already in the string, so there is nothing to send on. Returning 0 tells
    // the stream that the flush succeeded; -1 would set its bad bit.
    int sync() override {
        vidages.push_back(str().size());
        return 0;
    }
};

// Sends std::cout to a string for the lifetime of the object.
class Capture {
public:
    Capture() : ancien_(std::cout.rdbuf(&tampon_)) {}
    // Runs before tampon_ is destroyed, so std::cout does not keep a pointer to a dead buffer,
    // even when a test leaves early on a failed ASSERT.
    ~Capture() { std::cout.rdbuf(ancien_); }
    // A copy would put the old buffer back a second time, while another capture might still be
    // active.
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::string texte() const { return tampon_.str(); }

    // Every line is followed by a flush, and nothing else is.
    ::testing::AssertionResult chaqueLigneVidee() const {
        // The two lists must be equal element by element, so a missing flush, a double one and one
        // in the middle of a line all fail. "a\nb\n" needs exactly the flushes 2 and 4.
        const std::string t = tampon_.str();
        std::vector<std::string::size_type> finsDeLigne;
        for (std::string::size_type i = 0; i < t.size(); i++) {
            if (t[i] == '\n') {
                finsDeLigne.push_back(i + 1);
            }
        }
        if (finsDeLigne != tampon_.vidages) {
            return ::testing::AssertionFailure()
                   << finsDeLigne.size() << " line ends, " << tampon_.vidages.size()
                   << " flushes, not at the same places";
        }
        return ::testing::AssertionSuccess();
    }

private:
    // Declared before ancien_, hence constructed before the constructor installs it in std::cout.
    TamponNotantLesVidages tampon_;
    std::streambuf* ancien_;
};

// Text of the report for res. The returned string is built before capture is destroyed, and the
// flush check is made here so that the tests calling this helper get it without asking.
std::string rapport(const ResSimplexe& res) {
    Capture capture;
    afficherResultatSimplexe(res);
    EXPECT_TRUE(capture.chaqueLigneVidee());
    return capture.texte();
}

std::string impression(const TableauSimplexe& ts) {
    Capture capture;
    afficherTableauSimplexe(ts);
    EXPECT_TRUE(capture.chaqueLigneVidee());
    return capture.texte();
}

// Builds a result directly, without solving. Entries not listed stay 0, and the counts are
// independent of the lists' lengths, so a test may make them disagree. The lists must fit in the
// arrays, since nothing checks k.
ResSimplexe resultat(int nbVD, int nbCo, std::initializer_list<float> vd,
                     std::initializer_list<float> co, float optimum, char etat) {
    ResSimplexe res{};
    res.nbVD = nbVD;
    res.nbCo = nbCo;
    int k = 0;
    for (float v : vd) {
        res.vd[k++] = v;
    }
    k = 0;
    for (float c : co) {
        res.co[k++] = c;
    }
    res.optimum = optimum;
    res.etat = etat;
    return res;
}

// ---------------------------------------------------------------------------
// Result report
// ---------------------------------------------------------------------------

TEST(Rapport, ProblemeDeTablor) {
    // The figures agree with the problem: 39 * 10 + 69 * 30 = 2460, the first two constraints
    // reach 240 and 5, and the third uses 175 + 300 = 475 of 595, which leaves 120.
    EXPECT_EQ(rapport(resultat(2, 3, {10, 30}, {0, 0, 120}, 2460, 'o')),
              "Variables de décision \n"
              "x1 = 10\n"
              "x2 = 30\n"
              "la fonction objectif vaut 2460\n"
              "\n"
              "Saturation des contraintes \n"
              "La contrainte 1 est saturée\n"
              "La contrainte 2 est saturée\n"
              "La contrainte 3 est non saturée : 120\n");
}

TEST(Rapport, AucuneTolerance) {
    // A slack of 0.0001 left by rounding is not saturated; -0 equals 0 and is.
    EXPECT_EQ(rapport(resultat(1, 3, {240.0f / 7.0f}, {0.0001f, -0.0f, -2.5f}, -0.0f, 'o')),
              "Variables de décision \n"
              "x1 = 34.2857\n"
              "la fonction objectif vaut -0\n"
              "\n"
              "Saturation des contraintes \n"
              "La contrainte 1 est non saturée : 0.0001\n"
              "La contrainte 2 est saturée\n"
              "La contrainte 3 est non saturée : -2.5\n");
}

TEST(Rapport, EcartNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN is not equal to 0, so the constraint must fall on the unsaturated side and its slack be
    // printed as it is.
    EXPECT_EQ(rapport(resultat(0, 2, {}, {0, nan}, 0, 'o')),
              "Variables de décision \n"
              "la fonction objectif vaut 0\n"
              "\n"
              "Saturation des contraintes \n"
              "La contrainte 1 est saturée\n"
              "La contrainte 2 est non saturée : nan\n");
}

TEST(Rapport, NonBorneUneSeuleLigne) {
    // The counts, values and optimum are filled in here to show that state 'n' leaves them out of
    // the report. The next call gives the same line from an empty result.
    EXPECT_EQ(rapport(resultat(2, 3, {1, 2}, {0, 0, 3}, 7, 'n')),
              "la fonction objectif n'est pas bornée\n");
    EXPECT_EQ(rapport(resultat(0, 0, {}, {}, 0, 'n')), "la fonction objectif n'est pas bornée\n");
}

TEST(Rapport, RefuseUneSeuleLigne) {
    const std::string ligne =
        "Problème refusé : de 0 à 20 variables de décision, de 0 à 20 contraintes et au plus "
        "20 des deux ensemble\n";
    EXPECT_EQ(rapport(resultat(0, 0, {}, {}, 0, 'r')), ligne);
    // As for 'n', a filled result must add nothing to the refusal line.
    EXPECT_EQ(rapport(resultat(2, 3, {1, 2}, {0, 0, 3}, 7, 'r')), ligne);
}

TEST(Rapport, SansVariableNiContrainte) {
    // Both headings and the objective value are still printed when there are no rows to put under
    // them.
    EXPECT_EQ(rapport(resultat(0, 0, {}, {}, 0, 'o')),
              "Variables de décision \n"
              "la fonction objectif vaut 0\n"
              "\n"
              "Saturation des contraintes \n");
}

TEST(Rapport, ComptesBornesDe0A20) {
    // All 20 entries of both arrays are filled, so a count brought back to 20 has known values to
    // print.
    ResSimplexe res = resultat(0, 0, {}, {}, 1, 'o');
    for (int k = 0; k < 20; k++) {
        res.vd[k] = static_cast<float>(k + 1);
        res.co[k] = 0;
    }
    // 1000 must be treated as 20 and -3 as 0: twenty variable lines, then no constraint line.
    res.nbVD = 1000;
    res.nbCo = -3;
    std::string attendu = "Variables de décision \n";
    for (int k = 1; k <= 20; k++) {
        attendu += "x" + std::to_string(k) + " = " + std::to_string(k) + "\n";
    }
    attendu += "la fonction objectif vaut 1\n\nSaturation des contraintes \n";
    EXPECT_EQ(rapport(res), attendu);

    // The same limits with the roles exchanged: -1 gives no variable line, and 21 gives twenty
    // constraint lines, saturated since each slack is 0.
    res.nbVD = -1;
    res.nbCo = 21;
    attendu =
        "Variables de décision \nla fonction objectif vaut 1\n\nSaturation des contraintes \n";
    for (int c = 1; c <= 20; c++) {
        attendu += "La contrainte " + std::to_string(c) + " est saturée\n";
    }
    EXPECT_EQ(rapport(res), attendu);
}

// ---------------------------------------------------------------------------
// Tableau printout
// ---------------------------------------------------------------------------

// The tableau printed after the heading of tableau number 2 in
// tablor's run.
const char* const tableauNo2DeTablor =
    "Variable entrante x2   Variable sortante x3\n"
    "                              39        69         0         0         0\n"
    "                              x1        x2        x3        x4        x5\n"
    "x2        69   34.2857  0.428571         1  0.142857         0         0\n"
    "x4         0  0.714286 0.0714286         0-0.0178571         1         0\n"
    "x5         0   252.143   13.2143         0  -1.42857         0         1\n"
    " Z             2365.71  -9.42857         0   9.85714         0         0\n"
    "\n";

// Tests the printing alone, on cells typed with the six digits shown. A line is a name followed by
// fields of 10 characters; -0.0178571 fills its field entirely, which is why it touches the 0
// before it.
TEST(Tableau, ExempleNo2ConstruitALaMain) {
    TableauSimplexe ts{};
    ts.nbVD = 2;
    ts.nbCo = 3;
    const float couts[5] = {39, 69, 0, 0, 0};
    for (int k = 0; k < 5; k++) {
        ts.coeffsOpt[k] = couts[k];
    }
    // A row holds the basic variable's number, its objective coefficient, the constant, then one
    // cell per variable from column 3 on. The last row is the objective line, whose first two
    // cells are not printed.
    const float cellules[4][8] = {
        {2, 69, 34.2857f, 0.428571f, 1, 0.142857f, 0, 0},
        {4, 0, 0.714286f, 0.0714286f, 0, -0.0178571f, 1, 0},
        {5, 0, 252.143f, 13.2143f, 0, -1.42857f, 0, 1},
        {0, 0, 2365.71f, -9.42857f, 0, 9.85714f, 0, 0},
    };
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < 8; j++) {
            ts.tableau[i][j] = cellules[i][j];
        }
    }
    ts.noVarEntrante = 2;
    ts.noVarSortante = 3;
    // With the tableau not marked final and both variable numbers set, the line naming the
    // variables is printed.
    ts.estTableauFinal = false;
    EXPECT_EQ(impression(ts), tableauNo2DeTablor);
}

// The same text from computed cells. x2 has the most negative objective cell, -69, and x3's row
// the smallest ratio: 240/7 = 34.29 against 5/0.125 = 40 and 595/10 = 59.5. Dividing that row by 7
// gives 34.2857, 0.428571, 1 and 0.142857.
TEST(Tableau, ExempleNo2ApresUnPivot) {
    TableauSimplexe ts = creerPremierTableauSimplexe(problemeTablor());
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    EXPECT_EQ(impression(ts), tableauNo2DeTablor);
}

TEST(Tableau, PremierTableauSansLigneDesVariables) {
    const TableauSimplexe ts = creerPremierTableauSimplexe(problemeTablor());
    // Before any pivot the slack variables x3 to x5 form the basis with coefficient 0, and the
    // objective line holds the coefficients with their signs changed. No variable has entered or
    // left yet, so the text starts with the coefficients.
    EXPECT_EQ(impression(ts),
              "                              39        69         0         0         0\n"
              "                              x1        x2        x3        x4        x5\n"
              "x3         0       240         3         7         1         0         0\n"
              "x4         0         5     0.125     0.125         0         1         0\n"
              "x5         0       595      17.5        10         0         0         1\n"
              " Z                   0       -39       -69         0         0         0\n"
              "\n");
}

TEST(Tableau, TableauFinalSansLigneDesVariables) {
    // tablor-canon's final tableau.
    TableauSimplexe ts = creerPremierTableauSimplexe(problemeTablorCanon());
    int nbPivots = 0;
    // Each true return is one pivot made. The call that finds no further pivot returns false and
    // leaves the tableau marked final, as the assertion below requires.
    while (calculerTableauSuivantSimplexe(ts)) {
        nbPivots++;
    }
    ASSERT_TRUE(ts.estTableauFinal);
    ASSERT_EQ(nbPivots, 2);
    EXPECT_GE(ts.noVarEntrante, 0);  // the last pivot's, which is not printed
    // The two pivots bring in x2 for x3, then x1 for x4. The optimum agrees with the basis: 39 *
    // 12 + 69 * 28 = 2400, and the third constraint keeps 595 - 210 - 280 = 105.
    const std::string attendu =
        "                              39        69         0         0         0\n"
        "                              x1        x2        x3        x4        x5\n"
        "x2        69        28         0         1       0.2        -4         0\n"
        "x1        39        12         1         0      -0.2        12         0\n"
        "x5         0       105         0         0       1.5      -170         1\n"
        " Z                2400         0         0         6       192         0\n"
        "\n";
    EXPECT_EQ(impression(ts), attendu);

    // The same cells before the mark carry the line naming the variables.
    TableauSimplexe nonMarque = ts;
    // Changing the mark alone brings the line back, so it is the mark, and not the variable
    // numbers, that hides it on a final tableau.
    nonMarque.estTableauFinal = false;
    EXPECT_EQ(impression(nonMarque), "Variable entrante x1   Variable sortante x4\n" + attendu);
}

TEST(Tableau, NumerosADeuxChiffres) {
    // 8 decision variables and 3 constraints: the slack variables are x9,
    // x10 and x11. The names x10 and x11 take 11 characters each, and the rows
    // of x10 and x11 shift right by one as a whole.
    ProOptLin pro{};
    pro.nbVD = 8;
    pro.nbCo = 3;
    // Each constraint has one repeated coefficient (1, 2 or 0.5) and the objective runs from 1 to
    // 8, so a cell printed in the wrong row or column would show.
    for (int k = 0; k < 8; k++) {
        pro.coeffsOpt[k] = static_cast<float>(k + 1);
        pro.contraintes[0].coeffs[k] = 1;
        pro.contraintes[1].coeffs[k] = 2;
        pro.contraintes[2].coeffs[k] = 0.5f;
    }
    pro.contraintes[0].cste = 10;
    pro.contraintes[1].cste = 20;
    pro.contraintes[2].cste = 30;
    // Row names are not padded: "x9" followed by a field of 10 takes 12 characters, and "x10"
    // followed by the same field takes 13.
    EXPECT_EQ(impression(creerPremierTableauSimplexe(pro)),
              "                               1         2         3         4         5"
              "         6         7         8         0         0         0\n"
              "                              x1        x2        x3        x4        x5"
              "        x6        x7        x8        x9        x10        x11\n"
              "x9         0        10         1         1         1         1         1"
              "         1         1         1         1         0         0\n"
              "x10         0        20         2         2         2         2         2"
              "         2         2         2         0         1         0\n"
              "x11         0        30       0.5       0.5       0.5       0.5       0.5"
              "       0.5       0.5       0.5         0         0         1\n"
              " Z                   0        -1        -2        -3        -4        -5"
              "        -6        -7        -8         0         0         0\n"
              "\n");
}

TEST(Tableau, MoinsZeroAvecSonSigne) {
    // An objective coefficient of 0 shows as -0 in the objective line of the
    // first tableau.
    ProOptLin pro{};
    pro.nbVD = 2;
    pro.nbCo = 1;
    pro.coeffsOpt[0] = 0;
    pro.coeffsOpt[1] = 1;
    pro.contraintes[0] = {{-1, 1}, 'i', 0};
    TableauSimplexe ts = creerPremierTableauSimplexe(pro);
    // The objective line negates the coefficients, and negating a floating-point 0 gives -0. The
    // slack variable's 0 in the same line is not negated and prints without a sign.
    EXPECT_EQ(impression(ts),
              "                               0         1         0\n"
              "                              x1        x2        x3\n"
              "x3         0         0        -1         1         1\n"
              " Z                   0        -0        -1         0\n"
              "\n");

    // A zero divided by a negative pivot is -0 as well.
    TableauSimplexe ts2{};
    ts2.nbVD = 1;
    ts2.nbCo = 1;
    // -1 in both numbers means that no variable has entered or left. It keeps the line naming them
    // out of the text although the tableau is not marked final.
    ts2.noVarEntrante = -1;
    ts2.noVarSortante = -1;
    ts2.tableau[0][0] = 2;
    ts2.tableau[0][2] = 0;
    ts2.tableau[0][3] = -2;
    ts2.tableau[0][4] = 1;
    // Divides row 0 by its cell in column 3, which is -2: the constant 0 becomes -0, the pivot 1,
    // and the last cell 1 / -2 = -0.5. The variable's number and its objective coefficient are not
    // divided, so the row still reads x2 and 0.
    normaliserLigneSimplexe(ts2, 0, 3);
    EXPECT_EQ(impression(ts2),
              "                               0         0\n"
              "                              x1        x2\n"
              "x2         0        -0         1      -0.5\n"
              " Z                   0         0         0\n"
              "\n");
}

// With no constraint, the objective line is row 0 of the tableau and follows the two heading lines
// directly.
TEST(Tableau, SansContrainte) {
    TableauSimplexe ts{};
    ts.nbVD = 1;
    ts.noVarEntrante = -1;
    ts.noVarSortante = -1;
    ts.coeffsOpt[0] = 2.5f;
    ts.tableau[0][2] = 0;
    ts.tableau[0][3] = -2.5f;
    EXPECT_EQ(impression(ts),
              "                             2.5\n"
              "                              x1\n"
              " Z                   0      -2.5\n"
              "\n");
}

TEST(Tableau, HorsCapaciteRienNEstImprime) {
    // Each count may be from 0 to 20 and so may their sum: {11, 10} is out of range only because
    // 11 + 10 = 21.
    const int tailles[][2] = {{21, 0}, {0, 21}, {-1, 1}, {1, -1}, {11, 10}};
    for (const auto& t : tailles) {
        TableauSimplexe ts{};
        ts.nbVD = t[0];
        ts.nbCo = t[1];
        // Valid variable numbers, so that the line naming the variables would appear if the sizes
        // were not checked before it is printed.
        ts.noVarEntrante = 1;
        ts.noVarSortante = 2;
        EXPECT_EQ(impression(ts), "") << "nbVD " << t[0] << ", nbCo " << t[1];
    }
}

// ---------------------------------------------------------------------------
// Every line of a whole run is flushed
// ---------------------------------------------------------------------------

TEST(Vidage, ChaqueLigneDuneResolution) {
    Capture capture;
    const ResSimplexe res = resoudreSimplexeStandard(problemeTablor());
    afficherResultatSimplexe(res);
    EXPECT_TRUE(capture.chaqueLigneVidee());
    // An empty text has no line end and no flush and would pass the check above, so the run must
    // also be shown to have written something.
    EXPECT_FALSE(capture.texte().empty());
}

TEST(Vidage, LigneNonBorne) {
    // A single variable with a positive coefficient and no constraint: nothing limits x1, so the
    // solver itself must print that the problem is unbounded before the report is written.
    ProOptLin pro{};
    pro.nbVD = 1;
    pro.coeffsOpt[0] = 1;
    Capture capture;
    const ResSimplexe res = resoudreSimplexeStandard(pro);
    afficherResultatSimplexe(res);
    EXPECT_TRUE(capture.chaqueLigneVidee());
    EXPECT_NE(capture.texte().find("Problème non borné : x1 peut croître sans limite\n"),
              std::string::npos);
}

TEST(Vidage, LesDeuxPhasesEtLaFormeGenerale) {
    // The diet problem: announcement, two phases, report.
    ProOptLin pro{};
    pro.nbVD = 2;
    pro.nbCo = 3;
    pro.typeOpt = 'm';
    pro.coeffsOpt[0] = 0.6f;
    pro.coeffsOpt[1] = 0.35f;
    pro.contraintes[0] = {{5, 7}, 's', 8};
    pro.contraintes[1] = {{4, 2}, 's', 15};
    pro.contraintes[2] = {{2, 1}, 's', 3};
    Capture capture;
    afficherProgOptLin(pro);
    // The argument is evaluated first, so the solver's steps are written before the report, all in
    // the same capture.
    afficherResultatSimplexe(resoudreProgOptLin(pro));
    EXPECT_TRUE(capture.chaqueLigneVidee());
    // Finding the second phase's heading proves that the flush check covered a run in two phases,
    // and not one that stopped after the first.
    EXPECT_NE(capture.texte().find("Phase 2 : optimiser la fonction objectif\n"),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// Numbers: the printouts' own formatting against the stream's
// ---------------------------------------------------------------------------

TEST(Nombres, MemeTexteQueLeFlotDeSortie) {
    // Signed zeros, infinities and NaNs, subnormals, the limits of the type, and values close to
    // where the notation changes or where rounding adds a digit: 999999.5 becomes 1e+06.
    std::vector<float> valeurs = {0.0f,
                                  -0.0f,
                                  std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::quiet_NaN(),
                                  -std::numeric_limits<float>::quiet_NaN(),
                                  std::numeric_limits<float>::denorm_min(),
                                  -std::numeric_limits<float>::denorm_min(),
                                  1e-40f,
                                  std::numeric_limits<float>::min(),
                                  std::numeric_limits<float>::max(),
                                  -std::numeric_limits<float>::max(),
                                  1e-5f,
                                  123456.0f,
                                  1234567.0f,
                                  999999.5f,
                                  0.0001f,
                                  0.00001f,
                                  34.2857f,
                                  -0.0178571f,
                                  0.1f,
                                  2.5f,
                                  1.0f / 3.0f,
                                  -2.0f / 3.0f,
                                  9.999995f,
                                  99999.95f};
    // Repeated multiplication accumulates rounding, so these values are near the powers of ten
    // without always being the closest float to them.
    for (float p = 1e-38f; p < 1e38f; p *= 10.0f) {
        valeurs.push_back(p);
        valeurs.push_back(-p);
    }
    for (float v : valeurs) {
        std::ostringstream flot;
        flot << v;
        char texte[32];
        const int longueur = texteNombre(texte, v);
        // The string is built from the returned length, so the comparison also checks that length
        // and does not depend on a terminator.
        EXPECT_EQ(std::string(texte, static_cast<size_t>(longueur)), flot.str());
        std::ostringstream champ;
        // setw applies to the next output only, hence a new stream for each value. A text longer
        // than the field, such as -3.40282e+38 with 12 characters, is written whole, and
        // ajouterNombreDansChamp must do the same.
        champ << std::setw(10) << v;
        Ligne l{};
        l.longueur = 0;
        ajouterNombreDansChamp(l, v, 10);
        EXPECT_EQ(std::string(l.texte, static_cast<size_t>(l.longueur)), champ.str());
    }
}

TEST(Nombres, LeTexteDeFloatsAuHasardEstCeluiDePrintf) {
    // Bit patterns drawn at random (a fixed sequence), every magnitude and
    // both signs: the six digits by pairs, the trailing zeros dropped, the
    // fixed and the exponent forms, against printf's "%g".
    std::uint64_t etat = 0x9E3779B97F4A7C15u;
    int nbEcarts = 0;
    for (int k = 0; k < 200000; k++) {
        // Unsigned arithmetic wraps modulo 2^64, which makes the sequence the same at each run.
        // The upper 32 bits are used because the low bits of such a generator repeat after short
        // periods.
        etat = etat * 6364136223846793005u + 1442695040888963407u;
        const auto bits = static_cast<std::uint32_t>(etat >> 32);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        // Infinities and NaNs are left out here; their texts are compared with the stream's in the
        // test above.
        if (!std::isfinite(v)) {
            continue;
        }
        char attendu[64];
        std::snprintf(attendu, sizeof attendu, "%g", static_cast<double>(v));
        char texte[32];
        const int longueur = texteNombre(texte, v);
        // nbEcarts is incremented only on a mismatch, since && stops earlier otherwise. It counts
        // all the mismatches, while the messages stop after five.
        if (std::string(texte, static_cast<size_t>(longueur)) != attendu && nbEcarts++ < 5) {
            ADD_FAILURE() << attendu << " written " << std::string(texte, static_cast<size_t>(longueur));
        }
    }
    EXPECT_EQ(nbEcarts, 0);
}

TEST(Nombres, UneLigneGardeeEntiereAuPassageDeSonTampon) {
    // Texts of every length from 0 to 40 added to a kept line until it has
    // outgrown its fixed buffer several times: the whole text is kept, the
    // short texts' copies and the copy by pieces meeting at every offset.
    for (int longueur = 0; longueur <= 40; longueur++) {
        Ligne l;
        // A kept line holds its text instead of sending it out, so it has to grow past the fixed
        // buffer; texteEntier then gives back the whole.
        l.estRetenue = true;
        std::string attendu;
        char morceau[41];
        // Goes on until the text exceeds three times the fixed buffer, so that pieces of different
        // lengths reach its end at different offsets.
        for (int k = 0; attendu.size() < 3 * sizeof l.texte + 100; k++) {
            for (int c = 0; c < longueur; c++) {
                // Each piece starts one letter further than the previous one, so a piece lost,
                // repeated or copied to the wrong place changes the text.
                morceau[c] = static_cast<char>('a' + (k + c) % 26);
            }
            ajouterCaracteres(l, morceau, static_cast<std::size_t>(longueur));
            attendu.append(morceau, static_cast<std::size_t>(longueur));
            // Empty pieces would never make the text grow and the loop would not end. One is
            // enough to check that it adds nothing.
            if (longueur == 0) {
                break;
            }
        }
        EXPECT_EQ(texteEntier(l), attendu) << "pieces of " << longueur;
    }
}

// The stream's text of a float, as the tableaux compare it.
std::string texteDuFlot(float v) {
    std::ostringstream flot;
    flot << v;
    return flot.str();
}

std::string texteEcrit(float v) {
    char texte[32];
    return std::string(texte, static_cast<size_t>(texteNombre(texte, v)));
}

TEST(Nombres, LesArrondisAMiCheminVontAuPair) {
    // Dyadic values whose seventh significant digit is a final 5: exact
    // ties, rounded to the even sixth digit as printf does.
    const std::pair<float, const char*> cas[] = {
        {1.953125f, "1.95312"},       // 125/64
        {-1.953125f, "-1.95312"},     //
        {0.1953125f, "0.195312"},     // 25/128
        {1234565.0f, "1.23456e+06"},  //
        {1234575.0f, "1.23458e+06"},  //
        {9999995.0f, "1e+07"},        // carried into the next power of ten
        {99999.9375f, "99999.9"},     // below the half-way 99999.95
        {99999.953125f, "100000"},    // above it: the float nearest 99999.95
        {0.000123456789f, "0.000123457"},
        {1.5e-5f, "1.5e-05"},  // below the integer arithmetic's range
        {3.0e19f, "3e+19"},    // above it
    };
    for (const auto& c : cas) {
        EXPECT_EQ(texteEcrit(c.first), c.second) << c.second;
        // Comparing with the stream as well shows that the text written by hand is what the
        // library gives for the same float.
        EXPECT_EQ(texteEcrit(c.first), texteDuFlot(c.first)) << c.second;
    }
}

TEST(Nombres, MemeTexteQueLeFlotSurUnBalayageDesFlottants) {
    // Bit patterns spread over every exponent and sign, with the floats on
    // either side of every power of ten: the boundaries of the notations and
    // of the decimal exponent.
    std::vector<float> valeurs;
    // The counter has 64 bits because a 32-bit one would wrap around before exceeding 0xffffffff
    // and never stop. A step of 16411 gives about 511 values for each exponent, which holds 2^23
    // patterns, and being odd it also varies the low bits.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 16411) {
        const std::uint32_t motif = static_cast<std::uint32_t>(bits);
        float v;
        std::memcpy(&v, &motif, sizeof v);
        valeurs.push_back(v);
    }
    for (int x = -45; x <= 38; x++) {
        // Parsing the text gives the float nearest to the power of ten, without the error that
        // repeated multiplication would build up. 1e-45 gives the smallest subnormal, whose lower
        // neighbour is 0.
        const float p = std::strtof(("1e" + std::to_string(x)).c_str(), nullptr);
        for (float v : {std::nextafter(p, 0.0f), p,
                        std::nextafter(p, std::numeric_limits<float>::infinity())}) {
            valeurs.push_back(v);
            valeurs.push_back(-v);
        }
    }
    int differences = 0;
    for (float v : valeurs) {
        // Incremented before the comparison, so the first ten differences are shown and all of
        // them are counted.
        if (texteEcrit(v) != texteDuFlot(v) && ++differences <= 10) {
            ADD_FAILURE() << texteEcrit(v) << " au lieu de " << texteDuFlot(v);
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(Nombres, UneLigneTresLongueEstEcriteEntiere) {
    // Beyond the writer's buffer, a line is sent in pieces, then ended once.
    Capture capture;
    Ligne l{};
    l.longueur = 0;
    // Two pieces of 700 characters and "1.5" make a line of 1403 characters before its end.
    const std::string morceau(700, 'a');
    ajouterTexte(l, morceau.c_str());
    ajouterTexte(l, morceau.c_str());
    ajouterNombre(l, 1.5f);
    terminerLigne(l);
    EXPECT_EQ(capture.texte(), morceau + morceau + "1.5\n");
    // The text has a single newline, so the one flush allowed is at length 1404: the pieces must
    // be sent on without flushing between them.
    EXPECT_TRUE(capture.chaqueLigneVidee());
}

}  // namespace
