// guide.h: the dialogue of --guide, where the student chooses every pivot:
// the questions, the answers read and checked against the tableau, the
// messages of the wrong ones.

#ifndef PROGRAMME_GUIDE_H
#define PROGRAMME_GUIDE_H

#include <sstream>
#include <string>

#include "simplexe.h"

// The state of the dialogue of a guided run.
struct DialogueGuide {
    const char* nomProgramme;  // the program's name, which starts every message
    const char* nomSource;     // where the choices are read, as the command line names it
    LecteurReponses* lecteur;  // their reader
    bool estQuestions;         // "Variable entrante ? " and "Variable sortante ? " written
    bool estTerminal;          // typed at a terminal: a wrong answer is asked again; else it
                               // stops the run
    bool estFichierProbleme;   // the choices are the Pivots section of a problem file
    bool estFini;              // "fin" was answered: the rule chooses from then on
    bool estRefuse;            // a wrong answer stopped the run, its message written
    bool estInterrompu;        // the input ended before a choice: the run stopped
    bool estSortante;          // the input ended at "Variable sortante ? "
    bool estRepondu;           // a choice was read: the input can no longer turn to the terminal
};

// Starts the dialogue of a guided run.
//   dialogue: emptied, then given the reader and where it reads;
//   lecteur: the reader of the answers, after the problem's own.
void commencerDialogueGuide(DialogueGuide& dialogue, const char* nomProgramme,
                            const char* nomSource, LecteurReponses& lecteur, bool estQuestions,
                            bool estTerminal);

// The caller's side of the run (MethodeRun::guide): at every tableau asks
// "Variable entrante ? ", then "Variable sortante ? " (without the
// questions when estQuestions is false), reads each answer as a word and
// checks it (verifierEntrante, verifierSortante): a variable's name as the
// tableaux write it, "optimal", "non borné" (or "non-borné", "non borne"),
// "?" (the rule's choice and its reason, on standard output, then the
// question again) or "fin" (the rule chooses from then on; after an entering
// variable, the rule's leaving one for it). A wrong answer is written on
// standard error, "NOM: x3 ne peut pas entrer : son coût réduit 1 n'est pas
// négatif" ("NOM: « mot » : ..." for an unknown word); at a terminal the rest
// of its line is skipped and the question asked again, else the place of the
// word comes first, "NOM: SOURCE:LIGNE:COLONNE: ...", and the run stops
// (estRefuse). An entering variable other than the rule's is followed by the
// line of the trace "La règle du coefficient le plus négatif aurait pris x2".
//   dialogue: started (commencerDialogueGuide); it must outlive the run.
GuideRun guideDialogue(DialogueGuide& dialogue);

// Keeps the terminal that the program was started at, before a FICHIER
// given on the command line replaces standard input: a file that holds no
// choices (nothing after the problem) then has them asked there, with the
// questions, as when they are typed. To be called before the file is opened;
// does nothing when standard input is not a terminal.
void garderTerminalGuide();

// After a guided run stopped because the input ended: writes on standard
// error "Saisie interrompue : fin de l'entrée" at a terminal, else "NOM:
// SOURCE: fin de l'entrée : variable entrante attendue" (or "sortante"),
// with " (section Pivots après End)" for a problem file.
void signalerFinChoix(const DialogueGuide& dialogue);

// The choices held by a problem file after its problem: the word Pivots (any
// case), then the answers, read by a reader of that text that counts lines
// and columns from where the problem ended.
struct ChoixFichier {
    std::istringstream flux;  // the text after End
    LecteurReponses lecteur;  // its reader, past the word Pivots
};

// Starts reading the choices of a problem file.
//   choix: receives the reader; texte: the whole file; fin: where its
//   problem ends (lireProblemeEcrit); nomProgramme, nomSource: for the
//   message.
// Returns true when what follows End is empty (no choices: the first
// question finds the end) or starts with the word Pivots; false after writing
// "NOM: SOURCE:LIGNE:COLONNE: « mot » : Pivots attendu après End (--guide)" on
// standard error.
bool commencerChoixFichier(ChoixFichier& choix, const std::string& texte, const FinProbleme& fin,
                           const char* nomProgramme, const char* nomSource);

#endif
