// test_glpk.cpp: the solver's answers against GLPK's simplex, run in double
// precision on the same data, over thousands of problems drawn from fixed
// seeds in several families (mixed-sign integer, quarter-step and two-decimal
// data; degenerate data with most constants 0 and many ties, as is and
// rescaled by 1e-3 and by 1e3), each with bounded and unbounded problems, all
// in standard form (maximisation, constraints <=, constants >= 0) and solved
// by resoudreSimplexeStandard.
//
// For every problem the verdicts must agree (GLPK's GLP_UNBND with etat 'n',
// GLP_OPT with 'o'; where glp_simplex disagrees with the solver, glp_exact's
// verdict on the same data); for an optimum, the two optimal values must
// agree, the reported point must satisfy every constraint and x >= 0, the
// reported slacks must be what the point leaves of every constant, and the
// reported optimum must be the objective's value at the reported point, all
// within the tolerance of estProche (glpk_commun.h).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "glpk_commun.h"
#include "simplexe.h"

namespace {

// The three degenerate families share their seed: they hold the same
// problems, rescaled, so a failure of one scale alone points at the scale.
const Famille kFamilles[] = {
    {"entiers", 0x7AB1u, -9, 9, 0, 60, 0, 1.0, 1.0},
    {"quarts", 0x7AB2u, -40, 40, 0, 200, 0, 0.25, 1.0},
    {"centiemes", 0x7AB3u, -999, 999, 0, 5000, 0, 0.01, 1.0},
    {"degeneres", 0x7AB4u, -2, 3, 1, 4, 3, 1.0, 1.0},
    {"degeneres_1e-3", 0x7AB4u, -2, 3, 1, 4, 3, 1e-3, 1e-3},
    {"degeneres_1e3", 0x7AB4u, -2, 3, 1, 4, 3, 1e3, 1e3},
};

const int kNbProblemesParFamille = 2000;

// ---------------------------------------------------------------------------
// Problems kept from earlier runs, with the answer of GLPK's exact (rational)
// simplex on their float data.
// ---------------------------------------------------------------------------

// Known cases: problems on which single precision cannot give the optimum
// within 1e-4, with the tolerance they are held to instead.
struct CasConnu {
    CasReference cas;
    double tolOptimum;
    const char* raison;
};

// clang-format off
const CasConnu kCasConnus[] = {
    // The last pivot, 1/740 in exact arithmetic, comes out of the fourth pivot
    // as the difference of two numbers near 0.207 that carry the rounding of
    // the pivots before: 0.00135088 instead of 0.00135135 (3.5e-4 relative).
    // The optimum, divided by it, carries the same error: 11387 instead of
    // 11383, at the right basis and with a point that meets every constraint.
    // The same pivots in double give 11383.0000: nothing short of wider
    // arithmetic removes it.
    {{"entiers", 956, 'o', 11383,
      {7, 5, 'M', {0, 7, -3, 3, 4, -7, 1}, {
          {{4, -4, 3, 3, -6, -4, 7}, 'i', 4},
          {{-6, 2, 1, 8, 9, -3, -4}, 'i', 1},
          {{-1, -3, 1, 0, 1, -5, -6}, 'i', 39},
          {{7, -7, 9, 7, 2, 2, -9}, 'i', 32},
          {{0, 4, -2, -3, -4, 1, 4}, 'i', 27},
      }}},
     1e-3,
     "le dernier pivot, 1/740, est la difference de deux nombres voisins de 0.207: "
     "3.5e-4 d'erreur relative en simple precision, reportee sur l'optimum"},
};

// Problems on which the solver gave a wrong answer: in each, an entry that is
// 0 in exact arithmetic survives as a rounding residue of 1e-10 to 1e-5 and is
// later taken as a pivot. The residue is the rounding of the earlier pivots,
// magnified by a small one, so it stands above the noise rule's threshold of
// 4e-6 of the two terms of its own last subtraction and is kept. Dividing by
// it blows the tableau up to 1e6 .. 1e10: an unbounded problem ends on a
// finite optimum, or a bounded one on a wrong optimum. The first one, 8 x 6
// with integers from -2 to 3, shows it in 5 pivots: after the fourth, whose
// pivot is 1/29, x2's column holds 3.46e-6 in place of 0 in the row of x4
// (12/29 less a product equal to it in exact arithmetic, from entries already
// 4.6e-6 off), and the fifth pivots on it.
const CasReference kPivotsSurResidu[] = {
    {"degeneres", 5135, 'o', 0.5,
     {8, 6, 'M', {-1, 0, 3, 0, -1, 2, 2, -1}, {
         {{-1, 0, 3, -2, 2, 2, 1, 0}, 'i', 0},
         {{-1, 2, 0, 2, 3, -2, 1, 3}, 'i', 2},
         {{-2, 2, 1, 0, 2, 1, 1, -1}, 'i', 0},
         {{2, 2, -1, 3, -2, 0, -1, 3}, 'i', 1},
         {{3, -2, 2, 3, 2, 2, -2, 3}, 'i', 0},
         {{0, 1, -2, 3, -1, -1, -2, -2}, 'i', 0},
     }}},
    {"entiers", 12988, 'n', 0,
     {4, 16, 'M', {6, -1, -1, 2}, {
         {{-2, -3, 6, 3}, 'i', 8},
         {{6, -4, -7, 4}, 'i', 37},
         {{4, -9, -6, -6}, 'i', 26},
         {{8, -3, -7, -2}, 'i', 0},
         {{4, 4, 5, -5}, 'i', 8},
         {{8, -5, 8, 5}, 'i', 31},
         {{4, -5, -9, -1}, 'i', 28},
         {{-9, 6, 1, -6}, 'i', 0},
         {{-9, 0, 1, -1}, 'i', 11},
         {{-1, -5, -6, -4}, 'i', 50},
         {{3, -4, 6, -3}, 'i', 27},
         {{3, -4, -2, -4}, 'i', 60},
         {{8, -5, 6, -6}, 'i', 59},
         {{-7, 3, -1, -3}, 'i', 42},
         {{9, 2, 3, -2}, 'i', 59},
         {{-5, -5, -9, 4}, 'i', 49},
     }}},
    {"quarts", 3748, 'n', 0,
     {6, 10, 'M', {-4, 4, -7.5, 8.75, 5, 2.75}, {
         {{0.25, -8.75, -9.75, 2, -0.25, -2}, 'i', 20},
         {{2.5, -5.5, -0.5, -3.5, -2.5, 1}, 'i', 15.75},
         {{3.25, -4, 2.75, 0.5, -3.25, -0.5}, 'i', 41.5},
         {{-4.75, -1, 8.5, -8.25, -7.75, 8.75}, 'i', 2},
         {{-6, 9.5, -2.75, 0.25, 6, 1.25}, 'i', 2.75},
         {{1, -7, 0.75, -0.25, -4.75, -0.25}, 'i', 0.75},
         {{6.75, 8.75, 5, -0.25, -6.75, -4.5}, 'i', 25.25},
         {{4.25, 10, -8.75, -8.75, -4.25, 9}, 'i', 37.75},
         {{3, -9, 4.75, -3.75, -3, 0.75}, 'i', 33},
         {{0.5, -3.25, 3.5, 7, -3.25, 8}, 'i', 30.25},
     }}},
    {"quarts", 7351, 'n', 0,
     {8, 11, 'M', {0.25, 2.25, 8.25, 7, -1.75, 1.75, 8.5, 3}, {
         {{6, 8, -7.25, 4.75, -4.5, 3, 6, -6}, 'i', 13.5},
         {{-5.25, -8.75, 7, 6, -6.75, 2.75, 0.25, 5}, 'i', 37.5},
         {{5, -8.75, -6.25, -1.5, -0.5, -6.25, -4.5, -6}, 'i', 12.75},
         {{9.75, -6.5, -7.25, -4.25, -1.75, -5.5, 7, -9.75}, 'i', 30.5},
         {{-5.5, -10, 8.25, -9.5, -0.25, -2, 5.5, -2}, 'i', 13},
         {{5.25, -3.5, 6.75, 4.75, 9.5, -3.5, 3, -5.25}, 'i', 20.5},
         {{1, -5.25, 8.25, 4.75, 7.75, -6, -6.5, -3.5}, 'i', 25},
         {{-0.75, 9.75, 6.25, 0.75, 1.5, 7.75, 1.75, 0.75}, 'i', 26.25},
         {{-2.25, 4, -7.75, 6.75, 9.25, -9.75, 6.25, -5}, 'i', 38},
         {{-7.25, 10, 3.25, -1, 9.25, -7.75, -2, -0.5}, 'i', 15.25},
         {{2.5, -9, 5.5, 6.25, 3.75, -7.25, -2.75, -4.75}, 'i', 48.25},
     }}},
    {"quarts", 19849, 'n', 0,
     {5, 8, 'M', {8, 0.25, 0.75, 8.5, 0.25}, {
         {{-9.75, 7.75, -8.75, 4.25, 8.75}, 'i', 40},
         {{0.75, 1.25, 1, 4.5, -1}, 'i', 43.25},
         {{6.75, 2.75, -9.75, -5.5, 9.75}, 'i', 42.5},
         {{-2.25, -4.25, -3.5, -1.5, -6.5}, 'i', 8.75},
         {{7.25, -6.25, 8.5, 2.5, -8.75}, 'i', 32.75},
         {{8.75, -3, -4.75, 6, 4.75}, 'i', 41.5},
         {{-2.25, -3.75, -9, -1.75, 9}, 'i', 18.5},
         {{-1.25, -6, -9.25, 5.25, 9.25}, 'i', 22.25},
     }}},
    {"centiemes", 4573, 'n', 0,
     {3, 14, 'M', {7.78, 7.6, -1.52}, {
         {{0.5, -9.7, 9.7}, 'i', 35.4},
         {{-3.75, -6.67, 6.67}, 'i', 2},
         {{8.38, -1.69, -4.62}, 'i', 16.53},
         {{3.85, -5.21, -3.07}, 'i', 47.52},
         {{-1.29, -1.96, 1.96}, 'i', 7.18},
         {{2.89, -6.09, 3.93}, 'i', 34.15},
         {{-4.21, -5.41, 4.8}, 'i', 5.12},
         {{1.73, -3.42, -5.92}, 'i', 7.06},
         {{4.51, -5.13, 5.07}, 'i', 28.45},
         {{7.38, -6.64, -0.3}, 'i', 31.59},
         {{0.07, -4.16, 3.13}, 'i', 44.49},
         {{-2.58, -6.33, 4.62}, 'i', 3.84},
         {{4.83, 8.27, -8.27}, 'i', 48.58},
         {{-4.22, -4.59, 4.59}, 'i', 8.78},
     }}},
    {"centiemes", 10423, 'n', 0,
     {4, 15, 'M', {6.76, -3.63, 4.63, -5.63}, {
         {{-7.77, -9.43, 0.99, 4.61}, 'i', 20.38},
         {{3.34, -8.45, 1.71, -8.97}, 'i', 2.8},
         {{9.24, -7.23, 7.23, -2.36}, 'i', 23.33},
         {{-2.84, 2.55, -8.77, -6.72}, 'i', 41.19},
         {{-3.98, -2.46, 2.46, 8.85}, 'i', 1.47},
         {{-6.59, 2.31, -2.31, -4.25}, 'i', 35.56},
         {{1.73, -8.68, -7.28, 6.71}, 'i', 43.73},
         {{-3.44, 3.46, -3.46, -6.67}, 'i', 18.03},
         {{2.27, 0.22, -0.22, -4.35}, 'i', 37.37},
         {{-9.65, -0.75, 0.75, -6.13}, 'i', 2.21},
         {{-2.61, -1.16, 1.16, 7.14}, 'i', 6.18},
         {{7.8, 3.68, -4.11, -2.05}, 'i', 46.39},
         {{8.14, -6.94, -6.3, 5.96}, 'i', 14.86},
         {{4.25, 1.89, -1.89, 4.54}, 'i', 26.84},
         {{6.18, -9.89, 9.31, 8.26}, 'i', 22.62},
     }}},
    {"centiemes", 15397, 'n', 0,
     {8, 12, 'M', {-5.67, -0.51, 3.86, 8.96, -0.72, 6.67, 9.17, 4.25}, {
         {{2.66, -2.76, -2.11, -7.32, 5.91, -2.66, -5.12, 9.03}, 'i', 22.32},
         {{9.35, -5.85, 7.03, 4.15, -4, -9.35, -1.36, -2.38}, 'i', 47.89},
         {{-0.1, -5.62, 0.94, -0.42, -7.89, 0.1, 5.93, 7.4}, 'i', 13.37},
         {{4.06, 4.91, 7.75, -1.72, -3.76, -4.06, -7.67, 2.41}, 'i', 48.04},
         {{-1.6, -5.19, -5.41, 3.43, 0.3, 1.6, 7.04, -9.03}, 'i', 49.11},
         {{5.21, -4.83, -8.8, 2.3, -9.38, -5.21, -5.13, -6.86}, 'i', 31.75},
         {{-3.8, 8.65, 3.76, 8.97, 8.2, 3.8, -6.87, 9.78}, 'i', 14.38},
         {{3.7, 9.97, -6.59, 5.44, -4.67, -5.04, 1.03, -2.67}, 'i', 18.78},
         {{1.66, -4.22, 0.86, -8.96, -4.26, -1.91, -9.97, 5.89}, 'i', 39.07},
         {{-9.51, 2.11, -3, 1.77, -1.34, -5.59, 7.52, -7.36}, 'i', 44.9},
         {{6.38, -9.76, 2.87, 1.71, -4.37, -6.38, 1.26, -5.81}, 'i', 48.96},
         {{-1.71, -3.28, -5.56, 0.81, 8.86, 1.71, -2.15, 6.64}, 'i', 27.5},
     }}},
    {"centiemes", 16117, 'n', 0,
     {6, 11, 'M', {1.56, 3.77, 7.86, 2.67, 3.96, -1.94}, {
         {{4.29, 2.7, 7.65, 8.84, 2.78, -9.27}, 'i', 18.05},
         {{6.24, 4.81, 7.29, 3.8, 0.82, -8.09}, 'i', 37.76},
         {{9.72, 3.18, 3.67, 4.79, -1.27, 1.27}, 'i', 31.72},
         {{-2.13, 3.34, 3.9, -3.33, -6, 0.4}, 'i', 2.79},
         {{-2.73, 6.32, -6.09, 3.1, 5.6, -5.6}, 'i', 45.69},
         {{-5.5, 2.25, -4.9, 9.83, -2.33, 2.33}, 'i', 17.23},
         {{-6.59, 8.84, -6.62, 2.48, -1.08, 1.08}, 'i', 17.64},
         {{2.3, -8.27, -6.92, -7.07, -3.8, -6.75}, 'i', 6.43},
         {{-9.02, -9.85, 4.7, -5.06, 1.44, -1.44}, 'i', 9.44},
         {{-9.23, -2.67, 1.96, 9.71, -8.15, 2.22}, 'i', 33.5},
         {{0.35, -5.77, 5.32, 1.11, -7.09, -3.93}, 'i', 17.76},
     }}},
    {"centiemes", 16612, 'n', 0,
     {7, 10, 'M', {-3.13, 2.69, -2.48, 8.65, 6.98, -7.87, -2.61}, {
         {{0.3, 0.06, -7.25, 7.25, 2.49, -8.78, -6.23}, 'i', 22.09},
         {{1.23, -1.46, -9.9, -2.97, 9.9, 8.69, 9.46}, 'i', 27.32},
         {{-6.58, 8.73, 4.76, -4.76, 0.14, 9.09, 7.92}, 'i', 46.22},
         {{-3.85, 3.63, -4.06, 1.12, 3.84, 6.23, 4.45}, 'i', 34.06},
         {{-3.08, -9.58, -0.85, 0.85, 7.97, 0.33, -5.37}, 'i', 5.03},
         {{-5.33, 5.21, -1.59, -9.96, -9.4, 4.23, 7.87}, 'i', 40.91},
         {{4.18, -7.01, -0.26, 0.26, -5.52, 6.71, 2.55}, 'i', 28},
         {{0.53, -9.4, -8.64, 8.43, -0.77, 2.19, 7.74}, 'i', 8.82},
         {{6.6, -0.75, -9.65, 9.65, -3.93, 5.9, -1.8}, 'i', 14.3},
         {{4.98, 4.96, 8.29, -8.29, 3.76, -9.57, -8.72}, 'i', 17.21},
     }}},
    {"degeneres", 3304, 'n', 0,
     {9, 9, 'M', {1, -1, 1, 0, 3, 2, -2, 3, 1}, {
         {{-1, -2, -2, -1, 2, 2, 1, -1, 1}, 'i', 0},
         {{-1, 3, 0, 1, -1, 2, -1, -2, 2}, 'i', 0},
         {{0, 2, 0, 0, -2, 3, -2, 2, 1}, 'i', 0},
         {{-2, 1, -1, 1, 2, 1, -1, 3, 2}, 'i', 0},
         {{0, -1, 1, 3, 1, 3, 1, -1, 3}, 'i', 0},
         {{-1, 1, 0, 1, 2, -2, 3, 1, 3}, 'i', 0},
         {{-2, 2, 1, 1, 0, 0, -1, -2, 0}, 'i', 3},
         {{-2, -1, -1, 3, 1, 3, -1, 3, -1}, 'i', 0},
         {{-2, 1, 2, 0, 1, -2, 3, 3, -2}, 'i', 1},
     }}},
    {"degeneres_1e3", 793, 'n', 0,
     {9, 11, 'M', {-1000, 1000, -1000, -2000, 1000, 3000, 1000, 3000, 3000}, {
         {{1000, 0, -2000, 3000, 0, 0, -2000, 0, 2000}, 'i', 1000},
         {{-2000, -2000, 2000, 1000, 0, -1000, 2000, -2000, -1000}, 'i', 0},
         {{1000, 2000, 2000, -1000, 2000, 0, 0, -2000, 0}, 'i', 0},
         {{3000, -2000, 1000, -1000, -2000, 2000, -1000, 0, 3000}, 'i', 0},
         {{1000, -1000, -1000, -2000, 0, 0, 0, 1000, 0}, 'i', 4000},
         {{0, 0, -2000, -2000, 1000, 3000, 1000, -2000, 2000}, 'i', 0},
         {{-1000, -2000, 1000, 2000, 1000, 0, 2000, -2000, 0}, 'i', 0},
         {{0, 2000, -2000, -2000, -1000, 0, 3000, -2000, 2000}, 'i', 0},
         {{-2000, 1000, 2000, 2000, 3000, 3000, -2000, -1000, 2000}, 'i', 1000},
         {{2000, -2000, 2000, 0, 1000, 3000, 3000, 0, 3000}, 'i', 0},
         {{0, 0, 1000, -1000, 1000, 1000, 3000, 0, -1000}, 'i', 1000},
     }}},
    {"degeneres_1e3", 3304, 'n', 0,
     {9, 9, 'M', {1000, -1000, 1000, 0, 3000, 2000, -2000, 3000, 1000}, {
         {{-1000, -2000, -2000, -1000, 2000, 2000, 1000, -1000, 1000}, 'i', 0},
         {{-1000, 3000, 0, 1000, -1000, 2000, -1000, -2000, 2000}, 'i', 0},
         {{0, 2000, 0, 0, -2000, 3000, -2000, 2000, 1000}, 'i', 0},
         {{-2000, 1000, -1000, 1000, 2000, 1000, -1000, 3000, 2000}, 'i', 0},
         {{0, -1000, 1000, 3000, 1000, 3000, 1000, -1000, 3000}, 'i', 0},
         {{-1000, 1000, 0, 1000, 2000, -2000, 3000, 1000, 3000}, 'i', 0},
         {{-2000, 2000, 1000, 1000, 0, 0, -1000, -2000, 0}, 'i', 3000},
         {{-2000, -1000, -1000, 3000, 1000, 3000, -1000, 3000, -1000}, 'i', 0},
         {{-2000, 1000, 2000, 0, 1000, -2000, 3000, 3000, -2000}, 'i', 1000},
     }}},
    {"degeneres_1e3", 5135, 'o', 500,
     {8, 6, 'M', {-1000, 0, 3000, 0, -1000, 2000, 2000, -1000}, {
         {{-1000, 0, 3000, -2000, 2000, 2000, 1000, 0}, 'i', 0},
         {{-1000, 2000, 0, 2000, 3000, -2000, 1000, 3000}, 'i', 2000},
         {{-2000, 2000, 1000, 0, 2000, 1000, 1000, -1000}, 'i', 0},
         {{2000, 2000, -1000, 3000, -2000, 0, -1000, 3000}, 'i', 1000},
         {{3000, -2000, 2000, 3000, 2000, 2000, -2000, 3000}, 'i', 0},
         {{0, 1000, -2000, 3000, -1000, -1000, -2000, -2000}, 'i', 0},
     }}},
    {"degeneres_1e3", 7774, 'n', 0,
     {12, 5, 'M', {0, 1000, 1000, 0, 2000, 0, -2000, 1000, 1000, 3000, -1000, -1000}, {
         {{-2000, -2000, -2000, 0, 3000, -2000, 3000, -2000, -1000, -1000, -2000, -2000}, 'i', 0},
         {{-2000, -1000, -2000, -2000, -2000, 3000, 1000, 0, 3000, 3000, 3000, 1000}, 'i', 0},
         {{2000, -2000, -1000, 1000, 0, -2000, 1000, -1000, 3000, 1000, 3000, -2000}, 'i', 0},
         {{3000, 1000, -1000, -1000, -2000, 2000, 0, 2000, -1000, -2000, -1000, -1000}, 'i', 0},
         {{1000, 1000, 0, 0, 2000, 0, 3000, 0, 3000, 3000, 2000, 0}, 'i', 0},
     }}},
    {"degeneres_1e3", 15595, 'n', 0,
     {6, 14, 'M', {1000, 0, 2000, 2000, -1000, 0}, {
         {{0, -2000, -1000, -2000, 3000, 1000}, 'i', 0},
         {{-2000, 1000, 2000, 2000, 0, 1000}, 'i', 0},
         {{-2000, 2000, 3000, 2000, -2000, 3000}, 'i', 0},
         {{-2000, 2000, 3000, -2000, 3000, 1000}, 'i', 4000},
         {{-3000, 3000, 2000, 2000, 1000, 0}, 'i', 0},
         {{-2000, 2000, 0, 1000, 2000, 0}, 'i', 1000},
         {{1000, -2000, -2000, 3000, 2000, -1000}, 'i', 0},
         {{0, 0, 3000, 1000, 2000, 2000}, 'i', 0},
         {{-1000, 1000, 1000, 0, 0, 0}, 'i', 1000},
         {{0, 0, 1000, 0, 1000, -1000}, 'i', 0},
         {{0, -2000, 2000, -1000, 2000, -1000}, 'i', 0},
         {{-2000, 2000, 3000, 2000, -1000, -1000}, 'i', 0},
         {{-2000, 2000, 1000, 3000, 3000, -2000}, 'i', 0},
         {{-1000, 1000, 0, 1000, 3000, 3000}, 'i', 0},
     }}},
};

// Problems on which the solver declared an optimal tableau unbounded: a reduced
// cost that is 0 in exact arithmetic was left at about -1e-6 (relative to the
// objective's scale), in a column with no positive entry. Drawn from the
// families above with the seeds 0x5EED1 (entiers) and 0x5EED4 (degeneres_1e3)
// in place of theirs, in a run of 30000 problems per family.
const CasReference kCoutsSurResidu[] = {
    {"entiers", 44, 'o', 23,
     {8, 3, 'M', {6, -8, -7, -7, -7, 2, 1, -8}, {
         {{5, 6, -3, 4, 3, 5, -1, 7}, 'i', 2},
         {{-1, -7, 4, -8, -2, 7, 0, -3}, 'i', 38},
         {{8, -4, 1, 2, 7, 5, 1, -8}, 'i', 23},
     }}},
    {"degeneres_1e3", 17045, 'o', 3500,
     {11, 8, 'M', {2000, 2000, 1000, -2000, -2000, 1000, -1000, 3000, 1000, 3000, 3000}, {
         {{-1000, 0, 2000, 0, -1000, -2000, -2000, 1000, -1000, 3000, -2000}, 'i', 0},
         {{3000, 1000, -2000, -2000, 0, -2000, 1000, 1000, 2000, -2000, 1000}, 'i', 0},
         {{1000, 2000, 2000, 1000, -1000, 2000, -1000, -1000, 0, 1000, 1000}, 'i', 0},
         {{2000, 3000, 2000, -1000, 2000, -1000, 2000, -2000, 0, 3000, -1000}, 'i', 2000},
         {{-2000, -1000, 1000, -2000, -1000, -1000, 1000, 0, -2000, 1000, 3000}, 'i', 0},
         {{3000, 2000, 2000, 0, -2000, 0, 3000, 3000, 2000, -1000, -2000}, 'i', 0},
         {{3000, 0, 3000, 0, -2000, 3000, 0, 2000, 0, 1000, 3000}, 'i', 1000},
         {{-1000, 3000, 0, 0, -2000, 0, 1000, 1000, -2000, 0, 3000}, 'i', 0},
     }}},
    {"degeneres_1e3", 18782, 'o', 12000,
     {10, 5, 'M', {2000, 1000, -2000, 0, -2000, 2000, 1000, 0, -2000, 3000}, {
         {{2000, 0, 0, -2000, 0, 0, 0, -2000, -2000, 1000}, 'i', 0},
         {{-1000, -1000, -1000, 3000, -1000, 0, 0, -1000, 0, 2000}, 'i', 0},
         {{3000, 3000, 3000, -2000, 1000, 2000, 3000, -1000, 3000, 0}, 'i', 3000},
         {{2000, 3000, 3000, -1000, -1000, 1000, -2000, -1000, -1000, 0}, 'i', 0},
         {{3000, 2000, 2000, 0, 0, 3000, 3000, 0, 2000, 1000}, 'i', 4000},
     }}},
};
// clang-format on

const CasConnu* chercherCasConnu(const char* nomFamille, int noPro) {
    for (const CasConnu& connu : kCasConnus) {
        if (connu.cas.noPro == noPro && std::strcmp(connu.cas.nomFamille, nomFamille) == 0) {
            return &connu;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------

// Solves every problem of a family both ways; prints every disagreement with
// its problem, then the family's counts. When glp_simplex disagrees with the
// solver, glp_exact decides: its double-precision tolerances can take an
// unbounded problem for an optimal one (degeneres_1e-3 728: optimum 0.003 by
// glp_simplex, unbounded by glp_exact).
Bilan comparerFamille(const Famille& fam) {
    Bilan bilan{};
    int nbCorriges = 0;
    Generateur gen{fam.graine};
    for (int noPro = 0; noPro < kNbProblemesParFamille; noPro++) {
        const ProOptLin monPro = versProbleme(tirerProbleme(gen, fam, noPro), fam.facteur);
        const ProblemeLu pl = lireProbleme(monPro, false);
        ReponseGlpk rep = resoudreAvecGlpk(pl, glpkDouble);
        const ResSimplexe res = resoudreSansSortie(monPro, false);
        const CasConnu* connu = chercherCasConnu(fam.nom, noPro);
        const double tolOptimum = connu ? connu->tolOptimum : 1e-4;
        std::string desaccord = comparerReponses(pl, fam.unite, tolOptimum, res, rep);
        if (!desaccord.empty()) {
            rep = resoudreAvecGlpk(pl, glpkExact);
            desaccord = comparerReponses(pl, fam.unite, tolOptimum, res, rep);
            nbCorriges += desaccord.empty() ? 1 : 0;
        }
        compterVerdict(bilan, rep.etat);
        if (!desaccord.empty()) {
            bilan.nbDesaccords++;
            signalerDesaccord(fam.nom, noPro, desaccord, rep, res.etat, res.optimum, monPro);
        }
    }
    afficherBilan(fam.nom, bilan, ", " + std::to_string(nbCorriges) + " corriges par glp_exact");
    return bilan;
}

// Checks a kept problem: GLPK must still give the exact answer, and the
// solver must agree with it.
void verifierCasReference(const CasReference& cas, double tolOptimum) {
    double unite = 1.0;
    for (const Famille& fam : kFamilles) {
        if (std::strcmp(fam.nom, cas.nomFamille) == 0) {
            unite = fam.unite;
        }
    }
    const ProblemeLu pl = lireProbleme(cas.monPro, false);
    const ReponseGlpk rep = resoudreAvecGlpk(pl, glpkDouble);
    ASSERT_EQ(rep.etat, cas.etatExact) << "GLPK sur " << cas.nomFamille << " " << cas.noPro;
    if (rep.etat == 'o') {
        EXPECT_TRUE(estProche(rep.optimum, cas.optimumExact, unite, 1e-9))
            << "GLPK sur " << cas.nomFamille << " " << cas.noPro << ": " << rep.optimum;
    }
    const ResSimplexe res = resoudreSansSortie(cas.monPro, false);
    EXPECT_EQ(comparerReponses(pl, unite, tolOptimum, res, rep), "")
        << cas.nomFamille << " " << cas.noPro << ": tablor " << res.etat << " " << res.optimum;
}

class Glpk : public ::testing::Test {
protected:
    static void SetUpTestSuite() { glp_term_out(GLP_OFF); }
    static void TearDownTestSuite() { glp_free_env(); }
};

TEST_F(Glpk, chaqueFamilleDonneLesReponsesDeGlpk) {
    int nbTotal = 0;
    for (const Famille& fam : kFamilles) {
        const Bilan bilan = comparerFamille(fam);
        nbTotal += bilan.nbProblemes;
        EXPECT_EQ(bilan.nbDesaccords, 0) << fam.nom;
        // Both verdicts are well represented in every family.
        EXPECT_GT(bilan.nbOptimaux, bilan.nbProblemes / 3) << fam.nom;
        EXPECT_GT(bilan.nbNonBornes, bilan.nbProblemes / 3) << fam.nom;
    }
    EXPECT_GE(nbTotal, 5000);
}

TEST_F(Glpk, lesPivotsSurResiduDonnentLaBonneReponse) {
    for (const CasReference& cas : kPivotsSurResidu) {
        verifierCasReference(cas, 1e-4);
    }
}

TEST_F(Glpk, lesCoutsSurResiduNeFontPasUnProblemeNonBorne) {
    for (const CasReference& cas : kCoutsSurResidu) {
        verifierCasReference(cas, 1e-4);
    }
}

TEST_F(Glpk, lesCasConnusRestentDansLeurTolerance) {
    for (const CasConnu& connu : kCasConnus) {
        SCOPED_TRACE(connu.raison);
        verifierCasReference(connu.cas, connu.tolOptimum);
    }
}

// The comparison itself: each kind of wrong answer is caught, and the exact
// answer of a small problem passes. max 3 x1 + 2 x2, x1 + x2 <= 4,
// x1 + 3 x2 <= 6: optimum 12 at (4, 0), slacks 0 and 2.
TEST(comparerReponses, signaleChaqueSorteDeReponseFausse) {
    ProOptLin monPro{};
    monPro.nbVD = 2;
    monPro.nbCo = 2;
    monPro.coeffsOpt[0] = 3;
    monPro.coeffsOpt[1] = 2;
    monPro.contraintes[0] = {{1, 1}, 'i', 4};
    monPro.contraintes[1] = {{1, 3}, 'i', 6};
    const ProblemeLu pl = lireProbleme(monPro, false);
    const ReponseGlpk rep{'o', 12.0};
    ResSimplexe juste{};
    juste.nbVD = 2;
    juste.nbCo = 2;
    juste.vd[0] = 4;
    juste.co[1] = 2;
    juste.optimum = 12;
    juste.etat = 'o';
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-4, juste, rep), "");
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-4, resoudreSansSortie(monPro, false), rep), "");

    ResSimplexe res = juste;
    res.etat = 'n';
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-4, res, rep), "GLPK: optimum, tablor: non borne");
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-4, juste, ReponseGlpk{'n', 0.0}),
              "GLPK: non borne, tablor: optimum");
    res = juste;
    res.optimum = 12.002f;  // 1.7e-4 relative
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-4, res, rep), "optimum different");
    res = juste;
    res.vd[0] = 4.01f;  // first constraint exceeded, optimum then off as well
    res.optimum = 12.03f;
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-3, res, ReponseGlpk{'o', 12.03}), "contrainte violee");
    res = juste;
    res.vd[0] = 2;  // feasible, but 6 is not the reported 12
    res.co[0] = 2;
    res.co[1] = 4;
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-4, res, ReponseGlpk{'o', 12.0}),
              "optimum different de l'objectif au point");
    res = juste;
    res.co[1] = 0;  // the second constraint is not saturated
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-4, res, rep), "ecart de contrainte faux");
    res = juste;
    res.vd[1] = -0.01f;  // negative variable
    res.co[0] = 0.01f;
    res.co[1] = 2.03f;
    res.optimum = 11.98f;
    EXPECT_EQ(comparerReponses(pl, 1.0, 1e-2, res, ReponseGlpk{'o', 11.98}), "variable negative");
}

}  // namespace
