// guide.cpp: the dialogue of --guide: the questions before every pivot, the
// answers read and checked against the tableau by the engine, the messages
// of the wrong ones, and the choices that a problem file holds after End.

#include "programmes/guide.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include "lecteurs/saisie.h"
#include "moteur/guide.h"
#include "rendus/lignesGuide.h"
#include "rendus/texte.h"

namespace {

// The terminal the program was started at, read a line at a time, when a
// FICHIER replaced standard input (garderTerminalGuide).
struct TamponTerminal : std::streambuf {
    int fd = -1;  // a copy of the terminal's descriptor; -1: none kept
    char octets[1024];

    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        ssize_t lus = 0;
        do {
            lus = read(fd, octets, sizeof octets);
        } while (lus < 0 && errno == EINTR);
        if (lus <= 0) {
            return traits_type::eof();
        }
        setg(octets, octets, octets + lus);
        return traits_type::to_int_type(*gptr());
    }
};

TamponTerminal tamponTerminal;
LecteurReponses lecteurTerminal;

// Tells whether mot is modele in any case of its ASCII letters (modele in
// lower case).
bool estMotSansCasse(const std::string& mot, const char* modele) {
    if (mot.size() != std::strlen(modele)) {
        return false;
    }
    for (std::size_t k = 0; k < mot.size(); k++) {
        const char c =
            mot[k] >= 'A' && mot[k] <= 'Z' ? static_cast<char>(mot[k] - 'A' + 'a') : mot[k];
        if (c != modele[k]) {
            return false;
        }
    }
    return true;
}

// The words that end "non" in the declaration of an unbounded column.
bool estMotBorne(const std::string& mot) { return mot == "borné" || mot == "borne"; }

// Writes the message of a wrong answer, the place of its word first when
// the answers do not come from a terminal. At a terminal the rest of the
// line is skipped, and the question is asked again: returns true. Else the
// run stops: returns false.
bool refuserChoix(DialogueGuide& d, const std::string& raison) {
    std::cout.flush();
    if (!d.estTerminal) {
        std::cerr << d.nomProgramme << ": " << d.nomSource << ":" << d.lecteur->noLigneMot << ":"
                  << d.lecteur->noColonneMot << ": " << raison << std::endl;
        d.estRefuse = true;
        return false;
    }
    // At a terminal the message is wrapped as the trace is, so that the
    // terminal does not break it in the middle of a word.
    ecrireErreurRepliee(std::string(d.nomProgramme) + ": " + raison,
                        isatty(2) != 0 ? sortieTexte.largeur : 0);
    sauterFinLigneReponse(*d.lecteur);
    return true;
}

// A line composed in l, as text (l emptied).
std::string texteLigne(Ligne& l) {
    std::string texte = texteEntier(l);
    viderTexte(l);
    return texte;
}

// Writes a line of the dialogue on standard output (not a line of the trace:
// the other renderers do not get it).
void ecrireConseil(Ligne& l) {
    Ligne ecrite{};
    ajouterTexte(ecrite, texteEntier(l));
    viderTexte(l);
    terminerLigne(ecrite);
}

// The number of the variable of ts named mot, as the tableaux write it; 0
// when none is.
template <class Tab>
int chercherVariableNommee(const Tab& ts, const std::string& mot, const NomsProbleme* noms) {
    for (int k = 1; k <= nbVariables(ts); k++) {
        char nom[tailleTexteNom];
        const int longueur = texteNomVar(nom, ts, k, noms);
        if (mot.size() == static_cast<std::size_t>(longueur) &&
            std::memcmp(nom, mot.data(), mot.size()) == 0) {
            return k;
        }
    }
    return 0;
}

// The message of an unknown word: "« x9 » : nom de variable attendu (x1,
// x2, e1 ou a1), optimal, ? ou fin".
template <class Tab>
std::string raisonInconnu(const Tab& ts, const std::string& mot, const NomsProbleme* noms,
                          const char* declaration) {
    std::string raison = citerMot(mot.data(), mot.size()) + " : nom de variable attendu (";
    const int n = nbVariables(ts);
    for (int k = 1; k <= n; k++) {
        char nom[tailleTexteNom];
        const int longueur = texteNomVar(nom, ts, k, noms);
        raison += k == 1 ? "" : (k == n ? " ou " : ", ");
        raison.append(nom, static_cast<std::size_t>(longueur));
    }
    return raison + "), " + declaration + ", ? ou fin";
}

// What reading an answer gave.
enum IssueMot {
    motLu,      // a word, in the reader
    motFin,     // the input ended
    motRefuse,  // a word that can be no answer was refused and the run stops
};

// Reads the next answer, the question first when they are shown.
IssueMot lireChoix(DialogueGuide& d, const char* question) {
    for (;;) {
        if (d.estQuestions) {
            std::cout << question;
        }
        if (!lireMotReponse(*d.lecteur)) {
            if (d.estRepondu || tamponTerminal.fd < 0) {
                return motFin;
            }
            // A file without choices: they are asked at the terminal.
            d.lecteur = &lecteurTerminal;
            d.estQuestions = true;
            d.estTerminal = true;
            d.estRepondu = true;
            continue;
        }
        d.estRepondu = true;
        if (!d.lecteur->estMotTropLong && d.lecteur->mot.find('\0') == std::string::npos) {
            return motLu;
        }
        if (!refuserChoix(d, citerMot(d.lecteur->mot.data(), d.lecteur->mot.size()) +
                                 " : nom de variable attendu")) {
            return motRefuse;
        }
    }
}

// The choice on one tableau: its entering variable, then its leaving one.
template <class Tab>
void choisirSurTableau(DialogueGuide& d, const Tab& ts, const PresentationRun& pres,
                       ChoixGuide& choix) {
    const NomsProbleme* noms = pres.noms;
    const bool arrondi = estArrondi(pres);
    choix = ChoixGuide{choixGuideArret, -1, -1};
    const auto arreter = [&](IssueMot issue, bool estSortante) {
        d.estInterrompu = issue == motFin;
        d.estSortante = estSortante;
    };
    Ligne l{};
    l.estRetenue = true;
    int noCol = -1;
    while (noCol < 0) {
        const IssueMot issue = lireChoix(d, "Variable entrante ? ");
        if (issue != motLu) {
            arreter(issue, false);
            return;
        }
        const std::string& mot = d.lecteur->mot;
        if (mot == "?") {
            composerConseilEntrante(l, ts, noms, arrondi);
            ecrireConseil(l);
            continue;
        }
        if (estMotSansCasse(mot, "fin")) {
            d.estFini = true;
            choix.sorte = choixGuideRegle;
            return;
        }
        const bool estOptimal = estMotSansCasse(mot, "optimal");
        const int noVar = estOptimal ? 0 : chercherVariableNommee(ts, mot, noms);
        if (!estOptimal && noVar == 0) {
            if (!refuserChoix(d, raisonInconnu(ts, mot, noms, "optimal"))) {
                return;
            }
            continue;
        }
        const AvisChoix<NombreDe<Tab>> avis = verifierEntrante(ts, noVar);
        if (avis.sorte != avisAccepte) {
            composerRefusGuide(l, avis, ts, noms, arrondi);
            if (!refuserChoix(d, texteLigne(l))) {
                return;
            }
            continue;
        }
        if (estOptimal) {
            choix.sorte = choixGuideVerdict;
            choix.noCol = 0;
            return;
        }
        noCol = noVar + 2;
        const int noColRegle = chercherColEntrante(ts);
        if (noColRegle != noCol) {
            publierAutreEntrante(pres, ts, noColRegle);
        }
    }
    for (;;) {
        const IssueMot issue = lireChoix(d, "Variable sortante ? ");
        if (issue != motLu) {
            arreter(issue, true);
            return;
        }
        std::string mot = d.lecteur->mot;
        if (mot == "?") {
            composerConseilSortante(l, ts, noCol, noms, arrondi);
            ecrireConseil(l);
            continue;
        }
        const int noLigRegle = chercherLigSortante(ts, noCol);
        if (estMotSansCasse(mot, "fin")) {
            // The entering variable stands; the rule's row for it leaves.
            d.estFini = true;
            choix = noLigRegle >= 0 ? ChoixGuide{choixGuidePivot, noLigRegle, noCol}
                                    : ChoixGuide{choixGuideVerdict, -1, noCol};
            return;
        }
        // "non borné" is two words, or one with a hyphen.
        bool estNonBorne = mot == "non-borné" || mot == "non-borne";
        if (mot == "non" && !d.lecteur->estFinLigneLue) {
            // A message names the place of "non".
            const long noLigne = d.lecteur->noLigneMot;
            const long noColonne = d.lecteur->noColonneMot;
            if (!lireMotReponse(*d.lecteur)) {
                arreter(motFin, true);
                return;
            }
            estNonBorne = estMotBorne(d.lecteur->mot);
            mot += " " + d.lecteur->mot;
            d.lecteur->noLigneMot = noLigne;
            d.lecteur->noColonneMot = noColonne;
        }
        const int noVar = estNonBorne ? 0 : chercherVariableNommee(ts, mot, noms);
        if (!estNonBorne && noVar == 0) {
            if (!refuserChoix(d, raisonInconnu(ts, mot, noms, "non borné"))) {
                return;
            }
            continue;
        }
        const AvisChoix<NombreDe<Tab>> avis = verifierSortante(ts, noCol, noVar);
        if (avis.sorte != avisAccepte) {
            composerRefusGuide(l, avis, ts, noms, arrondi);
            if (!refuserChoix(d, texteLigne(l))) {
                return;
            }
            continue;
        }
        if (estNonBorne) {
            choix = ChoixGuide{choixGuideVerdict, -1, noCol};
            return;
        }
        choix = ChoixGuide{choixGuidePivot, chercherLigneVariable(ts, noVar), noCol};
        return;
    }
}

void choisir(void* etat, const DemandeGuide& demande, ChoixGuide& choix) {
    DialogueGuide& d = *static_cast<DialogueGuide*>(etat);
    if (d.estFini) {
        choix = ChoixGuide{choixGuideRegle, -1, -1};
        return;
    }
    if (demande.tsExact != nullptr) {
        choisirSurTableau(d, *demande.tsExact, *demande.pres, choix);
    } else if (demande.ts != nullptr) {
        choisirSurTableau(d, *demande.ts, *demande.pres, choix);
    } else {
        choix = ChoixGuide{choixGuideRegle, -1, -1};
    }
}

}  // namespace

void commencerDialogueGuide(DialogueGuide& dialogue, const char* nomProgramme,
                            const char* nomSource, LecteurReponses& lecteur, bool estQuestions,
                            bool estTerminal) {
    dialogue = DialogueGuide{};
    dialogue.nomProgramme = nomProgramme;
    dialogue.nomSource = nomSource;
    dialogue.lecteur = &lecteur;
    dialogue.estQuestions = estQuestions;
    dialogue.estTerminal = estTerminal;
}

void garderTerminalGuide() {
    if (tamponTerminal.fd >= 0 || isatty(0) == 0) {
        return;
    }
    tamponTerminal.fd = fcntl(0, F_DUPFD_CLOEXEC, 3);
    if (tamponTerminal.fd >= 0) {
        commencerLectureReponses(lecteurTerminal, &tamponTerminal);
    }
}

GuideRun guideDialogue(DialogueGuide& dialogue) { return GuideRun{choisir, &dialogue}; }

void signalerFinChoix(const DialogueGuide& d) {
    std::cout.flush();
    if (d.estTerminal) {
        std::cerr << "Saisie interrompue : fin de l'entrée" << std::endl;
        return;
    }
    std::cerr << d.nomProgramme << ": " << d.nomSource << ": fin de l'entrée : variable "
              << (d.estSortante ? "sortante" : "entrante") << " attendue"
              << (d.estFichierProbleme ? " (section Pivots après End)" : "") << std::endl;
}

bool commencerChoixFichier(ChoixFichier& choix, const std::string& texte, const FinProbleme& fin,
                           const char* nomProgramme, const char* nomSource) {
    choix.flux.str(fin.noOctet < texte.size() ? texte.substr(fin.noOctet) : std::string());
    LecteurReponses& l = choix.lecteur;
    commencerLectureReponses(l, choix.flux.rdbuf());
    l.noLigne = fin.noLigne;
    l.noColonne = fin.noColonne;
    // A byte order mark can only start the file.
    l.estCommence = true;
    if (!lireMotReponse(l)) {
        return true;
    }
    if (estMotSansCasse(l.mot, "pivots")) {
        return true;
    }
    std::cerr << nomProgramme << ": " << nomSource << ":" << l.noLigneMot << ":" << l.noColonneMot
              << ": " << citerMot(l.mot.data(), l.mot.size())
              << " : Pivots attendu après End (--guide)" << std::endl;
    return false;
}
