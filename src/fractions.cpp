// fractions.cpp: the solver's operations in exact arithmetic (GMP's
// rationals): the engine, the runs and the printouts of tableau.h, forme.h,
// resolution.h and affichage.h for TableauSimplexeExact and ProOptLinExact,
// numbers read exactly from their text, and what the printouts need to write
// a fraction. Built as the library simplexe_fractions, which only the
// programs that solve a typed problem link (the dialogue in exact numbers is
// in saisieCommuneExacte.cpp, compiled into them with the other parts of the
// entry).

#include <cctype>
#include <iostream>
#include <limits>
#include <string>

#include "affichage.h"
#include "forme.h"
#include "resolution.h"
#include "simplexe.h"
#include "tableau.h"

// ---------------------------------------------------------------------------
// Numbers read from their text
// ---------------------------------------------------------------------------

namespace {

// Largest exponent accepted: 10^999 is far beyond any datum, and bounds the
// size of what a few characters can make the arithmetic handle.
const int exposantMax = 999;

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// Digits from *p on, appended to chiffres; returns how many.
int lireChiffres(const char*& p, std::string& chiffres) {
    int nb = 0;
    while (estChiffre(*p)) {
        chiffres.push_back(*p);
        p++;
        nb++;
    }
    return nb;
}

}  // namespace

bool lireNombreExact(const char* texte, mpq_class& valeur) {
    const char* p = texte;
    bool negatif = false;
    if (*p == '+' || *p == '-') {
        negatif = *p == '-';
        p++;
    }
    std::string chiffres;
    const int nbEntiers = lireChiffres(p, chiffres);
    if (*p == '/') {
        p++;
        std::string denominateur;
        if (nbEntiers == 0 || lireChiffres(p, denominateur) == 0 || *p != '\0') {
            return false;
        }
        mpq_class q;
        q.get_num().set_str(chiffres, 10);
        q.get_den().set_str(denominateur, 10);
        if (q.get_den() == 0) {
            return false;
        }
        q.canonicalize();
        valeur = negatif ? mpq_class(-q) : q;
        return true;
    }
    int nbDecimales = 0;
    if (*p == '.') {
        p++;
        nbDecimales = lireChiffres(p, chiffres);
    }
    if (nbEntiers + nbDecimales == 0) {
        return false;
    }
    long exposant = 0;
    if (*p == 'e' || *p == 'E') {
        p++;
        bool exposantNegatif = false;
        if (*p == '+' || *p == '-') {
            exposantNegatif = *p == '-';
            p++;
        }
        if (!estChiffre(*p)) {
            return false;
        }
        while (estChiffre(*p)) {
            exposant = exposant * 10 + (*p - '0');
            if (exposant > exposantMax) {
                return false;
            }
            p++;
        }
        if (exposantNegatif) {
            exposant = -exposant;
        }
    }
    if (*p != '\0') {
        return false;
    }
    exposant -= nbDecimales;
    mpz_class puissance;
    mpz_ui_pow_ui(puissance.get_mpz_t(), 10,
                  static_cast<unsigned long>(exposant < 0 ? -exposant : exposant));
    mpq_class q;
    q.get_num().set_str(chiffres, 10);
    if (exposant >= 0) {
        q.get_num() *= puissance;
    } else {
        q.get_den() = puissance;
    }
    q.canonicalize();
    valeur = negatif ? mpq_class(-q) : q;
    return true;
}

bool lireReel(mpq_class& valeur) {
    for (;;) {
        if (!(std::cin >> std::ws) || std::cin.peek() == std::char_traits<char>::eof()) {
            std::cin.setstate(std::ios::failbit);
            return false;
        }
        std::string mot;
        while (std::cin.peek() != std::char_traits<char>::eof() &&
               std::isspace(std::cin.peek()) == 0) {
            mot.push_back(static_cast<char>(std::cin.get()));
        }
        // The end of input reached by peek leaves eofbit set, as after a
        // number read to the very end of the input; the stream is not failed.
        if (lireNombreExact(mot.c_str(), valeur)) {
            if (std::cin.eof()) {
                std::cin.clear(std::ios::eofbit);
            }
            return true;
        }
        if (std::cin.eof()) {
            std::cin.setstate(std::ios::failbit);
            return false;
        }
        std::cin.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
}

ProOptLinExact convertirProgOptLinExact(const ProOptLin& monPro) {
    ProOptLinExact exact{};
    exact.nbVD = monPro.nbVD;
    exact.nbCo = monPro.nbCo;
    exact.typeOpt = monPro.typeOpt;
    for (int k = 0; k < 20; k++) {
        exact.coeffsOpt[k] = static_cast<double>(monPro.coeffsOpt[k]);
    }
    for (int c = 0; c < 20; c++) {
        const Contrainte& co = monPro.contraintes[c];
        for (int k = 0; k < 20; k++) {
            exact.contraintes[c].coeffs[k] = static_cast<double>(co.coeffs[k]);
        }
        exact.contraintes[c].typeCo = co.typeCo;
        exact.contraintes[c].cste = static_cast<double>(co.cste);
    }
    return exact;
}

// ---------------------------------------------------------------------------
// Printing fractions
// ---------------------------------------------------------------------------

void ajouterNombre(Ligne& l, const mpq_class& valeur) {
    const std::string texte = valeur.get_str();
    ajouterCaracteres(l, texte.data(), texte.size());
}

void ajouterNombreDansChamp(Ligne& l, const mpq_class& valeur, int largeur) {
    const std::string texte = valeur.get_str();
    ajouterDansChamp(l, texte.data(), static_cast<int>(texte.size()), largeur);
}

namespace {

int longueurTexte(const mpq_class& valeur) { return static_cast<int>(valeur.get_str().size()); }

int longueurEntier(int valeur) { return static_cast<int>(std::to_string(valeur).size()); }

}  // namespace

void calculerMiseEnPage(const TableauSimplexeExact& ts, MiseEnPage& mp) {
    const int n = nbVariables(ts);
    mp.nomsAlignes = true;
    mp.largeurNom = 2;
    int plusLongs[43] = {};
    for (int i = 0; i < ts.nbCo; i++) {
        const int longueurNom = 1 + longueurEntier(noVarLigne(ts, i));
        mp.largeurNom = longueurNom > mp.largeurNom ? longueurNom : mp.largeurNom;
        for (int j = 1; j <= n + 2; j++) {
            const int longueur = longueurTexte(ts.tableau[i][j]);
            plusLongs[j] = longueur > plusLongs[j] ? longueur : plusLongs[j];
        }
    }
    for (int j = 2; j <= n + 2; j++) {
        int longueur = longueurTexte(ts.tableau[ts.nbCo][j]);
        if (j >= 3) {
            const int cout = longueurTexte(ts.coeffsOpt[j - 3]);
            const int nom = 1 + longueurEntier(j - 2);
            longueur = cout > longueur ? cout : longueur;
            longueur = nom > longueur ? nom : longueur;
        }
        plusLongs[j] = longueur > plusLongs[j] ? longueur : plusLongs[j];
    }
    for (int j = 0; j < 43; j++) {
        mp.largeurs[j] = plusLongs[j] + 1 > 10 ? plusLongs[j] + 1 : 10;
    }
}

// ---------------------------------------------------------------------------
// Engine, runs, printouts
// ---------------------------------------------------------------------------

TableauSimplexeExact creerPremierTableauSimplexe(const ProOptLinExact& monPro) {
    return creerPremierStandard<ProOptLinExact, TableauSimplexeExact>(monPro);
}

TableauSimplexeExact creerPremierTableauFormeGenerale(const ProOptLinExact& monPro,
                                                      bool sensEtSortesLus) {
    return creerPremierGeneral<ProOptLinExact, TableauSimplexeExact>(monPro, sensEtSortesLus);
}

bool calculerTableauSuivantSimplexe(TableauSimplexeExact& ts) { return calculerSuivant(ts); }

int chercherNoColVarEntrante(const TableauSimplexeExact& ts) { return chercherColEntrante(ts); }

int chercherNoLigVarSortante(const TableauSimplexeExact& ts, int noColVarEntrante) {
    return chercherLigSortante(ts, noColVarEntrante);
}

ResSimplexeExact resoudreSimplexeStandard(const ProOptLinExact& monPro) {
    return resoudreStandard<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(monPro);
}

ResSimplexeExact resoudreProgOptLin(const ProOptLinExact& monPro) {
    return resoudreTelQuel<ProOptLinExact, ResSimplexeExact, TableauSimplexeExact>(monPro);
}

ResSimplexeExact stockerResultatsSimplexe(const TableauSimplexeExact& ts) {
    return stocker<ResSimplexeExact>(ts);
}

void afficherTableauSimplexe(const TableauSimplexeExact& ts) { afficherTableau(ts); }

void afficherResultatSimplexe(const ResSimplexeExact& res) { afficherResultat(res); }

void afficherProgOptLin(const ProOptLinExact& monPro) { afficherProbleme(monPro); }
