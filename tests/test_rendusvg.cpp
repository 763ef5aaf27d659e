// test_rendusvg.cpp: the picture renderer fed with the steps of a run: the
// points of the bases (exact, one per pivot), the conclusion of the verdict,
// the file and its errors, and the refusal of a problem that has not two
// variables.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "capture.h"
#include "graphique/problemes_graphiques.h"
#include "simplexe.h"

namespace {

EtapeRun creerEtapeTableau(const TableauSimplexe* ts, const TableauSimplexeExact* tsExact,
                           TitreTableau titre, int noPhase) {
    EtapeRun etape{};
    etape.sorte = etapeTableau;
    etape.texte = "";
    etape.titre = titre;
    etape.noPhase = noPhase;
    etape.ts = ts;
    etape.tsExact = tsExact;
    return etape;
}

void publierTableau(const ObservateurRun& obs, const TableauSimplexe& ts, TitreTableau titre,
                    int noPhase = 0) {
    obs.recevoir(obs.etat, creerEtapeTableau(&ts, nullptr, titre, noPhase));
}

void publierTableau(const ObservateurRun& obs, const TableauSimplexeExact& ts, TitreTableau titre,
                    int noPhase = 0) {
    obs.recevoir(obs.etat, creerEtapeTableau(nullptr, &ts, titre, noPhase));
}

void publierVerdict(const ObservateurRun& obs, char etat, bool estExact) {
    ResSimplexe res{};
    res.etat = etat;
    ResSimplexeExact resExact;
    resExact.etat = etat;
    EtapeRun etape{};
    etape.sorte = etapeVerdict;
    etape.texte = "";
    etape.res = estExact ? nullptr : &res;
    etape.resExact = estExact ? &resExact : nullptr;
    obs.recevoir(obs.etat, etape);
}

// A single-phase run of the standard form driven step by step, each
// tableau handed to the renderer as a run prints it: the first, one per
// pivot, and the final tableau again. Returns the verdict it handed over.
template <typename T, typename P>
char menerRunStandard(const ObservateurRun& obs, const P& monPro, bool estExact) {
    T ts = creerPremierTableauSimplexe(monPro);
    publierTableau(obs, ts, titrePremier);
    while (calculerTableauSuivantSimplexe(ts)) {
        publierTableau(obs, ts, titreNumero);
    }
    char etat = 'n';
    if (ts.estTableauFinal) {
        publierTableau(obs, ts, titreFinal);
        etat = 'o';
    }
    publierVerdict(obs, etat, estExact);
    return etat;
}

std::string decrirePoints(const RenduGraphique& rendu) {
    std::string texte;
    for (const PointRun& p : rendu.points) {
        texte +=
            "(" + p.x1.get_str() + "," + p.x2.get_str() + "," + std::to_string(p.noPhase) + ")";
    }
    return texte;
}

std::string decrireConclusion(const RenduGraphique& rendu) {
    const ConclusionGraphique& c = rendu.conclusion;
    return std::string(1, c.etat) + " " + c.dx1.get_str() + " " + c.dx2.get_str();
}

// Runs f with std::cerr sent to a string; returns what it wrote.
template <class F>
std::string capturerErreurs(F f) {
    std::ostringstream tampon;
    std::streambuf* ancien = std::cerr.rdbuf(tampon.rdbuf());
    f();
    std::cerr.rdbuf(ancien);
    return tampon.str();
}

size_t compter(const std::string& texte, const std::string& motif) {
    size_t nb = 0;
    for (size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) {
        nb++;
    }
    return nb;
}

std::string lireFichier(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    std::ostringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
}

// ---------------------------------------------------------------------------
// Points and conclusion from hand-driven runs
// ---------------------------------------------------------------------------

TEST(RenduGraphique, PointsParPivotEtConclusion) {
    // max x1 + x2, x1 - x2 <= 1: x1 enters, then x2, whose column has no
    // positive entry: x1 = 1 + x2 grows with it, along (1, 1).
    const ProOptLinExact nonBorne = creerProblemeGraphique('M', "1", "1", {{"1", "-1", 'i', "1"}});
    // max x1 + x2, x1 + 2 x2 <= 4, 2 x1 + x2 <= 4: x1 enters (the first of
    // two tied costs) and stops at 2, then x2 enters: the optimum (4/3, 4/3),
    // which no float holds.
    const ProOptLinExact tiers =
        creerProblemeGraphique('M', "1", "1", {{"1", "2", 'i', "4"}, {"2", "1", 'i', "4"}});
    const struct {
        const char* nom;
        ProOptLinExact pro;
        const char* points;
        const char* conclusion;
    } cas[] = {
        // The final tableau repeats the last basis: no fourth point.
        {"borne", creerProblemeBorne(), "(0,0,0)(0,6,0)(2,6,0)", "o 0 0"},
        // The pivot of x2 stays at (2, 0): a point of its own.
        {"degenere", creerProblemeDegenere(), "(0,0,0)(2,0,0)(2,0,0)", "o 0 0"},
        {"non borne", nonBorne, "(0,0,0)(1,0,0)", "n 1 1"},
        {"tiers", tiers, "(0,0,0)(2,0,0)(4/3,4/3,0)", "o 0 0"},
    };
    for (const auto& c : cas) {
        for (const bool estExact : {false, true}) {
            RenduGraphique rendu;
            commencerRenduGraphique(rendu, c.pro);
            const ObservateurRun obs = observateurGraphique(rendu);
            if (estExact) {
                menerRunStandard<TableauSimplexeExact>(obs, c.pro, true);
            } else {
                menerRunStandard<TableauSimplexe>(obs, arrondirProgOptLin(c.pro), false);
            }
            EXPECT_EQ(decrirePoints(rendu), c.points) << c.nom << (estExact ? " exact" : "");
            EXPECT_EQ(decrireConclusion(rendu), c.conclusion)
                << c.nom << (estExact ? " exact" : "");
        }
    }
}

// A problem as read with lower bounds: per variable, "libre", a negative
// bound, or nullptr for x >= 0.
ProOptLinExact bornerProbleme(ProOptLinExact pro, const char* borne1, const char* borne2) {
    const char* bornes[2] = {borne1, borne2};
    for (int k = 0; k < 2; k++) {
        if (bornes[k] != nullptr && std::string(bornes[k]) == "libre") {
            pro.sorteBorne[k] = 'l';
        } else if (bornes[k] != nullptr) {
            pro.sorteBorne[k] = 'b';
            pro.borneInf[k] = mpq_class(bornes[k]);
        }
    }
    return pro;
}

TEST(RenduGraphique, PointsRamenesAuxVariablesLues) {
    // x1 >= -3, x2 >= -2: the form's run from x' = 0 goes through x2_p = 5/2
    // to x1_p = 11/3, x2_p = 13/3, that is (-3, -2), (-3, 1/2), (2/3, 7/3)
    // as read. x1 free, max -x1: x1_m enters a column with no positive
    // entry at the first tableau, x1 decreases: the direction (-1, 0).
    const struct {
        const char* nom;
        ProOptLinExact lu;
        const char* points;
        const char* conclusion;
        const char* fenetre;  // as the picture of the problem as read states it
    } cas[] = {
        {"bornes negatives",
         bornerProbleme(creerProblemeGraphique('M', "1", "2",
                                               {{"1", "1", 'i', "3"}, {"-1", "2", 'i', "4"}}),
                        "-3", "-2"),
         "(-3,-2,0)(-3,1/2,0)(2/3,7/3,0)", "o 0 0",
         "Fenêtre : -6 <= x1 <= 6, -3 <= x2 <= 4."},
        {"libre non borne",
         bornerProbleme(creerProblemeGraphique('M', "-1", "0",
                                               {{"1", "-1", 'i', "1"}, {"0", "1", 'i', "3"}}),
                        "libre", nullptr),
         "(0,0,0)", "n -1 0", "Fenêtre : -2 <= x1 <= 6, 0 <= x2 <= 5."},
    };
    const std::string chemin = ::testing::TempDir() + "rendusvg_lues.svg";
    for (const auto& c : cas) {
        const NomsProbleme nomsLus{};
        ProOptLinExact forme{};
        NomsProbleme nomsForme{};
        SubstitutionVariables sub{};
        ASSERT_TRUE(substituerVariables(c.lu, nomsLus, forme, nomsForme, sub)) << c.nom;
        for (const bool estExact : {false, true}) {
            RenduGraphique rendu;
            commencerRenduGraphique(rendu, forme, false, &sub);
            const ObservateurRun obs = observateurGraphique(rendu);
            if (estExact) {
                menerRunStandard<TableauSimplexeExact>(obs, forme, true);
            } else {
                menerRunStandard<TableauSimplexe>(obs, arrondirProgOptLin(forme), false);
            }
            EXPECT_EQ(decrirePoints(rendu), c.points) << c.nom << (estExact ? " exact" : "");
            EXPECT_EQ(decrireConclusion(rendu), c.conclusion)
                << c.nom << (estExact ? " exact" : "");
            // The file is the picture of the problem as read, two variables
            // though the form may have three.
            std::remove(chemin.c_str());
            EXPECT_EQ(capturerErreurs([&] {
                          EXPECT_TRUE(ecrireFichierGraphique(rendu, nomsLus, "tablor-saisie",
                                                             chemin.c_str()));
                      }),
                      "")
                << c.nom;
            EXPECT_NE(lireFichier(chemin).find(c.fenetre), std::string::npos) << c.nom;
        }
    }
    std::remove(chemin.c_str());
}

TEST(RenduGraphique, PointExactDUnTableauFlottant) {
    // x1 <= 0.1 and x2 <= 0.3 as typed: the float tableau holds 0.1f and
    // 0.3f, the point is the data's 1/10 and 3/10 even when a cell drifted.
    const ProOptLinExact pro =
        creerProblemeGraphique('M', "1", "1", {{"1", "0", 'i', "1/10"}, {"0", "1", 'i', "3/10"}});
    TableauSimplexe ts = creerPremierTableauSimplexe(arrondirProgOptLin(pro));
    while (calculerTableauSuivantSimplexe(ts)) {
    }
    ASSERT_TRUE(ts.estTableauFinal);
    for (int noLig = 0; noLig < ts.nbCo; noLig++) {
        ts.tableau[noLig][2] *= 1.001f;
    }
    RenduGraphique rendu;
    commencerRenduGraphique(rendu, pro);
    const ObservateurRun obs = observateurGraphique(rendu);
    publierTableau(obs, ts, titreFinal);
    EXPECT_EQ(decrirePoints(rendu), "(1/10,3/10,0)");
}

TEST(RenduGraphique, MemeBaseSansNouveauPoint) {
    const ProOptLinExact pro = creerProblemeBorne();
    const ProOptLin monPro = arrondirProgOptLin(pro);
    TableauSimplexe premier = creerPremierTableauSimplexe(monPro);
    TableauSimplexe second = premier;
    ASSERT_TRUE(calculerTableauSuivantSimplexe(second));

    RenduGraphique rendu;
    commencerRenduGraphique(rendu, pro);
    const ObservateurRun obs = observateurGraphique(rendu);
    publierTableau(obs, premier, titrePremier, 1);
    // The same basis recomputed: nothing new.
    publierTableau(obs, premier, titreRecalcule, 1);
    // The same basis at the start of another phase: a point of that phase.
    publierTableau(obs, premier, titrePremier, 2);
    publierTableau(obs, second, titreNumero, 2);
    publierTableau(obs, second, titreFinal, 2);
    // Back to the first basis: a point again.
    publierTableau(obs, premier, titreNumero, 2);
    EXPECT_EQ(decrirePoints(rendu), "(0,0,1)(0,0,2)(0,6,2)(0,0,2)");
    // Steps that are not tableaux change nothing.
    EtapeRun ligne{};
    ligne.sorte = etapeLigne;
    ligne.texte = "Variables de décision ";
    obs.recevoir(obs.etat, ligne);
    EXPECT_EQ(decrirePoints(rendu), "(0,0,1)(0,0,2)(0,6,2)(0,0,2)");
    EXPECT_EQ(rendu.conclusion.etat, 0);
}

TEST(RenduGraphique, LigneRetireeSousUneVariableArtificielle) {
    // x1 + x2 = 2 typed twice: phase 1 drives x1 in; the second row keeps
    // its artificial variable at 0 and is removed: the same point.
    const ProOptLinExact pro =
        creerProblemeGraphique('M', "1", "0", {{"1", "1", 'e', "2"}, {"1", "1", 'e', "2"}});
    TableauSimplexe ts = creerPremierTableauFormeGenerale(arrondirProgOptLin(pro), true);
    ASSERT_EQ(ts.noPhase, 1);
    RenduGraphique rendu;
    commencerRenduGraphique(rendu, pro);
    const ObservateurRun obs = observateurGraphique(rendu);
    publierTableau(obs, ts, titrePremier, 1);
    ASSERT_TRUE(calculerTableauSuivantSimplexe(ts));
    publierTableau(obs, ts, titreNumero, 1);
    int noLigArtificielle = -1;
    for (int noLig = 0; noLig < ts.nbCo; noLig++) {
        if (ts.sorteVar[static_cast<int>(ts.tableau[noLig][0]) - 1] == 'a') {
            noLigArtificielle = noLig;
        }
    }
    ASSERT_GE(noLigArtificielle, 0);
    TableauSimplexe reduit = ts;
    retirerLigneSimplexe(reduit, noLigArtificielle);
    publierTableau(obs, reduit, titreNumero, 1);
    EXPECT_EQ(decrirePoints(rendu), "(0,0,1)(2,0,1)");
    // A row removed under a variable that is not artificial: another basis.
    TableauSimplexe autre = ts;
    retirerLigneSimplexe(autre, 1 - noLigArtificielle);
    publierTableau(obs, autre, titreNumero, 1);
    EXPECT_EQ(rendu.points.size(), 3u);
}

TEST(RenduGraphique, VerdictsSansDirection) {
    for (const char etat : {'o', 'i', 'd', 'p'}) {
        for (const bool estExact : {false, true}) {
            const ProOptLinExact pro = creerProblemeBorne();
            RenduGraphique rendu;
            commencerRenduGraphique(rendu, pro);
            const ObservateurRun obs = observateurGraphique(rendu);
            publierVerdict(obs, etat, estExact);
            EXPECT_EQ(decrireConclusion(rendu), std::string(1, etat) + " 0 0");
        }
    }
}

// ---------------------------------------------------------------------------
// The file
// ---------------------------------------------------------------------------

TEST(FichierGraphique, ImageDuRunEcrite) {
    const ProOptLinExact pro = creerProblemeBorne();
    RenduGraphique rendu;
    commencerRenduGraphique(rendu, pro);
    menerRunStandard<TableauSimplexeExact>(observateurGraphique(rendu), pro, true);
    const NomsProbleme noms{};
    const std::string chemin = ::testing::TempDir() + "rendusvg_borne.svg";
    {
        std::ofstream ancien(chemin);
        ancien << "un texte plus long que rien, qui doit disparaître";
    }
    std::string erreurs;
    bool estEcrit = false;
    erreurs = capturerErreurs(
        [&] { estEcrit = ecrireFichierGraphique(rendu, noms, "tablor-saisie", chemin.c_str()); });
    EXPECT_TRUE(estEcrit);
    EXPECT_EQ(erreurs, "");
    std::string attendu;
    ASSERT_TRUE(ecrireGraphique(attendu, pro, noms, runBorne, 3, {'o', 0, 0}));
    EXPECT_EQ(lireFichier(chemin), attendu);
    std::remove(chemin.c_str());
}

TEST(FichierGraphique, Erreurs) {
    const ProOptLinExact pro = creerProblemeBorne();
    RenduGraphique rendu;
    commencerRenduGraphique(rendu, pro);
    menerRunStandard<TableauSimplexeExact>(observateurGraphique(rendu), pro, true);
    const NomsProbleme noms{};
    const struct {
        const char* fichier;
        const char* message;
    } cas[] = {
        {"/inexistant/image.svg",
         "tablor-saisie: /inexistant/image.svg : No such file or directory\n"},
        {"/dev/full", "tablor-saisie: /dev/full : No space left on device\n"},
        {"/", "tablor-saisie: / : Is a directory\n"},
    };
    for (const auto& c : cas) {
        bool estEcrit = true;
        const std::string erreurs = capturerErreurs(
            [&] { estEcrit = ecrireFichierGraphique(rendu, noms, "tablor-saisie", c.fichier); });
        EXPECT_FALSE(estEcrit) << c.fichier;
        EXPECT_EQ(erreurs, c.message);
    }
}

TEST(FichierGraphique, DeuxVariablesSeulement) {
    for (const int nbVD : {0, 1, 2, 3, 20}) {
        ProOptLinExact pro = creerProblemeBorne();
        pro.nbVD = nbVD;
        EXPECT_EQ(estGraphiquePossible(pro), nbVD == 2) << nbVD;
        if (nbVD == 2) {
            continue;
        }
        const std::string attendu =
            "tablor-canon-saisie: --graphique : la méthode graphique "
            "demande 2 variables de décision (le problème en a " +
            std::to_string(nbVD) + ")\n";
        EXPECT_EQ(capturerErreurs([&] { ecrireRefusGraphique("tablor-canon-saisie", nbVD); }),
                  attendu);
        // The file is not made.
        RenduGraphique rendu;
        commencerRenduGraphique(rendu, pro);
        const std::string chemin = ::testing::TempDir() + "rendusvg_refus.svg";
        std::remove(chemin.c_str());
        bool estEcrit = true;
        EXPECT_EQ(capturerErreurs([&] {
                      estEcrit = ecrireFichierGraphique(rendu, NomsProbleme{},
                                                        "tablor-canon-saisie", chemin.c_str());
                  }),
                  attendu);
        EXPECT_FALSE(estEcrit);
        EXPECT_FALSE(std::ifstream(chemin).good());
    }
}

// ---------------------------------------------------------------------------
// Real runs
// ---------------------------------------------------------------------------

// The float run (or the exact one) of a typed problem with the picture
// renderer among its renderers, up to its report. Returns the picture.
std::string dessinerRun(const ProOptLinExact& donnees, bool estExact, RenduGraphique& rendu) {
    commencerRenduGraphique(rendu, donnees);
    const ObservateurRun obs = observateurGraphique(rendu);
    const PresentationRun pres = {nullptr, true, 0, &obs, 1, nullptr};
    capturer([&] {
        if (estExact) {
            TableauSimplexeExact dernier;
            publierResultat(resoudreProgOptLin(donnees, pres, dernier), pres);
        } else {
            TableauSimplexe dernier;
            publierResultat(resoudreProgOptLin(arrondirProgOptLin(donnees), donnees, pres, dernier),
                            pres);
        }
    });
    std::string svg;
    EXPECT_TRUE(ecrireGraphique(svg, donnees, NomsProbleme{}, rendu.points.data(),
                                static_cast<int>(rendu.points.size()), rendu.conclusion));
    return svg;
}

// The value of attribute nom in the element that starts at debut.
double lireAttribut(const std::string& svg, size_t debut, const std::string& nom) {
    const size_t fin = svg.find('>', debut);
    const size_t i = svg.find(" " + nom + "=\"", debut);
    if (i == std::string::npos || i > fin) {
        return NAN;
    }
    return std::strtod(svg.c_str() + i + nom.size() + 3, nullptr);
}

// The discs of the run's points, in the order drawn, as "(x,y,kind)" with
// x and y the plane's coordinates that the picture's mapping sends to their
// pixels, to the hundredth of a pixel; kind o optimum, c hollow, p full.
std::string lireDisquesRun(const std::string& svg) {
    const std::string debutMatrice = "transform=\"matrix(";
    const size_t m = svg.find(debutMatrice);
    if (m == std::string::npos) {
        return "pas de transformation";
    }
    double a = 0, zero1 = 1, zero2 = 1, moinsD = 0, e = 0, f = 0;
    if (std::sscanf(svg.c_str() + m + debutMatrice.size(), "%lf %lf %lf %lf %lf %lf", &a, &zero1,
                    &zero2, &moinsD, &e, &f) != 6 ||
        zero1 != 0 || zero2 != 0) {
        return "transformation illisible";
    }
    std::string texte;
    for (size_t i = svg.find("<circle"); i != std::string::npos; i = svg.find("<circle", i + 1)) {
        const std::string element = svg.substr(i, svg.find('>', i) - i);
        char sorte = 0;
        if (element.find("id=\"optimum\"") != std::string::npos) {
            sorte = 'o';
        } else if (element.find(" r=\"4\"") == std::string::npos) {
            continue;
        } else {
            sorte = element.find("fill=\"#ffffff\"") != std::string::npos ? 'c' : 'p';
        }
        const double x1 = (lireAttribut(svg, i, "cx") - e) / a;
        const double x2 = (lireAttribut(svg, i, "cy") - f) / moinsD;
        // + 0.0 writes a rounded -0 as 0.
        char point[96];
        std::snprintf(point, sizeof point, "(%g,%g,%c)", std::round(x1 * 1000) / 1000 + 0.0,
                      std::round(x2 * 1000) / 1000 + 0.0, sorte);
        texte += point;
    }
    return texte;
}

// The numbers written beside the points, in the order written.
std::string lireNumeros(const std::string& svg) {
    std::string numeros;
    const std::string debut = "fill=\"#252525\">";
    for (size_t i = svg.find(debut); i != std::string::npos; i = svg.find(debut, i + 1)) {
        const size_t fin = svg.find("</text>", i);
        numeros += "[" + svg.substr(i + debut.size(), fin - i - debut.size()) + "]";
    }
    return numeros;
}

TEST(RunsGraphiques, PointsConclusionEtImage) {
    const struct {
        const char* nom;
        ProOptLinExact pro;
        const char* points;      // exact, with their phases
        const char* conclusion;  // etat dx1 dx2
        const char* disques;     // as placed in the picture
        const char* numeros;     // beside the points
    } cas[] = {
        {"borne", creerProblemeBorne(), "(0,0,0)(0,6,0)(2,6,0)", "o 0 0", "(0,0,p)(0,6,p)(2,6,o)",
         "[1][2][3]"},
        // Phase 1: x1 enters for x8, x2 for x6, x5 for x2, x3 for x7; phase
        // 2 starts at its optimum.
        {"regime", creerProblemeRegime(),
         "(0,0,1)(3/2,0,1)(13/9,1/9,1)(8/5,0,1)(15/4,0,1)(15/4,0,2)", "o 0 0",
         "(0,0,c)(1.5,0,c)(1.444,0.111,c)(1.6,0,c)(3.75,0,c)(3.75,0,o)", "[1]"},
        // Phase 1 reaches (2, 0); in phase 2 the surplus of constraint 1,
        // x3, enters with no row to leave: x1 = 2 + x3 grows with it.
        {"non borne", creerProblemeNonBorne(), "(0,0,1)(2,0,1)(2,0,2)", "n 1 0",
         "(0,0,c)(2,0,c)(2,0,p)", "[1]"},
        {"irrealisable", creerProblemeIrrealisable(), "(0,0,1)(0,2,1)", "i 0 0", "(0,0,c)(0,2,c)",
         ""},
        // x1 enters with two tied rows; x2 then enters at (2, 0).
        {"degenere", creerProblemeDegenere(), "(0,0,0)(2,0,0)(2,0,0)", "o 0 0",
         "(0,0,p)(2,0,p)(2,0,o)", "[1][2, 3]"},
    };
    for (const auto& c : cas) {
        for (const bool estExact : {false, true}) {
            const std::string mode = estExact ? " exact" : " flottant";
            RenduGraphique rendu;
            const std::string svg = dessinerRun(c.pro, estExact, rendu);
            EXPECT_EQ(decrirePoints(rendu), c.points) << c.nom << mode;
            EXPECT_EQ(decrireConclusion(rendu), c.conclusion) << c.nom << mode;
            EXPECT_EQ(lireDisquesRun(svg), c.disques) << c.nom << mode;
            EXPECT_EQ(lireNumeros(svg), c.numeros) << c.nom << mode;
        }
    }
}

TEST(RunsGraphiques, DirectionDeCroissance) {
    // max x1 + x2, x1 - x2 <= 1: from (1, 0) x2 enters and x1 = 1 + x2
    // follows: the arrow along (1, 1), no optimum.
    const ProOptLinExact pro = creerProblemeGraphique('M', "1", "1", {{"1", "-1", 'i', "1"}});
    for (const bool estExact : {false, true}) {
        RenduGraphique rendu;
        const std::string svg = dessinerRun(pro, estExact, rendu);
        EXPECT_EQ(decrirePoints(rendu), "(0,0,0)(1,0,0)") << estExact;
        EXPECT_EQ(decrireConclusion(rendu), "n 1 1") << estExact;
        EXPECT_EQ(compter(svg, "url(#fleche-non-borne)"), 1u) << estExact;
        EXPECT_EQ(compter(svg, "id=\"optimum\""), 0u) << estExact;
    }
}

}  // namespace
