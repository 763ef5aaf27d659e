# The solver against GLPK's simplex, in double precision and exact, on random
# problems; built only where the GLPK library and its header are found.

find_path(TABLOR_GLPK_INCLUDE_DIR glpk.h)
find_library(TABLOR_GLPK_LIBRARY glpk)

if(NOT TABLOR_GLPK_INCLUDE_DIR OR NOT TABLOR_GLPK_LIBRARY)
  message(STATUS "GLPK not found (glpk.h, libglpk): the tests test_glpk* are not built")
  return()
endif()

# tablor_ajouter_test_glpk(NAME SOURCE...): a GoogleTest program linked with
# GLPK as well, in both flavours (tablor_ajouter_test).
function(tablor_ajouter_test_glpk nom)
  tablor_ajouter_test(${nom} ${ARGN})
  foreach(saveur "" "_san")
    target_include_directories(${nom}${saveur} SYSTEM PRIVATE ${TABLOR_GLPK_INCLUDE_DIR})
    target_link_libraries(${nom}${saveur} PRIVATE ${TABLOR_GLPK_LIBRARY})
    # A solve that never ends fails the test instead of holding up the suite;
    # the sanitized comparisons take minutes on a machine busy with others.
    set_tests_properties(${nom}${saveur} PROPERTIES TIMEOUT 1200)
  endforeach()
endfunction()

# Standard problems against glp_simplex, glp_exact deciding where they disagree
# (test_glpk.cpp).
tablor_ajouter_test_glpk(test_glpk ${CMAKE_CURRENT_SOURCE_DIR}/test_glpk.cpp)

# Problems as typed (goals, kinds, signs) against glp_simplex, checked with
# glp_exact where they disagree (test_glpk_general.cpp).
tablor_ajouter_test_glpk(test_glpk_general ${CMAKE_CURRENT_SOURCE_DIR}/test_glpk_general.cpp)
# Its float mode of the typed programs against their exact output rounded:
# the programs' own solving is linked.
foreach(saveur "" "_san")
  target_link_libraries(test_glpk_general${saveur} PRIVATE programme${saveur})
  # The changed problems of --puis may be answers: the dialogue is linked.
  target_sources(test_glpk_general${saveur} PRIVATE ${PROJECT_SOURCE_DIR}/src/lecteurs/saisieCommune.cpp
                 ${PROJECT_SOURCE_DIR}/src/lecteurs/lectures.cpp
                 ${PROJECT_SOURCE_DIR}/src/lecteurs/saisieCommuneExacte.cpp
                 ${PROJECT_SOURCE_DIR}/src/lecteurs/saisieGenerale.cpp
                 ${PROJECT_SOURCE_DIR}/src/lecteurs/saisieGeneraleExacte.cpp)
endforeach()

# Standard problems with small coefficients, scaled rows and columns, and
# every number multiplied by 1e-10 and 1e10, against glp_exact
# (test_glpk_echelles.cpp).
tablor_ajouter_test_glpk(test_glpk_echelles ${CMAKE_CURRENT_SOURCE_DIR}/test_glpk_echelles.cpp)

# The exact mode against glp_exact, answers checked exactly
# (test_glpk_exact.cpp).
tablor_ajouter_test_glpk(test_glpk_exact ${CMAKE_CURRENT_SOURCE_DIR}/test_glpk_exact.cpp)

# Integer programs, by branch and bound and by Gomory's cuts, against
# glp_intopt (test_glpk_entiers.cpp).
tablor_ajouter_test_glpk(test_glpk_entiers ${CMAKE_CURRENT_SOURCE_DIR}/test_glpk_entiers.cpp)

# --- Sensitivity analysis ---
# The sensitivity analysis of problems with a unique, non-degenerate optimum
# against GLPK's duals and ranges, and its exact figures against the
# optimality conditions and exact solves at the ends of its intervals
# (test_glpk_sensibilite.cpp).
tablor_ajouter_test_glpk(test_glpk_sensibilite ${CMAKE_CURRENT_SOURCE_DIR}/test_glpk_sensibilite.cpp)
# --- End of the sensitivity analysis ---

# --- Typed decimal problems ---
# Problems typed in decimals (transport of every size, dependent equations,
# the scaled families), the float run certified against the numbers as typed
# and the exact mode, against glp_exact on the decimals made integers
# (test_glpk_tape.cpp).
tablor_ajouter_test_glpk(test_glpk_tape ${CMAKE_CURRENT_SOURCE_DIR}/test_glpk_tape.cpp)
foreach(saveur "" "_san")
  target_link_libraries(test_glpk_tape${saveur} PRIVATE programme${saveur})
  # The changed problems of --puis may be answers: the dialogue is linked.
  target_sources(test_glpk_tape${saveur} PRIVATE ${PROJECT_SOURCE_DIR}/src/lecteurs/saisieCommune.cpp
                 ${PROJECT_SOURCE_DIR}/src/lecteurs/lectures.cpp
                 ${PROJECT_SOURCE_DIR}/src/lecteurs/saisieCommuneExacte.cpp
                 ${PROJECT_SOURCE_DIR}/src/lecteurs/saisieGenerale.cpp
                 ${PROJECT_SOURCE_DIR}/src/lecteurs/saisieGeneraleExacte.cpp)
endforeach()
# --- End of the typed decimal problems ---

# The hand computation over the mixed families, in exact arithmetic: the row
# operations, the directions, the other optimal vertices and the proofs of
# infeasibility (test_trace.cpp).
tablor_ajouter_test_glpk(test_trace ${CMAKE_CURRENT_SOURCE_DIR}/test_trace.cpp)
