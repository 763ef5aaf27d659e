# Tests of the interactive entry, in both variants: the dialogue through
# string streams, the four programs as whole processes fed from a pipe, and a
# run in a real terminal.

set(TABLOR_SAISIE_GENERALE_SRC ${PROJECT_SOURCE_DIR}/src/saisieGenerale.cpp
    ${PROJECT_SOURCE_DIR}/src/saisieCommune.cpp)
set(TABLOR_SAISIE_STANDARD_SRC ${PROJECT_SOURCE_DIR}/src/saisieStandard.cpp
    ${PROJECT_SOURCE_DIR}/src/saisieCommune.cpp)

# The sanitized programs carry their variant like the plain ones.
target_sources(tablor_san PRIVATE ${TABLOR_SAISIE_GENERALE_SRC})
target_sources(tablor-canon_san PRIVATE ${TABLOR_SAISIE_STANDARD_SRC})
add_executable(tablor-saisie_san ${PROJECT_SOURCE_DIR}/src/tablor-saisie/main.cpp
               ${TABLOR_SAISIE_GENERALE_SRC} ${PROJECT_SOURCE_DIR}/src/saisieGeneraleExacte.cpp
               ${PROJECT_SOURCE_DIR}/src/saisieCommuneExacte.cpp)
target_link_libraries(tablor-saisie_san PRIVATE simplexe_fractions_san)
add_executable(tablor-canon-saisie_san ${PROJECT_SOURCE_DIR}/src/tablor-canon-saisie/main.cpp
               ${TABLOR_SAISIE_STANDARD_SRC} ${PROJECT_SOURCE_DIR}/src/saisieStandardExacte.cpp
               ${PROJECT_SOURCE_DIR}/src/saisieCommuneExacte.cpp)
target_link_libraries(tablor-canon-saisie_san PRIVATE simplexe_fractions_san)

# The dialogue of each variant, through string streams. A dialogue that kept
# waiting at the end of its input would spin: the time limit turns it into a
# failure.
set(TABLOR_SAISIE_DIALOGUE ${CMAKE_CURRENT_SOURCE_DIR}/saisie/dialogue.cpp)
tablor_ajouter_test(test_saisie_generale ${CMAKE_CURRENT_SOURCE_DIR}/test_saisie_generale.cpp
                    ${TABLOR_SAISIE_DIALOGUE} ${TABLOR_SAISIE_GENERALE_SRC})
tablor_ajouter_test(test_saisie_standard ${CMAKE_CURRENT_SOURCE_DIR}/test_saisie_standard.cpp
                    ${TABLOR_SAISIE_DIALOGUE} ${TABLOR_SAISIE_STANDARD_SRC})
foreach(saveur "" "_san")
  target_include_directories(test_saisie_generale${saveur} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_include_directories(test_saisie_standard${saveur} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  set_tests_properties(test_saisie_generale${saveur} test_saisie_standard${saveur}
                       PROPERTIES TIMEOUT 60)
endforeach()

# The four programs as whole processes, fed from a pipe.
set(TABLOR_SAISIE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/saisie)
set(TABLOR_SAISIE_ENTREES ${TABLOR_SAISIE_DIR}/entrees)
set(TABLOR_SAISIE_ATTENDU ${TABLOR_SAISIE_DIR}/attendu)
set(TABLOR_SAISIE_MESSAGE ${TABLOR_SAISIE_ATTENDU}/interrompue.txt)

# tablor_ajouter_dialogue(NAME PROGRAM INPUT STATUS EXPECTED_STDERR EXPECTED_STDOUT...):
# the program fed with INPUT, in both flavours; the expected output is the
# files put end to end. EXPECTED_STDERR is a file, or - for none.
function(tablor_ajouter_dialogue nom programme entree statut erreurs)
  foreach(saveur "" "_san")
    add_test(NAME ${nom}${saveur}
             COMMAND sh ${TABLOR_SAISIE_DIR}/verifier_dialogue.sh
                     $<TARGET_FILE:${programme}${saveur}> ${entree} ${statut} ${erreurs}
                     ${ARGN})
  endforeach()
endfunction()

# Typing a program's built-in problem gives the prompts, then exactly the
# trace and report of that program.
tablor_ajouter_dialogue(saisie_tablor tablor-saisie ${TABLOR_SAISIE_ENTREES}/tablor.txt 0 -
                        ${TABLOR_SAISIE_ATTENDU}/invites-tablor.txt
                        ${TABLOR_SAISIE_ATTENDU}/probleme-tablor.txt
                        ${CMAKE_CURRENT_SOURCE_DIR}/attendu/tablor.txt)
tablor_ajouter_dialogue(saisie_tablor_comptes_refuses tablor-saisie
                        ${TABLOR_SAISIE_ENTREES}/tablor-comptes-refuses.txt 0 -
                        ${TABLOR_SAISIE_ATTENDU}/invites-tablor-comptes-refuses.txt
                        ${TABLOR_SAISIE_ATTENDU}/probleme-tablor.txt
                        ${CMAKE_CURRENT_SOURCE_DIR}/attendu/tablor.txt)
tablor_ajouter_dialogue(saisie_tablor_illisibles tablor-saisie
                        ${TABLOR_SAISIE_ENTREES}/tablor-illisibles.txt 0 -
                        ${TABLOR_SAISIE_ATTENDU}/invites-tablor.txt
                        ${TABLOR_SAISIE_ATTENDU}/probleme-tablor.txt
                        ${CMAKE_CURRENT_SOURCE_DIR}/attendu/tablor.txt)
tablor_ajouter_dialogue(saisie_tablor_lettres_refusees tablor-saisie
                        ${TABLOR_SAISIE_ENTREES}/petit-general.txt 0 -
                        ${TABLOR_SAISIE_ATTENDU}/invites-petit-general.txt
                        ${TABLOR_SAISIE_ATTENDU}/probleme-petit-general.txt
                        ${TABLOR_SAISIE_ATTENDU}/trace-petit-egalite.txt)
# The diet problem, solved as typed: a minimisation with three >= constraints,
# in two phases.
tablor_ajouter_dialogue(saisie_tablor_regime tablor-saisie ${TABLOR_SAISIE_ENTREES}/regime.txt 0 -
                        ${TABLOR_SAISIE_ATTENDU}/invites-regime.txt
                        ${TABLOR_SAISIE_ATTENDU}/probleme-regime.txt
                        ${TABLOR_SAISIE_ATTENDU}/trace-regime.txt)
tablor_ajouter_dialogue(saisie_tablor_entree_vide tablor-saisie /dev/null 1
                        ${TABLOR_SAISIE_MESSAGE} ${TABLOR_SAISIE_ATTENDU}/invite-nbVD.txt)
tablor_ajouter_dialogue(saisie_tablor-canon tablor-canon-saisie
                        ${TABLOR_SAISIE_ENTREES}/tablor-canon.txt 0 -
                        ${TABLOR_SAISIE_ATTENDU}/invites-tablor-canon.txt
                        ${TABLOR_SAISIE_ATTENDU}/probleme-tablor-canon.txt
                        ${CMAKE_CURRENT_SOURCE_DIR}/attendu/tablor-canon.txt)
tablor_ajouter_dialogue(saisie_tablor-canon_refus tablor-canon-saisie
                        ${TABLOR_SAISIE_ENTREES}/tablor-canon-refus.txt 0 -
                        ${TABLOR_SAISIE_ATTENDU}/invites-tablor-canon-refus.txt
                        ${TABLOR_SAISIE_ATTENDU}/probleme-tablor-canon.txt
                        ${CMAKE_CURRENT_SOURCE_DIR}/attendu/tablor-canon.txt)
tablor_ajouter_dialogue(saisie_tablor-canon_constantes_negatives tablor-canon-saisie
                        ${TABLOR_SAISIE_ENTREES}/petit-standard.txt 0 -
                        ${TABLOR_SAISIE_ATTENDU}/invites-petit-standard.txt
                        ${TABLOR_SAISIE_ATTENDU}/probleme-petit-standard.txt
                        ${TABLOR_SAISIE_ATTENDU}/trace-petit-0.txt)
tablor_ajouter_dialogue(saisie_tablor-canon_entree_vide tablor-canon-saisie /dev/null 1
                        ${TABLOR_SAISIE_MESSAGE} ${TABLOR_SAISIE_ATTENDU}/invite-nbVD.txt)

# A complete answer file cut after every byte.
function(tablor_ajouter_coupures nom programme entree invites)
  foreach(saveur "" "_san")
    add_test(NAME ${nom}${saveur}
             COMMAND bash ${TABLOR_SAISIE_DIR}/couper_entree.sh
                     $<TARGET_FILE:${programme}${saveur}> ${entree} ${invites}
                     ${TABLOR_SAISIE_MESSAGE})
  endforeach()
endfunction()

tablor_ajouter_coupures(saisie_tablor_coupures tablor-saisie ${TABLOR_SAISIE_ENTREES}/tablor.txt
                        ${TABLOR_SAISIE_ATTENDU}/invites-tablor.txt)
tablor_ajouter_coupures(saisie_tablor_coupures_lettres tablor-saisie
                        ${TABLOR_SAISIE_ENTREES}/petit-general.txt
                        ${TABLOR_SAISIE_ATTENDU}/invites-petit-general.txt)
tablor_ajouter_coupures(saisie_tablor-canon_coupures tablor-canon-saisie
                        ${TABLOR_SAISIE_ENTREES}/tablor-canon.txt
                        ${TABLOR_SAISIE_ATTENDU}/invites-tablor-canon.txt)
tablor_ajouter_coupures(saisie_tablor-canon_coupures_constantes tablor-canon-saisie
                        ${TABLOR_SAISIE_ENTREES}/petit-standard.txt
                        ${TABLOR_SAISIE_ATTENDU}/invites-petit-standard.txt)

# The two programs on their built-in problems read nothing, even from a pipe
# that holds a problem and never ends.
foreach(saveur "" "_san")
  add_test(NAME sans_lecture_tablor${saveur}
           COMMAND bash ${TABLOR_SAISIE_DIR}/verifier_sans_lecture.sh
                   $<TARGET_FILE:tablor${saveur}> ${TABLOR_SAISIE_ENTREES}/tablor.txt
                   ${CMAKE_CURRENT_SOURCE_DIR}/attendu/tablor.txt)
  add_test(NAME sans_lecture_tablor-canon${saveur}
           COMMAND bash ${TABLOR_SAISIE_DIR}/verifier_sans_lecture.sh
                   $<TARGET_FILE:tablor-canon${saveur}> ${TABLOR_SAISIE_ENTREES}/tablor-canon.txt
                   ${CMAKE_CURRENT_SOURCE_DIR}/attendu/tablor-canon.txt)
endforeach()

# Both interactive programs in a real terminal: every prompt is on the screen
# before its answer is typed.
foreach(saveur "" "_san")
  add_test(NAME terminal_tablor-saisie${saveur}
           COMMAND bash ${TABLOR_SAISIE_DIR}/verifier_terminal.sh
                   $<TARGET_FILE:tablor-saisie${saveur}>
                   ${TABLOR_SAISIE_DIR}/terminal/tablor-saisie.etapes
                   ${TABLOR_SAISIE_DIR}/terminal/tablor-saisie.ecran
                   ${TABLOR_SAISIE_ATTENDU}/probleme-tablor.txt
                   ${CMAKE_CURRENT_SOURCE_DIR}/attendu/tablor.txt)
  add_test(NAME terminal_tablor-canon-saisie${saveur}
           COMMAND bash ${TABLOR_SAISIE_DIR}/verifier_terminal.sh
                   $<TARGET_FILE:tablor-canon-saisie${saveur}>
                   ${TABLOR_SAISIE_DIR}/terminal/tablor-canon-saisie.etapes
                   ${TABLOR_SAISIE_DIR}/terminal/tablor-canon-saisie.ecran
                   ${TABLOR_SAISIE_ATTENDU}/probleme-tablor-canon.txt
                   ${CMAKE_CURRENT_SOURCE_DIR}/attendu/tablor-canon.txt)
endforeach()

# ---------------------------------------------------------------------------
# The dialogue of the typed-problem programs: its words, its reader, the
# rounding of the numbers as typed; then the two programs fed answers as words,
# refused answers from a file, and at a terminal.
# ---------------------------------------------------------------------------

tablor_ajouter_test(test_saisie_mots ${CMAKE_CURRENT_SOURCE_DIR}/test_saisie_mots.cpp
                    ${PROJECT_SOURCE_DIR}/src/saisieCommune.cpp
                    ${PROJECT_SOURCE_DIR}/src/saisieCommuneExacte.cpp)
