// dialogue.h: plays the interactive entry on a given input, through string
// streams in place of the console, for the tests of both variants.

#ifndef TESTS_SAISIE_DIALOGUE_H
#define TESTS_SAISIE_DIALOGUE_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "simplexe.h"

// What one run of saisirProgOptLin wrote, read and returned.
struct Dialogue {
    std::string sortie;                // everything written on std::cout
    std::vector<std::size_t> vidages;  // length of sortie at every flush of std::cout
    ProOptLin pro;                     // the record returned
    bool estInterrompu;                // std::cin failed on return
    std::size_t nbLus;                 // characters of the input consumed
};

// Runs saisirProgOptLin with std::cin reading entree and std::cout writing
// into the record; std::cin is untied meanwhile, so that only the flushes the
// dialogue makes itself are recorded. Both streams are restored afterwards.
Dialogue jouerDialogue(const std::string& entree);

// Checks that every newline written is followed at once by a flush.
void verifierFinsDeLigne(const Dialogue& d);

// Checks every field of the record, over the whole of every array.
void verifierProbleme(const ProOptLin& lu, const ProOptLin& attendu);

// Cuts entree at every byte and plays the dialogue on each part: the dialogue
// must end, be interrupted exactly when the part does not reach the first
// character of the last answer, and write a beginning of sortieComplete
// (all of it when not interrupted), every line end flushed.
void verifierCoupures(const std::string& entree, const std::string& sortieComplete);

// The fixed texts of the dialogue, inline so that the tests' own constants
// built from them are initialised after them.
// Prompts of the two counts, the goal letter, the kind letter (general
// variant only) and the constant; the headings with the line ends around them.
inline const std::string Q_VD = "Combien de variables de décision a le problème? ";
inline const std::string Q_CO = "Combien de contraintes? ";
inline const std::string Q_BUT =
    "Quel est le but de la fonction (m : minimisation    M : maximisation) ? ";
inline const std::string EN_TETE_OBJ = "\nCoefficients de la fonction à optimiser \n";
inline const std::string EN_TETE_CO = "\nContraintes\n";
inline const std::string Q_TYPE = "<= (i) ou >= (s) ou = (e) ";
inline const std::string Q_CSTE = "constante ";

// "Coefficient de x" k " ", for k = 1 .. nb, one after the other.
std::string invitesCoeffs(int nb);

// A complete dialogue: what is typed, what must be written, what is stored.
struct CasComplet {
    const char* nom;
    std::string entree;
    std::string sortie;
    ProOptLin attendu;
};

// Input that ends before the problem is complete: what must have been written
// when the dialogue stops.
struct CasInterrompu {
    const char* nom;
    std::string entree;
    std::string sortie;
};

// Names the cases in GoogleTest's messages.
inline void PrintTo(const CasComplet& cas, std::ostream* os) { *os << cas.nom; }
inline void PrintTo(const CasInterrompu& cas, std::ostream* os) { *os << cas.nom; }

#endif
