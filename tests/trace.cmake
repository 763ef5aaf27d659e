# The hand computation of the typed-problem programs, whole output byte for
# byte: the objective row expressed in the basis of each phase (a minimisation
# in both modes), the ratios, their ties under both rules, degenerate pivots
# and a cycle (Beale's problem), the row operations, and what proves each
# verdict (an unbounded direction, another optimal vertex, a half-line of
# optimal solutions, the combination of an infeasible problem).
set(TABLOR_TRACE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/trace)
tablor_ajouter_appel(trace_minimisation tablor-saisie
                     SORTIE ${TABLOR_TRACE_DIR}/attendu/minimisation.txt
                     ARGUMENTS ${TABLOR_TRACE_DIR}/entrees/minimisation.txt)
foreach(cas minimisation beale non-borne irrealisable autre-sommet demi-droite)
  tablor_ajouter_appel(trace_${cas}_fractions tablor-saisie
                       SORTIE ${TABLOR_TRACE_DIR}/attendu/${cas}-fractions.txt
                       ARGUMENTS -f ${TABLOR_TRACE_DIR}/entrees/${cas}.txt)
endforeach()
