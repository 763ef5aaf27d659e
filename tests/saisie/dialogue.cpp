// dialogue.cpp: plays the interactive entry on a given input, through string
// streams in place of the console.

#include "dialogue.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <streambuf>

// The prompts run together with no line end: nb = 2 gives "Coefficient de x1 Coefficient de x2 ",
// and nb = 0 gives an empty text.
std::string invitesCoeffs(int nb) {
    std::string texte;
    for (int k = 1; k <= nb; k++) {
        texte += "Coefficient de x" + std::to_string(k) + " ";
    }
    return texte;
}

namespace {

// An output buffer that keeps what is written and notes where each flush came.
class TamponTemoin : public std::streambuf {
public:
    std::string texte;
    std::vector<std::size_t> vidages;

protected:
    // No put area is set up, so a single character arrives here at once and texte is up to date
    // when sync notes its size. not_eof keeps a call with eof from being reported as a failure.
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            texte.push_back(traits_type::to_char_type(c));
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        texte.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int sync() override {
        vidages.push_back(texte.size());
        return 0;
    }
};

}  // namespace

Dialogue jouerDialogue(const std::string& entree) {
    std::istringstream in(entree);
    TamponTemoin out;
    std::streambuf* ancienIn = std::cin.rdbuf(in.rdbuf());
    std::streambuf* ancienOut = std::cout.rdbuf(&out);
    std::ostream* ancienLien = std::cin.tie(nullptr);
    std::cin.clear();
    std::cout.clear();

    Dialogue d{};
    d.pro = saisirProgOptLin();
    // Read before the clear below, which erases the failure state.
    d.estInterrompu = std::cin.fail();

    std::cin.clear();
    std::cin.tie(ancienLien);
    // The standard streams must leave the local buffers before in and out are destroyed.
    std::cout.rdbuf(ancienOut);
    std::cin.rdbuf(ancienIn);
    in.clear();
    // The reads went through std::cin but advanced in's buffer, so in's position is the number of
    // characters consumed. A negative position counts as the whole input.
    const std::streamoff position = in.tellg();
    d.nbLus = position < 0 ? entree.size() : static_cast<std::size_t>(position);
    d.sortie = out.texte;
    d.vidages = out.vidages;
    return d;
}

// A newline at index i needs a flush noted at length i + 1: "a\nb\n" needs 2 and 4. Extra flushes
// elsewhere are accepted.
void verifierFinsDeLigne(const Dialogue& d) {
    for (std::size_t i = 0; i < d.sortie.size(); i++) {
        if (d.sortie[i] != '\n') {
            continue;
        }
        bool estVide = false;
        for (std::size_t v : d.vidages) {
            estVide = estVide || v == i + 1;
        }
        EXPECT_TRUE(estVide) << "newline not flushed at once, at byte " << i << " of:\n"
                             << d.sortie;
    }
}

void verifierProbleme(const ProOptLin& lu, const ProOptLin& attendu) {
    EXPECT_EQ(lu.nbVD, attendu.nbVD);
    EXPECT_EQ(lu.nbCo, attendu.nbCo);
    EXPECT_EQ(lu.typeOpt, attendu.typeOpt);
    for (int k = 0; k < 20; k++) {
        EXPECT_EQ(lu.coeffsOpt[k], attendu.coeffsOpt[k]) << "coeffsOpt[" << k << "]";
    }
    for (int c = 0; c < 20; c++) {
        const Contrainte& a = attendu.contraintes[c];
        const Contrainte& l = lu.contraintes[c];
        for (int k = 0; k < 20; k++) {
            EXPECT_EQ(l.coeffs[k], a.coeffs[k]) << "contraintes[" << c << "].coeffs[" << k << "]";
        }
        EXPECT_EQ(l.typeCo, a.typeCo) << "contraintes[" << c << "].typeCo";
        EXPECT_EQ(l.cste, a.cste) << "contraintes[" << c << "].cste";
    }
}

void verifierCoupures(const std::string& entree, const std::string& sortieComplete) {
    // The last answer starts after the last space or line end before its end.
    std::size_t fin = entree.find_last_not_of(" \n");
    ASSERT_NE(fin, std::string::npos);
    // For "2 3\n", fin is 2 and the last answer starts at 2, so cuts of 0 to 2 bytes interrupt the
    // dialogue and cuts of 3 or 4 complete it. With a single answer no separator is found and the
    // start is 0.
    std::size_t debutDernier = entree.find_last_of(" \n", fin);
    debutDernier = debutDernier == std::string::npos ? 0 : debutDernier + 1;

    for (std::size_t n = 0; n <= entree.size(); n++) {
        SCOPED_TRACE("input cut after " + std::to_string(n) + " bytes");
        const Dialogue d = jouerDialogue(entree.substr(0, n));
        EXPECT_EQ(d.estInterrompu, n <= debutDernier);
        if (d.estInterrompu) {
            EXPECT_LT(d.sortie.size(), sortieComplete.size());
            EXPECT_EQ(d.sortie, sortieComplete.substr(0, d.sortie.size()));
            // An interrupted dialogue must have consumed the whole part it was given.
            EXPECT_EQ(d.nbLus, n);
        } else {
            EXPECT_EQ(d.sortie, sortieComplete);
        }
        verifierFinsDeLigne(d);
    }
}
