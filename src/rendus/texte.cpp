// texte.cpp: the text renderer of the float runs: the library's operations
// that print (the runs, the printouts), each wired to the text renderer of
// rendus/redaction.h, which writes the engine's steps.

#include "rendus/texte.h"

#include <cstring>

#include "rendus/redaction.h"
#include "simplexe.h"

void ajouterCaracteresParMorceaux(Ligne& l, const char* texte, std::size_t longueur) {
    while (longueur > 0) {
        if (l.longueur == static_cast<int>(sizeof l.texte)) {
            if (l.estRetenue) {
                l.debordement.append(l.texte, sizeof l.texte);
                l.longueur = 0;
            } else {
                viderLigne(l);
            }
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

void ajouterTexteLargeDansChamp(Ligne& l, const char* texte, int longueur, int largeur) {
    // A fraction's column of an exact tableau: the blocks of the narrower
    // fields, with a larger block of spaces; a longer fraction's text is
    // copied as long as it is.
    if (largeur <= 48 && longueur <= 16 && l.longueur <= static_cast<int>(sizeof l.texte) - 64) {
        char* champ = l.texte + l.longueur;
        const int blancs = longueur < largeur ? largeur - longueur : 0;
        std::memset(champ, ' ', 48);
        std::memcpy(champ + blancs, texte, 16);
        l.longueur += blancs + longueur;
        return;
    }
    if (largeur <= 64 && longueur <= 64 && l.longueur <= static_cast<int>(sizeof l.texte) - 128) {
        char* champ = l.texte + l.longueur;
        const int blancs = longueur < largeur ? largeur - longueur : 0;
        std::memset(champ, ' ', 64);
        std::memcpy(champ + blancs, texte, static_cast<std::size_t>(longueur));
        l.longueur += blancs + longueur;
        return;
    }
    ajouterDansChamp(l, texte, longueur, largeur);
}

ResSimplexe resoudreSimplexeStandard(const ProOptLin& monPro) {
    TableauSimplexe ts;
    return deroulerSimplexe(monPro, nullptr, runStandard,
                            enTexte<TableauSimplexe>(presentationParDefaut()), nullptr, ts);
}

ResSimplexe resoudreProgOptLin(const ProOptLin& monPro) {
    TableauSimplexe ts;
    return deroulerSimplexe(monPro, nullptr, runTelQuel,
                            enTexte<TableauSimplexe>(presentationParDefaut()), nullptr, ts);
}

ResSimplexe resoudreProgOptLin(const ProOptLin& monPro, const ProOptLinExact& donnees,
                               TableauSimplexe& dernier) {
    return deroulerSimplexe(monPro, &donnees, runTelQuel,
                            enTexte<TableauSimplexe>(presentationParDefaut()), nullptr, dernier);
}

ResSimplexe resoudreProgOptLin(const ProOptLin& monPro, const ProOptLinExact& donnees) {
    TableauSimplexe ts;
    return resoudreProgOptLin(monPro, donnees, ts);
}

void afficherTableauSimplexe(const TableauSimplexe& ts) { afficherTableau(ts); }

void afficherResultatSimplexe(const ResSimplexe& res) { afficherResultat(res); }

void afficherResultatSaisi(const ResSimplexe& res) { afficherResultat(res, true); }

void afficherProgOptLin(const ProOptLin& monPro) { afficherProbleme(monPro); }

ResSimplexe resoudreProgOptLin(const ProOptLin& monPro, const ProOptLinExact& donnees,
                               const PresentationRun& pres, TableauSimplexe& dernier) {
    return deroulerSimplexe(monPro, &donnees, runTelQuel, enTexte<TableauSimplexe>(pres), nullptr,
                            dernier);
}

ResSimplexe resoudreProgOptLin(const ProOptLin& monPro, const ProOptLinExact& donnees,
                               const PresentationRun& pres, const MethodeRun& methode,
                               TableauSimplexe& dernier) {
    return deroulerSimplexe(monPro, &donnees, runTelQuel, enTexte<TableauSimplexe>(pres), &methode,
                            dernier);
}

void publierResultat(const ResSimplexe& res, const PresentationRun& pres) {
    publierRapport(res, pres);
}

ResSimplexe resoudreSimplexeDual(const ProOptLin& monPro, const ProOptLinExact& donnees,
                                 const PresentationRun& pres, TableauSimplexe& dernier) {
    return deroulerSimplexe(monPro, &donnees, runDual, enTexte<TableauSimplexe>(pres), nullptr,
                            dernier);
}

ResSimplexe reoptimiserProgOptLin(const ProOptLin& monPro, const ProOptLinExact& donnees,
                                  const CorrespondanceProblemes& corr, const TableauSimplexe& avant,
                                  const PresentationRun& pres, TableauSimplexe& dernier) {
    return deroulerReoptimisation(monPro, donnees, corr, avant, enTexte<TableauSimplexe>(pres),
                                  dernier);
}
