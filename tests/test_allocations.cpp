// test_allocations.cpp: the float runs allocate nothing. Every allocation
// through operator new is counted while a run prints into a buffer that keeps
// nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <new>
#include <streambuf>

#include "problemes_integres.h"
#include "simplexe.h"

namespace {

long nbAllocations = 0;

}  // namespace

void* operator new(std::size_t taille) {
    nbAllocations++;
    void* p = std::malloc(taille == 0 ? 1 : taille);
    if (p == nullptr) {
        std::abort();
    }
    return p;
}

void* operator new[](std::size_t taille) { return operator new(taille); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class TamponMuet : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize nb) override { return nb; }
};

// Allocations made by f, with std::cout dropping what it prints.
template <class F>
long compterAllocations(F f) {
    TamponMuet muet;
    std::streambuf* ancien = std::cout.rdbuf(&muet);
    const long avant = nbAllocations;
    f();
    const long nb = nbAllocations - avant;
    std::cout.rdbuf(ancien);
    return nb;
}

TEST(Allocations, LesRunsReelsNAllouentRien) {
    ProOptLin regime{};
    regime.nbVD = 2;
    regime.nbCo = 3;
    regime.typeOpt = 'm';
    regime.coeffsOpt[0] = 0.6f;
    regime.coeffsOpt[1] = 0.35f;
    regime.contraintes[0] = {{5, 7}, 's', 8};
    regime.contraintes[1] = {{4, 2}, 's', 15};
    regime.contraintes[2] = {{2, 1}, 's', 3};
    // Warm the stream up first: its first use may set up the locale.
    compterAllocations([] { std::cout << 1.5f << std::endl; });
    EXPECT_EQ(compterAllocations([&] {
                  afficherProgOptLin(regime);
                  afficherResultatSimplexe(resoudreProgOptLin(regime));
              }),
              0);
    EXPECT_EQ(compterAllocations(
                  [] { afficherResultatSimplexe(resoudreSimplexeStandard(problemeTablor())); }),
              0);
    // The count itself works: one array, one allocation.
    EXPECT_EQ(compterAllocations([] {
                  int* volatile tableau = new int[10];
                  delete[] tableau;
              }),
              1);
}

}  // namespace
