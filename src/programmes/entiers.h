// entiers.h: what the typed-problem programs check and say around the run of
// an integer program (resoudreProgrammeEntier): the options that do not
// apply to it, --coupes refused for a problem it does not fit, and the line
// of -s.

#ifndef PROGRAMMES_ENTIERS_H
#define PROGRAMMES_ENTIERS_H

#include <iostream>

#include "rendus/texte.h"
#include "simplexe.h"

// Refuses what an integer program cannot be given: a variable free in sign
// or of a negative lower bound (the branches bound the variables as read),
// and --puis (the changed problem would be solved from one node's tableau).
//   nomProgramme: for the message; estSubstitue: the problem has such a
//   variable; estPuis: --puis was given.
// Returns true when the run can go on; false after "NOM: programme en nombres
// entiers : ..." on standard error.
inline bool verifierProgrammeEntier(const char* nomProgramme, bool estSubstitue, bool estPuis) {
    if (estSubstitue) {
        std::cerr << nomProgramme
                  << ": programme en nombres entiers : les variables doivent être positives ou "
                     "nulles (variable libre ou de borne inférieure négative)"
                  << std::endl;
        return false;
    }
    if (estPuis) {
        std::cerr << nomProgramme
                  << ": --puis : la post-optimalité ne traite pas les programmes en nombres "
                     "entiers"
                  << std::endl;
        return false;
    }
    return true;
}

// Tells whether Gomory's fractional cuts apply to a problem: every variable
// integer, and every coefficient and constant of the constraints an integer,
// so that the écart variables are integers too. Otherwise writes "NOM:
// --coupes : ..." on standard error, saying that branch and bound applies.
inline bool verifierCoupes(const char* nomProgramme, const ProOptLinExact& donnees) {
    for (int k = 0; k < donnees.nbVD; k++) {
        if (!donnees.estEntiere[k]) {
            std::cerr << nomProgramme
                      << ": --coupes : les coupes fractionnaires veulent des variables toutes "
                         "entières (une variable est continue) : séparation à la place"
                      << std::endl;
            return false;
        }
    }
    for (int c = 0; c < donnees.nbCo; c++) {
        bool estEntiere = donnees.contraintes[c].cste.get_den() == 1;
        for (int k = 0; k < donnees.nbVD; k++) {
            estEntiere = estEntiere && donnees.contraintes[c].coeffs[k].get_den() == 1;
        }
        if (!estEntiere) {
            std::cerr << nomProgramme
                      << ": --coupes : les coupes fractionnaires veulent des contraintes à "
                         "coefficients entiers (contrainte "
                      << c + 1 << ") : séparation à la place" << std::endl;
            return false;
        }
    }
    return true;
}

// The line of -s after an integer program's report, after an empty line.
inline void publierSensibiliteEntiere(const PresentationRun& pres) {
    publierTexte(pres, etapeVide, "");
    publierTexte(pres, etapeLigne,
                 "Analyse de sensibilité : celle d'un programme en nombres entiers n'est pas "
                 "celle de sa relaxation linéaire ; elle n'est pas donnée (la relaxation seule : "
                 "le même fichier sans ses sections d'entiers)");
}

#endif
