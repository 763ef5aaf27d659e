// programme.cpp: standard output with its write errors, the command line of
// the typed-problem programs, their answer file, and the silenced dialogue.

#include "programme.h"

#include <fcntl.h>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
enum OptionLongue { optAide = 256, optHelp, optFractions, optSansQuestions, optVersion };

const option optionsLongues[] = {
    {"aide", no_argument, nullptr, optAide},
    {"help", no_argument, nullptr, optHelp},
    {"fractions", no_argument, nullptr, optFractions},
    {"sans-questions", no_argument, nullptr, optSansQuestions},
    {"version", no_argument, nullptr, optVersion},
    {nullptr, 0, nullptr, 0},
};

void ecrireAide(const DescriptionProgramme& description) {
    std::cout << "Usage : " << description.nom << " [OPTION]... [FICHIER]\n"
              << description.resume
              << "\n"
                 "Options :\n"
                 "  -f, --fractions       calcule en fractions exactes, sans arrondi\n"
                 "  -q, --sans-questions  lit les réponses sans écrire les questions\n"
                 "  -h, --aide, --help    affiche cette aide et termine\n"
                 "  -V, --version         affiche le nom et la version du programme et termine\n"
                 "\n"
                 "Sans FICHIER, les réponses sont lues sur l'entrée standard, chacune après\n"
                 "sa question. Avec FICHIER, elles sont lues dans ce fichier, sans questions ;\n"
                 "si FICHIER est -, sur l'entrée standard, sans questions. L'ordre des\n"
                 "réponses et un exemple de fichier : man "
              << description.nom
              << ".\n"
                 "\n"
                 "Statut de sortie :\n"
                 "  0  problème lu et résolu, quel que soit le verdict\n"
                 "  1  réponse refusée, entrée terminée trop tôt, ou erreur d'écriture\n"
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
    if (optopt >= optAide && optopt <= optVersion) {
        const char* nom = optionsLongues[optopt - optAide].name;
        signalerErreurUsage(nomProgramme,
                            std::string("l'option --") + nom + " ne prend pas d'argument");
    } else if (optopt != 0) {
        signalerErreurUsage(nomProgramme,
                            std::string("option inconnue : -") + static_cast<char>(optopt));
    } else {
        const std::string texte = argv[optind - 1];
        signalerErreurUsage(nomProgramme, "option inconnue : " + texte.substr(0, texte.find('=')));
    }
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
    opterr = 0;
    int c = 0;
    while ((c = getopt_long(argc, argv, "fqhV", optionsLongues, nullptr)) != -1) {
        switch (c) {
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
