// rendulatex.cpp: the LaTeX document of a run. The steps are written as
// they arrive into the body of the document; a tableau is held until the
// next step, which says which pivot was made on it, so that the entering
// column, the leaving row and the pivot cell are marked where the choice is
// read: on the tableau before the pivot, as a student circles it by hand.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "moteur/tableau.h"
#include "rendus/texte.h"
#include "simplexe.h"

namespace {

// The preamble: the fewest packages of texlive-latex-base, a wider line on
// A4 paper (16 cm, 2.5 cm margins) set by hand, rows spaced for the
// fractions. A tableau wider
// than the line is scaled down to it, measured by LaTeX itself.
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

const char fin[] = "\\end{document}\n";

// A name in LaTeX: letters followed by digits ("x12", "e3") as a variable
// with its index ($x_{12}$), any other name as text.
void ajouterNomLatex(std::string& latex, const std::string& nom) {
    std::size_t lettres = 0;
    while (lettres < nom.size() && ((nom[lettres] >= 'a' && nom[lettres] <= 'z') ||
                                    (nom[lettres] >= 'A' && nom[lettres] <= 'Z'))) {
        lettres++;
    }
    std::size_t chiffres = lettres;
    while (chiffres < nom.size() && nom[chiffres] >= '0' && nom[chiffres] <= '9') {
        chiffres++;
    }
    if (lettres > 0 && chiffres > lettres && chiffres == nom.size()) {
        latex += '$';
        latex.append(nom, 0, lettres);
        latex += "_{";
        latex.append(nom, lettres, std::string::npos);
        latex += "}$";
        return;
    }
    ajouterTexteLatex(latex, nom.c_str());
}

// Name of variable noVar of a tableau, as the text output names it: xK, or
// with a problem's names the decision variable's own, eK (ecK) for the écart
// of constraint K and aK (arK) for its artificial variable.
template <class Tab>
std::string nommerVariable(const Tab& ts, const NomsProbleme* noms, int noVar) {
    if (noms == nullptr || !noms->estNomme) {
        return "x" + std::to_string(noVar);
    }
    const char sorte = sorteVariable(ts, noVar);
    if (sorte == 'd' && noVar >= 1 && noVar <= 20) {
        return std::string(noms->vd[noVar - 1], strnlen(noms->vd[noVar - 1], sizeof noms->vd[noVar - 1]));
    }
    const std::string prefixe =
        sorte == 'a' ? prefixeArtificielleDe(noms) : prefixeEcartDe(noms);
    return prefixe + std::to_string(noCoVariable(ts, noVar));
}

// A float's text as the text output prints it, in math mode; the exponent
// form "1.5e-07" written 1.5\cdot10^{-7}.
void ajouterTexteNombreLatex(std::string& latex, const char* texte, int longueur) {
    const std::string t(texte, static_cast<std::size_t>(longueur));
    if (t == "inf" || t == "-inf") {
        latex += t[0] == '-' ? "$-\\infty$" : "$\\infty$";
        return;
    }
    if (t == "nan" || t == "-nan") {
        latex += "nan";
        return;
    }
    const std::size_t e = t.find('e');
    latex += '$';
    if (e == std::string::npos) {
        latex += t;
    } else {
        latex.append(t, 0, e);
        latex += "\\cdot10^{";
        latex += std::to_string(std::stoi(t.substr(e + 1)));
        latex += '}';
    }
    latex += '$';
}

// The most digits a whole number of a cell is written with, and those kept
// of a longer one: a tableau of such cells would be wider than TeX can
// measure ("Dimension too large", beyond 16,383 points: about 3,000 digits
// on a row), and unreadable once scaled to the line long before that.
constexpr std::size_t nbChiffresMax = 40;
constexpr std::size_t nbChiffresGardes = 20;

// The digits of a whole number, in math mode: all of them, or when there are
// more than nbChiffresMax the first nbChiffresGardes, \ldots and their count
// ("12345678901234567890\ldots\mbox{ (2000 chiffres)}").
void ajouterChiffresLatex(std::string& latex, const std::string& chiffres) {
    if (chiffres.size() <= nbChiffresMax) {
        latex += chiffres;
        return;
    }
    latex.append(chiffres, 0, nbChiffresGardes);
    latex += "\\ldots\\mbox{ (" + std::to_string(chiffres.size()) + " chiffres)}";
}

void ajouterNombreLatex(std::string& latex, float valeur, bool) {
    char texte[32];
    ajouterTexteNombreLatex(latex, texte, texteNombre(texte, valeur));
}

// An exact number: an integer, or \frac of the magnitude, the sign in front;
// estArrondi: its nearest float, as a float is written.
void ajouterNombreLatex(std::string& latex, const mpq_class& valeur, bool estArrondi) {
    if (estArrondi) {
        char texte[32];
        const int longueur = texteNombreArrondi(texte, valeur);
        if (longueur < 0) {
            latex += sgn(valeur) < 0 ? "$-\\infty$" : "$\\infty$";
        } else {
            ajouterTexteNombreLatex(latex, texte, longueur);
        }
        return;
    }
    latex += '$';
    if (valeur < 0) {
        latex += '-';
    }
    if (valeur.get_den() == 1) {
        ajouterChiffresLatex(latex, mpz_class(abs(valeur.get_num())).get_str());
    } else {
        latex += "\\frac{";
        ajouterChiffresLatex(latex, mpz_class(abs(valeur.get_num())).get_str());
        latex += "}{";
        ajouterChiffresLatex(latex, valeur.get_den().get_str());
        latex += '}';
    }
    latex += '$';
}

// Writes the cells and the heading of a tableau.
template <class Tab>
void preparerTableau(TableauLatex& t, const Tab& ts, const EtapeRun& etape,
                     const NomsProbleme* noms, bool estArrondi) {
    const int n = nbVariables(ts);
    const int largeur = n + 3;
    t.nbVar = n;
    t.nbCo = ts.nbCo;
    t.noPhase = etape.noPhase;
    t.cellules.assign(static_cast<std::size_t>((ts.nbCo + 3) * largeur), std::string());
    auto cellule = [&](int i, int j) -> std::string& {
        return t.cellules[static_cast<std::size_t>(i * largeur + j)];
    };
    for (int k = 1; k <= n; k++) {
        ajouterNombreLatex(cellule(0, k + 2), ts.coeffsOpt[k - 1], estArrondi);
        ajouterNomLatex(cellule(1, k + 2), nommerVariable(ts, noms, k));
    }
    for (int i = 0; i < ts.nbCo; i++) {
        t.noVarLignes[i] = noVarLigne(ts, i);
        ajouterNomLatex(cellule(i + 2, 0), nommerVariable(ts, noms, t.noVarLignes[i]));
        for (int j = 1; j <= n + 2; j++) {
            ajouterNombreLatex(cellule(i + 2, j), ts.tableau[i][j], estArrondi);
        }
    }
    cellule(ts.nbCo + 2, 0) = "$Z$";
    for (int j = 2; j <= n + 2; j++) {
        ajouterNombreLatex(cellule(ts.nbCo + 2, j), ts.tableau[ts.nbCo][j], estArrondi);
    }

    t.enTete = "\\textbf{";
    switch (etape.titre) {
        case titrePremier:
            t.enTete += "Premier tableau";
            break;
        case titreNumero:
            t.enTete += "Tableau no " + std::to_string(etape.noTableau);
            break;
        case titreFinal:
            t.enTete += "Tableau final";
            break;
        case titreRecalcule:
            t.enTete += "Tableau recalculé à partir des données";
            break;
        case titreMisAJour:
            t.enTete += "Tableau final mis à jour";
            break;
    }
    t.enTete += '}';
    if (ts.noVarEntrante >= 0 && !ts.estTableauFinal) {
        t.enTete += " --- Variable entrante ";
        ajouterNomLatex(t.enTete, nommerVariable(ts, noms, ts.noVarEntrante));
        t.enTete += ", variable sortante ";
        ajouterNomLatex(t.enTete, nommerVariable(ts, noms, ts.noVarSortante));
    }
}

// Writes a held tableau, the pivot marked when noVarEntrante is a column and
// noLigSortante a row of it (0: no column, -1: no row).
void ecrireTableauLatex(std::string& latex, const TableauLatex& t, int noVarEntrante,
                        int noLigSortante) {
    const bool estMarque = noVarEntrante >= 1 && noVarEntrante <= t.nbVar && noLigSortante >= 0 &&
                           noLigSortante < t.nbCo;
    const int largeur = t.nbVar + 3;
    auto cellule = [&](int i, int j) -> const std::string& {
        return t.cellules[static_cast<std::size_t>(i * largeur + j)];
    };
    latex += "\\medskip\n";
    latex += t.enTete;
    latex += "\\par\\nopagebreak\\smallskip\n\\tableausimplexe{\\begin{tabular}{lrr|";
    latex.append(static_cast<std::size_t>(t.nbVar), 'r');
    if (estMarque) {
        latex += 'l';
    }
    latex += "}\n";
    for (int i = 0; i < t.nbCo + 3; i++) {
        const bool estLigneSortante = estMarque && i == noLigSortante + 2;
        for (int j = 0; j < largeur; j++) {
            if (j > 0) {
                latex += " & ";
            }
            const bool estColEntrante = estMarque && j == noVarEntrante + 2;
            if ((estLigneSortante && j == 0) || (estColEntrante && i == 1)) {
                latex += "\\textbf{\\boldmath " + cellule(i, j) + "}";
            } else if (estLigneSortante && estColEntrante) {
                latex += "\\fbox{" + cellule(i, j) + "}";
            } else {
                latex += cellule(i, j);
            }
            if (estColEntrante && i == 1) {
                latex += "\\,$\\downarrow$";
            }
        }
        if (estLigneSortante) {
            latex += " & $\\leftarrow$";
        }
        latex += " \\\\\n";
        if (i == 1 || i == t.nbCo + 1) {
            latex += "\\hline\n";
        }
    }
    latex += "\\end{tabular}}\\par\n";
}

// Writes the held tableau and what came after it into the body.
void libererTableau(RenduLatex& rendu, int noVarEntrante, int noLigSortante) {
    if (!rendu.estRetenu) {
        return;
    }
    ecrireTableauLatex(rendu.corps, rendu.retenu, noVarEntrante, noLigSortante);
    rendu.corps += rendu.suite;
    rendu.suite.clear();
    rendu.estRetenu = false;
}

// Marks on the held tableau the pivot that a new tableau says was made on
// it: its entering variable, and the row where that variable is now basic,
// which held the leaving variable.
template <class Tab>
void recevoirTableau(RenduLatex& rendu, const Tab& ts, const EtapeRun& etape) {
    int noVarEntrante = 0;
    int noLigSortante = -1;
    if (rendu.estRetenu && etape.titre == titreNumero && ts.noVarEntrante >= 1 &&
        etape.noPhase == rendu.retenu.noPhase && estTableauValide(ts)) {
        for (int i = 0; i < ts.nbCo && i < rendu.retenu.nbCo; i++) {
            if (noVarLigne(ts, i) == ts.noVarEntrante &&
                rendu.retenu.noVarLignes[i] == ts.noVarSortante) {
                noVarEntrante = ts.noVarEntrante;
                noLigSortante = i;
            }
        }
    }
    libererTableau(rendu, noVarEntrante, noLigSortante);
    if (!estTableauValide(ts)) {
        return;
    }
    preparerTableau(rendu.retenu, ts, etape, rendu.noms, rendu.estArrondi);
    rendu.estRetenu = true;
}

// Writes the body completed so far into the file, when there is one, and
// empties it: only the held tableau and the text after it stay in memory.
void envoyerCorps(RenduLatex& rendu) {
    if (rendu.fichier == nullptr || rendu.corps.empty()) {
        return;
    }
    // After a failed write the rest is dropped: the file will not be kept.
    if (rendu.erreurEcriture == 0) {
        errno = 0;
        if (std::fwrite(rendu.corps.data(), 1, rendu.corps.size(), rendu.fichier) !=
            rendu.corps.size()) {
            rendu.erreurEcriture = errno != 0 ? errno : EIO;
        }
    }
    rendu.corps.clear();
}

void ajouterEtapeLatex(RenduLatex& rendu, const EtapeRun& etape) {
    if (etape.sorte == etapeTableau) {
        if (etape.ts != nullptr) {
            recevoirTableau(rendu, *etape.ts, etape);
        } else if (etape.tsExact != nullptr) {
            recevoirTableau(rendu, *etape.tsExact, etape);
        }
        return;
    }
    if (etape.sorte == etapeVerdict) {
        libererTableau(rendu, 0, -1);
        return;
    }
    std::string& latex = rendu.estRetenu ? rendu.suite : rendu.corps;
    const char* texte = etape.texte != nullptr ? etape.texte : "";
    switch (etape.sorte) {
        case etapeTitre: {
            std::string titre(texte);
            while (!titre.empty() && titre.back() == ' ') {
                titre.pop_back();
            }
            latex += "\\subsection*{";
            ajouterTexteLatex(latex, titre.c_str());
            latex += "}\n";
            break;
        }
        case etapeLigne: {
            // The indent of the problem's rows, two spaces, kept.
            int blancs = 0;
            while (texte[blancs] == ' ') {
                blancs++;
            }
            if (blancs > 0) {
                latex += "\\hspace*{" + std::to_string(blancs) + "em}";
            }
            ajouterTexteLatex(latex, texte + blancs);
            latex += "\\par\n";
            break;
        }
        default:
            latex += "\\medskip\n";
            break;
    }
}

void recevoirEtapeLatex(void* etat, const EtapeRun& etape) {
    RenduLatex& rendu = *static_cast<RenduLatex*>(etat);
    ajouterEtapeLatex(rendu, etape);
    envoyerCorps(rendu);
}

}  // namespace

void ajouterTexteLatex(std::string& latex, const char* texte) {
    // A number of more than nbChiffresMax digits, in the report or in the
    // problem, may break over lines after every 10 of its digits: written
    // whole, it would run off the page.
    std::size_t nbChiffres = 0;  // digits of the number being written, so far
    bool estNombreLong = false;  // that number has more than nbChiffresMax digits
    for (const char* p = texte; *p != '\0'; p++) {
        const char c = *p;
        const char suivant = p[1];
        if (c >= '0' && c <= '9') {
            if (nbChiffres == 0) {
                std::size_t longueur = 0;
                while (p[longueur] >= '0' && p[longueur] <= '9') {
                    longueur++;
                }
                estNombreLong = longueur > nbChiffresMax;
            } else if (estNombreLong && nbChiffres % 10 == 0) {
                latex += "\\allowbreak{}";
            }
            nbChiffres++;
        } else {
            nbChiffres = 0;
        }
        if ((c == '<' || c == '>') && suivant == '=') {
            latex += c == '<' ? "$\\leq$" : "$\\geq$";
            p++;
            continue;
        }
        if (c == '\xe2' && suivant == '\x89' && (p[2] == '\xa4' || p[2] == '\xa5')) {
            latex += p[2] == '\xa4' ? "$\\leq$" : "$\\geq$";
            p += 2;
            continue;
        }
        if (c == '\xc2' && (suivant == '\xab' || suivant == '\xbb' || suivant == '\xa0')) {
            latex += suivant == '\xab' ? "\\guillemotleft{}"
                                       : (suivant == '\xbb' ? "\\guillemotright{}" : "~");
            p++;
            continue;
        }
        switch (c) {
            case '\\':
                latex += "\\textbackslash{}";
                break;
            case '{':
            case '}':
            case '$':
            case '&':
            case '#':
            case '_':
            case '%':
                latex += '\\';
                latex += c;
                break;
            case '^':
                latex += "\\textasciicircum{}";
                break;
            case '~':
                latex += "\\textasciitilde{}";
                break;
            case '-':
            case '<':
            case '>':
                // "--", "<<" and ">>" are ligatures of the T1 fonts.
                latex += c;
                if (suivant == c) {
                    latex += "{}";
                }
                break;
            default:
                latex += c;
                break;
        }
    }
}

ObservateurRun observateurLatex(RenduLatex& rendu, const NomsProbleme* noms, bool estArrondi) {
    rendu.noms = noms;
    rendu.estArrondi = estArrondi;
    rendu.corps.clear();
    rendu.estRetenu = false;
    rendu.retenu = TableauLatex{};
    rendu.suite.clear();
    rendu.fichier = nullptr;
    rendu.erreurEcriture = 0;
    return ObservateurRun{recevoirEtapeLatex, &rendu};
}

void commencerDocumentLatex(RenduLatex& rendu, std::FILE* fichier) {
    rendu.fichier = fichier;
    rendu.corps.insert(0, preambule);
    envoyerCorps(rendu);
}

int finirDocumentLatex(RenduLatex& rendu) {
    libererTableau(rendu, 0, -1);
    rendu.corps += fin;
    envoyerCorps(rendu);
    return rendu.erreurEcriture;
}

void composerDocumentLatex(const RenduLatex& rendu, std::string& document) {
    document = preambule;
    document += rendu.corps;
    if (rendu.estRetenu) {
        ecrireTableauLatex(document, rendu.retenu, 0, -1);
        document += rendu.suite;
    }
    document += fin;
}

bool ecrireDocumentLatex(const RenduLatex& rendu, const char* nomProgramme,
                         const char* nomFichier) {
    std::string document;
    composerDocumentLatex(rendu, document);
    std::FILE* fichier = std::fopen(nomFichier, "wb");
    if (fichier == nullptr) {
        std::fprintf(stderr, "%s: %s : %s\n", nomProgramme, nomFichier, std::strerror(errno));
        return false;
    }
    errno = 0;
    const bool estEcrit =
        std::fwrite(document.data(), 1, document.size(), fichier) == document.size();
    const int erreurEcriture = errno;
    const bool estFerme = std::fclose(fichier) == 0;
    if (!estEcrit || !estFerme) {
        const int erreur = !estEcrit && erreurEcriture != 0 ? erreurEcriture : errno;
        std::fprintf(stderr, "%s: %s : %s\n", nomProgramme, nomFichier,
                     std::strerror(erreur != 0 ? erreur : EIO));
        return false;
    }
    return true;
}
