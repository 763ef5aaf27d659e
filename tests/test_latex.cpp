// The LaTeX document of a run: the escaping of its lines, the tableaux with
// their pivot marks in both kinds of number, the whole document of a few
// hand-made steps, and the file it is written to.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>

#include "simplexe.h"

namespace {

// Runs the escaping on a fresh string, so the result holds the converted form of this one text and
// nothing left from an earlier call.
std::string echapper(const char* texte) {
    std::string latex;
    ajouterTexteLatex(latex, texte);
    return latex;
}

TEST(EchappementLatex, CaracteresSpeciauxEtSignes) {
    struct Cas {
        const char* texte;
        const char* attendu;
    };
    // Pairs of input and exact output. The braces in `\textbackslash{}` are part of the
    // replacement and must not be escaped in turn. A lone `<`, `>` or `-` stays as typed, while
    // `<<`, `>>` and `--` are split with `{}` because TeX fonts join them into one glyph. `<=` and
    // `>=` become the same signs as the typed ≤ and ≥. `-infini` is converted as a whole word, so
    // `-infinis` is left alone.
    const Cas cas[] = {
        {"Problème saisi", "Problème saisi"},
        {"a\\b", "a\\textbackslash{}b"},
        {"{x}", "\\{x\\}"},
        {"$&#_%", "\\$\\&\\#\\_\\%"},
        {"^~", "\\textasciicircum{}\\textasciitilde{}"},
        {"  x1 + x2 <= 4", "  x1 + x2 $\\leq$ 4"},
        {"x1, x2 >= 0", "x1, x2 $\\geq$ 0"},
        {"x < 3 > 2 = 1", "x < 3 > 2 = 1"},
        {"≤ ≥", "$\\leq$ $\\geq$"},
        {"« 3,5 » n'est pas un nombre",
         "\\guillemotleft{} 3,5 \\guillemotright{} n'est pas un nombre"},
        {"x - -3 << >>", "x - -3 <{}< >{}>"},
        {"a--b", "a-{}-b"},
        {"]-infini ; 7.5]", "]$-\\infty$ ; 7.5]"},
        {"[2 ; +infini[", "[2 ; $+\\infty$["},
        {"-infinis", "-infinis"},
        {"", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(echapper(c.texte), c.attendu) << c.texte;
    }
}

// max 3 x1 + 2.5 x2, 0.5 x1 + x2 <= 4: the first tableau, and the one after
// x1 enters in place of x3.
TableauSimplexe premierTableau() {
    // Value-initialisation zeroes the rest of the tableau and leaves `estTableauFinal` false, a
    // flag that `enExact` copies and that the marking tests rely on.
    TableauSimplexe ts{};
    ts.nbVD = 2;
    ts.nbCo = 1;
    ts.coeffsOpt[0] = 3;
    ts.coeffsOpt[1] = 2.5f;
    // Column 0 is the number of the basic variable, column 1 its objective coefficient, column 2
    // its value, and the columns from 3 on belong to x1, x2 and x3. Here x3 is basic with
    // coefficient 0 and value 4, and its equation is 0.5 x1 + x2 + x3 = 4.
    const float ligne[] = {3, 0, 4, 0.5f, 1, 1};
    // The Z row follows the constraint rows, at index `nbCo`. Its variable columns hold the
    // negated objective coefficients, and column 2 the objective value, 0 at the start.
    const float z[] = {0, 0, 0, -3, -2.5f, 0};
    for (int j = 0; j < 6; j++) {
        ts.tableau[0][j] = ligne[j];
        ts.tableau[1][j] = z[j];
    }
    // -1 means that no pivot led to this tableau. Variable numbers count from 1, so it cannot be
    // taken for one.
    ts.noVarEntrante = -1;
    ts.noVarSortante = -1;
    return ts;
}

TableauSimplexe secondTableau() {
    TableauSimplexe ts = premierTableau();
    // The pivot 0.5 divides the row: 4, 0.5, 1, 1 become 8, 1, 2, 2, and x1 replaces x3 in the
    // base with its coefficient 3. Adding 3 times this row to the old Z row gives 0 + 3*8 = 24, -3
    // + 3*1 = 0, -2.5 + 3*2 = 3.5 and 0 + 3*2 = 6.
    const float ligne[] = {1, 3, 8, 1, 2, 2};
    const float z[] = {0, 0, 24, 0, 3.5f, 6};
    for (int j = 0; j < 6; j++) {
        ts.tableau[0][j] = ligne[j];
        ts.tableau[1][j] = z[j];
    }
    // The pair names the pivot that produced this tableau, not the one to come. That is why the
    // mark for it belongs on the preceding tableau.
    ts.noVarEntrante = 1;
    ts.noVarSortante = 3;
    return ts;
}

// Copies a float tableau into the exact type. The values used here (0.5, 2.5, 3.5 and whole
// numbers) have exact binary forms, so they turn into 1/2, 5/2 and 7/2 without rounding error. The
// bounds 6 and 3 fit two decision variables and one constraint: three leading columns plus three
// variables.
TableauSimplexeExact enExact(const TableauSimplexe& ts) {
    TableauSimplexeExact exact{};
    exact.nbVD = ts.nbVD;
    exact.nbCo = ts.nbCo;
    // `<=` takes in the Z row, which sits just after the constraint rows.
    for (int i = 0; i <= ts.nbCo; i++) {
        for (int j = 0; j < 6; j++) {
            exact.tableau[i][j] = ts.tableau[i][j];
        }
    }
    for (int k = 0; k < 3; k++) {
        exact.coeffsOpt[k] = ts.coeffsOpt[k];
    }
    exact.noVarEntrante = ts.noVarEntrante;
    exact.noVarSortante = ts.noVarSortante;
    exact.estTableauFinal = ts.estTableauFinal;
    return exact;
}

EtapeRun etapeTexte(SorteEtape sorte, const char* texte) {
    EtapeRun e{};
    e.sorte = sorte;
    e.texte = texte;
    return e;
}

// The tableau is passed by pointer, in `ts` for floats or `tsExact` for fractions, with null for
// the other kind. The step does not own it, so the tableau has to outlive the step.
EtapeRun etapeDeTableau(TitreTableau titre, int no, const TableauSimplexe* ts,
                        const TableauSimplexeExact* tsExact) {
    EtapeRun e{};
    e.sorte = etapeTableau;
    e.texte = "";
    e.titre = titre;
    e.noTableau = no;
    e.ts = ts;
    e.tsExact = tsExact;
    return e;
}

// The text between the n-th "\begin{tabular}" (from 0) and its end.
std::string tabular(const std::string& document, int n) {
    std::size_t debut = 0;
    for (int k = 0; k <= n; k++) {
        // The search restarts one character after the previous match; from the same position it
        // would find the same table again. When the document has fewer than n + 1 tables the
        // result is an empty string.
        debut = document.find("\\begin{tabular}", k == 0 ? 0 : debut + 1);
        if (debut == std::string::npos) {
            return std::string();
        }
    }
    const std::size_t fin = document.find("\\end{tabular}", debut);
    // 13 is the length of `\end{tabular}`, so the closing command is part of the returned text.
    return document.substr(debut, fin + 13 - debut);
}

// Two tableaux handed to the renderer: the first is marked with the pivot
// the second says was made on it; the second, held last, has no mark.
template <class Tab>
std::string documentDeDeuxTableaux(const Tab& premier, const Tab& second) {
    RenduLatex rendu;
    const ObservateurRun obs = observateurLatex(rendu, nullptr);
    EtapeRun e1 = etapeDeTableau(titrePremier, 0, nullptr, nullptr);
    EtapeRun e2 = etapeDeTableau(titreNumero, 2, nullptr, nullptr);
    // The branch must be chosen at compile time: for a given `Tab`, the assignments of the other
    // branch would mix two unrelated pointer types and not compile.
    if constexpr (std::is_same_v<Tab, TableauSimplexe>) {
        e1.ts = &premier;
        e2.ts = &second;
    } else {
        e1.tsExact = &premier;
        e2.tsExact = &second;
    }
    // The order matters: the entering and leaving variables that mark the first table are read
    // from the second step, so the first table can be written out in full no sooner than the
    // second arrives.
    obs.recevoir(obs.etat, e1);
    obs.recevoir(obs.etat, e2);
    std::string document;
    composerDocumentLatex(rendu, document);
    return document;
}

TEST(TableauLatex, FlottantMarqueAvantSonPivot) {
    const TableauSimplexe t1 = premierTableau();
    const TableauSimplexe t2 = secondTableau();
    const std::string document = documentDeDeuxTableaux(t1, t2);
    // Leaving x3 selects the row and entering x1 the column, which puts the box on 0.5. The marked
    // table has one more column, the final `l` of its specification, to hold the left arrow.
    EXPECT_EQ(tabular(document, 0),
              "\\begin{tabular}{lrr|rrrl}\n"
              " &  &  & $3$ & $2.5$ & $0$ \\\\\n"
              " &  &  & \\textbf{\\boldmath $x_{1}$}\\,$\\downarrow$ & $x_{2}$ & $x_{3}$ \\\\\n"
              "\\hline\n"
              "\\textbf{\\boldmath $x_{3}$} & $0$ & $4$ & \\fbox{$0.5$} & $1$ & $1$ & "
              "$\\leftarrow$ \\\\\n"
              "\\hline\n"
              "$Z$ &  & $0$ & $-3$ & $-2.5$ & $0$ \\\\\n"
              "\\end{tabular}");
    EXPECT_EQ(tabular(document, 1),
              "\\begin{tabular}{lrr|rrr}\n"
              " &  &  & $3$ & $2.5$ & $0$ \\\\\n"
              " &  &  & $x_{1}$ & $x_{2}$ & $x_{3}$ \\\\\n"
              "\\hline\n"
              "$x_{1}$ & $3$ & $8$ & $1$ & $2$ & $2$ \\\\\n"
              "\\hline\n"
              "$Z$ &  & $24$ & $0$ & $3.5$ & $6$ \\\\\n"
              "\\end{tabular}");
    EXPECT_NE(document.find("\\textbf{Premier tableau}\\par"), std::string::npos);
    EXPECT_NE(document.find("\\textbf{Tableau no 2} --- Variable entrante $x_{1}$, variable "
                            "sortante $x_{3}$\\par"),
              std::string::npos);
}

TEST(TableauLatex, ExactEnFractions) {
    TableauSimplexeExact e1 = enExact(premierTableau());
    // Replaces the value 4 by 1/3, a number with no finite decimal form, to show that cells are
    // written as fractions. The pivot cell is untouched, so the marks stay where they were.
    e1.tableau[0][2] = mpq_class(1, 3);
    const TableauSimplexeExact e2 = enExact(secondTableau());
    const std::string document = documentDeDeuxTableaux(e1, e2);
    // The sign of a negative fraction stands before `\frac`, and whole numbers are written without
    // a denominator.
    EXPECT_EQ(
        tabular(document, 0),
        "\\begin{tabular}{lrr|rrrl}\n"
        " &  &  & $3$ & $\\frac{5}{2}$ & $0$ \\\\\n"
        " &  &  & \\textbf{\\boldmath $x_{1}$}\\,$\\downarrow$ & $x_{2}$ & $x_{3}$ \\\\\n"
        "\\hline\n"
        "\\textbf{\\boldmath $x_{3}$} & $0$ & $\\frac{1}{3}$ & \\fbox{$\\frac{1}{2}$} & $1$ & "
        "$1$ & $\\leftarrow$ \\\\\n"
        "\\hline\n"
        "$Z$ &  & $0$ & $-3$ & $-\\frac{5}{2}$ & $0$ \\\\\n"
        "\\end{tabular}");
}

TEST(TableauLatex, PasDeMarqueSansPivotSurCeTableau) {
    // The next tableau is the final one, or a pivot whose leaving variable
    // was not basic in the held tableau's row: nothing is marked.
    const TableauSimplexe t1 = premierTableau();
    TableauSimplexe final = t1;
    // Variables 1 and 3 would match the held tableau, so here it is the final flag that rules out
    // the mark.
    final.estTableauFinal = true;
    final.noVarEntrante = 1;
    final.noVarSortante = 3;
    TableauSimplexe autre = secondTableau();
    // The held tableau's single row has x3 as its basic variable, so a leaving variable 2 matches
    // no row.
    autre.noVarSortante = 2;
    for (const TableauSimplexe* t : {&final, &autre}) {
        RenduLatex rendu;
        const ObservateurRun obs = observateurLatex(rendu, nullptr);
        obs.recevoir(obs.etat, etapeDeTableau(titrePremier, 0, &t1, nullptr));
        obs.recevoir(obs.etat,
                     etapeDeTableau(t == &final ? titreFinal : titreNumero, 2, t, nullptr));
        std::string document;
        composerDocumentLatex(rendu, document);
        EXPECT_EQ(document.find("\\fbox"), std::string::npos);
        EXPECT_EQ(document.find("\\downarrow"), std::string::npos);
        // Guards against an empty success: the absence of marks proves something only if the
        // second table was really written.
        EXPECT_NE(tabular(document, 1), "");
    }
}

TEST(TableauLatex, ExposantsEtNoms) {
    TableauSimplexe ts = premierTableau();
    // Floats whose usual text has an exponent: e-07 must come out as a power of ten without its
    // leading zero, and e+38 without its plus sign.
    ts.tableau[0][2] = 1.5e-07f;
    ts.tableau[1][2] = -3.40282e+38f;
    NomsProbleme noms{};
    // With named variables, the decision variables appear under their escaped names (`t_2` becomes
    // `t\_2`) and the slack variable is written e1 instead of x3.
    noms.estNomme = true;
    std::snprintf(noms.vd[0], sizeof noms.vd[0], "chaises");
    std::snprintf(noms.vd[1], sizeof noms.vd[1], "t_2");
    RenduLatex rendu;
    const ObservateurRun obs = observateurLatex(rendu, &noms);
    obs.recevoir(obs.etat, etapeDeTableau(titrePremier, 0, &ts, nullptr));
    std::string document;
    // No second step came, so composing has to write out the tableau still held, without marks or
    // arrow column.
    composerDocumentLatex(rendu, document);
    EXPECT_EQ(tabular(document, 0),
              "\\begin{tabular}{lrr|rrr}\n"
              " &  &  & $3$ & $2.5$ & $0$ \\\\\n"
              " &  &  & chaises & t\\_2 & $e_{1}$ \\\\\n"
              "\\hline\n"
              "$e_{1}$ & $0$ & $1.5\\cdot10^{-7}$ & $0.5$ & $1$ & $1$ \\\\\n"
              "\\hline\n"
              "$Z$ &  & $-3.40282\\cdot10^{38}$ & $-3$ & $-2.5$ & $0$ \\\\\n"
              "\\end{tabular}");
}

// The expected opening, byte for byte. `\tableausimplexe` sets a table in a box, measures it and
// scales it down to the line width if it is wider, which needs `graphicx`. The `%` at the line
// ends keep stray spaces out of the macro.
const char preambule[] =
    "\\documentclass[a4paper]{article}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage[T1]{fontenc}\n"
    "\\usepackage{graphicx}\n"
    "\\newsavebox{\\boitetableau}\n"
    "\\newcommand{\\tableausimplexe}[1]{\\sbox{\\boitetableau}{#1}%\n"
    "  "
    "\\ifdim\\wd\\boitetableau>\\linewidth\\resizebox{\\linewidth}{!}{\\usebox{\\boitetableau}}%\n"
    "  \\else\\usebox{\\boitetableau}\\fi}\n"
    "\\setlength{\\textwidth}{16cm}\n"
    "\\setlength{\\oddsidemargin}{0cm}\n"
    "\\renewcommand{\\arraystretch}{1.3}\n"
    "\\setlength{\\parindent}{0pt}\n"
    "\\sloppy\n"
    "\\begin{document}\n";

// The steps in the order a run gives them: the problem, a line between two
// tableaux (kept after the first, which is held), the final tableau, the
// verdict and the report.
TEST(DocumentLatex, EtapesDansLOrdre) {
    const TableauSimplexe t1 = premierTableau();
    TableauSimplexe t2 = secondTableau();
    TableauSimplexe t3 = t2;
    t3.estTableauFinal = true;
    RenduLatex rendu;
    const ObservateurRun obs = observateurLatex(rendu, nullptr);
    // The steps point at t1, t2 and t3, which must stay alive until the document is composed. Each
    // kind of step appears at least once, with a trailing space in the titles and an indented
    // constraint line.
    const EtapeRun etapes[] = {
        etapeTexte(etapeTitre, "Problème saisi "),
        etapeTexte(etapeLigne, "Maximiser z = 3 x1 + 2.5 x2"),
        etapeTexte(etapeLigne, "  0.5 x1 + x2 <= 4"),
        etapeTexte(etapeVide, ""),
        etapeDeTableau(titrePremier, 0, &t1, nullptr),
        etapeTexte(etapeLigne, "Une ligne & 100 %"),
        etapeDeTableau(titreNumero, 2, &t2, nullptr),
        etapeDeTableau(titreFinal, 0, &t3, nullptr),
        etapeTexte(etapeVerdict, ""),
        etapeTexte(etapeTitre, "Variables de décision "),
        etapeTexte(etapeLigne, "x1 = 8"),
    };
    for (const EtapeRun& e : etapes) {
        obs.recevoir(obs.etat, e);
    }
    std::string document;
    composerDocumentLatex(rendu, document);
    // The title's trailing space is dropped and the two leading spaces of a line become
    // `\hspace*{2em}`. The two `\medskip` in a row come from the empty step and from the tableau's
    // own spacing; the verdict step adds nothing. Table bodies are taken from
    // `documentDeDeuxTableaux`, whose text is checked literally in an earlier test, so this one is
    // about what surrounds them.
    const std::string attendu =
        std::string(preambule) +
        "\\subsection*{Problème saisi}\n"
        "Maximiser z = 3 x1 + 2.5 x2\\par\n"
        "\\hspace*{2em}0.5 x1 + x2 $\\leq$ 4\\par\n"
        "\\medskip\n"
        "\\medskip\n"
        "\\textbf{Premier tableau}\\par\\nopagebreak\\smallskip\n"
        "\\tableausimplexe{" +
        tabular(documentDeDeuxTableaux(t1, t2), 0) +
        "}\\par\n"
        "Une ligne \\& 100 \\%\\par\n"
        "\\medskip\n"
        "\\textbf{Tableau no 2} --- Variable entrante $x_{1}$, variable sortante "
        "$x_{3}$\\par\\nopagebreak\\smallskip\n"
        "\\tableausimplexe{" +
        tabular(documentDeDeuxTableaux(t1, t2), 1) +
        "}\\par\n"
        "\\medskip\n"
        "\\textbf{Tableau final}\\par\\nopagebreak\\smallskip\n"
        "\\tableausimplexe{" +
        tabular(documentDeDeuxTableaux(t1, t2), 1) +
        "}\\par\n"
        "\\subsection*{Variables de décision}\n"
        "x1 = 8\\par\n"
        "\\end{document}\n";
    EXPECT_EQ(document, attendu);
}

TEST(DocumentLatex, Fichier) {
    RenduLatex rendu;
    const ObservateurRun obs = observateurLatex(rendu, nullptr);
    obs.recevoir(obs.etat, etapeTexte(etapeLigne, "la fonction objectif vaut 12"));
    std::string document;
    composerDocumentLatex(rendu, document);

    const std::string chemin = testing::TempDir() + "test_latex_document.tex";
    ASSERT_TRUE(ecrireDocumentLatex(rendu, "tablor-saisie", chemin.c_str()));
    // Binary mode on reading avoids newline translation, so the comparison is on the bytes.
    std::ifstream lu(chemin, std::ios::binary);
    std::stringstream contenu;
    contenu << lu.rdbuf();
    EXPECT_EQ(contenu.str(), document);
    std::remove(chemin.c_str());

    testing::internal::CaptureStderr();
    // The directory does not exist, so opening fails. The message is made of the program name
    // passed in, the path and the system's text for the error.
    EXPECT_FALSE(ecrireDocumentLatex(rendu, "tablor-saisie", "/inexistant/doc.tex"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "tablor-saisie: /inexistant/doc.tex : No such file or directory\n");
}


// Long numbers: a line may break after every 10 digits of a number of more
// than 40, and only there; a cell keeps a whole number of up to 40 digits,
// and of a longer one its first 20 digits and the count, in both parts of a
// fraction and with its sign.
TEST(NombresLongsLatex, LignesEtCellules) {
    const std::string quarante(40, '7');
    // 10^40, the shortest number over the limit with its 41 digits; `quarante` sits exactly on it
    // and must come through whole.
    const std::string quaranteEtUn = "1" + std::string(40, '0');
    EXPECT_EQ(echapper(("x = " + quarante + " ; y").c_str()), "x = " + quarante + " ; y");
    EXPECT_EQ(echapper(("x = " + quaranteEtUn + "/3").c_str()),
              "x = 1000000000\\allowbreak{}0000000000\\allowbreak{}0000000000\\allowbreak{}"
              "0000000000\\allowbreak{}0/3");

    TableauSimplexeExact ts = enExact(premierTableau());
    ts.tableau[0][2] = mpq_class(mpz_class(quarante));
    ts.tableau[1][2] = -mpq_class(mpz_class("1" + std::string(1999, '0')));
    // 10^40 over 10^41 + 1. The denominator is divisible by neither 2 nor 5, so the fraction is
    // already reduced, as GMP requires of a value built from two integers. Its 41 and 42 digits
    // give the two parts different counts in the expected text.
    ts.tableau[0][3] = mpq_class(mpz_class(quaranteEtUn), mpz_class(quaranteEtUn + "1"));
    RenduLatex rendu;
    const ObservateurRun obs = observateurLatex(rendu, nullptr);
    obs.recevoir(obs.etat, etapeDeTableau(titrePremier, 0, nullptr, &ts));
    std::string document;
    composerDocumentLatex(rendu, document);
    EXPECT_EQ(tabular(document, 0),
              "\\begin{tabular}{lrr|rrr}\n"
              " &  &  & $3$ & $\\frac{5}{2}$ & $0$ \\\\\n"
              " &  &  & $x_{1}$ & $x_{2}$ & $x_{3}$ \\\\\n"
              "\\hline\n"
              "$x_{3}$ & $0$ & $" + quarante + "$ & "
              "$\\frac{10000000000000000000\\ldots\\mbox{ (41 chiffres)}}"
              "{10000000000000000000\\ldots\\mbox{ (42 chiffres)}}$ & $1$ & $1$ \\\\\n"
              "\\hline\n"
              "$Z$ &  & $-10000000000000000000\\ldots\\mbox{ (2000 chiffres)}$ & $-3$ & "
              "$-\\frac{5}{2}$ & $0$ \\\\\n"
              "\\end{tabular}");
}

// Written into a file as the steps come, the document has the bytes of the
// one composed in memory, and the renderer keeps no body between steps.
TEST(DocumentLatex, EcritAuFilDesEtapes) {
    const TableauSimplexe t1 = premierTableau();
    const TableauSimplexe t2 = secondTableau();
    TableauSimplexe t3 = t2;
    t3.estTableauFinal = true;
    const EtapeRun etapes[] = {
        etapeTexte(etapeTitre, "Problème saisi "),
        etapeTexte(etapeLigne, "Maximiser z = 3 x1 + 2.5 x2"),
        etapeTexte(etapeVide, ""),
        etapeDeTableau(titrePremier, 0, &t1, nullptr),
        etapeTexte(etapeLigne, "Une ligne & 100 %"),
        etapeDeTableau(titreNumero, 2, &t2, nullptr),
        etapeDeTableau(titreFinal, 0, &t3, nullptr),
        etapeTexte(etapeVerdict, ""),
        etapeTexte(etapeTitre, "Variables de décision "),
        etapeTexte(etapeLigne, "x1 = 8"),
    };
    // The whole run, and a run that ends on a held tableau.
    for (const std::size_t nbEtapes : {sizeof etapes / sizeof etapes[0], std::size_t{6}}) {
        RenduLatex enMemoire;
        const ObservateurRun memoire = observateurLatex(enMemoire, nullptr);
        const std::string chemin = testing::TempDir() + "test_latex_au_fil.tex";
        std::FILE* fichier = std::fopen(chemin.c_str(), "wb");
        ASSERT_NE(fichier, nullptr);
        RenduLatex auFil;
        const ObservateurRun fil = observateurLatex(auFil, nullptr);
        // The file must be attached before the first step, so that the steps go to it instead of
        // gathering in `corps`.
        commencerDocumentLatex(auFil, fichier);
        for (std::size_t k = 0; k < nbEtapes; k++) {
            memoire.recevoir(memoire.etat, etapes[k]);
            fil.recevoir(fil.etat, etapes[k]);
            // Checked after each step, including those where a tableau is being held: the pending
            // table must not be kept as text in the body.
            EXPECT_EQ(auFil.corps, "") << k;
        }
        EXPECT_EQ(finirDocumentLatex(auFil), 0);
        // The caller opened the file and closes it, after the renderer has finished. Closing
        // flushes the buffered bytes, without which the read below could see a shorter file.
        ASSERT_EQ(std::fclose(fichier), 0);
        std::string document;
        composerDocumentLatex(enMemoire, document);
        std::ifstream lu(chemin, std::ios::binary);
        std::stringstream contenu;
        contenu << lu.rdbuf();
        EXPECT_EQ(contenu.str(), document) << nbEtapes;
        std::remove(chemin.c_str());
    }
}

// A write that fails is kept as the errno of the first failure.
TEST(DocumentLatex, EcritureRefusee) {
    // On Linux, `/dev/full` opens normally but refuses writes with ENOSPC, which imitates a full
    // disk.
    std::FILE* plein = std::fopen("/dev/full", "wb");
    ASSERT_NE(plein, nullptr);
    // Without a buffer the error shows up at the write itself rather than at a later flush.
    // `setvbuf` has to come before any other operation on the stream.
    std::setvbuf(plein, nullptr, _IONBF, 0);
    RenduLatex rendu;
    const ObservateurRun obs = observateurLatex(rendu, nullptr);
    commencerDocumentLatex(rendu, plein);
    obs.recevoir(obs.etat, etapeTexte(etapeLigne, "x1 = 8"));
    EXPECT_EQ(finirDocumentLatex(rendu), ENOSPC);
    std::fclose(plein);
}

}  // namespace
