// simplexe.h: records and operations of the tableau simplex solver.
//
// The solver maximises sum(coeffsOpt[k] * x(k+1)) subject to, for every
// constraint, sum(coeffs[k] * x(k+1)) <= cste, every variable >= 0. It starts
// from the basis of the slack variables and pivots until no entry of the
// objective row is negative, printing every tableau on standard output.
//
// Variable numbering: decision variables x1 .. x(nbVD), then one slack
// variable per constraint, x(nbVD+1) .. x(nbVD+nbCo), in constraint order.
// Every real value is a float; no tolerance is used in any comparison.
//
// Capacity: at most 20 decision variables, 20 constraints, and 20 of the two
// together. No operation reads or writes outside its arrays, whatever counts
// or indices a caller passes.

#ifndef SIMPLEXE_H
#define SIMPLEXE_H

// ---------------------------------------------------------------------------
// Problem and result records
// ---------------------------------------------------------------------------

// One constraint: sum(coeffs[k] * x(k+1)) <= cste.
struct Contrainte {
    float coeffs[20];  // coefficient of x(k+1) at index k; first nbVD meaningful
    char typeCo;       // kind: 'i' for <=, 's' for >=, 'e' for =; not consulted by the solver
    float cste;        // right-hand side
};

// A linear optimisation problem.
struct ProOptLin {
    int nbVD;                    // number of decision variables
    int nbCo;                    // number of constraints
    char typeOpt;                // 'm' minimisation, 'M' maximisation; not consulted by the solver
    float coeffsOpt[20];         // objective coefficient of x(k+1) at index k
    Contrainte contraintes[20];  // constraint number k+1 at index k
};

// The answer of a solve.
struct ResSimplexe {
    int nbVD;       // copy of the problem's nbVD (0 when refused)
    int nbCo;       // copy of the problem's nbCo (0 when refused)
    float vd[20];   // value of x(k+1) at index k in the last tableau; 0 when not basic
    float co[20];   // slack of constraint k+1 at index k; 0 means saturated
    float optimum;  // objective value in the last tableau
    char etat;      // 'o' optimum reached, 'n' objective unbounded, 'r' problem refused
};

// ---------------------------------------------------------------------------
// Simplex tableau
// ---------------------------------------------------------------------------

// Working state of the simplex method. With n = nbVD + nbCo:
// rows 0 .. nbCo-1 are constraint rows: column 0 the number of the row's basic
// variable, column 1 its objective coefficient, column 2 its value, columns
// 3 .. n+2 the coefficients of x1 .. xn. Row nbCo is the objective row:
// column 2 the objective value, columns 3 .. n+2 the reduced costs of x1 .. xn
// (a negative one marks a variable whose entry raises the objective).
struct TableauSimplexe {
    int nbVD;               // number of decision variables
    int nbCo;               // number of constraints
    float tableau[21][23];  // the table; cells beyond row nbCo or column n+2 are never read
    float coeffsOpt[40];    // objective coefficient of x(k+1) at index k, slacks included (0)
    int noVarEntrante;      // variable that entered the basis at the last pivot; -1 before any
    int noVarSortante;      // variable that left the basis at the last pivot; -1 before any
    bool estTableauFinal;   // true once nothing can enter (or the objective value overflowed)
    bool estNonBorne;       // true once an entering column was found with no positive entry
    int nbPivotsDegeneres;  // pivots in a row that left the objective value unchanged
    float echelles[40];     // scale of x(k+1) at index k (see creerPremierTableauSimplexe)
    float echelleOpt;       // scale of the objective (see creerPremierTableauSimplexe)
};

// ---------------------------------------------------------------------------
// Capacity
// ---------------------------------------------------------------------------

// Tells whether a problem of this size fits the records and the tableau.
//   nbVD: number of decision variables; nbCo: number of constraints.
// Returns true when both are between 0 and 20 and their sum is at most 20.
bool verifierTailleProbleme(int nbVD, int nbCo);

// ---------------------------------------------------------------------------
// Interactive entry (one variant linked into each program)
// ---------------------------------------------------------------------------

// Asks for a problem at the console: writes prompts to standard output and
// reads the answers from standard input with formatted extraction (std::cin
// is tied to std::cout, so every prompt is shown before the read after it).
// The general variant asks for the kind of every constraint; the
// standard-form variant marks every constraint 'i' without asking, and reads
// a negative constant again, writing a line end after every constant read.
// A count out of capacity is refused with "Entre 0 et 20 : " (variables) or
// "Entre 0 et " 20 - nbVD " : " (constraints) and read again. A goal or kind
// letter that is not accepted, and a number that cannot be read (see
// lireEntier, lireReel), are read again without a word.
// When standard input ends before the problem is complete, the dialogue
// stops at once, writes nothing more and leaves std::cin failed: the caller
// tells a complete problem from an interrupted one by std::cin.fail(). A last
// number at the very end of the input, with no line end after it, is read
// normally (std::cin then has eofbit set but is not failed).
// Returns the problem, value-initialised and then given the counts, typeOpt,
// the first nbVD objective coefficients and, for the first nbCo constraints,
// their first nbVD coefficients, typeCo and cste. After an interruption the
// values accepted so far are stored and the others are still 0.
ProOptLin saisirProgOptLin();

// Reads a count typed at the console.
//   valeur: where the count goes; written only when one was read.
// Skips spaces and line ends, then extracts an int. A text that is not a
// whole int (letters, a value out of the int range, or digits followed
// directly by anything but a space, a line end or the end of input, as in
// "3,5") is unreadable: the stream is cleared, the rest of the line
// discarded and the count read again, without writing anything.
// Returns true when a count was read; false when standard input ended first,
// std::cin being left failed.
bool lireEntier(int& valeur);

// Reads a coefficient or a constant typed at the console, as lireEntier reads
// a count; a value out of the float range (1e99) is unreadable.
//   valeur: where the value goes; written only when one was read.
// Returns true when a value was read; false when standard input ended first,
// std::cin being left failed.
bool lireReel(float& valeur);

// Reads a letter typed at the console: takes the next character that is not a
// space or a line end, and the next again while it is not one of the accepted
// letters, without writing anything.
//   lettre: where the accepted letter goes; written only when one was read;
//   lettresAdmises: the accepted letters, as a C string.
// Returns true when an accepted letter was read; false when standard input
// ended first, std::cin being left failed.
bool lireLettre(char& lettre, const char* lettresAdmises);

// The beginning of the dialogue, common to both variants: the two counts
// (refused while out of capacity), the goal letter, and the objective
// coefficients under their heading, then the heading "Contraintes".
//   monPro: the problem being typed; nbVD, nbCo, typeOpt and the first nbVD
//           entries of coeffsOpt are written as they are accepted.
// Returns true when all of them were read; false when standard input ended
// first, nothing more being written.
bool saisirEnTeteProgOptLin(ProOptLin& monPro);

// The beginning of one constraint, common to both variants: the line
// "Contrainte " noCo, then the prompt and the read of each coefficient.
//   monPro: the problem being typed, nbVD already read; the first nbVD
//           coefficients of constraint noCo are written as they are read;
//   noCo: the constraint's number, 1 .. nbCo.
// Returns true when every coefficient was read; false when standard input
// ended first, nothing more being written. With noCo out of 1 .. 20 or nbVD
// out of 0 .. 20, nothing is written or read and false is returned.
bool saisirCoeffsContrainte(ProOptLin& monPro, int noCo);

// ---------------------------------------------------------------------------
// Simplex engine
// ---------------------------------------------------------------------------

// Builds the first tableau of a problem, whose basis is the slack variables.
//   monPro: the problem; typeOpt and typeCo are not consulted, constants are
//           taken unchanged, negative ones included.
// Returns the tableau with noVarEntrante = noVarSortante = -1, both marks
// false, nbPivotsDegeneres = 0, and the scales that tell a value from rounding
// noise: for a decision variable, the largest magnitude of its constraint
// coefficients; for the slack of a row, 1 / r, r being the largest of the
// row's coefficients each divided by its column's scale; for the objective,
// the largest objective coefficient divided by its column's scale (each 1
// where there is nothing to measure). A problem out of capacity gives an
// empty tableau (nbVD = nbCo = 0). Cells outside the used rows and columns
// are 0.
TableauSimplexe creerPremierTableauSimplexe(ProOptLin monPro);

// Performs one simplex iteration in place.
//   ts: the tableau; on entry any tableau, on exit pivoted, or marked.
// Chooses the entering column (chercherNoColVarEntrante); when there is none,
// or when the objective value is not finite (the data overflowed the float
// range: no pivot can make sense of the tableau), sets estTableauFinal and
// returns false. Chooses the leaving row
// (chercherNoLigVarSortante); when there is none, sets estNonBorne and returns
// false. Otherwise pivots (normaliserLigneSimplexe, mazLignesSimplexe),
// records noVarEntrante and noVarSortante, writes the entering variable's
// number and objective coefficient in columns 0 and 1 of the pivot row,
// updates nbPivotsDegeneres and returns true. A tableau already marked final
// or unbounded, or out of capacity, is left unchanged and false is returned.
bool calculerTableauSuivantSimplexe(TableauSimplexe& ts);

// Chooses the entering variable.
//   ts: the tableau (read only).
// Considers only the columns whose objective-row entry is negative beyond
// rounding noise: below -1e-5 times echelleOpt times the scale of the
// column's variable (a reduced cost that is 0 in exact arithmetic can be left
// at -1e-6 or so, and would make an optimal tableau look unbounded).
// Returns the one with the most negative entry, the lowest column on ties;
// while nbPivotsDegeneres >= n, the first of them instead. Returns -1 when
// there is none.
int chercherNoColVarEntrante(const TableauSimplexe& ts);

// Chooses the leaving variable.
//   ts: the tableau (read only);
//   noColVarEntrante: the entering column, 3 .. n+2.
// Considers only the constraint rows whose entry in that column is positive
// and larger than rounding noise: above 1e-4 times the scale of the entering
// variable divided by the scale of the row's basic variable (an entry that is
// 0 in exact arithmetic can be left at 1e-6 or so by several pivots, and
// dividing by it would blow the tableau up). Returns the one with the smallest
// quotient column 2 / entry (as a float), the lowest row on ties; while
// nbPivotsDegeneres >= n, the one whose basic variable has the lowest number
// among those with the smallest quotient. Returns -1 when no row qualifies or
// the column is out of range.
int chercherNoLigVarSortante(const TableauSimplexe& ts, int noColVarEntrante);

// Divides the pivot row by the pivot, columns 2 .. n+2.
//   ts: the tableau; noLigSor: pivot row (0 .. nbCo-1);
//   noColEnt: pivot column (3 .. n+2).
// Columns 0 and 1 are left alone. Does nothing when an index is out of range.
void normaliserLigneSimplexe(TableauSimplexe& ts, int noLigSor, int noColEnt);

// Clears the pivot column in every row but the pivot row, the objective row
// included, by subtracting a multiple of the normalised pivot row.
//   ts: the tableau, pivot row already normalised; noLigSor: pivot row;
//   noColEnt: pivot column.
// Columns 2 .. n+2 are updated; a non-zero result whose magnitude is at most
// 4e-6 times the sum of the magnitudes of its two terms is rounding noise and
// is stored as 0. Does nothing when an index is out of range.
void mazLignesSimplexe(TableauSimplexe& ts, int noLigSor, int noColEnt);

// ---------------------------------------------------------------------------
// Solving run and result
// ---------------------------------------------------------------------------

// Solves a problem and prints its trace on standard output: "Premier tableau "
// and the first tableau, "Tableau no " k and the tableau after every pivot,
// then "Tableau final " and the final tableau, or, when the objective is
// unbounded, a line naming the variable that can grow without limit.
//   monPro: the problem (read only).
// Returns the result read off the last tableau. A problem out of capacity is
// refused: nothing is printed and the result has nbVD = nbCo = 0, etat 'r'.
ResSimplexe resoudreSimplexeStandard(const ProOptLin& monPro);

// Reads the result off a tableau.
//   ts: the tableau (read only).
// Returns the counts, the value of every basic variable (0 for the others),
// the objective value and etat 'n' when ts is marked unbounded, 'o' otherwise;
// for a tableau out of capacity, counts 0 and etat 'r'.
ResSimplexe stockerResultatsSimplexe(const TableauSimplexe& ts);

// ---------------------------------------------------------------------------
// Printouts (standard output, every line flushed)
// ---------------------------------------------------------------------------

// Prints a tableau in fixed-width columns of 10 characters, followed by an
// empty line; the line naming the entering and leaving variables comes first
// when a pivot has been made and the tableau is not final.
//   ts: the tableau (read only); nothing is printed when it is out of capacity.
void afficherTableauSimplexe(const TableauSimplexe& ts);

// Prints the result report.
//   res: the result (read only). etat 'n' prints one line saying the
//        objective is unbounded, 'r' one line saying the problem was refused;
//        any other value prints the decision variables, the objective value
//        and the saturation of every constraint (counts bounded to 0 .. 20).
void afficherResultatSimplexe(const ResSimplexe& res);

#endif
