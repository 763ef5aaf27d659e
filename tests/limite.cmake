# Every run ends: the float run that pivoted for ever on cells that overflow
# ends on the exact verdict; the limit on tableaux (--max-tableaux, 10000 by
# default) stops the Klee–Minty cube, which the most negative coefficient
# rule solves in 2^n - 1 pivots, and says so; a wrong limit is a usage error.

set(TABLOR_LIMITE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/limite)
set(TABLOR_LIMITE_ATTENDU ${TABLOR_LIMITE_DIR}/attendu)

# tablor_ajouter_limite(NAME PROGRAM PROBLEM PIVOTS END [ARG]...): one run
# checked by verifier_limite.sh (status 0, the count of pivots, the last
# lines), in both flavours.
function(tablor_ajouter_limite nom programme probleme nbPivots fin)
  foreach(saveur "" "_san")
    add_test(NAME ${nom}${saveur}
             COMMAND bash ${TABLOR_LIMITE_DIR}/verifier_limite.sh
                     $<TARGET_FILE:${programme}${saveur}> ${probleme} ${nbPivots}
                     ${TABLOR_LIMITE_ATTENDU}/${fin} ${ARGN})
    set_tests_properties(${nom}${saveur} PROPERTIES TIMEOUT 120)
  endforeach()
endfunction()

# The problem that pivoted for ever in single precision ends: with -f on its
# verdict (glpsol, presolving, says the same); in the float mode, whose
# numbers are the exact ones rounded, on the first number beyond the float
# range (phase 1's objective row sums coefficients of 3e38). The float
# library's own run of it ends on the -f verdict (test_certificat).
set(TABLOR_PIVOTS_SANS_FIN ${TABLOR_LIMITE_DIR}/entrees/pivots-sans-fin.txt)
tablor_ajouter_limite(limite_pivots-sans-fin tablor-saisie ${TABLOR_PIVOTS_SANS_FIN} -
                      fin-depassement.txt)
tablor_ajouter_limite(limite_pivots-sans-fin_fractions tablor-saisie ${TABLOR_PIVOTS_SANS_FIN} -
                      fin-irrealisable.txt -f)

# Klee–Minty in dimension 16 (65535 pivots) stops at the default limit, after
# "Tableau no 10000", in both programs and both modes.
foreach(programme tablor-saisie tablor-canon-saisie)
  tablor_ajouter_limite(limite_${programme}_defaut ${programme} km:16 9999 fin-limite-10000.txt)
  tablor_ajouter_limite(limite_${programme}_defaut_fractions ${programme} km:16 9999
                        fin-limite-10000.txt -f)
endforeach()
# A limit given; 0 is none: dimension 14 runs its 16383 pivots to the optimum.
tablor_ajouter_limite(limite_50 tablor-saisie km:6 49 fin-limite-50.txt --max-tableaux 50)
tablor_ajouter_limite(limite_50_fractions tablor-saisie km:6 49 fin-limite-50.txt -f
                      --max-tableaux=50)
tablor_ajouter_limite(limite_aucune tablor-saisie km:14 16383 fin-klee-minty-14.txt
                      --max-tableaux=0)

# The whole output of a stopped run, byte for byte: dimension 3 (7 pivots)
# stopped after 5 tableaux, the same in both programs; the ratios of the
# hand computation are written as decimals or as fractions.
foreach(programme tablor-saisie tablor-canon-saisie)
  foreach(mode "" "-f")
    if(mode STREQUAL "-f")
      set(attendu klee-minty-3-limite-5-fractions.txt)
    else()
      set(attendu klee-minty-3-limite-5.txt)
    endif()
    tablor_ajouter_appel(limite_${programme}_klee-minty-3${mode} ${programme}
                         SORTIE ${TABLOR_LIMITE_ATTENDU}/${attendu}
                         ARGUMENTS ${mode} --max-tableaux 5 ${TABLOR_EXEMPLES}/klee-minty-3.txt)
  endforeach()
endforeach()

# A limit that is not a whole number from 0 up: status 2, nothing read.
foreach(cas "texte;--max-tableaux;abc" "negatif;--max-tableaux=-1"
        "trop-grand;--max-tableaux=2147483648" "vide;--max-tableaux=" "absent;--max-tableaux")
  list(POP_FRONT cas cle)
  tablor_ajouter_appel(limite_usage_${cle} tablor-saisie
                       ENTREE ${TABLOR_EXEMPLES}/production.txt STATUT 2
                       ERREURS ${TABLOR_LIMITE_ATTENDU}/usage-${cle}.txt ARGUMENTS ${cas})
endforeach()
