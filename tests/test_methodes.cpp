// test_methodes.cpp: the other methods of the course in the engine: the
// pivot rules (the Klee-Minty cube, Beale's cycling problem, the rule said
// at each phase).

#include <gtest/gtest.h>

#include <string>

#include "capture.h"
#include "simplexe.h"

namespace {

// What the counting renderer keeps: the tableaux after a pivot.
struct Compte {
    int nbPivots;
};

void compter(void* etat, const EtapeRun& etape) {
    if (etape.sorte == etapeTableau && etape.titre == titreNumero) {
        static_cast<Compte*>(etat)->nbPivots++;
    }
}

// The Klee-Minty cube of dimension n: max sum 2^(n-j) xj under, for every i,
// sum over j < i of 2^(i-j+1) xj + xi <= 5^i.
ProOptLinExact cubeKleeMinty(int n) {
    ProOptLinExact pro{};
    pro.nbVD = n;
    pro.nbCo = n;
    pro.typeOpt = 'M';
    for (int j = 0; j < n; j++) {
        pro.coeffsOpt[j] = 1 << (n - 1 - j);
    }
    mpz_class cinq = 1;
    for (int i = 0; i < n; i++) {
        ContrainteExacte& co = pro.contraintes[i];
        for (int j = 0; j < i; j++) {
            co.coeffs[j] = 1 << (i - j + 1);
        }
        co.coeffs[i] = 1;
        co.typeCo = 'i';
        cinq *= 5;
        co.cste = cinq;
    }
    return pro;
}

// Beale's problem: max 3/4 x4 - 20 x5 + 1/2 x6 - 6 x7 under
// 1/4 x4 - 8 x5 - x6 + 9 x7 <= 0, 1/2 x4 - 12 x5 - 1/2 x6 + 3 x7 <= 0,
// x6 <= 1 (its variables numbered from 1 here).
ProOptLinExact problemeBeale() {
    ProOptLinExact pro{};
    pro.nbVD = 4;
    pro.nbCo = 3;
    pro.typeOpt = 'M';
    const mpq_class couts[4] = {mpq_class(3, 4), -20, mpq_class(1, 2), -6};
    const mpq_class a[3][4] = {
        {mpq_class(1, 4), -8, -1, 9}, {mpq_class(1, 2), -12, mpq_class(-1, 2), 3}, {0, 0, 1, 0}};
    const int b[3] = {0, 0, 1};
    for (int j = 0; j < 4; j++) {
        pro.coeffsOpt[j] = couts[j];
    }
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < 4; j++) {
            pro.contraintes[i].coeffs[j] = a[i][j];
        }
        pro.contraintes[i].typeCo = 'i';
        pro.contraintes[i].cste = b[i];
    }
    return pro;
}

// A run's outcome: its verdict, its optimum (as a double), its pivots and
// its trace.
struct Issue {
    char etat;
    double optimum;
    int nbPivots;
    std::string trace;
};

Issue resoudre(const ProOptLinExact& donnees, const MethodeRun& methode, bool estExacte) {
    Compte compte{0};
    const ObservateurRun observateur = {compter, &compte};
    const PresentationRun pres = {nullptr, true, 0, &observateur, 1};
    Issue issue{};
    issue.trace = capturer([&] {
        if (estExacte) {
            TableauSimplexeExact dernier;
            const ResSimplexeExact res = resoudreProgOptLin(donnees, pres, methode, dernier);
            issue.etat = res.etat;
            issue.optimum = res.optimum.get_d();
        } else {
            TableauSimplexe dernier;
            const ResSimplexe res =
                resoudreProgOptLin(arrondirProgOptLin(donnees), donnees, pres, methode, dernier);
            issue.etat = res.etat;
            issue.optimum = res.optimum;
        }
    });
    issue.nbPivots = compte.nbPivots;
    return issue;
}

const ReglePivot regles[] = {reglePlusNegatif, reglePlusPetitIndice, reglePlusGrandAccroissement,
                             reglePlusFortePente};

// The pivots of the Klee-Minty cube of dimension 3 to 8 under each rule: the
// most negative cost visits every vertex (2^n - 1 pivots), the smallest index
// fewer, the largest improvement and the steepest edge go to the optimum x_n
// = 5^n at once.
TEST(Regles, CubeKleeMintyDansLesDeuxModes) {
    const int plusPetitIndice[] = {5, 9, 15, 25, 41, 67};
    for (int n = 3; n <= 8; n++) {
        const ProOptLinExact cube = cubeKleeMinty(n);
        const int attendus[4] = {(1 << n) - 1, plusPetitIndice[n - 3], 1, 1};
        double cinq = 1;
        for (int i = 0; i < n; i++) {
            cinq *= 5;
        }
        for (int r = 0; r < 4; r++) {
            for (bool estExacte : {false, true}) {
                const Issue issue = resoudre(cube, {regles[r], false, nullptr}, estExacte);
                EXPECT_EQ(issue.etat, 'o') << n << " " << r << " " << estExacte;
                EXPECT_EQ(issue.optimum, cinq) << n << " " << r << " " << estExacte;
                EXPECT_EQ(issue.nbPivots, attendus[r]) << n << " " << r << " " << estExacte;
            }
        }
    }
}

// Beale's problem cycles under the most negative cost alone: under every
// rule the run ends at 5/4, the smallest-index switch taking over where it
// is needed.
TEST(Regles, BealeFinitA5Quarts) {
    const ProOptLinExact beale = problemeBeale();
    for (ReglePivot regle : regles) {
        for (bool estExacte : {false, true}) {
            const Issue issue = resoudre(beale, {regle, false, nullptr}, estExacte);
            EXPECT_EQ(issue.etat, 'o') << regle << " " << estExacte;
            EXPECT_NEAR(issue.optimum, 1.25, estExacte ? 0 : 1e-6) << regle << " " << estExacte;
        }
    }
    // The most negative cost needs the switch: it is said, then the rule is
    // back once the objective has moved.
    const Issue issue = resoudre(beale, {reglePlusNegatif, false, nullptr}, true);
    EXPECT_NE(issue.trace.find("Règle du plus petit indice : 7 pivots de suite"),
              std::string::npos);
    EXPECT_NE(issue.trace.find("Retour à la règle du coefficient le plus négatif\n"),
              std::string::npos);
    // Under the smallest-index rule there is nothing to switch to.
    const Issue parIndice = resoudre(beale, {reglePlusPetitIndice, false, nullptr}, true);
    EXPECT_EQ(parIndice.trace.find("pivots de suite"), std::string::npos);
}

// The rule asked for is said at the start of each phase, before the heading
// of its first tableau; not said unless asked for.
TEST(Regles, RegleDiteAChaquePhase) {
    // min 2 x1 + 3 x2 under x1 + x2 >= 4, x1 + 3 x2 >= 6: two phases.
    ProOptLinExact pro{};
    pro.nbVD = 2;
    pro.nbCo = 2;
    pro.typeOpt = 'm';
    pro.coeffsOpt[0] = 2;
    pro.coeffsOpt[1] = 3;
    const int a[2][2] = {{1, 1}, {1, 3}};
    const int b[2] = {4, 6};
    for (int i = 0; i < 2; i++) {
        pro.contraintes[i].coeffs[0] = a[i][0];
        pro.contraintes[i].coeffs[1] = a[i][1];
        pro.contraintes[i].typeCo = 's';
        pro.contraintes[i].cste = b[i];
    }
    const std::string ligne =
        "Règle du plus grand accroissement : entre la variable dont le pivot augmente le plus la "
        "fonction objectif\n";
    for (bool estExacte : {false, true}) {
        const Issue issue = resoudre(pro, {reglePlusGrandAccroissement, true, nullptr}, estExacte);
        EXPECT_EQ(issue.optimum, 9);
        const std::string phase1 = "Phase 1 : minimiser la somme des variables artificielles\n" +
                                   ligne + "Premier tableau";
        const std::string phase2 =
            "Phase 2 : optimiser la fonction objectif\n" + ligne + "Premier tableau";
        EXPECT_NE(issue.trace.find(phase1), std::string::npos) << issue.trace;
        EXPECT_NE(issue.trace.find(phase2), std::string::npos) << issue.trace;
        const Issue tue = resoudre(pro, {reglePlusGrandAccroissement, false, nullptr}, estExacte);
        EXPECT_EQ(tue.trace.find("Règle du"), std::string::npos);
    }
    // A single run says it once, before its first tableau.
    const Issue seule = resoudre(cubeKleeMinty(3), {reglePlusFortePente, true, nullptr}, true);
    const std::size_t position = seule.trace.find("Règle de la plus forte pente : ");
    ASSERT_NE(position, std::string::npos);
    EXPECT_EQ(seule.trace.find("Règle de la plus forte pente : ", position + 1), std::string::npos);
    EXPECT_EQ(seule.trace.find("Premier tableau"), seule.trace.find('\n', position) + 1);
}

// ---------------------------------------------------------------------------
// Variables free in sign and negative lower bounds
// ---------------------------------------------------------------------------

struct Lu {
    bool estLu;
    ProOptLinExact donnees;
    NomsProbleme noms;
    ErreurLecture erreur;
};

Lu lireTexte(const std::string& texte) {
    Lu lu{};
    lu.estLu = lireProblemeEcrit(texte.data(), texte.size(), true, lu.donnees, lu.noms, lu.erreur);
    return lu;
}

// Every way of writing a lower bound: free, -inf, negative, a range, x = v
// below 0 (its bound and its constraint); the last lower bound holds, a
// positive one is a constraint and puts x >= 0 back.
TEST(Bornes, LuesCommeEcrites) {
    const Lu lu = lireTexte(
        "max a + b + c + d + e + f\nst\n a + b <= 4\nbounds\n a free\n b >= -2\n"
        " -3 <= c <= 5\n -inf <= d\n e libre\n e >= 1\n f = -1\nend\n");
    ASSERT_TRUE(lu.estLu) << lu.erreur.message;
    const char sortes[6] = {'l', 'b', 'b', 'l', '\0', 'b'};
    const int bornes[6] = {0, -2, -3, 0, 0, -1};
    for (int k = 0; k < 6; k++) {
        EXPECT_EQ(lu.donnees.sorteBorne[k], sortes[k]) << k;
        EXPECT_EQ(lu.donnees.borneInf[k], bornes[k]) << k;
    }
    // c <= 5, e >= 1 and f = -1 are constraints after the first.
    ASSERT_EQ(lu.donnees.nbCo, 4);
    EXPECT_EQ(lu.donnees.contraintes[1].typeCo, 'i');
    EXPECT_EQ(lu.donnees.contraintes[1].coeffs[2], 1);
    EXPECT_EQ(lu.donnees.contraintes[2].typeCo, 's');
    EXPECT_EQ(lu.donnees.contraintes[3].typeCo, 'e');
    EXPECT_EQ(lu.donnees.contraintes[3].cste, -1);
}

// The echo writes the bounds in a section of their own, and reads back as
// the same problem; the LP file writes them as read.
TEST(Bornes, EchoEtFormatLP) {
    const Lu lu = lireTexte("min 2 x - y\nst\n x + y >= -4\nbounds\n x free\n y >= -1/2\n");
    ASSERT_TRUE(lu.estLu);
    std::string echo;
    ecrireProbleme(echo, lu.donnees, lu.noms);
    EXPECT_EQ(echo,
              "Minimiser z = 2 x - y\nSous contraintes\n  x + y >= -4\nBornes\n  x libre\n"
              "  y >= -0.5\n");
    const Lu relu = lireTexte(echo);
    ASSERT_TRUE(relu.estLu) << relu.erreur.message;
    std::string echoRelu;
    ecrireProbleme(echoRelu, relu.donnees, relu.noms);
    EXPECT_EQ(echoRelu, echo);
    std::string lp;
    ecrireProblemeLP(lp, lu.donnees, lu.noms);
    EXPECT_NE(lp.find("Bounds\n x free\n"), std::string::npos) << lp;
    EXPECT_NE(lp.find(" y >= -0.5"), std::string::npos) << lp;
    // Without such a bound, nothing changes: the line of the non-negative
    // variables, no section.
    std::string simple;
    ecrireProbleme(simple, lireTexte("max x\nst\n x <= 1\n").donnees,
                   lireTexte("max x\nst\n x <= 1\n").noms);
    EXPECT_EQ(simple, "Maximiser z = x\n  x <= 1\n  x >= 0\n");
}

// The substitution: x' and x'' named after x, vK when the name is taken, a
// column of its own for x'' right after x', the constants and the
// objective's constant moved; too many variables once split refused.
TEST(Bornes, Substitution) {
    const Lu lu =
        lireTexte("max 3 x + 2 x_p - y\nst\n c: x + x_p + y <= 4\nbounds\n x free\n y >= -2\n");
    ASSERT_TRUE(lu.estLu);
    ProOptLinExact forme;
    NomsProbleme noms;
    SubstitutionVariables sub;
    ASSERT_TRUE(substituerVariables(lu.donnees, lu.noms, forme, noms, sub));
    ASSERT_EQ(forme.nbVD, 4);
    const char* const attendus[4] = {"v1_p", "x_m", "x_p", "y_p"};
    const int couts[4] = {3, -3, 2, -1};
    const int coeffs[4] = {1, -1, 1, 1};
    for (int k = 0; k < 4; k++) {
        EXPECT_STREQ(noms.vd[k], attendus[k]) << k;
        EXPECT_EQ(forme.coeffsOpt[k], couts[k]) << k;
        EXPECT_EQ(forme.contraintes[0].coeffs[k], coeffs[k]) << k;
        EXPECT_EQ(forme.sorteBorne[k], '\0');
    }
    EXPECT_EQ(forme.contraintes[0].cste, 6);
    EXPECT_EQ(sub.constante, 2);
    EXPECT_STREQ(noms.co[0], "c");
    // The optimum of the form given back: x = 2 - 0, y = -2 + 0, z + 2.
    ResSimplexeExact res{};
    res.etat = 'o';
    res.nbVD = 4;
    res.nbCo = 1;
    res.vd[0] = 2;
    res.vd[3] = 0;
    res.optimum = 6;
    const ResSimplexeExact rendu = ramenerResultat(res, sub);
    EXPECT_EQ(rendu.nbVD, 3);
    EXPECT_EQ(rendu.vd[0], 2);
    EXPECT_EQ(rendu.vd[1], 0);
    EXPECT_EQ(rendu.vd[2], -2);
    EXPECT_EQ(rendu.optimum, 8);
    ResSimplexe resFloat{};
    resFloat.etat = 'o';
    resFloat.nbVD = 4;
    resFloat.vd[1] = 0.5f;
    resFloat.optimum = -1.5f;
    const ResSimplexe renduFloat = ramenerResultat(resFloat, sub);
    EXPECT_EQ(renduFloat.vd[0], -0.5f);
    EXPECT_EQ(renduFloat.vd[2], -2.0f);
    EXPECT_EQ(renduFloat.optimum, 0.5f);
    // Eleven free variables make 22.
    std::string texte = "max x1";
    for (int k = 2; k <= 11; k++) {
        texte += " + x" + std::to_string(k);
    }
    texte += "\nst\n x1 <= 1\nbounds\n";
    for (int k = 1; k <= 11; k++) {
        texte += " x" + std::to_string(k) + " free\n";
    }
    const Lu trop = lireTexte(texte);
    ASSERT_TRUE(trop.estLu);
    EXPECT_FALSE(substituerVariables(trop.donnees, trop.noms, forme, noms, sub));
}

}  // namespace
