// test_problemes.cpp: a table of problems with known answers, solved through
// resoudreSimplexeStandard: cycling, unbounded, empty, refused and built-in
// problems.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "capture.h"
#include "simplexe.h"

namespace {

// Checks the solver's answers and the text it prints against a table of known results. resoudre
// runs the solver while its output is captured, so a Solution pairs the returned result with the
// trace of the same run. Each row of tableDesCas becomes one Problemes test: probleme builds the
// input, the expected state picks the branch of checks, and an optimum is also put back into the
// objective and constraints. The Traces tests compare whole outputs with handwritten text. The
// last two tests reuse the table's first row, which must stay solvable with two variables and
// three constraints.
struct Solution {
    ResSimplexe res;
    std::string trace;
};

Solution resoudre(const ProOptLin& pro) {
    Capture capture;
    Solution s;
    s.res = resoudreSimplexeStandard(pro);
    // The text has to be read here, while capture is still alive; CoutEstRendu checks that
    // std::cout has its own buffer again once this function has returned.
    s.trace = capture.texte();
    return s;
}

// One problem of the table. Each constraint is its coefficients followed by its
// constant. Empty vd or co: not checked one by one (several optima).
struct Cas {
    // Becomes the last part of the GoogleTest name, so in the table it must be non-empty, unique
    // and made of letters and digits. The Traces tests build their Cas directly and can leave it
    // empty.
    const char* nom;
    // Passed to the solver as it stands, independently of the sizes of couts and contraintes, so a
    // row can announce an impossible count such as -1 or INT_MAX.
    int nbVD;
    int nbCo;
    std::vector<float> couts;
    std::vector<std::vector<float>> contraintes;
    // 'o' optimal, 'n' unbounded, 'r' refused.
    char etat;
    // For 'n', the objective value reached when the solver stops: nonBorne expects 1, the value
    // after its single pivot.
    float optimum;
    std::vector<float> vd;
    std::vector<float> co;
    float tolerance;     // 0: EXPECT_FLOAT_EQ, and zeros exact; otherwise absolute
    int noVarNonBornee;  // for etat 'n': the variable named by the last line
    int nbPivots;        // number of "Tableau no" headings; -1: not checked
};

// Reads only the counts, the costs and the constraints; the expected answers in c play no part in
// the input. Every constraint must hold at least its constant, because back() on an empty vector
// is undefined.
ProOptLin probleme(const Cas& c) {
    // The braces zero the whole record, so coefficients that a row leaves out are 0.
    ProOptLin pro{};
    pro.nbVD = c.nbVD;
    pro.nbCo = c.nbCo;
    pro.typeOpt = 'M';
    // Bounded by the data and by the 20 places of the array, not by nbVD: refuseIntMax would
    // otherwise run far past both.
    for (size_t k = 0; k < c.couts.size() && k < 20; k++) {
        pro.coeffsOpt[k] = c.couts[k];
    }
    for (size_t i = 0; i < c.contraintes.size() && i < 20; i++) {
        const std::vector<float>& l = c.contraintes[i];
        // The last value is the constant, so it is left out: {3, 7, 240} gives coefficients 3 and
        // 7 and constant 240, and {5} gives no coefficient and constant 5. Writing k + 1 < size
        // avoids a subtraction that would wrap around on an unsigned zero.
        for (size_t k = 0; k + 1 < l.size() && k < 20; k++) {
            pro.contraintes[i].coeffs[k] = l[k];
        }
        pro.contraintes[i].typeCo = 'i';
        pro.contraintes[i].cste = l.back();
    }
    return pro;
}

void attendreValeur(float obtenu, float attendu, float tolerance, const std::string& quoi) {
    if (tolerance > 0) {
        EXPECT_NEAR(obtenu, attendu, tolerance) << quoi;
    } else if (attendu == 0) {
        // An expected 0 is compared exactly, since the few units in the last place that
        // EXPECT_FLOAT_EQ allows mean next to nothing around 0. A result of -0 still passes,
        // because -0 equals 0.
        EXPECT_EQ(obtenu, 0.0f) << quoi;
    } else {
        EXPECT_FLOAT_EQ(obtenu, attendu) << quoi;
    }
}

// The lines of a text, each without its newline; the text must end with one.
std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> l;
    std::string::size_type debut = 0;
    // "a\n\nb\n" gives "a", "" and "b". After the last newline debut equals the size, so no extra
    // empty line is added, and an empty text gives no line at all.
    while (debut < texte.size()) {
        const std::string::size_type fin = texte.find('\n', debut);
        if (fin == std::string::npos) {
            // The failure is not fatal: the unfinished line is kept as the last element so that
            // the caller's checks still run on the whole text.
            ADD_FAILURE() << "the trace does not end with a newline";
            l.push_back(texte.substr(debut));
            break;
        }
        l.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    return l;
}

bool finitPar(const std::string& texte, const std::string& fin) {
    // The size test must come first: with a text shorter than fin the subtraction would wrap
    // around and compare would throw.
    return texte.size() >= fin.size() &&
           texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}

const std::vector<Cas>& tableDesCas() {
    // Built on the first call and then shared, so the references handed out stay valid and nothing
    // depends on the order of static initialisation. The expected values can be checked by hand:
    // for the first row, 39 * 10 + 69 * 30 = 2460, and the third constraint leaves 595 - 175 - 300
    // = 120.
    static const std::vector<Cas> cas = {
        // tablor's and tablor-canon's built-in problems.
        {"tablor",
         2,
         3,
         {39, 69},
         {{3, 7, 240}, {0.125f, 0.125f, 5}, {17.5f, 10, 595}},
         'o',
         2460,
         {10, 30},
         {0, 0, 120},
         0,
         0,
         2},
        {"tablorCanon",
         2,
         3,
         {39, 69},
         {{2.5f, 7.5f, 240}, {0.125f, 0.125f, 5}, {17.5f, 10, 595}},
         'o',
         2400,
         {12, 28},
         {0, 0, 105},
         0,
         0,
         2},
        // The classic cycling examples: the smallest-index rule ends them.
        {"Beale",
         4,
         3,
         {0.75f, -20, 0.5f, -6},
         {{0.25f, -8, -1, 9, 0}, {0.5f, -12, -0.5f, 3, 0}, {0, 0, 1, 0, 1}},
         'o',
         1.25f,
         {1, 0, 1, 0},
         {0.75f, 0, 0},
         1e-5f,
         0,
         -1},
        {"Chvatal",
         4,
         3,
         {10, -57, -9, -24},
         {{0.5f, -5.5f, -2.5f, 9, 0}, {0.5f, -1.5f, -0.5f, 1, 0}, {1, 0, 0, 0, 1}},
         'o',
         1,
         {1, 0, 1, 0},
         {2, 0, 0},
         1e-5f,
         0,
         -1},
        {"Kuhn",
         4,
         3,
         {2, 3, -1, -12},
         {{-2, -9, 1, 9, 0}, {1.0f / 3, 1, -1.0f / 3, -2, 0}, {2, 3, -1, -12, 2}},
         'o',
         2,
         {},
         {},
         1e-5f,
         0,
         -1},
        // Unbounded: x1 enters, then x2's column has no positive entry.
        {"nonBorne", 2, 1, {1, 1}, {{1, -1, 1}}, 'n', 1, {1, 0}, {0}, 0, 2, 1},
        {"nonBorneDeuxContraintes",
         2,
         2,
         {1, 1},
         {{1, -1, 1}, {-1, 1, 1}},
         'n',
         1,
         {1, 0},
         {0, 2},
         0,
         2,
         1},
        // Empty problems: no constraint and a positive objective coefficient is
        // unbounded; no variable is optimal at once.
        {"sansContrainte", 3, 0, {0, -1, 2}, {}, 'n', 0, {0, 0, 0}, {}, 0, 3, 0},
        {"sansVariable", 0, 0, {}, {}, 'o', 0, {}, {}, 0, 0, 0},
        {"sansVariableAvecContraintes", 0, 2, {}, {{5}, {0}}, 'o', 0, {}, {5, 0}, 0, 0, 0},
        {"sansContrainteNiCoutPositif", 2, 0, {0, -3}, {}, 'o', 0, {0, 0}, {}, 0, 0, 0},
        // Objective coefficients all 0 or negative: optimal at once.
        {"optimalDEmblee", 2, 2, {-1, 0}, {{1, 1, 4}, {2, 0, 3}}, 'o', 0, {0, 0}, {4, 3}, 0, 0, 0},
        // A degenerate start: a constant of 0.
        {"degenere", 2, 2, {1, 1}, {{1, 0, 0}, {0, 1, 3}}, 'o', 3, {0, 3}, {0, 0}, 0, 0, 2},
        // Data of very different sizes in one column: 0.0625 is 3e-5 of 2048,
        // yet it is the pivot (x1 <= 16), not rounding noise; its row's own
        // scale says so.
        {"echellesMelangees",
         1,
         2,
         {1},
         {{2048, 1e9f}, {0.0625f, 1}},
         'o',
         16,
         {16},
         {999967232.0f, 0},
         0,
         0,
         1},
        // The same problem in other units: every value of the first constraint
        // divided by 1e6.
        {"echellesMelangeesPetites",
         1,
         2,
         {1},
         {{0.002048f, 1000}, {0.0625f, 1}},
         'o',
         16,
         {16},
         {},
         1e-4f,
         0,
         1},
        // Refused, whatever the rest of the record holds.
        {"refuseNbVDNegatif", -1, 2, {1}, {{1, 1}, {1, 1}}, 'r', 0, {}, {}, 0, 0, 0},
        {"refuseNbCoNegatif", 2, -1, {1, 1}, {}, 'r', 0, {}, {}, 0, 0, 0},
        {"refuseNbVD21", 21, 0, std::vector<float>(20, 1), {}, 'r', 0, {}, {}, 0, 0, 0},
        {"refuseNbCo21",
         0,
         21,
         {},
         std::vector<std::vector<float>>(20, {1}),
         'r',
         0,
         {},
         {},
         0,
         0,
         0},
        {"refuseSomme21",
         11,
         10,
         std::vector<float>(11, 1),
         std::vector<std::vector<float>>(10, std::vector<float>(12, 1)),
         'r',
         0,
         {},
         {},
         0,
         0,
         0},
        {"refuseIntMax", INT_MAX, INT_MAX, {1}, {{1, 1}}, 'r', 0, {}, {}, 0, 0, 0},
        {"refuseIntMin", INT_MIN, 1, {1}, {{1, 1}}, 'r', 0, {}, {}, 0, 0, 0},
    };
    return cas;
}

class Problemes : public ::testing::TestWithParam<Cas> {};

TEST_P(Problemes, ReponseConnue) {
    const Cas& c = GetParam();
    const ProOptLin pro = probleme(c);
    const Solution s = resoudre(pro);
    const ResSimplexe& res = s.res;

    // Fatal on a mismatch, because the checks below are chosen by the expected state and would
    // only add misleading failures.
    ASSERT_EQ(res.etat, c.etat) << s.trace;
    if (c.etat == 'r') {
        EXPECT_EQ(res.nbVD, 0);
        EXPECT_EQ(res.nbCo, 0);
        EXPECT_EQ(s.trace, "");
        // Leaving here is needed as well as sufficient: refused rows can have a negative nbVD or
        // nbCo, and the loops below that start at these counts would index before the arrays.
        return;
    }
    EXPECT_EQ(res.nbVD, c.nbVD);
    EXPECT_EQ(res.nbCo, c.nbCo);
    attendreValeur(res.optimum, c.optimum, c.tolerance, "optimum");
    // Runs over the expected values rather than nbVD, so an empty list skips the check, as for
    // Kuhn.
    for (size_t k = 0; k < c.vd.size(); k++) {
        attendreValeur(res.vd[k], c.vd[k], c.tolerance, "vd[" + std::to_string(k) + "]");
    }
    for (size_t k = 0; k < c.co.size(); k++) {
        attendreValeur(res.co[k], c.co[k], c.tolerance, "co[" + std::to_string(k) + "]");
    }
    // Beyond the counts, the result is 0.
    for (int k = c.nbVD; k < 20; k++) {
        EXPECT_EQ(res.vd[k], 0.0f) << "vd[" << k << "]";
    }
    for (int k = c.nbCo; k < 20; k++) {
        EXPECT_EQ(res.co[k], 0.0f) << "co[" << k << "]";
    }

    // The trace: "Premier tableau ", then "Tableau no " 2, 3, ... in order.
    const std::vector<std::string> l = lignes(s.trace);
    // Fatal, since l[0] does not exist for an empty trace.
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], "Premier tableau ");
    // The first tableau has a title of its own and counts as number 1, so numbered headings start
    // at 2.
    int noAttendu = 2;
    for (const std::string& ligne : l) {
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        if (ligne.rfind("Tableau no ", 0) == 0) {
            EXPECT_EQ(ligne, "Tableau no " + std::to_string(noAttendu));
            noAttendu++;
        }
    }
    if (c.nbPivots >= 0) {
        // Two pivots print numbers 2 and 3 and leave noAttendu at 4, hence the subtraction of 2.
        EXPECT_EQ(noAttendu - 2, c.nbPivots) << s.trace;
    }
    // Counts lines equal to the whole title, including its trailing space.
    const long nbFinal = std::count(l.begin(), l.end(), std::string("Tableau final "));

    if (c.etat == 'o') {
        EXPECT_EQ(nbFinal, 1);
        EXPECT_EQ(s.trace.find("Problème non borné"), std::string::npos);
        // The final tableau shows the cells of the last one before it, without
        // the line naming the variables.
        const std::string::size_type posFinal = s.trace.rfind("Tableau final \n");
        // Must be fatal: npos + 15 would wrap around to a small valid offset and cut the trace at
        // a meaningless place.
        ASSERT_NE(posFinal, std::string::npos);
        // 15 is the length of "Tableau final " with its newline.
        const std::string final = s.trace.substr(posFinal + 15);
        const std::string avant = s.trace.substr(0, posFinal);
        // The leading newline in the pattern ties the match to the start of a line; the last match
        // is the tableau left by the last pivot.
        const std::string::size_type posDernier = avant.rfind("\nTableau no ");
        std::string dernier;
        if (posDernier != std::string::npos) {
            // The search starts at posDernier + 1 to step over the newline that was matched; it
            // then finds the end of the heading, and the text kept starts on the line after it.
            dernier = avant.substr(avant.find('\n', posDernier + 1) + 1);
            ASSERT_EQ(dernier.rfind("Variable entrante x", 0), 0u);
            dernier = dernier.substr(dernier.find('\n') + 1);
        } else {
            // Without a pivot the last tableau is the first one; 17 is the length of "Premier
            // tableau " with its newline.
            dernier = avant.substr(17);
        }
        EXPECT_EQ(final, dernier);
        EXPECT_EQ(final.find("Variable entrante"), std::string::npos);

        // The values found satisfy the problem and give the optimum.
        const float tol = c.tolerance > 0 ? c.tolerance : 1e-3f;
        // Recomputed from the input data, so an optimum that does not belong to the returned
        // variables is caught.
        float z = 0;
        for (int k = 0; k < c.nbVD; k++) {
            EXPECT_GE(res.vd[k], -tol) << "vd[" << k << "]";
            z += pro.coeffsOpt[k] * res.vd[k];
        }
        // The margin grows with the value, as float rounding does.
        EXPECT_NEAR(z, res.optimum, tol * (1 + std::fabs(res.optimum)));
        for (int i = 0; i < c.nbCo; i++) {
            // Starting from the slack turns the inequality into an equality. In echellesMelangees,
            // 999967232 + 2048 * 16 = 1000000000, the constant of the first constraint.
            float gauche = res.co[i];
            for (int k = 0; k < c.nbVD; k++) {
                gauche += pro.contraintes[i].coeffs[k] * res.vd[k];
            }
            EXPECT_NEAR(gauche, pro.contraintes[i].cste,
                        tol * (1 + std::fabs(pro.contraintes[i].cste)))
                << "constraint " << i + 1;
        }
    } else {
        EXPECT_EQ(nbFinal, 0);
        EXPECT_EQ(s.trace.find("Tableau final "), std::string::npos);
        // The leading newline makes the message start a line of its own; the trace must end right
        // after it.
        const std::string fin = "\nProblème non borné : x" + std::to_string(c.noVarNonBornee) +
                                " peut croître sans limite\n";
        EXPECT_TRUE(finitPar(s.trace, fin)) << s.trace;
        // The first occurrence must be the one at the end, so the message appears once. The + 1
        // skips the newline at the head of fin.
        EXPECT_EQ(s.trace.find("Problème non borné"), s.trace.size() - fin.size() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Problemes, ::testing::ValuesIn(tableDesCas()),
                         [](const ::testing::TestParamInfo<Cas>& info) {
                             // The name makes a single row selectable, as in
                             // Table/Problemes.ReponseConnue/Beale.
                             return std::string(info.param.nom);
                         });

// ---------------------------------------------------------------------------
// Whole traces, written by hand
// ---------------------------------------------------------------------------

TEST(Traces, OptimalDEmblee) {
    // max -x1 + 0 x2 s.t. x1 + x2 <= 4, 2 x1 <= 3: the objective row holds
    // 1 and -0, neither negative.
    const Cas c = {"", 2, 2, {-1, 0}, {{1, 1, 4}, {2, 0, 3}}, 'o', 0, {}, {}, 0, 0, 0};
    const Solution s = resoudre(probleme(c));
    // The Z row starts with the costs negated: -1 gives 1, and 0 gives a negative zero, which the
    // stream prints as -0. The expected text therefore depends on the sign of zero.
    const std::string tableau =
        "                              -1         0         0         0\n"
        "                              x1        x2        x3        x4\n"
        "x3         0         4         1         1         1         0\n"
        "x4         0         3         2         0         0         1\n"
        " Z                   0         1        -0         0         0\n"
        "\n";
    // No pivot takes place, so the same tableau is printed under both titles.
    EXPECT_EQ(s.trace, "Premier tableau \n" + tableau + "Tableau final \n" + tableau);
    EXPECT_EQ(s.res.etat, 'o');
    EXPECT_EQ(s.res.vd[0], 0.0f);
    EXPECT_EQ(s.res.vd[1], 0.0f);
    EXPECT_EQ(s.res.co[0], 4.0f);
    EXPECT_EQ(s.res.co[1], 3.0f);
    EXPECT_EQ(s.res.optimum, 0.0f);
}

TEST(Traces, SansVariable) {
    const Cas c = {"", 0, 0, {}, {}, 'o', 0, {}, {}, 0, 0, 0};
    const Solution s = resoudre(probleme(c));
    // With no variable and no constraint, the two heading lines keep only their left margin and
    // the Z row only its value.
    const std::string tableau =
        "                      \n"
        "                      \n"
        " Z                   0\n"
        "\n";
    EXPECT_EQ(s.trace, "Premier tableau \n" + tableau + "Tableau final \n" + tableau);
}

TEST(Traces, SansContrainteNonBorne) {
    const Cas c = {"", 3, 0, {0, -1, 2}, {}, 'n', 0, {}, {}, 0, 3, 0};
    const Solution s = resoudre(probleme(c));
    // Only x3 has a negative entry in the Z row (-2), so it enters; with no row at all nothing can
    // limit it, and the run stops before any numbered tableau.
    EXPECT_EQ(s.trace,
              "Premier tableau \n"
              "                               0        -1         2\n"
              "                              x1        x2        x3\n"
              " Z                   0        -0         1        -2\n"
              "\n"
              "Problème non borné : x3 peut croître sans limite\n");
    EXPECT_EQ(s.res.etat, 'n');
}

TEST(Traces, NonBorneApresUnPivot) {
    // max x1 + x2 s.t. x1 - x2 <= 1: x1 enters (a tie, the first column), x3
    // leaves; then x2's column holds -1 only.
    const Cas c = {"", 2, 1, {1, 1}, {{1, -1, 1}}, 'n', 0, {}, {}, 0, 2, 1};
    const Solution s = resoudre(probleme(c));
    // The pivot adds the x3 row to the Z row: -1 + 1 = 0, -1 - 1 = -2, 0 + 1 = 1, and the value
    // goes from 0 to 1. The -2 makes x2 enter next, and its only entry, -1, sets no limit.
    EXPECT_EQ(s.trace,
              "Premier tableau \n"
              "                               1         1         0\n"
              "                              x1        x2        x3\n"
              "x3         0         1         1        -1         1\n"
              " Z                   0        -1        -1         0\n"
              "\n"
              "Tableau no 2\n"
              "Variable entrante x1   Variable sortante x3\n"
              "                               1         1         0\n"
              "                              x1        x2        x3\n"
              "x1         1         1         1        -1         1\n"
              " Z                   1         0        -2         1\n"
              "\n"
              "Problème non borné : x2 peut croître sans limite\n");
}

// ---------------------------------------------------------------------------
// The kind letters are not consulted
// ---------------------------------------------------------------------------

TEST(Lettres, MinimisationEtSortesDeContrainteIgnorees) {
    const Cas c = tableDesCas()[0];
    const ProOptLin maxi = probleme(c);
    ProOptLin autre = maxi;
    // Only the letters differ between the two problems, so any use of them by the solver would
    // show up as a different trace or result.
    autre.typeOpt = 'm';
    autre.contraintes[0].typeCo = 's';
    autre.contraintes[2].typeCo = 'e';
    const Solution a = resoudre(maxi);
    const Solution b = resoudre(autre);
    // The trace compares numbers as printed; the checks that follow compare the floats themselves,
    // exactly, since both runs should do the same arithmetic.
    EXPECT_EQ(a.trace, b.trace);
    EXPECT_EQ(a.res.optimum, b.res.optimum);
    EXPECT_EQ(a.res.vd[0], b.res.vd[0]);
    EXPECT_EQ(a.res.vd[1], b.res.vd[1]);
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(a.res.co[k], b.res.co[k]);
    }
}

TEST(Capture, CoutEstRendu) {
    // Taken before the run and compared after it, so a buffer left in place by the capture would
    // be noticed.
    std::streambuf* avant = std::cout.rdbuf();
    { const Solution s = resoudre(probleme(tableDesCas()[0])); }
    EXPECT_EQ(std::cout.rdbuf(), avant);
}

}  // namespace
