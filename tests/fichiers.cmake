# The typed-problem programs given problem files written as algebra: the
# problem block and the report of each feature (the tableaux are left out of
# the comparison), the faults of a file with their place, the LP file written
# and read back by glpsol, the echo read back, the sensitivity block, the
# options' usage errors, and the examples of the package.

set(TABLOR_FICHIERS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fichiers)
set(TABLOR_FICHIERS_ENTREES ${TABLOR_FICHIERS_DIR}/entrees)
set(TABLOR_FICHIERS_ATTENDU ${TABLOR_FICHIERS_DIR}/attendu)
set(TABLOR_EXEMPLES ${PROJECT_SOURCE_DIR}/exemples)

# tablor_ajouter_fichier(NAME PROGRAM [ENTREE FILE] [STATUT N] [ERREURS FILE]
#                        [PARTIES FILE] [ECRIT FILE ATTENDU FILE] [ARGUMENTS ARG...]):
# one run of PROGRAM in both flavours, checked by verifier_fichier.sh: status,
# standard error, the problem block and the report (PARTIES), and a file that
# the program writes in its folder (ECRIT, compared with ATTENDU).
function(tablor_ajouter_fichier nom programme)
  cmake_parse_arguments(PARSE_ARGV 2 appel "" "ENTREE;STATUT;ERREURS;PARTIES;ECRIT;ATTENDU"
                        "ARGUMENTS")
  set(options)
  foreach(cle_option "ENTREE;-i" "STATUT;-s" "ERREURS;-e" "PARTIES;-o" "ECRIT;-l" "ATTENDU;-L")
    list(GET cle_option 0 cle)
    list(GET cle_option 1 option)
    if(DEFINED appel_${cle})
      list(APPEND options ${option} ${appel_${cle}})
    endif()
  endforeach()
  foreach(saveur "" "_san")
    add_test(NAME ${nom}${saveur}
             COMMAND bash ${TABLOR_FICHIERS_DIR}/verifier_fichier.sh ${options} --
                     $<TARGET_FILE:${programme}${saveur}> ${appel_ARGUMENTS})
  endforeach()
endfunction()

# Each feature of the files: French names, LINDO labels, a constraint over two
# lines and English words, bounds, the problem block read back, comments of
# both kinds with CR LF and a byte order mark, terms written close and with
# exponents, fractions with -f.
foreach(cas "production;${TABLOR_EXEMPLES}/production.txt"
        "lindo;${TABLOR_EXEMPLES}/lindo.txt"
        "affectation;${TABLOR_EXEMPLES}/affectation.txt"
        "bornes;${TABLOR_EXEMPLES}/bornes.txt"
        "commentaires;${TABLOR_FICHIERS_ENTREES}/commentaires.txt"
        "termes;${TABLOR_FICHIERS_ENTREES}/termes.txt"
        "fractions;-f;${TABLOR_EXEMPLES}/fractions.txt")
  list(POP_FRONT cas cle)
  tablor_ajouter_fichier(fichier_${cle} tablor-saisie PARTIES ${TABLOR_FICHIERS_ATTENDU}/${cle}.txt
                         ARGUMENTS ${cas})
endforeach()
# The same file from standard input: looked at before any prompt, read whole;
# a fraction without -f refused with its place in "-".
tablor_ajouter_fichier(fichier_entree_standard tablor-saisie
                       ENTREE ${TABLOR_EXEMPLES}/production.txt
                       PARTIES ${TABLOR_FICHIERS_ATTENDU}/production.txt)
tablor_ajouter_fichier(fichier_fractions_refusees tablor-saisie ARGUMENTS -q
                       ENTREE ${TABLOR_EXEMPLES}/fractions.txt STATUT 1
                       ERREURS ${TABLOR_FICHIERS_ATTENDU}/fractions-refusees.txt)

# -s: the sensitivity block after the report, both modes, both programs.
set(hillier ${TABLOR_FICHIERS_ENTREES}/hillier.txt)
set(regime ${CMAKE_CURRENT_SOURCE_DIR}/saisie/entrees/regime.txt)
foreach(cas "hillier;tablor-saisie;-s;${hillier}"
        "hillier-fractions;tablor-canon-saisie;--sensibilite;-f;${hillier}"
        "regime;tablor-saisie;-s;${regime}" "regime-fractions;tablor-saisie;-sf;${regime}")
  list(POP_FRONT cas cle programme)
  tablor_ajouter_fichier(sensibilite_${cle} ${programme}
                         PARTIES ${TABLOR_FICHIERS_ATTENDU}/sensibilite-${cle}.txt ARGUMENTS ${cas})
endforeach()

# The faults of a file, each with its place (from standard input: "-"),
# status 1, nothing solved.
file(GLOB fautes RELATIVE ${TABLOR_FICHIERS_ENTREES} ${TABLOR_FICHIERS_ENTREES}/faute-*.txt)
foreach(faute ${fautes})
  string(REGEX REPLACE "\\.txt$" "" cle ${faute})
  tablor_ajouter_fichier(fichier_${cle} tablor-saisie ENTREE ${TABLOR_FICHIERS_ENTREES}/${faute}
                         STATUT 1 ERREURS ${TABLOR_FICHIERS_ATTENDU}/${cle}.txt)
endforeach()

# tablor-canon-saisie solves a file in standard form and refuses any other,
# naming the first constraint that is not.
tablor_ajouter_fichier(fichier_canon_standard tablor-canon-saisie
                       ARGUMENTS ${TABLOR_EXEMPLES}/production.txt
                       PARTIES ${TABLOR_FICHIERS_ATTENDU}/production.txt)
foreach(cas "superieure;${TABLOR_EXEMPLES}/melange.txt" "egalite;${TABLOR_EXEMPLES}/transport.txt"
        "constante-negative;${TABLOR_FICHIERS_ENTREES}/constante-negative.txt")
  list(POP_FRONT cas cle)
  tablor_ajouter_fichier(fichier_canon_${cle} tablor-canon-saisie ENTREE ${cas} STATUT 1
                         ERREURS ${TABLOR_FICHIERS_ATTENDU}/canon-${cle}.txt)
endforeach()
