# Tests of the four programs as whole processes: the command line of the two
# typed-problem programs, their answer file, write errors on standard output
# for all four; then the manual pages.

# The sanitized programs share the program code like the plain ones.
add_library(programme_san STATIC ${PROJECT_SOURCE_DIR}/src/programmes/commun.cpp
            ${PROJECT_SOURCE_DIR}/src/programmes/guide.cpp)
target_include_directories(programme_san PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_include_directories(programme_san SYSTEM PUBLIC ${TABLOR_GMPXX_INCLUDE_DIR})
target_compile_definitions(programme_san PRIVATE TABLOR_VERSION="${PROJECT_VERSION}")
target_compile_options(programme_san PUBLIC ${TABLOR_OPTIONS} ${TABLOR_SAN_OPTIONS})
target_link_options(programme_san PUBLIC ${TABLOR_SAN_OPTIONS})
foreach(programme tablor tablor-canon tablor-saisie tablor-canon-saisie)
  target_link_libraries(${programme}_san PRIVATE programme_san)
endforeach()

set(TABLOR_PROGRAMMES_DIR ${CMAKE_CURRENT_SOURCE_DIR}/programmes)
set(TABLOR_PROGRAMMES_ATTENDU ${TABLOR_PROGRAMMES_DIR}/attendu)

# tablor_ajouter_appel(NAME PROGRAM [ENTREE FILE] [STATUT N] [ERREURS FILE]
#                      [DESTINATION DEST] [SORTIE FILE...] [ARGUMENTS ARG...]):
# one run of PROGRAM with ARGS, in both flavours (tests NAME and NAME_san).
# ENTREE is fed through a pipe (none: an empty one); STATUT is the expected
# exit status (default 0); ERREURS the expected standard error (default
# nothing); SORTIE the expected standard output, the files put end to end
# (default nothing). DESTINATION sends standard output elsewhere instead, not
# compared: a path, "fermee" (closed) or "tube-ferme" (a pipe nobody reads).
function(tablor_ajouter_appel nom programme)
  cmake_parse_arguments(PARSE_ARGV 2 appel "" "ENTREE;STATUT;ERREURS;DESTINATION"
                        "SORTIE;ARGUMENTS")
  set(options)
  if(DEFINED appel_ENTREE)
    list(APPEND options -i ${appel_ENTREE})
  endif()
  if(DEFINED appel_STATUT)
    list(APPEND options -s ${appel_STATUT})
  endif()
  if(DEFINED appel_ERREURS)
    list(APPEND options -e ${appel_ERREURS})
  endif()
  if(DEFINED appel_DESTINATION)
    list(APPEND options -d ${appel_DESTINATION})
  endif()
  foreach(sortie IN LISTS appel_SORTIE)
    list(APPEND options -o ${sortie})
  endforeach()
  foreach(saveur "" "_san")
    add_test(NAME ${nom}${saveur}
             COMMAND bash ${TABLOR_PROGRAMMES_DIR}/verifier_appel.sh ${options} --
                     $<TARGET_FILE:${programme}${saveur}> ${appel_ARGUMENTS})
  endforeach()
endfunction()

# The two typed-problem programs, each with the answer file of its
# counterpart's built-in problem and what solving it prints.
set(TABLOR_REPONSES_tablor-saisie ${TABLOR_SAISIE_ENTREES}/tablor.txt)
set(TABLOR_RESOLUTION_tablor-saisie ${TABLOR_SAISIE_ATTENDU}/probleme-tablor.txt
    ${TABLOR_SAISIE_ATTENDU}/trace-tablor.txt)
set(TABLOR_REPONSES_tablor-canon-saisie ${TABLOR_SAISIE_ENTREES}/tablor-canon.txt)
set(TABLOR_RESOLUTION_tablor-canon-saisie ${TABLOR_SAISIE_ATTENDU}/probleme-tablor-canon.txt
    ${TABLOR_SAISIE_ATTENDU}/trace-tablor-canon.txt)

foreach(programme tablor-saisie tablor-canon-saisie)
  set(attendu ${TABLOR_PROGRAMMES_ATTENDU}/${programme})
  set(reponses ${TABLOR_REPONSES_${programme}})
  set(resolution ${TABLOR_RESOLUTION_${programme}})
  set(nom programme_${programme})

  # Usage and version, on standard output, status 0.
  foreach(option -h --aide --help)
    tablor_ajouter_appel(${nom}_aide${option} ${programme} SORTIE ${attendu}/aide.txt
                         ARGUMENTS ${option})
  endforeach()
  foreach(option -V --version)
    tablor_ajouter_appel(${nom}_version${option} ${programme} SORTIE ${attendu}/version.txt
                         ARGUMENTS ${option})
  endforeach()

  # A wrong command line: a message and the hint on standard error, status 2,
  # nothing on standard output, nothing read.
  foreach(cas "option-longue-inconnue;--xyz" "option-courte-inconnue;-qx"
          "argument-non-voulu;--version=2" "deux-fichiers;un.txt;deux.txt")
    list(POP_FRONT cas fichier)
    tablor_ajouter_appel(${nom}_${fichier} ${programme} ENTREE ${reponses} STATUT 2
                         ERREURS ${attendu}/${fichier}.txt ARGUMENTS ${cas})
  endforeach()

  # The answers read from a file, from a pipe without prompts, or from
  # standard input named "-": the problem as read, the trace and the report,
  # nothing else. Options and the file name are taken in any order.
  foreach(cas "fichier;${reponses}" "fichier-puis-option;${reponses};-q"
          "fin-des-options;--;${reponses}")
    list(POP_FRONT cas cle)
    tablor_ajouter_appel(${nom}_${cle} ${programme} SORTIE ${resolution} ARGUMENTS ${cas})
  endforeach()
  foreach(cas "sans-questions;-q" "sans-questions-long;--sans-questions" "tiret;-")
    list(POP_FRONT cas cle)
    tablor_ajouter_appel(${nom}_${cle} ${programme} ENTREE ${reponses} SORTIE ${resolution}
                         ARGUMENTS ${cas})
  endforeach()

  # An answer file that cannot be opened: the system's reason, status 2. After
  # "--", "-f" is a file name.
  foreach(cas "fichier-absent;fichier-absent.txt" "repertoire;/" "tiret-f-absent;--;-f")
    list(POP_FRONT cas fichier)
    tablor_ajouter_appel(${nom}_${fichier} ${programme} ENTREE ${reponses} STATUT 2
                         ERREURS ${attendu}/${fichier}.txt ARGUMENTS ${cas})
  endforeach()

  # An answer file that ends before the problem is complete.
  tablor_ajouter_appel(${nom}_fichier-incomplet ${programme} ENTREE ${reponses} STATUT 1
                       ERREURS ${TABLOR_SAISIE_MESSAGE} ARGUMENTS /dev/null)

  # Standard output that cannot be written, with the prompts, without them,
  # and for the usage.
  tablor_ajouter_appel(${nom}_sortie-pleine ${programme} ENTREE ${reponses} STATUT 1
                       DESTINATION /dev/full ERREURS ${attendu}/ecriture-pleine.txt)
  tablor_ajouter_appel(${nom}_sortie-pleine-fichier ${programme} STATUT 1
                       DESTINATION /dev/full ERREURS ${attendu}/ecriture-pleine.txt
                       ARGUMENTS ${reponses})
  tablor_ajouter_appel(${nom}_sortie-pleine-aide ${programme} STATUT 1 DESTINATION /dev/full
                       ERREURS ${attendu}/ecriture-pleine.txt ARGUMENTS --aide)
  tablor_ajouter_appel(${nom}_sortie-fermee ${programme} ENTREE ${reponses} STATUT 1
                       DESTINATION fermee ERREURS ${attendu}/ecriture-fermee.txt)
  tablor_ajouter_appel(${nom}_sortie-fermee-fichier ${programme} STATUT 1 DESTINATION fermee
                       ERREURS ${attendu}/ecriture-fermee.txt ARGUMENTS ${reponses})
  tablor_ajouter_appel(${nom}_sortie-fermee-version ${programme} STATUT 1 DESTINATION fermee
                       ERREURS ${attendu}/ecriture-fermee.txt ARGUMENTS -V)
  # The end of input and a write error: both messages, status 1.
  tablor_ajouter_appel(${nom}_sortie-pleine-interrompue ${programme} STATUT 1
                       DESTINATION /dev/full ERREURS ${attendu}/interrompue-pleine.txt)
endforeach()

# The programs on their built-in problems, whose arguments are ignored.
foreach(programme tablor tablor-canon)
  set(attendu ${TABLOR_PROGRAMMES_ATTENDU}/${programme})
  tablor_ajouter_appel(programme_${programme}_sortie-pleine ${programme} STATUT 1
                       DESTINATION /dev/full ERREURS ${attendu}/ecriture-pleine.txt
                       ARGUMENTS --aide)
  tablor_ajouter_appel(programme_${programme}_sortie-fermee ${programme} STATUT 1
                       DESTINATION fermee ERREURS ${attendu}/ecriture-fermee.txt)
endforeach()

# A pipe that nobody reads: the first write kills the program (SIGPIPE, status
# 128 + 13), with no message.
foreach(programme tablor tablor-canon tablor-saisie tablor-canon-saisie)
  tablor_ajouter_appel(programme_${programme}_tube-ferme ${programme}
                       ENTREE ${TABLOR_SAISIE_ENTREES}/tablor.txt STATUT 141
                       DESTINATION tube-ferme)
endforeach()

# The manual pages render without a warning, and their header names the
# project's version.
find_program(TABLOR_GROFF groff)
if(TABLOR_GROFF)
  add_test(NAME pages_manuel
           COMMAND sh ${TABLOR_PROGRAMMES_DIR}/verifier_pages.sh ${TABLOR_GROFF}
                   ${PROJECT_SOURCE_DIR}/man ${PROJECT_VERSION})
else()
  message(STATUS "groff not found: the manual pages are not checked")
endif()

# Exact fractions: tablor's problem and the diet problem typed into
# tablor-saisie --fractions, the prompts, the problem as read and the trace
# byte for byte (expected files worked out in exact arithmetic, apart from the
# program).
tablor_ajouter_appel(fractions_tablor tablor-saisie ENTREE ${TABLOR_SAISIE_ENTREES}/tablor.txt
                     SORTIE ${TABLOR_SAISIE_ATTENDU}/invites-tablor.txt
                            ${TABLOR_SAISIE_ATTENDU}/fractions-probleme-tablor.txt
                            ${TABLOR_SAISIE_ATTENDU}/fractions-trace-tablor.txt
                     ARGUMENTS --fractions)
tablor_ajouter_appel(fractions_regime tablor-saisie ENTREE ${TABLOR_SAISIE_ENTREES}/regime.txt
                     SORTIE ${TABLOR_SAISIE_ATTENDU}/invites-regime.txt
                            ${TABLOR_SAISIE_ATTENDU}/fractions-probleme-regime.txt
                            ${TABLOR_SAISIE_ATTENDU}/fractions-trace-regime.txt
                     ARGUMENTS -f)

# Tableaux that fit the screen: the diet problem's tableaux, 102 characters
# wide, split into blocks of at most 80 characters, by --largeur, by the
# terminal's width, and by COLUMNS (a pipe gets them whole: the other tests).
tablor_ajouter_appel(largeur_80 tablor-saisie
                     SORTIE ${TABLOR_SAISIE_ATTENDU}/regime-80-colonnes.txt
                     ARGUMENTS -q --largeur 80 ${TABLOR_SAISIE_ENTREES}/regime.txt)
# Phase 1 ends on a sum of 1e-16 from 0.6666666666666666 typed for 2/3: the
# hint after the verdict.
tablor_ajouter_appel(somme_minuscule tablor-saisie
                     SORTIE ${TABLOR_SAISIE_ATTENDU}/arrondis-deux-tiers.txt
                     ARGUMENTS -q ${TABLOR_SAISIE_ENTREES}/arrondis-deux-tiers.lp)
foreach(saveur "" "_san")
  add_test(NAME largeur_terminal_80${saveur}
           COMMAND bash ${TABLOR_SAISIE_DIR}/verifier_largeur.sh 80
                   $<TARGET_FILE:tablor-saisie${saveur}>
                   ${TABLOR_SAISIE_ATTENDU}/regime-80-colonnes.txt
                   -- -q ${TABLOR_SAISIE_ENTREES}/regime.txt)
  # The program's own wrapping at 80 columns: the dual problem and the
  # sensitivity lines of the 10 x 10 problem, no word cut.
  add_test(NAME retour_terminal_80${saveur}
           COMMAND bash ${TABLOR_SAISIE_DIR}/verifier_retour.sh 80 "Analyse de sensibilité "
                   ${TABLOR_SAISIE_ATTENDU}/dual-10x10-80-colonnes.txt
                   $<TARGET_FILE:tablor-saisie${saveur}>
                   -s ${PROJECT_SOURCE_DIR}/bench/probleme-10x10.txt)
  add_test(NAME largeur_columns_80${saveur}
           COMMAND bash ${TABLOR_SAISIE_DIR}/verifier_largeur.sh 200
                   $<TARGET_FILE:tablor-saisie${saveur}>
                   ${TABLOR_SAISIE_ATTENDU}/regime-80-colonnes.txt COLUMNS=80
                   -- -q ${TABLOR_SAISIE_ENTREES}/regime.txt)
endforeach()
