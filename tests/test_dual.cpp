// test_dual.cpp: the dual simplex method and post-optimality against the
// two-phase runs, on the typed families of the GLPK comparison
// (familles_generales.h). For every problem drawn: where the dual simplex
// method applies (no equation, every reduced cost of its first tableau >= 0),
// its verdict and optimum equal those of the two-phase run, in both modes;
// then, whatever the verdict, one random change of each kind (a constant, a
// cost, a constraint added, a variable added, a constant and a cost at once)
// is applied by post-optimality from the last tableau (of the two-phase run,
// or of the dual one for one problem in two where it applies), and its
// verdict and optimum equal those of the changed problem solved from scratch
// in exact arithmetic, the post-optimal run being exact or float.

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "familles_generales.h"
#include "glpk_commun.h"
#include "moteur/forme.h"
#include "moteur/tableau.h"
#include "simplexe.h"

namespace {

// Problems drawn in each family; the 20 x 20 one is slower.
const int kNbProblemes = 400;
const int kNbProblemesGrands = 40;

// The layout of the typed-problem programs, no other renderer.
const PresentationRun kPres = {nullptr, true, 0, nullptr, 0};

// A stream buffer that drops the trace and counts the lines that start with
// each of the post-optimal runs' conclusions.
class TamponIssues : public std::streambuf {
public:
    static constexpr int nbIssues = 5;
    int nb[nbIssues] = {};

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            lire(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* texte, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; i++) {
            lire(texte[i]);
        }
        return n;
    }

private:
    void lire(char c) {
        if (c != '\n') {
            if (ligne_.size() < 80) {
                ligne_.push_back(c);
            }
            return;
        }
        static const char* const debuts[nbIssues] = {
            "La base reste optimale", "La base reste réalisable", "La base reste optimale pour",
            "La base n'est ni", "La base finale ne s'applique"};
        for (int k = 0; k < nbIssues; k++) {
            const std::string debut = debuts[k];
            // "La base reste optimale" alone, not its longer sibling.
            const bool estSeule = k != 0 || ligne_ == debut;
            if (estSeule && ligne_.compare(0, debut.size(), debut) == 0) {
                nb[k]++;
            }
        }
        ligne_.clear();
    }
    std::string ligne_;
};

// std::cout sent to a buffer for the lifetime of the object.
class Redirection {
public:
    explicit Redirection(std::streambuf* tampon) : ancien_(std::cout.rdbuf(tampon)) {}
    ~Redirection() { std::cout.rdbuf(ancien_); }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

private:
    std::streambuf* ancien_;
};

// Tells whether the dual simplex method applies to a problem: no equation,
// and no negative reduced cost in its first tableau.
bool estDualApplicable(const ProOptLinExact& donnees) {
    for (int c = 0; c < donnees.nbCo; c++) {
        if (donnees.contraintes[c].typeCo == 'e') {
            return false;
        }
    }
    const TableauSimplexeExact ts = creerPremierDual<ProOptLinExact, TableauSimplexeExact>(donnees);
    return chercherCoutNegatif(ts) < 0;
}

// The disagreement of a float answer with the exact one; empty when they
// agree (the same verdict, an optimum within 1e-4 of the exact one's
// magnitude, or 1e-4).
std::string comparerFlottant(const ResSimplexe& res, const ResSimplexeExact& exacte) {
    if (res.etat != exacte.etat) {
        return std::string("verdict ") + res.etat + " au lieu de " + exacte.etat;
    }
    if (res.etat != 'o') {
        return "";
    }
    const double attendu = exacte.optimum.get_d();
    const double ecart = std::fabs(static_cast<double>(res.optimum) - attendu);
    if (ecart > 1e-4 * std::max(1.0, std::fabs(attendu))) {
        return "optimum " + std::to_string(res.optimum) + " au lieu de " + std::to_string(attendu);
    }
    return "";
}

// The same between two exact answers: the same verdict, the same optimum.
std::string comparerExact(const ResSimplexeExact& res, const ResSimplexeExact& attendu) {
    if (res.etat != attendu.etat) {
        return std::string("verdict ") + res.etat + " au lieu de " + attendu.etat;
    }
    if (res.etat == 'o' && res.optimum != attendu.optimum) {
        return "optimum " + res.optimum.get_str() + " au lieu de " + attendu.optimum.get_str();
    }
    return "";
}

// The kinds of change.
enum SorteChangement {
    changerConstante,
    changerCout,
    ajouterContrainte,
    ajouterVariable,
    changerConstanteEtCout,  // both at once: the basis can lose both properties
};
const char* const kNomsChangements[] = {"constante", "cout", "contrainte ajoutee",
                                        "variable ajoutee", "constante et cout"};
const int kNbSortesChangements = 5;

// Ranges of the numbers a change draws, in the family's units: its own, or
// small integers for the families whose draws fix their ranges.
struct Plages {
    int coeffMin, coeffMax, csteMin, csteMax;
    double facteur;
};

Plages plagesDe(const FamilleGenerale& fam) {
    const FamilleMixte& p = fam.param;
    if (p.coeffMin == p.coeffMax) {
        return {-9, 9, -60, 60, p.facteur};
    }
    return {p.coeffMin, p.coeffMax, p.csteMin, p.csteMax, p.facteur};
}

// A random change of one kind applied to a problem; corr receives what the
// changed problem is to the first. Returns false when the kind cannot apply
// (20 constraints or variables already).
bool changer(Generateur& gen, const Plages& pl, SorteChangement sorte, ProOptLin& monPro,
             CorrespondanceProblemes& corr) {
    corr = CorrespondanceProblemes{};
    for (int k = 0; k < monPro.nbVD; k++) {
        corr.noVDAvant[k] = k + 1;
    }
    for (int c = 0; c < monPro.nbCo; c++) {
        corr.noCoAvant[c] = c + 1;
    }
    const auto tirer = [&](int min, int max) {
        return versValeur(pl.facteur, tirerEntier(gen, min, max));
    };
    switch (sorte) {
        case changerConstante: {
            if (monPro.nbCo == 0) {
                return false;
            }
            Contrainte& co = monPro.contraintes[tirerEntier(gen, 0, monPro.nbCo - 1)];
            co.cste = co.cste + tirer(pl.csteMin, pl.csteMax);
            return true;
        }
        case changerCout: {
            if (monPro.nbVD == 0) {
                return false;
            }
            float& cout = monPro.coeffsOpt[tirerEntier(gen, 0, monPro.nbVD - 1)];
            cout = cout + tirer(pl.coeffMin, pl.coeffMax);
            return true;
        }
        case ajouterContrainte: {
            if (monPro.nbCo >= 20) {
                return false;
            }
            Contrainte& co = monPro.contraintes[monPro.nbCo];
            for (int k = 0; k < monPro.nbVD; k++) {
                co.coeffs[k] = tirer(pl.coeffMin, pl.coeffMax);
            }
            co.typeCo = tirerSorte(gen, 5, 4, 1);
            co.cste = tirer(pl.csteMin, pl.csteMax);
            corr.noCoAvant[monPro.nbCo] = 0;
            monPro.nbCo++;
            return true;
        }
        case ajouterVariable: {
            if (monPro.nbVD >= 20) {
                return false;
            }
            const int k = monPro.nbVD;
            monPro.coeffsOpt[k] = tirer(pl.coeffMin, pl.coeffMax);
            for (int c = 0; c < monPro.nbCo; c++) {
                monPro.contraintes[c].coeffs[k] = tirer(pl.coeffMin, pl.coeffMax);
            }
            corr.noVDAvant[k] = 0;
            monPro.nbVD++;
            return true;
        }
        case changerConstanteEtCout: {
            CorrespondanceProblemes ignoree{};
            return changer(gen, pl, changerConstante, monPro, ignoree) &&
                   changer(gen, pl, changerCout, monPro, corr);
        }
    }
    return false;
}

// What a family's comparison counts.
struct BilanDual {
    int nbProblemes;
    int nbDualApplicable;                     // the dual simplex method applies
    int nbDualOptimum;                        // ... and finds an optimum
    int nbDualNonRealisable;                  // ... and finds no feasible point
    int nbChangements[kNbSortesChangements];  // changes applied, of each kind
    int nbIssues[TamponIssues::nbIssues];     // exact post-optimal runs by their conclusion
    int nbDesaccords;
};

void signaler(const char* famille, int noPro, const std::string& quoi, const std::string& motif,
              const ProOptLin& monPro) {
    std::printf("%s %d, %s : %s\n", famille, noPro, quoi.c_str(), motif.c_str());
    afficherReproducteur(monPro);
}

BilanDual comparerFamille(const FamilleGenerale& fam) {
    BilanDual b{};
    Generateur gen{fam.param.graine};
    Generateur genChangements{fam.param.graine ^ 0xD0A1u};
    const Plages pl = plagesDe(fam);
    const int nbProblemes = fam.sorte == mixteGrand ? kNbProblemesGrands : kNbProblemes;
    for (int noPro = 0; noPro < nbProblemes; noPro++) {
        const ProblemeTire pt = tirerProblemeGeneral(gen, fam, noPro);
        const ProOptLin& monPro = pt.monPro;
        const ProOptLinExact donnees = convertirProgOptLinExact(monPro);
        b.nbProblemes++;
        TableauSimplexeExact finalExact{};
        TableauSimplexe finalFlottant{};
        ResSimplexeExact deuxPhases{};
        ResSimplexe deuxPhasesFlottant{};
        TamponIssues tampon;
        {
            Redirection r(&tampon);
            deuxPhases = resoudreProgOptLin(donnees, kPres, finalExact);
            deuxPhasesFlottant = resoudreProgOptLin(monPro, donnees, kPres, finalFlottant);
        }
        if (estDualApplicable(donnees)) {
            b.nbDualApplicable++;
            TableauSimplexeExact tsExact{};
            TableauSimplexe ts{};
            ResSimplexeExact dual{};
            ResSimplexe dualFlottant{};
            {
                Redirection r(&tampon);
                dual = resoudreSimplexeDual(donnees, kPres, tsExact);
                dualFlottant = resoudreSimplexeDual(monPro, donnees, kPres, ts);
            }
            b.nbDualOptimum += dual.etat == 'o' ? 1 : 0;
            b.nbDualNonRealisable += dual.etat == 'i' ? 1 : 0;
            const std::string exact = comparerExact(dual, deuxPhases);
            const std::string flottant = comparerFlottant(dualFlottant, deuxPhases);
            if (!exact.empty() || !flottant.empty()) {
                b.nbDesaccords++;
                signaler(fam.param.nom, noPro, "simplexe dual", exact + " / " + flottant, monPro);
            }
            // One problem in two goes on from the dual run's last tableau,
            // an infeasible one included.
            if (noPro % 2 == 1) {
                finalExact = tsExact;
                finalFlottant = ts;
                deuxPhasesFlottant = dualFlottant;
            }
        }
        for (int s = 0; s < kNbSortesChangements; s++) {
            ProOptLin change = monPro;
            CorrespondanceProblemes corr{};
            if (!changer(genChangements, pl, static_cast<SorteChangement>(s), change, corr)) {
                continue;
            }
            b.nbChangements[s]++;
            const ProOptLinExact donneesChangees = convertirProgOptLinExact(change);
            TableauSimplexeExact tsExact{};
            TableauSimplexe ts{};
            ResSimplexeExact apres{};
            ResSimplexeExact reference{};
            ResSimplexe apresFlottant{};
            TamponIssues issues;
            {
                Redirection r(&issues);
                apres = reoptimiserProgOptLin(donneesChangees, corr, finalExact, kPres, tsExact);
            }
            {
                Redirection r(&tampon);
                reference = resoudreProgOptLin(donneesChangees, kPres, tsExact);
                apresFlottant = reoptimiserProgOptLin(change, donneesChangees, corr,
                                                      finalFlottant, kPres, ts);
            }
            for (int k = 0; k < TamponIssues::nbIssues; k++) {
                b.nbIssues[k] += issues.nb[k];
            }
            const std::string exact = comparerExact(apres, reference);
            const std::string flottant = comparerFlottant(apresFlottant, reference);
            if (!exact.empty() || !flottant.empty()) {
                b.nbDesaccords++;
                signaler(fam.param.nom, noPro, kNomsChangements[s], exact + " / " + flottant,
                         change);
            }
        }
    }
    std::printf(
        "%-24s %4d problemes, simplexe dual applicable %4d (optimum %d, non realisable %d) ; "
        "changements : constante %d, cout %d, contrainte %d, variable %d, les deux %d ; issues : "
        "optimale %d, "
        "primal %d, dual %d, a nouveau %d, base non reprise %d ; %d desaccords\n",
        fam.param.nom, b.nbProblemes, b.nbDualApplicable, b.nbDualOptimum, b.nbDualNonRealisable,
        b.nbChangements[0], b.nbChangements[1], b.nbChangements[2], b.nbChangements[3],
        b.nbChangements[4], b.nbIssues[0], b.nbIssues[1], b.nbIssues[2], b.nbIssues[3],
        b.nbIssues[4], b.nbDesaccords);
    return b;
}

TEST(Dual, leSimplexeDualEtLaPostOptimaliteDonnentLesReponsesDesDeuxPhases) {
    BilanDual total{};
    for (const FamilleGenerale& fam : kFamilles) {
        const BilanDual b = comparerFamille(fam);
        EXPECT_EQ(b.nbDesaccords, 0) << fam.param.nom;
        total.nbDualApplicable += b.nbDualApplicable;
        for (int s = 0; s < kNbSortesChangements; s++) {
            total.nbChangements[s] += b.nbChangements[s];
        }
        for (int k = 0; k < TamponIssues::nbIssues; k++) {
            total.nbIssues[k] += b.nbIssues[k];
        }
    }
    // The draws must reach every path: the method applied, every kind of
    // change, every conclusion of a post-optimal run.
    EXPECT_GT(total.nbDualApplicable, 100);
    for (int s = 0; s < kNbSortesChangements; s++) {
        EXPECT_GT(total.nbChangements[s], 100) << kNomsChangements[s];
    }
    for (int k = 0; k < TamponIssues::nbIssues; k++) {
        EXPECT_GT(total.nbIssues[k], 0) << k;
    }
}

}  // namespace
