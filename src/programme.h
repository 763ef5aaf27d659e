// programme.h: what the four programs share around the solver: a standard
// output whose write errors are reported, the command line of the two
// programs that solve a typed problem, their answers read from a file, and the
// dialogue run without its prompts.

#ifndef PROGRAMME_H
#define PROGRAMME_H

#include <iostream>

#include "simplexe.h"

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
    const char* nom;     // the program's name, as installed
    const char* resume;  // what it does: lines of at most 79 characters, each ended by "\n"
};

// What the command line of a typed-problem program asks for.
struct OptionsSaisie {
    bool estExacte;          // -f: numbers read and computed as exact fractions
    bool sansQuestions;      // -q, or a FICHIER given: no prompt written
    const char* nomFichier;  // the one non-option argument; nullptr when there is none
};

// Reads the command line of a typed-problem program (getopt_long, arguments
// permuted, "--" ends the options).
//   argc, argv: main's; argv may be permuted;
//   description: the program; options: receives what was asked;
//   statut: receives the exit status when the program must end now.
// Returns true when the program goes on with options. Returns false after
// writing the usage (-h, --aide, --help) or the version (-V, --version) on
// standard output, statut 0, or a message and a hint to --aide on standard
// error (unknown option, option given an argument, more than one FICHIER),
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

// Runs the dialogue (saisirProblemeTape), then prints the problem as read,
// solves it with its trace and prints the report: in exact numbers with
// contexte.estExacte, else in floats (arrondirProgOptLin), its conclusions
// certified against the numbers as typed.
//   contexte: where the answers come from; lecteur: their reader;
//   sansQuestions: true to run the dialogue with std::cout silenced.
// Returns statutSucces; statutEchec, without solving, when an answer was
// refused (its message written), or after writing "Saisie interrompue : fin
// de l'entrée" on standard error when the input ended before the problem was
// complete.
inline int saisirEtResoudre(const ContexteSaisie& contexte, LecteurReponses& lecteur,
                            bool sansQuestions) {
    SortieSuspendue sortie{};
    if (sansQuestions) {
        sortie = taireSortieStandard();
    }
    ProOptLinExact donnees{};
    const IssueSaisie issue = saisirProblemeTape(contexte, lecteur, donnees);
    if (sansQuestions) {
        retablirSortieStandard(sortie);
    }
    if (issue == saisieRefusee) {
        return statutEchec;
    }
    if (issue == saisieInterrompue) {
        std::cerr << "Saisie interrompue : fin de l'entrée" << std::endl;
        return statutEchec;
    }
    if (contexte.estExacte) {
        afficherProgOptLin(donnees);
        afficherResultatSimplexe(resoudreProgOptLin(donnees));
    } else {
        const ProOptLin monPro = arrondirProgOptLin(donnees);
        afficherProgOptLin(monPro);
        afficherResultatSaisi(resoudreProgOptLin(monPro, donnees));
    }
    return statutSucces;
}

// The whole run of a typed-problem program: its command line, its answer
// file, then the dialogue and the solving, in floats or exactly. A refused
// answer is read again when the answers are typed at a terminal with their
// prompts; from a file, a pipe, or with -q it ends the program.
//   argc, argv: main's; description: the program.
// Returns the exit status: statutSucces, statutEchec (input ended early, an
// answer refused, or a write error), statutUsage (wrong command line, answer
// file not opened).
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
        !options.sansQuestions && estEntreeTerminal(), options.estExacte};
    LecteurReponses lecteur;
    commencerLectureReponses(lecteur, std::cin.rdbuf());
    statut = saisirEtResoudre(contexte, lecteur, options.sansQuestions);
    return terminerProgramme(description.nom, statut);
}

#endif
