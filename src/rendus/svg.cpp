// rendusvg.cpp: the picture renderer. It follows the steps of a run, keeps
// the point (x1, x2) of every basis the run pivots to and the verdict, and
// writes the picture of the graphical method (ecrireGraphique) once the run
// has ended. Every point is computed exactly from the data: a float tableau
// only gives its basis.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "simplexe.h"

namespace {

mpq_class lireExact(float v) { return mpq_class(static_cast<double>(v)); }
const mpq_class& lireExact(const mpq_class& v) { return v; }

int lireNoVar(float v) { return static_cast<int>(v); }
int lireNoVar(const mpq_class& v) { return static_cast<int>(v.get_d()); }

template <typename T>
int compterLignes(const T& ts) {
    return std::clamp(ts.nbCo, 0, 20);
}

template <typename T>
int compterVariables(const T& ts) {
    const int nbVar = ts.nbVar > 0 ? ts.nbVar : ts.nbVD + ts.nbCo;
    return std::clamp(nbVar, 0, nbVarMax);
}

// The kind of variable noVar (1 .. n) of a tableau; the standard form's
// when the tableau records none.
template <typename T>
char lireSorteVar(const T& ts, int noVar) {
    if (noVar < 1 || noVar > nbVarMax) {
        return 0;
    }
    if (ts.sorteVar[noVar - 1] != 0) {
        return ts.sorteVar[noVar - 1];
    }
    return noVar <= ts.nbVD ? 'd' : 'e';
}

// Whether a tableau has the basis of the last one received, in the same
// phase: the same basic variable on every row, or the same but for the rows
// of basic artificial variables that were removed as redundant.
template <typename T>
bool estMemeBase(const RenduGraphique& rendu, const T& ts, int noPhase) {
    if (!rendu.estBaseConnue || noPhase != rendu.noPhasePrecedente) {
        return false;
    }
    const int nbLig = compterLignes(ts);
    int noLigPrec = 0;
    for (int noLig = 0; noLig < nbLig; noLig++) {
        const int noVar = lireNoVar(ts.tableau[noLig][0]);
        while (noLigPrec < rendu.nbLigPrecedentes && rendu.basePrecedente[noLigPrec] != noVar &&
               rendu.sortesPrecedentes[noLigPrec] == 'a') {
            noLigPrec++;
        }
        if (noLigPrec == rendu.nbLigPrecedentes || rendu.basePrecedente[noLigPrec] != noVar) {
            return false;
        }
        noLigPrec++;
    }
    for (; noLigPrec < rendu.nbLigPrecedentes; noLigPrec++) {
        if (rendu.sortesPrecedentes[noLigPrec] != 'a') {
            return false;
        }
    }
    return true;
}

template <typename T>
void retenirBase(RenduGraphique& rendu, const T& ts, int noPhase) {
    rendu.estBaseConnue = true;
    rendu.noPhasePrecedente = noPhase;
    rendu.nbLigPrecedentes = compterLignes(ts);
    for (int noLig = 0; noLig < rendu.nbLigPrecedentes; noLig++) {
        rendu.basePrecedente[noLig] = lireNoVar(ts.tableau[noLig][0]);
        rendu.sortesPrecedentes[noLig] = lireSorteVar(ts, rendu.basePrecedente[noLig]);
    }
}

// Adds the point of a tableau whose cells are those of its basis (exact, or
// the float cells when the basis could not be factored), and keeps the rows
// of x1 and x2 for the direction of an unbounded verdict.
template <typename T>
void ajouterPoint(RenduGraphique& rendu, const T& ts, int noPhase) {
    PointRun point{0, 0, noPhase};
    const int nbCol = compterVariables(ts) + 3;
    for (int noCol = 0; noCol < nbColMax; noCol++) {
        rendu.ligneX1[noCol] = 0;
        rendu.ligneX2[noCol] = 0;
    }
    for (int noLig = 0; noLig < compterLignes(ts); noLig++) {
        const int noVar = lireNoVar(ts.tableau[noLig][0]);
        if (noVar != 1 && noVar != 2) {
            continue;
        }
        mpq_class* ligne = noVar == 1 ? rendu.ligneX1 : rendu.ligneX2;
        for (int noCol = 0; noCol < nbCol; noCol++) {
            ligne[noCol] = lireExact(ts.tableau[noLig][noCol]);
        }
        (noVar == 1 ? point.x1 : point.x2) = ligne[2];
    }
    rendu.points.push_back(point);
}

void recevoirTableau(RenduGraphique& rendu, const TableauSimplexe& ts, int noPhase) {
    rendu.noColEntrante = chercherNoColVarEntrante(ts);
    if (estMemeBase(rendu, ts, noPhase)) {
        return;
    }
    retenirBase(rendu, ts, noPhase);
    TableauSimplexeExact exact;
    if (rendu.donnees != nullptr && calculerTableauExactDeBase(ts, *rendu.donnees, exact)) {
        ajouterPoint(rendu, exact, noPhase);
    } else {
        ajouterPoint(rendu, ts, noPhase);
    }
}

void recevoirTableau(RenduGraphique& rendu, const TableauSimplexeExact& ts, int noPhase) {
    rendu.noColEntrante = chercherNoColVarEntrante(ts);
    if (estMemeBase(rendu, ts, noPhase)) {
        return;
    }
    retenirBase(rendu, ts, noPhase);
    ajouterPoint(rendu, ts, noPhase);
}

// The conclusion of the verdict; for an unbounded objective, the change of
// x1 and x2 per unit of the entering variable: 1 for the entering variable
// itself, minus its row's entry in the entering column for a basic one.
void conclureRun(RenduGraphique& rendu, char etat) {
    rendu.conclusion.etat = etat;
    rendu.conclusion.dx1 = 0;
    rendu.conclusion.dx2 = 0;
    const int noCol = rendu.noColEntrante;
    if (etat != 'n' || noCol < 3 || noCol >= nbColMax) {
        return;
    }
    rendu.conclusion.dx1 = noCol == 3 ? mpq_class(1) : mpq_class(-rendu.ligneX1[noCol]);
    rendu.conclusion.dx2 = noCol == 4 ? mpq_class(1) : mpq_class(-rendu.ligneX2[noCol]);
}

void recevoirEtapeGraphique(void* etat, const EtapeRun& etape) {
    RenduGraphique& rendu = *static_cast<RenduGraphique*>(etat);
    if (etape.sorte == etapeTableau) {
        if (etape.ts != nullptr) {
            recevoirTableau(rendu, *etape.ts, etape.noPhase);
        } else if (etape.tsExact != nullptr) {
            recevoirTableau(rendu, *etape.tsExact, etape.noPhase);
        }
    } else if (etape.sorte == etapeVerdict) {
        if (etape.res != nullptr) {
            conclureRun(rendu, etape.res->etat);
        } else if (etape.resExact != nullptr) {
            conclureRun(rendu, etape.resExact->etat);
        }
    }
}

}  // namespace

void commencerRenduGraphique(RenduGraphique& rendu, const ProOptLinExact& donnees,
                             bool estArrondi) {
    rendu.donnees = &donnees;
    rendu.estArrondi = estArrondi;
    rendu.points.clear();
    rendu.conclusion = {0, 0, 0};
    rendu.estBaseConnue = false;
    rendu.noPhasePrecedente = 0;
    rendu.nbLigPrecedentes = 0;
    rendu.noColEntrante = -1;
    for (int noCol = 0; noCol < nbColMax; noCol++) {
        rendu.ligneX1[noCol] = 0;
        rendu.ligneX2[noCol] = 0;
    }
}

ObservateurRun observateurGraphique(RenduGraphique& rendu) {
    return {recevoirEtapeGraphique, &rendu};
}

bool ecrireFichierGraphique(const RenduGraphique& rendu, const NomsProbleme& noms,
                            const char* nomProgramme, const char* nomFichier) {
    if (rendu.donnees == nullptr || !estGraphiquePossible(*rendu.donnees)) {
        ecrireRefusGraphique(nomProgramme, rendu.donnees != nullptr ? rendu.donnees->nbVD : 0);
        return false;
    }
    std::string svg;
    ecrireGraphique(svg, *rendu.donnees, noms, rendu.points.data(),
                    static_cast<int>(rendu.points.size()), rendu.conclusion, rendu.estArrondi);
    // A failure that leaves errno at 0 is reported as an input/output error.
    int erreur = 0;
    errno = 0;
    std::FILE* fichier = std::fopen(nomFichier, "wb");
    if (fichier == nullptr) {
        erreur = errno != 0 ? errno : EIO;
    } else {
        if (std::fwrite(svg.data(), 1, svg.size(), fichier) != svg.size() ||
            std::fflush(fichier) != 0) {
            erreur = errno != 0 ? errno : EIO;
        }
        if (std::fclose(fichier) != 0 && erreur == 0) {
            erreur = errno != 0 ? errno : EIO;
        }
    }
    if (erreur != 0) {
        std::cerr << nomProgramme << ": " << nomFichier << " : " << std::strerror(erreur)
                  << std::endl;
        return false;
    }
    return true;
}

bool estGraphiquePossible(const ProOptLinExact& donnees) { return donnees.nbVD == 2; }

void ecrireRefusGraphique(const char* nomProgramme, int nbVD) {
    std::cerr << nomProgramme << ": --graphique : la méthode graphique demande 2 variables de "
              << "décision (le problème en a " << nbVD << ")" << std::endl;
}
