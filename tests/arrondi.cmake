# The float mode of the typed-problem programs: the exact run, every number
# printed as its nearest float. Whole outputs of the cases where the float
# engine's digits drifted (the report and the sensitivity block disagreeing,
# the Z rows of a diet problem, a -0 cell and its LaTeX cell), checked against
# the --fractions run with its numbers rounded.

set(TABLOR_ARRONDI_DIR ${CMAKE_CURRENT_SOURCE_DIR}/arrondi)
set(TABLOR_ARRONDI_ENTREES ${TABLOR_ARRONDI_DIR}/entrees)
set(TABLOR_ARRONDI_ATTENDU ${TABLOR_ARRONDI_DIR}/attendu)

# Each case: its name (the expected output's), then the arguments of
# verifier_sortie.sh before the program, then "--" and the program's own.
foreach(cas "minimiser-trois-variables;--;${TABLOR_ARRONDI_ENTREES}/minimiser-trois-variables.txt"
        "degenere-sensibilite;--;-s;${PROJECT_SOURCE_DIR}/exemples/degenere.txt"
        "regime-winston;--;${TABLOR_ARRONDI_ENTREES}/regime-winston.txt"
        "zero-negatif;-i;${TABLOR_ARRONDI_ENTREES}/zero-negatif-reponses.txt;-l;zero-negatif.tex;-L;${TABLOR_ARRONDI_ATTENDU}/zero-negatif.tex;--;-q;--latex;zero-negatif.tex")
  list(POP_FRONT cas nom)
  list(FIND cas "--" separation)
  list(SUBLIST cas 0 ${separation} options)
  math(EXPR debut "${separation} + 1")
  list(SUBLIST cas ${debut} -1 arguments)
  foreach(saveur "" "_san")
    add_test(NAME arrondi_${nom}${saveur}
             COMMAND bash ${TABLOR_ARRONDI_DIR}/verifier_sortie.sh
                     -o ${TABLOR_ARRONDI_ATTENDU}/${nom}.txt ${options} --
                     $<TARGET_FILE:tablor-saisie${saveur}> ${arguments})
  endforeach()
endforeach()

# The nearest float of long fractions, against its definition.
tablor_ajouter_test(test_arrondi_long ${CMAKE_CURRENT_SOURCE_DIR}/test_arrondi_long.cpp)
