// bench_simplexe.cpp: cost of one pivot and of one whole solve, by problem size.
//
// Sizes are written nbVD x nbCo. One pivot is one call of
// calculerTableauSuivantSimplexe on a first tableau (both choice scans, the
// normalisation of the pivot row and the elimination in every other row); one
// solve is resoudreSimplexeStandard with its trace formatted into a stream
// buffer that drops it. The pivot's work is the (nbCo + 1) x (n + 1) cells it
// updates, n = nbVD + nbCo: the series BM_pivotParCellules gives the cost per
// cell and fits it against that count. BM_pivotExact and BM_resolutionExact
// are the same in exact arithmetic, on the same data taken as rationals.
// BM_certificatExact is the certificate of an optimum that double precision
// cannot decide (a degenerate one: a basic value of 0), the tableau of its
// basis computed in rationals; BM_resolutionTapee is the whole float run of a
// typed problem file, its verdicts certified against the numbers as typed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>

#include "problemes_integres.h"
#include "simplexe.h"

namespace {

// splitmix64, so that the problems are the same everywhere.
std::uint64_t tirerSuivant(std::uint64_t& etat) {
    etat += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = etat;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float tirerValeur(std::uint64_t& etat, int min, int max) {
    const std::uint64_t nb = static_cast<std::uint64_t>(max - min) + 1;
    return static_cast<float>(min + static_cast<int>(tirerSuivant(etat) % nb));
}

// A bounded problem of the given size: constants from 20 to 99, objective
// coefficients from 1 to 9, constraint coefficients from -4 to 9 but 0 left
// out (dense, so that a pivot meets no zero), those of the first constraint
// positive (which bounds every variable).
ProOptLin creerProbleme(int nbVD, int nbCo) {
    std::uint64_t etat = 0x5EEDu + static_cast<std::uint64_t>(nbVD * 100 + nbCo);
    ProOptLin monPro{};
    monPro.nbVD = nbVD;
    monPro.nbCo = nbCo;
    monPro.typeOpt = 'M';
    for (int k = 0; k < nbVD; k++) {
        monPro.coeffsOpt[k] = tirerValeur(etat, 1, 9);
    }
    for (int i = 0; i < nbCo; i++) {
        monPro.contraintes[i].typeCo = 'i';
        monPro.contraintes[i].cste = tirerValeur(etat, 20, 99);
        for (int k = 0; k < nbVD; k++) {
            float coeff = tirerValeur(etat, (i == 0) ? 1 : -4, 9);
            monPro.contraintes[i].coeffs[k] = (coeff == 0.0f) ? 1.0f : coeff;
        }
    }
    return monPro;
}

// Arguments: nbVD, nbCo; nbVD = 0 stands for tablor's built-in problem and
// nbVD = -1 for tablor-canon's.
ProOptLin creerProblemeBench(const benchmark::State& state) {
    const int nbVD = static_cast<int>(state.range(0));
    const int nbCo = static_cast<int>(state.range(1));
    if (nbVD <= 0) {
        return (nbVD < 0) ? problemeTablorCanon() : problemeTablor();
    }
    return creerProbleme(nbVD, nbCo);
}

// One pivot from the first tableau. Every pivot needs a fresh tableau: a pool
// of copies is pivoted one after the other and refilled, untimed, when used
// up, so that the copy is not counted with the pivot.
void pivoterUneFois(benchmark::State& state) {
    const TableauSimplexe premier = creerPremierTableauSimplexe(creerProblemeBench(state));
    const int nbCopies = 256;
    static TableauSimplexe copies[nbCopies];
    int noCopie = nbCopies;
    for (auto _ : state) {
        if (noCopie == nbCopies) {
            state.PauseTiming();
            for (TableauSimplexe& copie : copies) {
                copie = premier;
            }
            noCopie = 0;
            state.ResumeTiming();
        }
        const bool estPivote = calculerTableauSuivantSimplexe(copies[noCopie]);
        benchmark::DoNotOptimize(estPivote);
        benchmark::ClobberMemory();
        noCopie++;
    }
    const int n = premier.nbVD + premier.nbCo;
    const double nbCellules = (premier.nbCo + 1.0) * (n + 1.0);
    state.counters["cellules"] = nbCellules;
    state.counters["s_par_cellule"] = benchmark::Counter(
        nbCellules, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(static_cast<std::int64_t>(nbCellules));
}

void BM_pivot(benchmark::State& state) { pivoterUneFois(state); }
void BM_pivotParCellules(benchmark::State& state) { pivoterUneFois(state); }

// A stream buffer that accepts every character and keeps none.
class TamponMuet : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize nb) override { return nb; }
};

// One whole solve, trace formatted and dropped.
void BM_resolution(benchmark::State& state) {
    const ProOptLin monPro = creerProblemeBench(state);
    TamponMuet muet;
    std::streambuf* ancien = std::cout.rdbuf(&muet);
    for (auto _ : state) {
        ResSimplexe res = resoudreSimplexeStandard(monPro);
        benchmark::DoNotOptimize(res);
    }
    std::cout.rdbuf(ancien);

    TableauSimplexe ts = creerPremierTableauSimplexe(monPro);
    int nbPivots = 0;
    while (calculerTableauSuivantSimplexe(ts)) {
        nbPivots++;
    }
    state.counters["pivots"] = nbPivots;
}

// One pivot from the first tableau, in exact arithmetic. A copy of an exact
// tableau allocates, so each iteration copies untimed.
void BM_pivotExact(benchmark::State& state) {
    const TableauSimplexeExact premier =
        creerPremierTableauSimplexe(convertirProgOptLinExact(creerProblemeBench(state)));
    TableauSimplexeExact copie = premier;
    for (auto _ : state) {
        state.PauseTiming();
        copie = premier;
        state.ResumeTiming();
        const bool estPivote = calculerTableauSuivantSimplexe(copie);
        benchmark::DoNotOptimize(estPivote);
    }
}

// One whole exact solve, trace formatted and dropped.
void BM_resolutionExact(benchmark::State& state) {
    const ProOptLinExact monPro = convertirProgOptLinExact(creerProblemeBench(state));
    TamponMuet muet;
    std::streambuf* ancien = std::cout.rdbuf(&muet);
    for (auto _ : state) {
        ResSimplexeExact res = resoudreSimplexeStandard(monPro);
        benchmark::DoNotOptimize(res);
    }
    std::cout.rdbuf(ancien);
}

// The problem of creerProbleme with every other constant from the second on
// made 0: its optimum is degenerate.
ProOptLin creerProblemeDegenere(int nbVD, int nbCo) {
    ProOptLin monPro = creerProbleme(nbVD, nbCo);
    for (int i = 1; i < nbCo; i += 2) {
        monPro.contraintes[i].cste = 0.0f;
    }
    return monPro;
}

// The certificate of a degenerate optimum: the final tableau of the float
// run, certified against its data (the floats themselves), which takes the
// exact certificate every time.
void BM_certificatExact(benchmark::State& state) {
    const ProOptLin monPro =
        creerProblemeDegenere(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TableauSimplexe final = creerPremierTableauFormeGenerale(monPro, true);
    int nbPivots = 0;
    while (calculerTableauSuivantSimplexe(final)) {
        nbPivots++;
    }
    TableauSimplexe remplacant;
    const long avant = lireNbTableauxExacts();
    certifierVerdictSimplexe(final, monPro, nullptr, remplacant);
    if (!final.estTableauFinal || lireNbTableauxExacts() == avant) {
        state.SkipWithError("the verdict does not take the exact certificate");
        return;
    }
    for (auto _ : state) {
        const IssueCertificat issue = certifierVerdictSimplexe(final, monPro, nullptr, remplacant);
        benchmark::DoNotOptimize(issue);
    }
    state.counters["pivots"] = nbPivots;
}

// A problem file of answers to tablor-saisie (counts, goal m or M, objective,
// then each constraint's coefficients, kind i, s or e, and constant), read
// exactly.
bool lireFichierReponses(const char* nomFichier, ProOptLinExact& donnees) {
    std::ifstream fichier(nomFichier);
    donnees = ProOptLinExact{};
    std::string mot;
    if (!(fichier >> donnees.nbVD >> donnees.nbCo >> mot) || donnees.nbVD < 1 ||
        donnees.nbVD > 20 || donnees.nbCo < 1 || donnees.nbCo > 20 || (mot != "m" && mot != "M")) {
        return false;
    }
    donnees.typeOpt = mot[0];
    for (int k = 0; k < donnees.nbVD; k++) {
        if (!(fichier >> mot) || !lireNombreExact(mot.c_str(), donnees.coeffsOpt[k])) {
            return false;
        }
    }
    for (int i = 0; i < donnees.nbCo; i++) {
        ContrainteExacte& co = donnees.contraintes[i];
        for (int k = 0; k < donnees.nbVD; k++) {
            if (!(fichier >> mot) || !lireNombreExact(mot.c_str(), co.coeffs[k])) {
                return false;
            }
        }
        if (!(fichier >> mot) || (mot != "i" && mot != "s" && mot != "e")) {
            return false;
        }
        co.typeCo = mot[0];
        if (!(fichier >> mot) || !lireNombreExact(mot.c_str(), co.cste)) {
            return false;
        }
    }
    return true;
}

// The float run of a typed problem, certified against its numbers as typed,
// trace formatted and dropped: bench/probleme-20x20.txt, 20 x 20, every kind
// of constraint, minimised.
void BM_resolutionTapee(benchmark::State& state) {
    ProOptLinExact donnees;
    if (!lireFichierReponses(TABLOR_BENCH_DIR "/probleme-20x20.txt", donnees)) {
        state.SkipWithError("bench/probleme-20x20.txt not read");
        return;
    }
    const ProOptLin monPro = arrondirProgOptLin(donnees);
    TamponMuet muet;
    std::streambuf* ancien = std::cout.rdbuf(&muet);
    const long avant = lireNbTableauxExacts();
    for (auto _ : state) {
        ResSimplexe res = resoudreProgOptLin(monPro, donnees);
        benchmark::DoNotOptimize(res);
    }
    std::cout.rdbuf(ancien);
    state.counters["tableaux_exacts"] = benchmark::Counter(
        static_cast<double>(lireNbTableauxExacts() - avant), benchmark::Counter::kAvgIterations);
}

// nbVD x nbCo: the built-in problems, then 5 x 5, 10 x 10 and the two
// capacity shapes 5 x 15 and 15 x 5.
void ajouterTailles(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"nbVD", "nbCo"});
    bench->Args({0, 3})->Args({-1, 3});
    bench->Args({5, 5})->Args({10, 10})->Args({5, 15})->Args({15, 5});
}

// Sizes whose (nbCo + 1) x (n + 1) runs from 6 to 399.
void ajouterSerie(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"nbVD", "nbCo"});
    const int tailles[][2] = {{1, 1}, {2, 2}, {2, 3}, {3, 3},   {4, 4},  {5, 5},  {6, 6},
                              {7, 7}, {8, 8}, {9, 9}, {10, 10}, {7, 13}, {5, 15}, {2, 18}};
    for (const auto& taille : tailles) {
        bench->Args({taille[0], taille[1]});
    }
    bench->Complexity(benchmark::oN);
}

}  // namespace

BENCHMARK(BM_pivot)->Apply(ajouterTailles);
BENCHMARK(BM_resolution)->Apply(ajouterTailles);
BENCHMARK(BM_pivotExact)->Apply(ajouterTailles);
BENCHMARK(BM_resolutionExact)->Apply(ajouterTailles);
BENCHMARK(BM_pivotParCellules)->Apply(ajouterSerie);
BENCHMARK(BM_certificatExact)->ArgNames({"nbVD", "nbCo"})->Args({10, 10})->Args({20, 20});
BENCHMARK(BM_resolutionTapee);

BENCHMARK_MAIN();
