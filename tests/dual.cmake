# The dual simplex method (--simplexe-dual) and post-optimality (--puis): whole
# outputs of the typed-problem programs, byte for byte (tablor_ajouter_appel,
# programmes.cmake).

set(TABLOR_DUAL_DIR ${CMAKE_CURRENT_SOURCE_DIR}/dual)
set(TABLOR_DUAL_ENTREES ${TABLOR_DUAL_DIR}/entrees)
set(TABLOR_DUAL_ATTENDU ${TABLOR_DUAL_DIR}/attendu)

# A diet problem (three foods, two nutrients) by the dual simplex method, in
# both modes: two pivots, no artificial variable; an infeasible problem found
# by the dual test; a problem to which the method does not apply, solved as
# usual.
foreach(cas "regime-trois-aliments;regime-trois-aliments" "regime-trois-aliments-fractions;regime-trois-aliments;-f"
        "irrealisable;irrealisable" "non-applicable;non-applicable")
  list(POP_FRONT cas cle entree)
  tablor_ajouter_appel(dual_${cle} tablor-saisie SORTIE ${TABLOR_DUAL_ATTENDU}/${cle}.txt
                       ARGUMENTS --simplexe-dual ${cas} ${TABLOR_DUAL_ENTREES}/${entree}.txt)
endforeach()
