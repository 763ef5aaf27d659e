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

// How x1 or x2 as read (k 0 or 1) is made of the variables of the run: x =
// l + x' - x'', each a variable's number (0: none); x1 and x2 themselves
// without a substitution.
struct VariableLue {
    int noPrime;      // x'
    int noSeconde;    // x'' of a free variable; 0 for the others
    mpq_class borne;  // l of a negative lower bound; 0 for the others
};

VariableLue lireVariableLue(const RenduGraphique& rendu, int k) {
    const SubstitutionVariables* sub = rendu.substitution;
    if (sub == nullptr) {
        return {k + 1, 0, 0};
    }
    const ProOptLinExact& lu = *sub->lu;
    return {sub->noPrime[k], sub->noSeconde[k],
            lu.sorteBorne[k] == 'b' ? lu.borneInf[k] : mpq_class(0)};
}

// Adds the point of a tableau whose cells are those of its basis (exact, or
// the float cells when the basis could not be factored), x1 and x2 as read,
// and keeps their rows for the direction of an unbounded verdict: the row
// of x' less that of x'', each 0 when the variable is not basic.
template <typename T>
void ajouterPoint(RenduGraphique& rendu, const T& ts, int noPhase) {
    const int nbCol = compterVariables(ts) + 3;
    for (int noCol = 0; noCol < nbColMax; noCol++) {
        rendu.ligneX1[noCol] = 0;
        rendu.ligneX2[noCol] = 0;
    }
    const VariableLue lues[2] = {lireVariableLue(rendu, 0), lireVariableLue(rendu, 1)};
    for (int noLig = 0; noLig < compterLignes(ts); noLig++) {
        const int noVar = lireNoVar(ts.tableau[noLig][0]);
        for (int k = 0; k < 2; k++) {
            const int signe =
                noVar == lues[k].noPrime ? 1 : (noVar != 0 && noVar == lues[k].noSeconde ? -1 : 0);
            if (signe == 0) {
                continue;
            }
            mpq_class* ligne = k == 0 ? rendu.ligneX1 : rendu.ligneX2;
            for (int noCol = 0; noCol < nbCol; noCol++) {
                ligne[noCol] += signe * lireExact(ts.tableau[noLig][noCol]);
            }
        }
    }
    rendu.points.push_back(
        {lues[0].borne + rendu.ligneX1[2], lues[1].borne + rendu.ligneX2[2], noPhase});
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
// x1 and x2 as read per unit of the entering variable: 1 for the entering
// variable itself (-1 when it is x'' of a free one), minus its row's entry
// in the entering column for a basic one.
void conclureRun(RenduGraphique& rendu, char etat) {
    rendu.conclusion.etat = etat;
    rendu.conclusion.dx1 = 0;
    rendu.conclusion.dx2 = 0;
    const int noCol = rendu.noColEntrante;
    if (etat != 'n' || noCol < 3 || noCol >= nbColMax) {
        return;
    }
    mpq_class* changements[2] = {&rendu.conclusion.dx1, &rendu.conclusion.dx2};
    const mpq_class* lignes[2] = {rendu.ligneX1, rendu.ligneX2};
    for (int k = 0; k < 2; k++) {
        const VariableLue lue = lireVariableLue(rendu, k);
        mpq_class dx = -lignes[k][noCol];
        if (noCol - 2 == lue.noPrime) {
            dx += 1;
        } else if (lue.noSeconde != 0 && noCol - 2 == lue.noSeconde) {
            dx -= 1;
        }
        *changements[k] = dx;
    }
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
                             bool estArrondi, const SubstitutionVariables* substitution) {
    rendu.donnees = &donnees;
    rendu.substitution = substitution;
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
    // With a substitution, the picture is of the problem as read.
    const ProOptLinExact* dessine =
        rendu.substitution != nullptr ? rendu.substitution->lu : rendu.donnees;
    if (dessine == nullptr || !estGraphiquePossible(*dessine)) {
        ecrireRefusGraphique(nomProgramme, dessine != nullptr ? dessine->nbVD : 0);
        return false;
    }
    std::string svg;
    ecrireGraphique(svg, *dessine, noms, rendu.points.data(),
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
