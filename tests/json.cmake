# The JSON record of the typed-problem programs (--json): for the runs of the
# hand computation's whole-output cases, in both modes where the data allow
# it, for a named problem with the sensitivity analysis and for a variable
# named with the longest name a file may give, the record
# parses and gives back every line and every tableau of the text output
# (json/verifier_json.py); a record that cannot be written is refused before
# anything is solved.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(TABLOR_JSON_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/json/verifier_json.py)
  set(TABLOR_JSON_TRACE ${CMAKE_CURRENT_SOURCE_DIR}/trace/entrees)
  foreach(saveur "" "_san")
    set(prog $<TARGET_FILE:tablor-saisie${saveur}>)
    foreach(cas minimisation non-borne irrealisable autre-sommet demi-droite)
      add_test(NAME json_${cas}${saveur}
               COMMAND ${Python3_EXECUTABLE} ${TABLOR_JSON_SCRIPT} ${prog}
                       ${TABLOR_JSON_TRACE}/${cas}.txt)
      add_test(NAME json_${cas}_fractions${saveur}
               COMMAND ${Python3_EXECUTABLE} ${TABLOR_JSON_SCRIPT} ${prog} -f
                       ${TABLOR_JSON_TRACE}/${cas}.txt)
    endforeach()
    add_test(NAME json_beale_fractions${saveur}
             COMMAND ${Python3_EXECUTABLE} ${TABLOR_JSON_SCRIPT} ${prog} -f
                     ${TABLOR_JSON_TRACE}/beale.txt)
    # The big-M method: the M parts of the tableaux and of the Z row's
    # operations, in both modes; an infeasible end.
    foreach(cas "grand_m;-f;${CMAKE_CURRENT_SOURCE_DIR}/methodes/entrees/grand-m-minimisation.txt"
            "grand_m_flottants;${CMAKE_CURRENT_SOURCE_DIR}/methodes/entrees/grand-m-minimisation.txt"
            "grand_m_regime;-s;${CMAKE_CURRENT_SOURCE_DIR}/saisie/entrees/regime.txt"
            "grand_m_irrealisable;-f;${CMAKE_CURRENT_SOURCE_DIR}/methodes/entrees/grand-m-irrealisable.txt")
      list(POP_FRONT cas cle)
      add_test(NAME json_${cle}${saveur}
               COMMAND ${Python3_EXECUTABLE} ${TABLOR_JSON_SCRIPT} ${prog} --grand-M ${cas})
    endforeach()
    add_test(NAME json_regime${saveur}
             COMMAND ${Python3_EXECUTABLE} ${TABLOR_JSON_SCRIPT} ${prog} -s
                     ${CMAKE_CURRENT_SOURCE_DIR}/saisie/entrees/regime.txt)
    add_test(NAME json_reponses${saveur}
             COMMAND ${Python3_EXECUTABLE} ${TABLOR_JSON_SCRIPT} ${prog} -q
                     ${CMAKE_CURRENT_SOURCE_DIR}/saisie/entrees/petit-general.txt)
    add_test(NAME json_canon${saveur}
             COMMAND ${Python3_EXECUTABLE} ${TABLOR_JSON_SCRIPT}
                     $<TARGET_FILE:tablor-canon-saisie${saveur}> -f
                     ${TABLOR_JSON_TRACE}/autre-sommet.txt)
    add_test(NAME json_nom_long${saveur}
             COMMAND ${Python3_EXECUTABLE} ${TABLOR_JSON_SCRIPT} ${prog}
                     ${CMAKE_CURRENT_SOURCE_DIR}/json/nom-long.txt)
    add_test(NAME json_refus${saveur}
             COMMAND ${Python3_EXECUTABLE} ${TABLOR_JSON_SCRIPT} --refus ${prog}
                     ${TABLOR_JSON_TRACE}/minimisation.txt)
  endforeach()
endif()
