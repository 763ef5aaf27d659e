# The other methods of the course as the typed-problem programs offer them:
# the pivot rules (--regle).

set(TABLOR_METHODES_DIR ${CMAKE_CURRENT_SOURCE_DIR}/methodes)
set(TABLOR_METHODES_ENTREES ${TABLOR_METHODES_DIR}/entrees)
set(TABLOR_METHODES_ATTENDU ${TABLOR_METHODES_DIR}/attendu)

# The Klee-Minty examples take, under each rule and in both modes, the
# pivots their comment gives.
foreach(exemple klee-minty-3 klee-minty-6)
  foreach(saveur "" "_san")
    add_test(NAME regles_${exemple}${saveur}
             COMMAND bash ${TABLOR_METHODES_DIR}/verifier_regles.sh
                     $<TARGET_FILE:tablor-saisie${saveur}>
                     ${PROJECT_SOURCE_DIR}/exemples/${exemple}.txt)
  endforeach()
endforeach()

# A rule that is not one, or none: usage errors, status 2, nothing read.
tablor_ajouter_fichier(usage_regle-inconnue tablor-saisie
                       ENTREE ${PROJECT_SOURCE_DIR}/exemples/production.txt STATUT 2
                       ERREURS ${TABLOR_METHODES_ATTENDU}/usage-regle-inconnue.txt
                       ARGUMENTS --regle plus-grand)
tablor_ajouter_fichier(usage_regle-absente tablor-saisie
                       ENTREE ${PROJECT_SOURCE_DIR}/exemples/production.txt STATUT 2
                       ERREURS ${TABLOR_METHODES_ATTENDU}/usage-regle-absente.txt
                       ARGUMENTS --regle)

# The engine under each rule: the Klee-Minty cube, Beale's problem, the rule
# said at each phase.
tablor_ajouter_test(test_methodes ${CMAKE_CURRENT_SOURCE_DIR}/test_methodes.cpp)
set_tests_properties(test_methodes test_methodes_san PROPERTIES TIMEOUT 120)
