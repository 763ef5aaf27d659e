// affichage.h: the printouts, for both kinds of number: a line writer that
// formats numbers and pads fields itself, the tableau in its columns, the
// result report and the problem as typed. Every line goes to std::cout,
// ended by a newline and a flush.

#ifndef AFFICHAGE_H
#define AFFICHAGE_H

#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

#include "nombres.h"
#include "simplexe.h"
#include "tableau.h"

// ---------------------------------------------------------------------------
// Line writer
// ---------------------------------------------------------------------------

// A line being written. What does not fit is sent to std::cout as the line
// grows, so a line can be of any length.
struct Ligne {
    char texte[1024];  // the characters not yet sent
    int longueur;      // how many of them
};

// Sends the characters held to std::cout, without ending the line.
inline void viderLigne(Ligne& l) {
    std::cout.write(l.texte, l.longueur);
    l.longueur = 0;
}

inline void ajouterCaracteres(Ligne& l, const char* texte, std::size_t longueur) {
    while (longueur > 0) {
        if (l.longueur == static_cast<int>(sizeof l.texte)) {
            viderLigne(l);
        }
        std::size_t morceau = sizeof l.texte - static_cast<std::size_t>(l.longueur);
        if (morceau > longueur) {
            morceau = longueur;
        }
        std::memcpy(l.texte + l.longueur, texte, morceau);
        l.longueur += static_cast<int>(morceau);
        texte += morceau;
        longueur -= morceau;
    }
}

inline void ajouterTexte(Ligne& l, const char* texte) {
    ajouterCaracteres(l, texte, std::strlen(texte));
}

inline void ajouterEspaces(Ligne& l, int nb) {
    static const char espaces[] = "                                ";
    while (nb > 0) {
        const int morceau = nb < 32 ? nb : 32;
        ajouterCaracteres(l, espaces, static_cast<std::size_t>(morceau));
        nb -= morceau;
    }
}

// A text right-aligned in a field of width largeur: spaces on its left; a
// text as long as the field or longer is written whole.
inline void ajouterDansChamp(Ligne& l, const char* texte, int longueur, int largeur) {
    if (longueur < largeur) {
        ajouterEspaces(l, largeur - longueur);
    }
    ajouterCaracteres(l, texte, static_cast<std::size_t>(longueur));
}

inline void ajouterEntier(Ligne& l, int valeur) {
    char texte[16];
    const std::to_chars_result r = std::to_chars(texte, texte + sizeof texte, valeur);
    ajouterCaracteres(l, texte, static_cast<std::size_t>(r.ptr - texte));
}

// Ends the line: a newline, then the whole line sent and std::cout flushed.
inline void terminerLigne(Ligne& l) {
    ajouterCaracteres(l, "\n", 1);
    viderLigne(l);
    std::cout.flush();
}

// A whole line of fixed text.
inline void ecrireLigne(const char* texte) {
    Ligne l;
    l.longueur = 0;
    ajouterTexte(l, texte);
    terminerLigne(l);
}

// The six significant digits of a float in the stream's default notation,
// rounded as printf rounds them (to nearest, ties to even), worked out in
// integers from the float's binary form: its magnitude is m 2^e exactly, with
// m below 2^24. Leaves in chiffres the digits as an integer from 100000 to
// 999999 and in exposant the decimal exponent of the first one. Returns false,
// leaving them undefined, outside the magnitudes it handles exactly in 64
// bits, 2^-17 (7.6e-6) to 2^63: subnormals, infinities and NaN included.
inline bool sixChiffres(float valeur, std::uint32_t& chiffres, int& exposant) {
    static const std::uint64_t puissances[] = {
        1ULL,           10ULL,           100ULL,           1000ULL,           10000ULL,
        100000ULL,      1000000ULL,      10000000ULL,      100000000ULL,      1000000000ULL,
        10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL, 100000000000000ULL};
    std::uint32_t bits;
    std::memcpy(&bits, &valeur, sizeof bits);
    const int champExposant = static_cast<int>((bits >> 23) & 0xffu);
    const int e = champExposant - 150;
    if (champExposant == 0 || e < -40 || e > 39) {
        return false;
    }
    const std::uint64_t m = (bits & 0x7fffffu) | 0x800000u;
    // floor(log10 |valeur|) is floor(b log10 2) or one more, b = e + 23 the
    // binary exponent; 78913 / 2^18 is log10 2 to 6 digits, and its floor is
    // that of b log10 2 over this range.
    const int t = (e + 23) * 78913;
    exposant = t >= 0 ? t >> 18 : -((-t + (1 << 18) - 1) >> 18);
    for (int essai = 0; essai < 2; essai++) {
        // q, reste / diviseur: |valeur| 10^(5 - exposant), its quotient and
        // remainder.
        const int p = 5 - exposant;
        std::uint64_t q;
        std::uint64_t reste;
        std::uint64_t diviseur;
        if (p >= 0) {
            if (e >= 0) {
                return false;
            }
            const std::uint64_t produit = m * puissances[p];
            q = produit >> -e;
            reste = produit & ((1ULL << -e) - 1);
            diviseur = 1ULL << -e;
        } else {
            const std::uint64_t numerateur = e >= 0 ? m << e : m;
            diviseur = e >= 0 ? puissances[-p] : puissances[-p] << -e;
            q = numerateur / diviseur;
            reste = numerateur % diviseur;
        }
        if (q >= 1000000) {
            exposant++;
            continue;
        }
        if (q < 100000) {
            return false;
        }
        if (2 * reste > diviseur || (2 * reste == diviseur && (q & 1) != 0)) {
            q++;
        }
        if (q == 1000000) {
            q = 100000;
            exposant++;
        }
        chiffres = static_cast<std::uint32_t>(q);
        return true;
    }
    return false;
}

// Lays out six significant digits as printf's "%g" does: the exponent form
// below 1e-4 and from 1e6 on, trailing zeros dropped; returns the length.
inline int ecrireSixChiffres(char* texte, bool negatif, std::uint32_t chiffres, int exposant) {
    char c[6];
    for (int k = 5; k >= 0; k--) {
        c[k] = static_cast<char>('0' + chiffres % 10);
        chiffres /= 10;
    }
    int nb = 6;
    while (nb > 1 && c[nb - 1] == '0') {
        nb--;
    }
    char* p = texte;
    if (negatif) {
        *p++ = '-';
    }
    if (exposant < -4 || exposant >= 6) {
        *p++ = c[0];
        if (nb > 1) {
            *p++ = '.';
            std::memcpy(p, c + 1, static_cast<std::size_t>(nb - 1));
            p += nb - 1;
        }
        *p++ = 'e';
        *p++ = exposant < 0 ? '-' : '+';
        const int x = exposant < 0 ? -exposant : exposant;
        *p++ = static_cast<char>('0' + x / 10);
        *p++ = static_cast<char>('0' + x % 10);
    } else if (exposant >= 0) {
        const int entiers = exposant + 1;
        std::memcpy(p, c, static_cast<std::size_t>(entiers));
        p += entiers;
        if (nb > entiers) {
            *p++ = '.';
            std::memcpy(p, c + entiers, static_cast<std::size_t>(nb - entiers));
            p += nb - entiers;
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int k = 0; k < -exposant - 1; k++) {
            *p++ = '0';
        }
        std::memcpy(p, c, static_cast<std::size_t>(nb));
        p += nb;
    }
    return static_cast<int>(p - texte);
}

// Text of a float in the stream's default notation (printf's "%g": 6
// significant digits, the exponent form below 1e-4 and from 1e6 on); returns
// its length. The text holds at most 13 characters.
inline int texteNombre(char* texte, float valeur) {
    // Zeros and whole numbers below a million, most cells of a tableau, are
    // written as integers: the same text, without the general conversion.
    if (valeur == 0.0f) {
        if (std::signbit(valeur)) {
            texte[0] = '-';
            texte[1] = '0';
            return 2;
        }
        texte[0] = '0';
        return 1;
    }
    if (std::fabs(valeur) < 1000000.0f && valeur == static_cast<float>(static_cast<int>(valeur))) {
        const std::to_chars_result r = std::to_chars(texte, texte + 32, static_cast<int>(valeur));
        return static_cast<int>(r.ptr - texte);
    }
    std::uint32_t chiffres;
    int exposant;
    if (sixChiffres(valeur, chiffres, exposant)) {
        return ecrireSixChiffres(texte, std::signbit(valeur), chiffres, exposant);
    }
    const std::to_chars_result r =
        std::to_chars(texte, texte + 32, valeur, std::chars_format::general, 6);
    return static_cast<int>(r.ptr - texte);
}

inline void ajouterNombre(Ligne& l, float valeur) {
    char texte[32];
    ajouterCaracteres(l, texte, static_cast<std::size_t>(texteNombre(texte, valeur)));
}

inline void ajouterNombreDansChamp(Ligne& l, float valeur, int largeur) {
    char texte[32];
    const int longueur = texteNombre(texte, valeur);
    // Nearly every field of a float tableau: one block of spaces and one of
    // characters, both of a fixed size, written where the line has room for
    // them.
    if (largeur <= 16 && l.longueur <= static_cast<int>(sizeof l.texte) - 32) {
        char* champ = l.texte + l.longueur;
        const int blancs = longueur < largeur ? largeur - longueur : 0;
        std::memset(champ, ' ', 16);
        std::memcpy(champ + blancs, texte, 16);
        l.longueur += blancs + longueur;
        return;
    }
    ajouterDansChamp(l, texte, longueur, largeur);
}

// Name of the variable noVar, "x" and its number, written into nom (16
// characters); returns its length.
inline int texteNomVariable(char* nom, int noVar) {
    nom[0] = 'x';
    return static_cast<int>(std::to_chars(nom + 1, nom + 16, noVar).ptr - nom);
}

// Exact numbers: an integer as an integer, anything else as an irreducible
// fraction p/q with its sign in front.
void ajouterNombre(Ligne& l, const mpq_class& valeur);
void ajouterNombreDansChamp(Ligne& l, const mpq_class& valeur, int largeur);

// ---------------------------------------------------------------------------
// Tableau
// ---------------------------------------------------------------------------

// Widths of a tableau's columns: the row names (their text is padded on the
// right to largeurNom) and every numbered column j from 1 to n+2.
struct MiseEnPage {
    int largeurNom;    // row names padded to this width
    bool nomsAlignes;  // the variable names right-aligned in their columns
    int largeurs[nbColMax];  // width of column j
};

// Float tableaux: every column 10 wide, the names as the floats' layout has
// them ("x" in 9 characters, then the number).
inline void calculerMiseEnPage(const TableauSimplexe&, MiseEnPage& mp) {
    mp.largeurNom = 2;
    mp.nomsAlignes = false;
    for (int& largeur : mp.largeurs) {
        largeur = 10;
    }
}

// Exact tableaux: every column as wide as its widest text plus one, at least
// 10; row names padded to the widest.
void calculerMiseEnPage(const TableauSimplexeExact& ts, MiseEnPage& mp);

template <class Tab>
void afficherTableau(const Tab& ts) {
    if (!estTableauValide(ts)) {
        return;
    }
    const int n = nbVariables(ts);
    MiseEnPage mp;
    calculerMiseEnPage(ts, mp);
    Ligne l;
    l.longueur = 0;
    if (ts.noVarEntrante >= 0 && !ts.estTableauFinal) {
        ajouterTexte(l, "Variable entrante x");
        ajouterEntier(l, ts.noVarEntrante);
        ajouterTexte(l, "   Variable sortante x");
        ajouterEntier(l, ts.noVarSortante);
        terminerLigne(l);
    }

    const int marge = mp.largeurNom + mp.largeurs[1] + mp.largeurs[2];
    ajouterEspaces(l, marge);
    for (int k = 0; k < n; k++) {
        ajouterNombreDansChamp(l, ts.coeffsOpt[k], mp.largeurs[k + 3]);
    }
    terminerLigne(l);

    ajouterEspaces(l, marge);
    for (int k = 1; k <= n; k++) {
        char nom[16];
        const int longueur = texteNomVariable(nom, k);
        if (mp.nomsAlignes) {
            ajouterDansChamp(l, nom, longueur, mp.largeurs[k + 2]);
        } else {
            ajouterDansChamp(l, "x", 1, mp.largeurs[k + 2] - 1);
            ajouterCaracteres(l, nom + 1, static_cast<std::size_t>(longueur - 1));
        }
    }
    terminerLigne(l);

    for (int i = 0; i < ts.nbCo; i++) {
        char nom[16];
        const int longueur = texteNomVariable(nom, noVarLigne(ts, i));
        ajouterCaracteres(l, nom, static_cast<std::size_t>(longueur));
        ajouterEspaces(l, mp.largeurNom - longueur);
        for (int j = 1; j <= n + 2; j++) {
            ajouterNombreDansChamp(l, ts.tableau[i][j], mp.largeurs[j]);
        }
        terminerLigne(l);
    }

    ajouterTexte(l, " Z");
    ajouterEspaces(l, mp.largeurNom - 2 + mp.largeurs[1]);
    for (int j = 2; j <= n + 2; j++) {
        ajouterNombreDansChamp(l, ts.tableau[ts.nbCo][j], mp.largeurs[j]);
    }
    terminerLigne(l);
    terminerLigne(l);
}

// ---------------------------------------------------------------------------
// Result report
// ---------------------------------------------------------------------------

inline int borner(int valeur, int min, int max) {
    return valeur < min ? min : (valeur > max ? max : valeur);
}

// estSaisi: the report of a typed-problem program, which can suggest the
// exact mode when single precision cannot conclude.
template <class Res>
void afficherResultat(const Res& res, bool estSaisi = false) {
    switch (res.etat) {
        case 'n':
            ecrireLigne("la fonction objectif n'est pas bornée");
            return;
        case 'i':
            ecrireLigne("le problème n'a pas de solution réalisable");
            return;
        case 'r':
            ecrireLigne(
                "Problème refusé : de 0 à 20 variables de décision, de 0 à 20 contraintes et au "
                "plus 20 des deux ensemble");
            return;
        case 'd':
            ecrireLigne("Calcul impossible en simple précision : une valeur dépasse 3.40282e+38");
            return;
        case 'p':
            ecrireLigne(estSaisi ? "Calcul impossible en simple précision : les données sont trop "
                                   "mal conditionnées (relancez avec --fractions)"
                                 : "Calcul impossible en simple précision : les données sont trop "
                                   "mal conditionnées");
            return;
        default:
            break;
    }
    const int nbVD = borner(res.nbVD, 0, 20);
    const int nbCo = borner(res.nbCo, 0, 20);
    Ligne l;
    l.longueur = 0;
    ecrireLigne("Variables de décision ");
    for (int k = 1; k <= nbVD; k++) {
        ajouterTexte(l, "x");
        ajouterEntier(l, k);
        ajouterTexte(l, " = ");
        ajouterNombre(l, res.vd[k - 1]);
        terminerLigne(l);
    }
    ajouterTexte(l, "la fonction objectif vaut ");
    ajouterNombre(l, res.optimum);
    terminerLigne(l);
    terminerLigne(l);
    ecrireLigne("Saturation des contraintes ");
    for (int c = 1; c <= nbCo; c++) {
        ajouterTexte(l, "La contrainte ");
        ajouterEntier(l, c);
        if (res.co[c - 1] == 0) {
            ajouterTexte(l, " est saturée");
        } else {
            ajouterTexte(l, " est non saturée : ");
            ajouterNombre(l, res.co[c - 1]);
        }
        terminerLigne(l);
    }
}

// ---------------------------------------------------------------------------
// The problem as typed
// ---------------------------------------------------------------------------

// A weighted sum in the usual notation: zero terms left out, a coefficient 1
// written as the variable alone, a negative one as " - " and its magnitude
// after the first term ("-3 x1", "-x1" as the first); "0" when no term is
// left.
template <class Nombre>
void ajouterSomme(Ligne& l, const Nombre* coeffs, int nb) {
    bool premier = true;
    for (int k = 0; k < nb; k++) {
        const Nombre& coeff = coeffs[k];
        if (coeff == 0) {
            continue;
        }
        const bool negatif = coeff < 0;
        if (!premier) {
            ajouterTexte(l, negatif ? " - " : " + ");
        } else if (negatif) {
            ajouterTexte(l, "-");
        }
        const Nombre ampleur = negatif ? valeurAbsolue(coeff) : coeff;
        if (!(ampleur == 1)) {
            ajouterNombre(l, ampleur);
            ajouterTexte(l, " ");
        }
        ajouterTexte(l, "x");
        ajouterEntier(l, k + 1);
        premier = false;
    }
    if (premier) {
        ajouterTexte(l, "0");
    }
}

template <class Pro>
void afficherProbleme(const Pro& monPro) {
    const int nbVD = borner(monPro.nbVD, 0, 20);
    const int nbCo = borner(monPro.nbCo, 0, 20);
    Ligne l;
    l.longueur = 0;
    ecrireLigne("Problème saisi ");
    ajouterTexte(l, monPro.typeOpt == 'm' ? "Minimiser z = " : "Maximiser z = ");
    ajouterSomme(l, monPro.coeffsOpt, nbVD);
    terminerLigne(l);
    for (int c = 0; c < nbCo; c++) {
        const auto& co = monPro.contraintes[c];
        ajouterTexte(l, "  ");
        ajouterSomme(l, co.coeffs, nbVD);
        ajouterTexte(l, co.typeCo == 's' ? " >= " : (co.typeCo == 'e' ? " = " : " <= "));
        ajouterNombre(l, co.cste);
        terminerLigne(l);
    }
    if (nbVD > 0) {
        ajouterTexte(l, "  ");
        for (int k = 1; k <= nbVD; k++) {
            ajouterTexte(l, k > 1 ? ", x" : "x");
            ajouterEntier(l, k);
        }
        ajouterTexte(l, " >= 0");
        terminerLigne(l);
    }
    terminerLigne(l);
}

#endif
