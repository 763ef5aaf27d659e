// test_glpk_exact.cpp: the exact mode (rationals) on problems as typed (both
// goals, <=, >= and = constraints, constants of both signs), against GLPK's
// rational simplex (glp_exact), over thousands of problems drawn from fixed
// seeds.
//
// The families whose data are exact in binary (integers, quarters, and both
// rescaled by 2^-10 and 2^10) are typed as floats and solved by
// resoudreProgOptLin(convertirProgOptLinExact(p)); glp_exact gets the same
// numbers, so both solve the very same rational problem. Two families of
// two-decimal data hold the same problems: typed as floats (the floats
// nearest the decimals, converted exactly, and given as such to GLPK), and
// built as exact decimals (7/100), which GLPK gets in hundredths, every row
// and the objective multiplied by 100, its optimum divided back.
//
// Every verdict must be GLPK's and every optimum GLPK's to 1e-12 (GLPK rounds
// its exact optimum to double); a problem rescaled by 2^-10 or 2^10 must have
// the verdict of the unscaled one, and exactly its optimum times the factor. Every optimum is also
// checked exactly, as rationals, from the solver's own answer: x >= 0, every constraint holds in
// its kind, every écart is what the point leaves (0 for an =), and the
// objective at the point is the optimum. The longest numerator and
// denominator met in the answers of each family are printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "glpk_commun.h"
#include "simplexe.h"

namespace {

// ---------------------------------------------------------------------------
// Families
// ---------------------------------------------------------------------------

// How a family's data reach the two solvers.
enum SorteDonnees {
    flottantes,  // floats, converted exactly; GLPK gets the same values
    decimales,   // exact k / 100; GLPK gets k, rows and objective multiplied by 100
};

struct FamilleExacte {
    FamilleMixte param;  // name, seed, ranges, kinds' odds, factor and unit
    SorteDonnees donnees;
};

// Families sharing a seed hold the same problems, rescaled or typed another
// way, so that a failure of one alone points at its scale or its numbers.
const FamilleExacte kFamilles[] = {
    {{"entiers", 0x4E01u, -9, 9, -60, 60, 3, 2, 1, 5, 1.0, 1.0}, flottantes},
    {{"entiers_2^-10", 0x4E01u, -9, 9, -60, 60, 3, 2, 1, 5, 1.0 / 1024, 1.0 / 1024}, flottantes},
    {{"entiers_2^10", 0x4E01u, -9, 9, -60, 60, 3, 2, 1, 5, 1024.0, 1024.0}, flottantes},
    {{"quarts", 0x4E02u, -40, 40, -200, 200, 3, 2, 1, 5, 0.25, 1.0}, flottantes},
    {{"quarts_2^-10", 0x4E02u, -40, 40, -200, 200, 3, 2, 1, 5, 0.25 / 1024, 1.0 / 1024},
     flottantes},
    {{"quarts_2^10", 0x4E02u, -40, 40, -200, 200, 3, 2, 1, 5, 256.0, 1024.0}, flottantes},
    {{"centiemes_flottants", 0x4E03u, -999, 999, -5000, 5000, 3, 2, 1, 5, 0.01, 1.0}, flottantes},
    {{"centiemes_exacts", 0x4E03u, -999, 999, -5000, 5000, 3, 2, 1, 5, 0.01, 1.0}, decimales},
};

const int kNbProblemesParFamille = 1500;

// The exact problem k / 100 of a problem drawn in hundredths.
ProOptLinExact versProblemeDecimal(const ProblemeEntier& pe) {
    ProOptLinExact exact{};
    exact.nbVD = pe.nbVD;
    exact.nbCo = pe.nbCo;
    exact.typeOpt = pe.typeOpt;
    for (int k = 0; k < pe.nbVD; k++) {
        exact.coeffsOpt[k] = mpq_class(pe.coeffsOpt[k], 100);
        exact.coeffsOpt[k].canonicalize();
    }
    for (int i = 0; i < pe.nbCo; i++) {
        ContrainteExacte& co = exact.contraintes[i];
        co.typeCo = pe.typesCo[i];
        co.cste = mpq_class(pe.cstes[i], 100);
        co.cste.canonicalize();
        for (int k = 0; k < pe.nbVD; k++) {
            co.coeffs[k] = mpq_class(pe.coeffs[i][k], 100);
            co.coeffs[k].canonicalize();
        }
    }
    return exact;
}

// A problem as both solvers get it.
struct ProblemeExact {
    ProOptLinExact exact;  // the solver's
    ProOptLin pourGlpk;    // GLPK's: the float data, or the hundredths
    double facteurGlpk;    // GLPK's optimum times this is the problem's
};

ProblemeExact tirerProblemeExact(Generateur& gen, const FamilleExacte& fam, int noPro) {
    const ProblemeEntier pe = tirerProblemeMixte(gen, fam.param, noPro);
    ProblemeExact pb{};
    if (fam.donnees == flottantes) {
        pb.pourGlpk = versProbleme(pe, fam.param.facteur);
        pb.exact = convertirProgOptLinExact(pb.pourGlpk);
        pb.facteurGlpk = 1.0;
    } else {
        pb.pourGlpk = versProbleme(pe, 1.0);
        pb.exact = versProblemeDecimal(pe);
        pb.facteurGlpk = 0.01;
    }
    return pb;
}

// ---------------------------------------------------------------------------
// Exact checks
// ---------------------------------------------------------------------------

// Checks an optimal exact answer against the data, exactly: the point is
// >= 0, every constraint holds in its kind, every écart is the slack of a <=,
// the surplus of a >=, 0 for an =, and the optimum is the objective at the
// point. Returns an empty text, else the first fault found.
std::string verifierReponseExacte(const ProOptLinExact& monPro, const ResSimplexeExact& res) {
    if (res.nbVD != monPro.nbVD || res.nbCo != monPro.nbCo) {
        return "tailles du resultat";
    }
    mpq_class valeurZ = 0;
    for (int k = 0; k < monPro.nbVD; k++) {
        if (sgn(res.vd[k]) < 0) {
            return "variable negative";
        }
        valeurZ += monPro.coeffsOpt[k] * res.vd[k];
    }
    if (valeurZ != res.optimum) {
        return "optimum different de l'objectif au point";
    }
    for (int i = 0; i < monPro.nbCo; i++) {
        const ContrainteExacte& co = monPro.contraintes[i];
        mpq_class gauche = 0;
        for (int k = 0; k < monPro.nbVD; k++) {
            gauche += co.coeffs[k] * res.vd[k];
        }
        const char sorte = (co.typeCo == 's' || co.typeCo == 'e') ? co.typeCo : 'i';
        const mpq_class ecart =
            sorte == 's' ? mpq_class(gauche - co.cste) : mpq_class(co.cste - gauche);
        if ((sorte == 'e' && sgn(ecart) != 0) || sgn(ecart) < 0) {
            return "contrainte violee";
        }
        if (res.co[i] != (sorte == 'e' ? mpq_class(0) : ecart)) {
            return sorte == 'e' ? "ecart d'une egalite non nul" : "ecart de contrainte faux";
        }
    }
    return "";
}

// The exact answer against GLPK's: the same verdict; for an optimum, GLPK's
// value to 1e-12 (floor at the family's unit) and the exact checks.
std::string comparerReponsesExactes(const ProOptLinExact& monPro, double unite,
                                    const ResSimplexeExact& res, const ReponseGlpk& rep) {
    if (rep.etat == '?') {
        return "GLPK n'a pas conclu";
    }
    if (res.etat != rep.etat) {
        return std::string("GLPK: ") + nommerEtat(rep.etat) + ", tablor: " + nommerEtat(res.etat);
    }
    if (res.etat != 'o') {
        return "";
    }
    if (!estProche(res.optimum.get_d(), rep.optimum, unite, 1e-12)) {
        return "optimum different";
    }
    return verifierReponseExacte(monPro, res);
}

// Number of decimal digits of an integer, its sign left out.
int nbChiffres(const mpz_class& n) {
    const mpz_class a = abs(n);
    return static_cast<int>(a.get_str().size());
}

struct BilanExact {
    Bilan bilan;
    int nbChiffresNumMax;  // longest numerator met in the answers
    int nbChiffresDenMax;  // longest denominator met in the answers
};

void noterChiffres(BilanExact& be, const mpq_class& q) {
    be.nbChiffresNumMax = std::max(be.nbChiffresNumMax, nbChiffres(q.get_num()));
    be.nbChiffresDenMax = std::max(be.nbChiffresDenMax, nbChiffres(q.get_den()));
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

// What a family's answers are compared with in a family that holds the same
// problems at another scale: each verdict, and each optimum divided by the
// family's unit.
struct ReponseReduite {
    char etat;
    mpq_class optimumReduit;
};

// Solves every problem of a family both ways; prints every disagreement with
// its problem, then the family's counts and the longest numbers met.
//   reponses: receives the family's answers, reduced to its unit;
//   base: the answers of the same problems at another scale, or nullptr. In
//         exact arithmetic a problem whose every number is multiplied by a
//         power of two has the same verdict, and its optimum multiplied by it.
BilanExact comparerFamille(const FamilleExacte& fam, std::vector<ReponseReduite>& reponses,
                           const std::vector<ReponseReduite>* base) {
    BilanExact be{};
    Generateur gen{fam.param.graine};
    const mpq_class unite(fam.param.unite);
    for (int noPro = 0; noPro < kNbProblemesParFamille; noPro++) {
        const ProblemeExact pb = tirerProblemeExact(gen, fam, noPro);
        ReponseGlpk rep = resoudreAvecGlpk(lireProbleme(pb.pourGlpk, true), glpkExact);
        rep.optimum *= pb.facteurGlpk;
        const ResSimplexeExact res = resoudreExactSansSortie(pb.exact);
        compterVerdict(be.bilan, rep.etat);
        noterChiffres(be, res.optimum);
        for (int k = 0; k < res.nbVD && k < 20; k++) {
            noterChiffres(be, res.vd[k]);
        }
        for (int c = 0; c < res.nbCo && c < 20; c++) {
            noterChiffres(be, res.co[c]);
        }
        std::string desaccord = comparerReponsesExactes(pb.exact, fam.param.unite, res, rep);
        const ReponseReduite reduite{
            res.etat, res.etat == 'o' ? mpq_class(res.optimum / unite) : mpq_class(0)};
        reponses.push_back(reduite);
        if (desaccord.empty() && base != nullptr) {
            const ReponseReduite& autre = (*base)[noPro];
            if (autre.etat != reduite.etat || autre.optimumReduit != reduite.optimumReduit) {
                desaccord = "autre reponse a une autre echelle (" + std::string(1, autre.etat) +
                            " " + mpq_class(autre.optimumReduit * unite).get_str() + ")";
            }
        }
        if (!desaccord.empty()) {
            // The problem printed is GLPK's: for centiemes_exacts, in hundredths.
            be.bilan.nbDesaccords++;
            const std::string opt = res.optimum.get_str();
            signalerDesaccord(fam.param.nom, noPro, desaccord + " (tablor " + opt + ")", rep,
                              res.etat, res.optimum.get_d(), pb.pourGlpk);
        }
    }
    char suite[120];
    std::snprintf(suite, sizeof suite, ", chiffres au plus: %d (numerateur), %d (denominateur)",
                  be.nbChiffresNumMax, be.nbChiffresDenMax);
    afficherBilan(fam.param.nom, be.bilan, suite);
    return be;
}

class GlpkExact : public ::testing::Test {
protected:
    static void SetUpTestSuite() { glp_term_out(GLP_OFF); }
    static void TearDownTestSuite() { glp_free_env(); }
};

TEST_F(GlpkExact, chaqueFamilleDonneLesReponsesDeGlpExact) {
    int nbBinaires = 0;
    const int nbFamilles = sizeof kFamilles / sizeof kFamilles[0];
    std::vector<ReponseReduite> reponses[nbFamilles];
    for (int f = 0; f < nbFamilles; f++) {
        const FamilleExacte& fam = kFamilles[f];
        // The first family holding the same problems in the same numbers.
        const std::vector<ReponseReduite>* base = nullptr;
        for (int g = 0; g < f && base == nullptr; g++) {
            if (kFamilles[g].param.graine == fam.param.graine &&
                kFamilles[g].donnees == fam.donnees) {
                base = &reponses[g];
            }
        }
        const BilanExact be = comparerFamille(fam, reponses[f], base);
        if (fam.donnees == flottantes && std::strncmp(fam.param.nom, "centiemes", 9) != 0) {
            nbBinaires += be.bilan.nbProblemes;
        }
        EXPECT_EQ(be.bilan.nbDesaccords, 0) << fam.param.nom;
        const int nb = be.bilan.nbProblemes;
        EXPECT_GT(be.bilan.nbOptimaux, nb / 5) << fam.param.nom;
        EXPECT_GT(be.bilan.nbNonBornes, nb / 10) << fam.param.nom;
        EXPECT_GT(be.bilan.nbNonRealisables, nb / 10) << fam.param.nom;
    }
    EXPECT_GE(nbBinaires, 5000);
}

// The exact checks catch each kind of wrong answer, to the last unit: min
// 2 x1 + 3 x2 subject to x1 + x2 >= 4, x1 - x2 = 1, x1 <= 10 and
// 2 x1 + x2 >= 3 has the optimum 19/2 at (5/2, 3/2), écarts 0, 0, 15/2, 7/2.
TEST(verifierReponseExacte, signaleChaqueEcartALaDerniereUnite) {
    ProOptLinExact monPro{};
    monPro.nbVD = 2;
    monPro.nbCo = 4;
    monPro.typeOpt = 'm';
    monPro.coeffsOpt[0] = 2;
    monPro.coeffsOpt[1] = 3;
    const int coeffs[4][2] = {{1, 1}, {1, -1}, {1, 0}, {2, 1}};
    const char sortes[4] = {'s', 'e', 'i', 's'};
    const int cstes[4] = {4, 1, 10, 3};
    for (int i = 0; i < 4; i++) {
        monPro.contraintes[i].coeffs[0] = coeffs[i][0];
        monPro.contraintes[i].coeffs[1] = coeffs[i][1];
        monPro.contraintes[i].typeCo = sortes[i];
        monPro.contraintes[i].cste = cstes[i];
    }
    ResSimplexeExact juste{};
    juste.nbVD = 2;
    juste.nbCo = 4;
    juste.vd[0] = mpq_class(5, 2);
    juste.vd[1] = mpq_class(3, 2);
    juste.co[2] = mpq_class(15, 2);
    juste.co[3] = mpq_class(7, 2);
    juste.optimum = mpq_class(19, 2);
    juste.etat = 'o';
    EXPECT_EQ(verifierReponseExacte(monPro, juste), "");
    EXPECT_EQ(comparerReponsesExactes(monPro, 1.0, resoudreExactSansSortie(monPro),
                                      ReponseGlpk{'o', 9.5}),
              "");

    // 10^-30 off: beyond any float, not beyond the exact checks.
    const mpq_class epsilon(1, mpz_class("1000000000000000000000000000000"));
    ResSimplexeExact res = juste;
    res.optimum += epsilon;
    EXPECT_EQ(verifierReponseExacte(monPro, res), "optimum different de l'objectif au point");
    res = juste;
    res.vd[0] -= epsilon;  // x1 - x2 = 1 missed, and x1 + x2 >= 4
    res.optimum -= 2 * epsilon;
    EXPECT_EQ(verifierReponseExacte(monPro, res), "contrainte violee");
    res = juste;
    res.co[3] += epsilon;
    EXPECT_EQ(verifierReponseExacte(monPro, res), "ecart de contrainte faux");
    res = juste;
    res.co[1] = epsilon;
    EXPECT_EQ(verifierReponseExacte(monPro, res), "ecart d'une egalite non nul");
    res = juste;
    res.co[2] = -res.co[2];  // a slack of the wrong sign
    EXPECT_EQ(verifierReponseExacte(monPro, res), "ecart de contrainte faux");
    res = juste;
    res.vd[1] = -epsilon;
    EXPECT_EQ(verifierReponseExacte(monPro, res), "variable negative");
    res = juste;
    res.etat = 'n';
    EXPECT_EQ(comparerReponsesExactes(monPro, 1.0, res, ReponseGlpk{'o', 9.5}),
              "GLPK: optimum, tablor: non borne");
    EXPECT_EQ(comparerReponsesExactes(monPro, 1.0, juste, ReponseGlpk{'o', 9.5 + 1e-10}),
              "optimum different");
}

// glp_exact is given the float data exactly: max x1 subject to a x1 <= b has
// the optimum b / a, whose exact value rounded to double GLPK must give,
// within the one unit in the last place of its own rounding. Given as they
// are, such numbers would be read as nearby fractions with small denominators,
// 1e-10 off (3.3852201631271011 for 21.53f / 6.36f, against
// 3.3852201626839395).
TEST(resoudreAvecGlpk, glpExactLitChaqueFlottantExactement) {
    const float paires[][2] = {{6.36f, 21.53f},    {0.1f, 1.1f},      {3.3f, 12345.678f},
                               {1.3e-10f, 7e-11f}, {9.1e9f, 4.7e10f}, {1e-6f, 60.0f},
                               {-6.36f, -21.53f},  {0.333333f, 0.7f}};
    for (const auto& paire : paires) {
        ProOptLin monPro{};
        monPro.nbVD = 1;
        monPro.nbCo = 1;
        monPro.typeOpt = 'M';
        monPro.coeffsOpt[0] = 1;
        monPro.contraintes[0] = {{paire[0]}, paire[0] > 0 ? 'i' : 's', paire[1]};
        const ReponseGlpk rep = resoudreAvecGlpk(lireProbleme(monPro, true), glpkExact);
        const mpq_class exact = mpq_class(paire[1]) / mpq_class(paire[0]);
        ASSERT_EQ(rep.etat, 'o') << paire[0] << " " << paire[1];
        EXPECT_NEAR(rep.optimum, exact.get_d(), 2.3e-16 * exact.get_d())
            << paire[0] << " " << paire[1];
    }
}

// rendreEntier multiplies each row, and the objective, by a power of two that
// makes all of its numbers integers, and by no more than that.
TEST(rendreEntier, faitDesEntiersParDesPuissancesDeDeux) {
    ProblemeLu pl{};
    pl.nbVD = 3;
    pl.nbCo = 2;
    const double ligne0[3] = {0.75, 1e-6f, -3};
    const double ligne1[3] = {4, 0, 1024};
    for (int k = 0; k < 3; k++) {
        pl.coeffs[0][k] = ligne0[k];
        pl.coeffs[1][k] = ligne1[k];
    }
    pl.cstes[0] = 60;
    pl.cstes[1] = 2;
    pl.coeffsOpt[0] = 0.5;
    pl.coeffsOpt[1] = 0.125;
    pl.coeffsOpt[2] = 3;
    const ProblemeLu avant = pl;
    EXPECT_EQ(rendreEntier(pl), 3);
    // The float nearest 1e-6 is 8796093 * 2^-43: row 0 is multiplied by 2^43.
    const double facteurs[2] = {std::ldexp(1.0, 43), 1.0};
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(pl.cstes[i], avant.cstes[i] * facteurs[i]);
        for (int k = 0; k < 3; k++) {
            EXPECT_EQ(pl.coeffs[i][k], avant.coeffs[i][k] * facteurs[i]);
            EXPECT_EQ(pl.coeffs[i][k], std::floor(pl.coeffs[i][k]));
        }
    }
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(pl.coeffsOpt[k], avant.coeffsOpt[k] * 8);
    }
}

}  // namespace
