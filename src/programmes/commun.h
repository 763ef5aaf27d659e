// programme.h: what the four programs share around the solver: a standard
// output whose write errors are reported, the command line of the two
// programs that solve a typed problem, their answers read from a file, and the
// dialogue run without its prompts.

#ifndef PROGRAMME_H
#define PROGRAMME_H

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "rendus/texte.h"
#include "simplexe.h"
#include "moteur/tableau.h"

// Exit statuses.
constexpr int statutSucces = 0;  // the work is done, whatever the verdict
constexpr int statutEchec = 1;   // the entry ended early, or standard output could not be written
constexpr int statutUsage = 2;   // a wrong command line, or an answer file that cannot be opened

// Sends std::cout straight to file descriptor 1, through a buffer that keeps
// the errno of the first write that fails (a later call could change errno
// before anyone reads it). To be called first in main, before any output.
void surveillerSortieStandard();

// Makes std::cin read file descriptor 0 a block at a time, through a buffer
// of its own. To be called before the first read; what it holds unread is
// lost at the end of the program.
void lireEntreeParBlocs();

// Ends the program: flushes std::cout and puts back the own buffers of
// std::cout and std::cin. When a
// write failed, writes "NOM: erreur d'écriture : RAISON" on standard error.
//   nomProgramme: the program's name; statut: the status the work ended with.
// Returns statut when every byte was written, statutEchec otherwise.
int terminerProgramme(const char* nomProgramme, int statut);

// What a typed-problem program is, for its usage and its messages.
struct DescriptionProgramme {
    const char* nom;        // the program's name, as installed
    const char* resume;     // what it does: lines of at most 79 characters, each ended by "\n"
    bool estFormeStandard;  // the program solves the standard form only (<=, constants >= 0)
};

// What the command line of a typed-problem program asks for.
struct OptionsSaisie {
    bool estExacte;                   // -f: numbers read and computed as exact fractions
    bool sansQuestions;               // -q, or a FICHIER given: no prompt written
    const char* nomFichier;           // the one non-option argument; nullptr when there is none
    bool estSensibilite;              // -s: the sensitivity analysis after an optimum
    const char* nomFichierLP;         // --ecrire-lp: the LP file to write; nullptr: none
    int largeur;                      // --largeur: width to split tableaux at; -1 when not given
    const char* nomFichierLatex;      // --latex: the LaTeX document to write; nullptr: none
    const char* nomFichierGraphique;  // --graphique: the SVG picture to write; nullptr: none
    const char* nomFichierJson;       // --json: the JSON record to write; nullptr: none
};

// Reads the command line of a typed-problem program (getopt_long, arguments
// permuted, "--" ends the options).
//   argc, argv: main's; argv may be permuted;
//   description: the program; options: receives what was asked;
//   statut: receives the exit status when the program must end now.
// Returns true when the program goes on with options. Returns false after
// writing the usage (-h, --aide, --help) or the version (-V, --version) on
// standard output, statut 0, or a message and a hint to --aide on standard
// error (unknown option, option given an argument or missing its argument, a
// --largeur that is not a whole number from 0 up, more than one FICHIER),
// statut statutUsage.
bool lireOptions(int argc, char* argv[], const DescriptionProgramme& description,
                 OptionsSaisie& options, int& statut);

// Makes a file the standard input, so that the dialogue reads its answers
// there. "-" keeps the standard input.
//   nomProgramme: for the message; nomFichier: the file.
// Returns true when the file is open as standard input. Returns false after
// writing "NOM: FICHIER : RAISON" on standard error when it cannot be opened
// or is a directory.
bool ouvrirFichierReponses(const char* nomProgramme, const char* nomFichier);

// std::cout's state, as it was before it was silenced.
struct SortieSuspendue {
    std::ios::iostate etat;  // the state flags to put back
};

// Silences std::cout: marked bad, it formats and writes nothing, and its
// buffer keeps what it held.
// Returns what to give retablirSortieStandard.
SortieSuspendue taireSortieStandard();

// Puts back the state that taireSortieStandard replaced.
void retablirSortieStandard(const SortieSuspendue& sortie);

// ---------------------------------------------------------------------------
// The dialogue of the typed-problem programs and the solving
// ---------------------------------------------------------------------------

// Tells whether standard input is a terminal.
bool estEntreeTerminal();

// ---------------------------------------------------------------------------
// Problem files, the width of the screen and the options after the report
// ---------------------------------------------------------------------------

// The width at which the text renderer splits a wide tableau: largeurDemandee
// when it is 0 or more; else, when standard output is a terminal, COLUMNS when
// it holds a positive whole number, else the terminal's width; else 0 (output
// to a file or a pipe is never split).
//   largeurDemandee: the argument of --largeur, -1 when it was not given.
// Returns the width, 0 for never.
int calculerLargeurSortie(int largeurDemandee);

// Takes the bytes of an input up to the end of its first word, as a problem
// file sees it: after a UTF-8 byte order mark, blanks, and comments that "#"
// or "\" start, the word up to a blank, a "#" or a "\" that ends it (that byte
// taken too), or the end of the input. Nothing after that byte is waited for,
// so that answers fed by a pipe, one after a prompt, are not held up.
//   tampon: the input, consumed; debut: the bytes are appended to it.
void regarderDebutEntree(std::streambuf* tampon, std::string& debut);

// Takes every byte left in an input.
//   tampon: the input, read to its end; texte: the bytes are appended to it.
void lireResteEntree(std::streambuf* tampon, std::string& texte);

// Tells whether a problem is in the standard form that tablor-canon-saisie
// solves: every constraint <= with a constant >= 0 (either goal).
//   nomProgramme, nomSource: for the message; donnees, noms: the problem.
// Returns true when it is; false after writing "NOM: SOURCE: contrainte K
// (nom) : contrainte >= : NOM ne traite que la forme standard (<=, constantes
// positives ou nulles)" (or "contrainte =", or "constante négative") on
// standard error for the first constraint that is not.
inline bool verifierFormeStandard(const char* nomProgramme, const char* nomSource,
                                  const ProOptLinExact& donnees, const NomsProbleme& noms) {
    for (int noCo = 0; noCo < donnees.nbCo && noCo < 20; noCo++) {
        const ContrainteExacte& co = donnees.contraintes[noCo];
        const char* defaut = nullptr;
        if (co.typeCo == 's') {
            defaut = "contrainte >=";
        } else if (co.typeCo == 'e') {
            defaut = "contrainte =";
        } else if (sgn(co.cste) < 0) {
            defaut = "constante négative";
        }
        if (defaut != nullptr) {
            std::cerr << nomProgramme << ": " << nomSource << ": contrainte " << noCo + 1;
            if (noms.estNomme && noms.co[noCo][0] != '\0') {
                std::cerr << " (" << noms.co[noCo] << ")";
            }
            std::cerr << " : " << defaut << " : " << nomProgramme
                      << " ne traite que la forme standard (<=, constantes positives ou nulles)"
                      << std::endl;
            return false;
        }
    }
    return true;
}

// A final tableau has a non-basic variable whose reduced cost is not
// positive beyond its bound: it may be 0, and another optimal point exist.
template <typename Tableau>
bool aUnCoutReduitNul(const Tableau& ts) {
    const int n = nbVariables(ts);
    for (int j = 3; j <= n + 2; j++) {
        bool estDeBase = false;
        for (int i = 0; i < ts.nbCo; i++) {
            estDeBase = estDeBase || noVarLigne(ts, i) == j - 2;
        }
        if (!estDeBase && !estSurementPositif(ts, ts.nbCo, j)) {
            return true;
        }
    }
    return false;
}

// What follows the report of a run: with the hand computation, what proves
// an unbounded or an infeasible verdict; after an optimum, the line of
// multiple optima when another optimal point exists (with the hand
// computation, the other optimal vertex or the half-line), then, with -s, an empty line and
// the sensitivity analysis with the dual problem; nothing after any other
// verdict.
//   etat: the run's verdict; dernier: its last tableau (float or exact);
//   donnees: the problem as typed; pres: its names;
//   estSensibilite: -s was given; estExacte: figures as fractions.
template <typename Tableau>
inline void publierApresResultat(char etat, const Tableau& dernier, const ProOptLinExact& donnees,
                                 const PresentationRun& pres, bool estSensibilite, bool estExacte) {
    if (pres.estDetaille && (etat == 'n' || etat == 'i')) {
        PreuveVerdict preuve;
        if (calculerPreuveVerdict(dernier, donnees, 0, preuve)) {
            publierPreuveVerdict(preuve, pres, estExacte);
        }
        return;
    }
    // Another optimal point needs a reduced cost of 0: when every one is
    // positive beyond its bound, there is none, and nothing to compute.
    if (etat != 'o' || (!estSensibilite && !aUnCoutReduitNul(dernier))) {
        return;
    }
    const AnalyseSensibilite analyse = analyserSensibilite(dernier, donnees);
    publierOptimumsMultiples(analyse, pres);
    if (pres.estDetaille && analyse.estCalculee && analyse.noVarMultiple > 0) {
        PreuveVerdict preuve;
        if (calculerPreuveVerdict(dernier, donnees, analyse.noVarMultiple, preuve)) {
            publierPreuveVerdict(preuve, pres, estExacte);
        }
    }
    if (estSensibilite) {
        publierTexte(pres, etapeVide, "");
        publierAnalyseSensibilite(analyse, donnees, pres, estExacte);
    }
}

// Solves a problem once read, from the answers or from a problem file: writes
// the LP file of --ecrire-lp first, then publishes the problem, solves it
// (exactly with -f, else in floats, arrondirProgOptLin, certified against the
// numbers as typed), publishes the report and what follows it.
//   donnees: the problem as typed; noms: its names (estNomme false for the
//   answers); options: the command line; description: the program.
// Returns statutSucces; statutEchec, nothing solved, when the LP file could
// not be written (its message written by enregistrerProblemeLP).
inline int resoudreProblemeLu(const ProOptLinExact& donnees, const NomsProbleme& noms,
                              const OptionsSaisie& options,
                              const DescriptionProgramme& description) {
    if (options.nomFichierLP != nullptr &&
        !enregistrerProblemeLP(description.nom, options.nomFichierLP, donnees, noms)) {
        return statutEchec;
    }
    // The graphical method needs two decision variables: refused before
    // anything is shown.
    if (options.nomFichierGraphique != nullptr && !estGraphiquePossible(donnees)) {
        ecrireRefusGraphique(description.nom, donnees.nbVD);
        return statutEchec;
    }
    // The JSON record is written as the run goes: its file is opened before
    // anything is solved.
    std::FILE* fichierJson = nullptr;
    if (options.nomFichierJson != nullptr) {
        fichierJson = std::fopen(options.nomFichierJson, "wb");
        if (fichierJson == nullptr) {
            std::cerr << description.nom << ": " << options.nomFichierJson << " : "
                      << std::strerror(errno) << std::endl;
            return statutEchec;
        }
    }
    // The other renderers: the LaTeX document, the picture, the JSON record.
    ObservateurRun autres[3];
    int nbAutres = 0;
    RenduLatex latex{};
    if (options.nomFichierLatex != nullptr) {
        autres[nbAutres++] = observateurLatex(latex, noms.estNomme ? &noms : nullptr);
    }
    RenduGraphique graphique{};
    if (options.nomFichierGraphique != nullptr) {
        commencerRenduGraphique(graphique, donnees);
        autres[nbAutres++] = observateurGraphique(graphique);
    }
    // Made only when asked for: its exact tableau is no cost to other runs.
    std::unique_ptr<RenduJson> json;
    if (fichierJson != nullptr) {
        json = std::make_unique<RenduJson>();
        commencerRenduJson(*json, fichierJson, donnees, noms.estNomme ? &noms : nullptr,
                           options.estExacte);
        autres[nbAutres++] = observateurJson(*json);
    }
    const PresentationRun pres = {noms.estNomme ? &noms : nullptr, true,
                                  calculerLargeurSortie(options.largeur), autres, nbAutres, true};
    publierProbleme(donnees, pres);
    if (options.estExacte) {
        TableauSimplexeExact dernier{};
        const ResSimplexeExact res = resoudreProgOptLin(donnees, pres, dernier);
        publierResultat(res, pres);
        publierApresResultat(res.etat, dernier, donnees, pres, options.estSensibilite, true);
    } else {
        const ProOptLin monPro = arrondirProgOptLin(donnees);
        TableauSimplexe dernier{};
        const ResSimplexe res = resoudreProgOptLin(monPro, donnees, pres, dernier);
        publierResultat(res, pres);
        publierApresResultat(res.etat, dernier, donnees, pres, options.estSensibilite, false);
    }
    // The run has ended on a verdict: the documents are written now.
    std::cout.flush();
    bool estEcrit = options.nomFichierLatex == nullptr ||
                    ecrireDocumentLatex(latex, description.nom, options.nomFichierLatex);
    if (options.nomFichierGraphique != nullptr) {
        estEcrit =
            ecrireFichierGraphique(graphique, noms, description.nom, options.nomFichierGraphique) &&
            estEcrit;
    }
    if (json != nullptr) {
        errno = 0;
        const bool estTermine = terminerRenduJson(*json);
        const int erreur = errno;
        const bool estFerme = std::fclose(fichierJson) == 0;
        if (!estTermine || !estFerme) {
            std::cerr << description.nom << ": " << options.nomFichierJson << " : "
                      << std::strerror(!estTermine && erreur != 0 ? erreur
                                                                  : (errno != 0 ? errno : EIO))
                      << std::endl;
            estEcrit = false;
        }
    }
    return estEcrit ? statutSucces : statutEchec;
}

// Reads a whole problem file (lireProblemeEcrit) and solves it
// (resoudreProblemeLu); tablor-canon-saisie first checks that it is in
// standard form (verifierFormeStandard).
//   texte: the whole file; contexte: its name and the number mode;
//   options, description: the command line and the program.
// Returns statutSucces; statutEchec, nothing solved, after writing "NOM:
// SOURCE:LIGNE:COLONNE: message" on standard error for a fault of the file,
// or the message of a problem not in standard form, or of an LP file not
// written.
inline int lireEtResoudreFichier(const std::string& texte, const ContexteSaisie& contexte,
                                 const OptionsSaisie& options,
                                 const DescriptionProgramme& description) {
    ProOptLinExact donnees{};
    NomsProbleme noms{};
    ErreurLecture erreur{};
    if (!lireProblemeEcrit(texte.data(), texte.size(), contexte.estExacte, donnees, noms, erreur)) {
        std::string message;
        ecrireErreurLecture(message, contexte.nomProgramme, contexte.nomSource, erreur);
        std::cerr << message << std::flush;
        return statutEchec;
    }
    if (description.estFormeStandard &&
        !verifierFormeStandard(contexte.nomProgramme, contexte.nomSource, donnees, noms)) {
        return statutEchec;
    }
    return resoudreProblemeLu(donnees, noms, options, description);
}

// Runs the dialogue (saisirProblemeTape), then solves the problem as
// resoudreProblemeLu does.
//   contexte: where the answers come from; lecteur: their reader;
//   options, description: the command line (-q: the dialogue runs with
//   std::cout silenced) and the program.
// Returns statutSucces; statutEchec, without solving, when an answer was
// refused (its message written), or after writing "Saisie interrompue : fin
// de l'entrée" on standard error when the input ended before the problem was
// complete, or when the LP file could not be written.
inline int saisirEtResoudre(const ContexteSaisie& contexte, LecteurReponses& lecteur,
                            const OptionsSaisie& options, const DescriptionProgramme& description) {
    SortieSuspendue sortie{};
    if (options.sansQuestions) {
        sortie = taireSortieStandard();
    }
    ProOptLinExact donnees{};
    const IssueSaisie issue = saisirProblemeTape(contexte, lecteur, donnees);
    if (options.sansQuestions) {
        retablirSortieStandard(sortie);
    }
    if (issue == saisieRefusee) {
        return statutEchec;
    }
    if (issue == saisieInterrompue) {
        std::cerr << "Saisie interrompue : fin de l'entrée" << std::endl;
        return statutEchec;
    }
    const NomsProbleme sansNoms{};
    return resoudreProblemeLu(donnees, sansNoms, options, description);
}

// The whole run of a typed-problem program: its command line, its input file,
// then a problem file read whole or the dialogue, and the solving, in floats
// or exactly. An input that is not typed at a terminal with its prompts (a
// file, a pipe, or -q) is a problem file when it starts with a goal word of
// more than one letter (estProblemeEcrit), its first word looked at before any
// prompt is written; otherwise it holds answers. A refused answer is read
// again when the answers are typed at a terminal with their prompts; from a
// file, a pipe, or with -q it ends the program.
//   argc, argv: main's; description: the program.
// Returns the exit status: statutSucces, statutEchec (input ended early, an
// answer refused, a fault in the problem file, a problem not in standard form
// for tablor-canon-saisie, or a write error), statutUsage (wrong command line,
// input file not opened).
inline int executerProgrammeSaisie(int argc, char* argv[],
                                   const DescriptionProgramme& description) {
    surveillerSortieStandard();
    servirPetitesAllocationsGmp();
    OptionsSaisie options{};
    int statut = statutSucces;
    if (!lireOptions(argc, argv, description, options, statut)) {
        return terminerProgramme(description.nom, statut);
    }
    if (options.nomFichier != nullptr &&
        !ouvrirFichierReponses(description.nom, options.nomFichier)) {
        return terminerProgramme(description.nom, statutUsage);
    }
    lireEntreeParBlocs();
    const ContexteSaisie contexte = {
        description.nom, options.nomFichier != nullptr ? options.nomFichier : "-",
        !options.sansQuestions && estEntreeTerminal(), options.estExacte,
        options.nomFichierGraphique != nullptr ? 2 : 0};
    LecteurReponses lecteur;
    commencerLectureReponses(lecteur, std::cin.rdbuf());
    if (!contexte.estTerminal) {
        std::string texte;
        regarderDebutEntree(std::cin.rdbuf(), texte);
        if (estProblemeEcrit(texte.data(), texte.size())) {
            lireResteEntree(std::cin.rdbuf(), texte);
            statut = lireEtResoudreFichier(texte, contexte, options, description);
            return terminerProgramme(description.nom, statut);
        }
        // Answers: the dialogue reads the bytes taken first again.
        lecteur.relus = texte;
        lecteur.noRelu = 0;
    }
    statut = saisirEtResoudre(contexte, lecteur, options, description);
    return terminerProgramme(description.nom, statut);
}

// ---------------------------------------------------------------------------
// End of problem files, the width of the screen and the options after the
// report
// ---------------------------------------------------------------------------

#endif
