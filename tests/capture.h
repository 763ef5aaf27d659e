// capture.h: sends std::cout to a string while a test solves or prints, so
// that the test can read the trace.

#ifndef TESTS_CAPTURE_H
#define TESTS_CAPTURE_H

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

// A string buffer that stops the test program when the text grows beyond any
// real trace (the largest problem prints well under 1 MB): a solve that cycles
// then fails at once instead of filling the memory until the timeout.
class TamponBorne : public std::stringbuf {
protected:
    int_type overflow(int_type c) override {
        if (str().size() > 16u * 1024 * 1024) {
            std::fputs("trace beyond 16 MB: the solve does not end (cycling?)\n", stderr);
            std::abort();
        }
        return std::stringbuf::overflow(c);
    }
};

// Sends std::cout to a string for the lifetime of the object.
class Capture {
public:
    Capture() : ancien_(std::cout.rdbuf(&tampon_)) {}
    ~Capture() { std::cout.rdbuf(ancien_); }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::string texte() const { return tampon_.str(); }

private:
    TamponBorne tampon_;
    std::streambuf* ancien_;
};

// Runs f with std::cout captured; returns what it printed.
template <class F>
std::string capturer(F f) {
    Capture capture;
    f();
    return capture.texte();
}

#endif
