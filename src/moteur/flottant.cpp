// simplexe.cpp: the solver's operations on floats: the engine, the runs and
// the printouts of tableau.h, forme.h, resolution.h and affichage.h, for
// TableauSimplexe and ProOptLin.

#include "simplexe.h"

#include "rendus/texte.h"
#include "moteur/forme.h"
#include "moteur/resolution.h"
#include "moteur/tableau.h"

bool verifierTailleProbleme(int nbVD, int nbCo) {
    return verifierTailleGenerale(nbVD, nbCo) && nbVD + nbCo <= 20;
}

bool verifierTailleGenerale(int nbVD, int nbCo) {
    return nbVD >= 0 && nbCo >= 0 && nbVD <= 20 && nbCo <= 20;
}

TableauSimplexe creerPremierTableauSimplexe(ProOptLin monPro) {
    return creerPremierStandard<ProOptLin, TableauSimplexe>(monPro);
}

TableauSimplexe creerPremierTableauFormeGenerale(const ProOptLin& monPro, bool sensEtSortesLus) {
    return creerPremierGeneral<ProOptLin, TableauSimplexe>(monPro, sensEtSortesLus);
}

bool calculerTableauSuivantSimplexe(TableauSimplexe& ts) { return calculerSuivant(ts); }

int chercherNoColVarEntrante(const TableauSimplexe& ts) { return chercherColEntrante(ts); }

int chercherNoLigVarSortante(const TableauSimplexe& ts, int noColVarEntrante) {
    return chercherLigSortante(ts, noColVarEntrante);
}

void normaliserLigneSimplexe(TableauSimplexe& ts, int noLigSor, int noColEnt) {
    normaliserLigne(ts, noLigSor, noColEnt);
}

void mazLignesSimplexe(TableauSimplexe& ts, int noLigSor, int noColEnt) {
    mazLignes(ts, noLigSor, noColEnt);
}

void pivoterSimplexe(TableauSimplexe& ts, int noLig, int noCol) { pivoter(ts, noLig, noCol); }

void exprimerObjectifSimplexe(TableauSimplexe& ts) { exprimerObjectif(ts); }

int chercherNoColChasse(const TableauSimplexe& ts, int noLig) {
    return chercherColChasse(ts, noLig);
}

void retirerLigneSimplexe(TableauSimplexe& ts, int noLig) { retirerLigne(ts, noLig); }

void commencerPhase2Simplexe(TableauSimplexe& ts, const ProOptLin& monPro) {
    commencerPhase2(ts, monPro);
}

ResSimplexe resoudreSimplexeStandard(const ProOptLin& monPro) {
    TableauSimplexe ts;
    return resoudreStandard<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, nullptr, ts,
                                                                     presentationParDefaut());
}

ResSimplexe resoudreProgOptLin(const ProOptLin& monPro) {
    TableauSimplexe ts;
    return resoudreTelQuel<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, nullptr, ts,
                                                                    presentationParDefaut());
}

ResSimplexe resoudreProgOptLin(const ProOptLin& monPro, const ProOptLinExact& donnees,
                               TableauSimplexe& dernier) {
    return resoudreTelQuel<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, &donnees, dernier,
                                                                    presentationParDefaut());
}

ResSimplexe resoudreProgOptLin(const ProOptLin& monPro, const ProOptLinExact& donnees) {
    TableauSimplexe ts;
    return resoudreProgOptLin(monPro, donnees, ts);
}

ResSimplexe stockerResultatsSimplexe(const TableauSimplexe& ts) { return stocker<ResSimplexe>(ts); }

void afficherTableauSimplexe(const TableauSimplexe& ts) { afficherTableau(ts); }

void afficherResultatSimplexe(const ResSimplexe& res) { afficherResultat(res); }

void afficherResultatSaisi(const ResSimplexe& res) { afficherResultat(res, true); }

void afficherProgOptLin(const ProOptLin& monPro) { afficherProbleme(monPro); }

ResSimplexe resoudreProgOptLin(const ProOptLin& monPro, const ProOptLinExact& donnees,
                               const PresentationRun& pres, TableauSimplexe& dernier) {
    return resoudreTelQuel<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, &donnees, dernier,
                                                                    pres);
}

ResSimplexe resoudreProgOptLin(const ProOptLin& monPro, const ProOptLinExact& donnees,
                               const PresentationRun& pres, const MethodeRun& methode,
                               TableauSimplexe& dernier) {
    return resoudreTelQuel<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, &donnees, dernier, pres,
                                                                    &methode);
}

void publierResultat(const ResSimplexe& res, const PresentationRun& pres) {
    publierRapport(res, pres);
}

ResSimplexe resoudreSimplexeDual(const ProOptLin& monPro, const ProOptLinExact& donnees,
                                 const PresentationRun& pres, TableauSimplexe& dernier) {
    return resoudreParDual<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, &donnees, dernier,
                                                                    pres);
}

ResSimplexe reoptimiserProgOptLin(const ProOptLin& monPro, const ProOptLinExact& donnees,
                                  const CorrespondanceProblemes& corr, const TableauSimplexe& avant,
                                  const PresentationRun& pres, TableauSimplexe& dernier) {
    return reoptimiser<ProOptLin, ResSimplexe, TableauSimplexe>(monPro, &donnees, corr, avant,
                                                                dernier, pres);
}
