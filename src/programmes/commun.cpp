// programme.cpp: standard output with its write errors, the command line of
// the typed-problem programs, their answer file, and the silenced dialogue.

#include "programmes/commun.h"

#include <fcntl.h>
#include <getopt.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>
#include <string>

#ifndef TABLOR_VERSION
#error "TABLOR_VERSION must give the project's version (see CMakeLists.txt)"
#endif

namespace {

// std::cout's buffer: bytes are written to file descriptor 1 when it is full
// and at every flush. The first failed write keeps its errno, and what was
// held is dropped: std::cout goes bad and writes nothing more.
struct TamponSortie : std::streambuf {
    char octets[4096];
    int errnoEcriture = 0;  // errno of the first failed write; 0 while every write succeeded

    TamponSortie() { setp(octets, octets + sizeof octets); }

    // Writes what is held. Returns false when a write failed.
    bool vider() {
        const char* debut = pbase();
        const char* fin = pptr();
        setp(octets, octets + sizeof octets);
        while (debut < fin) {
            const ssize_t ecrits = write(1, debut, static_cast<size_t>(fin - debut));
            if (ecrits < 0 && errno == EINTR) {
                continue;
            }
            if (ecrits <= 0) {
                if (errnoEcriture == 0) {
                    errnoEcriture = ecrits < 0 ? errno : EIO;
                }
                return false;
            }
            debut += ecrits;
        }
        return true;
    }

    int_type overflow(int_type c) override {
        if (!vider()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return vider() ? 0 : -1; }
};

// std::cin's buffer: a block of what file descriptor 0 gives per read (a
// line, at a terminal), where the C library's stream, kept in step with C's
// stdin, is read one character at a time. A failed read is the end of input.
struct TamponEntree : std::streambuf {
    char octets[4096];

    int_type underflow() override {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        ssize_t lus = 0;
        do {
            lus = read(0, octets, sizeof octets);
        } while (lus < 0 && errno == EINTR);
        if (lus <= 0) {
            return traits_type::eof();
        }
        setg(octets, octets, octets + lus);
        return traits_type::to_int_type(*gptr());
    }
};

TamponSortie tamponSortie;
std::streambuf* tamponOrigine = nullptr;  // std::cout's own buffer, while tamponSortie replaces it
TamponEntree tamponEntree;
std::streambuf* tamponEntreeOrigine =
    nullptr;  // std::cin's own buffer, while tamponEntree replaces it

// Each long option has a value of its own, apart from the characters of the
// short options: when one is given an argument, getopt_long puts that value in
// optopt, which tells which one it was.
enum OptionLongue {
    optAide = 256,
    optHelp,
    optFractions,
    optSansQuestions,
    optVersion,
    optSensibilite,
    optEcrireLP,
    optLargeur,
    optLatex,
    optGraphique,
    optJson
};

const option optionsLongues[] = {
    {"aide", no_argument, nullptr, optAide},
    {"help", no_argument, nullptr, optHelp},
    {"fractions", no_argument, nullptr, optFractions},
    {"sans-questions", no_argument, nullptr, optSansQuestions},
    {"version", no_argument, nullptr, optVersion},
    {"sensibilite", no_argument, nullptr, optSensibilite},
    {"ecrire-lp", required_argument, nullptr, optEcrireLP},
    {"largeur", required_argument, nullptr, optLargeur},
    {"latex", required_argument, nullptr, optLatex},
    {"graphique", required_argument, nullptr, optGraphique},
    {"json", required_argument, nullptr, optJson},
    {nullptr, 0, nullptr, 0},
};

// The long option whose value is val; nullptr when there is none.
const option* trouverOptionLongue(int val) {
    for (const option& o : optionsLongues) {
        if (o.name != nullptr && o.val == val) {
            return &o;
        }
    }
    return nullptr;
}

void ecrireAide(const DescriptionProgramme& description) {
    std::cout << "Usage : " << description.nom << " [OPTION]... [FICHIER]\n"
              << description.resume
              << "\n"
                 "Options :\n"
                 "  -f, --fractions       calcule en fractions exactes, sans arrondi\n"
                 "  -q, --sans-questions  lit les réponses sans écrire les questions\n"
                 "  -s, --sensibilite     après un optimum, la sensibilité et le problème dual\n"
                 "      --ecrire-lp FICHIER\n"
                 "                        écrit le problème lu au format LP, avant de le résoudre\n"
                 "      --largeur N       coupe les tableaux plus larges que N caractères (0 :\n"
                 "                        jamais ; par défaut, la largeur du terminal)\n"
                 "      --latex FICHIER   écrit aussi le calcul en document LaTeX\n"
                 "      --graphique FICHIER\n"
                 "                        écrit la méthode graphique en SVG (deux variables)\n"
                 "      --json FICHIER    écrit aussi le calcul en JSON, au fil du calcul\n"
                 "  -h, --aide, --help    affiche cette aide et termine\n"
                 "  -V, --version         affiche le nom et la version du programme et termine\n"
                 "\n"
                 "Sans FICHIER, les réponses sont lues sur l'entrée standard, chacune après\n"
                 "sa question. Avec FICHIER, elles sont lues dans ce fichier, sans questions ;\n"
                 "si FICHIER est -, sur l'entrée standard, sans questions. Un fichier (ou une\n"
                 "entrée qui n'est pas un terminal) qui commence par max, min, maximiser...\n"
                 "est un problème écrit en algèbre (max 3 x + 5 y, st, x <= 4, end).\n"
                 "Les réponses, les fichiers et des exemples : man "
              << description.nom
              << ".\n"
                 "\n"
                 "Statut de sortie :\n"
                 "  0  problème lu et résolu, quel que soit le verdict\n"
                 "  1  réponse refusée, erreur dans le fichier du problème, entrée terminée\n"
                 "     trop tôt, ou erreur d'écriture (sortie standard ou fichier écrit)\n"
                 "  2  ligne de commande incorrecte, ou FICHIER impossible à ouvrir\n"
              << std::flush;
}

// Writes "NOM: PROBLEME" and the hint to --aide on standard error.
void signalerErreurUsage(const char* nomProgramme, const std::string& probleme) {
    std::cerr << nomProgramme << ": " << probleme << "\nEssayez « " << nomProgramme << " --aide »."
              << std::endl;
}

// Writes the message of an option refused by getopt_long: optopt is 0 for an
// unknown long option (argv[optind - 1], up to an "="), a long option's value
// for one given an argument, the character of an unknown short option.
void signalerOptionRefusee(const char* nomProgramme, char* argv[]) {
    const option* longue = trouverOptionLongue(optopt);
    if (longue != nullptr) {
        signalerErreurUsage(nomProgramme,
                            std::string("l'option --") + longue->name + " ne prend pas d'argument");
    } else if (optopt != 0) {
        signalerErreurUsage(nomProgramme,
                            std::string("option inconnue : -") + static_cast<char>(optopt));
    } else {
        const std::string texte = argv[optind - 1];
        signalerErreurUsage(nomProgramme, "option inconnue : " + texte.substr(0, texte.find('=')));
    }
}

// Reads the argument of --largeur: a whole decimal number from 0 to INT_MAX,
// nothing before or after it.
//   texte: the argument; largeur: receives the number, written only when read.
// Returns true when it was read.
bool lireLargeur(const char* texte, int& largeur) {
    if (*texte < '0' || *texte > '9') {
        return false;
    }
    long long valeur = 0;
    for (const char* p = texte; *p != '\0'; p++) {
        if (*p < '0' || *p > '9') {
            return false;
        }
        valeur = valeur * 10 + (*p - '0');
        if (valeur > INT_MAX) {
            return false;
        }
    }
    largeur = static_cast<int>(valeur);
    return true;
}

}  // namespace

void surveillerSortieStandard() { tamponOrigine = std::cout.rdbuf(&tamponSortie); }

void lireEntreeParBlocs() { tamponEntreeOrigine = std::cin.rdbuf(&tamponEntree); }

int terminerProgramme(const char* nomProgramme, int statut) {
    std::cout.flush();
    const bool estEchec = std::cout.fail() || tamponSortie.errnoEcriture != 0;
    if (tamponOrigine != nullptr) {
        std::cout.rdbuf(tamponOrigine);
        tamponOrigine = nullptr;
    }
    if (tamponEntreeOrigine != nullptr) {
        std::cin.rdbuf(tamponEntreeOrigine);
        tamponEntreeOrigine = nullptr;
    }
    if (!estEchec) {
        return statut;
    }
    std::cerr << nomProgramme << ": erreur d'écriture";
    if (tamponSortie.errnoEcriture != 0) {
        std::cerr << " : " << std::strerror(tamponSortie.errnoEcriture);
    }
    std::cerr << std::endl;
    return statutEchec;
}

bool lireOptions(int argc, char* argv[], const DescriptionProgramme& description,
                 OptionsSaisie& options, int& statut) {
    options = OptionsSaisie{};
    options.largeur = -1;
    opterr = 0;
    int c = 0;
    while ((c = getopt_long(argc, argv, ":fqshV", optionsLongues, nullptr)) != -1) {
        switch (c) {
            case 's':
            case optSensibilite:
                options.estSensibilite = true;
                break;
            case optEcrireLP:
                options.nomFichierLP = optarg;
                break;
            case optLatex:
                options.nomFichierLatex = optarg;
                break;
            case optGraphique:
                options.nomFichierGraphique = optarg;
                break;
            case optJson:
                options.nomFichierJson = optarg;
                break;
            case optLargeur:
                if (!lireLargeur(optarg, options.largeur)) {
                    signalerErreurUsage(description.nom,
                                        std::string("« ") + optarg +
                                            " » : largeur attendue après "
                                            "--largeur : un entier positif ou nul");
                    statut = statutUsage;
                    return false;
                }
                break;
            case ':': {
                const option* longue = trouverOptionLongue(optopt);
                signalerErreurUsage(description.nom, std::string("l'option --") +
                                                         (longue != nullptr ? longue->name : "") +
                                                         " demande un argument");
                statut = statutUsage;
                return false;
            }
            case 'f':
            case optFractions:
                options.estExacte = true;
                break;
            case 'q':
            case optSansQuestions:
                options.sansQuestions = true;
                break;
            case 'h':
            case optAide:
            case optHelp:
                ecrireAide(description);
                statut = statutSucces;
                return false;
            case 'V':
            case optVersion:
                std::cout << description.nom << " " << TABLOR_VERSION << std::endl;
                statut = statutSucces;
                return false;
            default:
                signalerOptionRefusee(description.nom, argv);
                statut = statutUsage;
                return false;
        }
    }
    if (argc - optind > 1) {
        signalerErreurUsage(description.nom, std::string("argument en trop : ") + argv[optind + 1]);
        statut = statutUsage;
        return false;
    }
    if (optind < argc) {
        options.nomFichier = argv[optind];
        options.sansQuestions = true;
    }
    return true;
}

bool ouvrirFichierReponses(const char* nomProgramme, const char* nomFichier) {
    if (std::strcmp(nomFichier, "-") == 0) {
        return true;
    }
    int erreur = 0;
    const int fd = open(nomFichier, O_RDONLY);
    if (fd < 0) {
        erreur = errno;
    } else {
        struct stat etat {};
        if (fstat(fd, &etat) != 0) {
            erreur = errno;
        } else if (S_ISDIR(etat.st_mode)) {
            erreur = EISDIR;
        } else if (fd != 0 && dup2(fd, 0) < 0) {
            erreur = errno;
        }
        // With standard input closed the file is already descriptor 0; any
        // other descriptor (1 when standard output is closed) must not stay.
        if (fd != 0 || erreur != 0) {
            close(fd);
        }
    }
    if (erreur != 0) {
        std::cerr << nomProgramme << ": " << nomFichier << " : " << std::strerror(erreur)
                  << std::endl;
        return false;
    }
    return true;
}

SortieSuspendue taireSortieStandard() {
    const SortieSuspendue sortie{std::cout.rdstate()};
    std::cout.setstate(std::ios::badbit);
    return sortie;
}

void retablirSortieStandard(const SortieSuspendue& sortie) { std::cout.clear(sortie.etat); }

// ---------------------------------------------------------------------------
// The dialogue of the typed-problem programs
// ---------------------------------------------------------------------------

bool estEntreeTerminal() { return isatty(0) != 0; }

// ---------------------------------------------------------------------------
// Problem files, the width of the screen and the options after the report
// ---------------------------------------------------------------------------

int calculerLargeurSortie(int largeurDemandee) {
    if (largeurDemandee >= 0) {
        return largeurDemandee;
    }
    if (isatty(1) == 0) {
        return 0;
    }
    const char* colonnes = std::getenv("COLUMNS");
    int largeur = 0;
    if (colonnes != nullptr && lireLargeur(colonnes, largeur) && largeur > 0) {
        return largeur;
    }
    winsize taille{};
    if (ioctl(1, TIOCGWINSZ, &taille) == 0 && taille.ws_col > 0) {
        return taille.ws_col;
    }
    return 0;
}

void regarderDebutEntree(std::streambuf* tampon, std::string& debut) {
    const int finEntree = std::char_traits<char>::eof();
    // A byte order mark is skipped by the readers themselves: kept, it is no
    // part of a word.
    for (int noOctet = 0; noOctet < 3; noOctet++) {
        const int c = tampon->sgetc();
        if (c == finEntree || static_cast<char>(c) != "\xEF\xBB\xBF"[noOctet]) {
            break;
        }
        debut.push_back(static_cast<char>(tampon->sbumpc()));
    }
    bool estDansCommentaire = false;
    bool estDansMot = false;
    for (;;) {
        const int c = tampon->sbumpc();
        if (c == finEntree) {
            return;
        }
        const char octet = static_cast<char>(c);
        debut.push_back(octet);
        const bool estBlanc = octet == ' ' || octet == '\t' || octet == '\r' || octet == '\n' ||
                              octet == '\v' || octet == '\f';
        if (estDansCommentaire) {
            estDansCommentaire = octet != '\n';
        } else if (estDansMot) {
            if (estBlanc || octet == '#' || octet == '\\') {
                return;
            }
        } else if (octet == '#' || octet == '\\') {
            estDansCommentaire = true;
        } else if (!estBlanc) {
            estDansMot = true;
        }
    }
}

void lireResteEntree(std::streambuf* tampon, std::string& texte) {
    char bloc[4096];
    std::streamsize nbLus = 0;
    while ((nbLus = tampon->sgetn(bloc, sizeof bloc)) > 0) {
        texte.append(bloc, static_cast<std::size_t>(nbLus));
    }
}
