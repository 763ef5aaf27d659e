# --guide: the student chooses every pivot. A session in a real terminal with
# wrong and right choices, each message checked; the same choices from a file
# of answers and from the Pivots section of a problem file, whole output; a
# wrong choice ending the run at its place; and a table of the answers ?, fin,
# optimal and non borné, the ties, the other renderers.

set(TABLOR_GUIDE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/guide)
set(TABLOR_GUIDE_ENTREES ${TABLOR_GUIDE_DIR}/entrees)
set(TABLOR_GUIDE_ATTENDU ${TABLOR_GUIDE_DIR}/attendu)

# tablor_ajouter_guide(NAME PROGRAM INPUT ARG...): verifier_guide.sh in both
# flavours; ARG are its options, then -- and the program's own.
function(tablor_ajouter_guide nom programme entree)
  set(arguments ${ARGN})
  list(FIND arguments "--" separateur)
  list(SUBLIST arguments 0 ${separateur} options)
  math(EXPR debut "${separateur} + 1")
  set(propres)
  list(LENGTH arguments nb)
  if(debut LESS nb)
    list(SUBLIST arguments ${debut} -1 propres)
  endif()
  foreach(saveur "" "_san")
    add_test(NAME guide_${nom}${saveur}
             COMMAND bash ${TABLOR_GUIDE_DIR}/verifier_guide.sh -i ${TABLOR_GUIDE_ENTREES}/${entree}
                     ${options} -- $<TARGET_FILE:${programme}${saveur}> ${propres})
  endforeach()
endfunction()

foreach(saveur "" "_san")
  add_test(NAME guide_terminal${saveur}
           COMMAND bash ${TABLOR_SAISIE_DIR}/verifier_terminal.sh -o --guide
                   $<TARGET_FILE:tablor-saisie${saveur}>
                   ${TABLOR_SAISIE_DIR}/terminal/guide-minimisation.etapes
                   ${TABLOR_SAISIE_DIR}/terminal/guide-minimisation.ecran)
  # A problem file without choices, given at a terminal: they are asked there.
  add_test(NAME guide_terminal_fichier${saveur}
           COMMAND bash ${TABLOR_SAISIE_DIR}/verifier_terminal.sh -o --guide
                   -o ${TABLOR_GUIDE_ENTREES}/sans-choix.lp
                   $<TARGET_FILE:tablor-saisie${saveur}>
                   ${TABLOR_SAISIE_DIR}/terminal/guide-fichier.etapes
                   ${TABLOR_SAISIE_DIR}/terminal/guide-fichier.ecran)
  # At 44 columns the refusals on standard error are wrapped as the trace is.
  add_test(NAME guide_terminal_etroit${saveur}
           COMMAND bash ${TABLOR_SAISIE_DIR}/verifier_terminal.sh -o --largeur -o 44 -o --guide
                   $<TARGET_FILE:tablor-saisie${saveur}>
                   ${TABLOR_SAISIE_DIR}/terminal/guide-etroit.etapes
                   ${TABLOR_SAISIE_DIR}/terminal/guide-etroit.ecran)
endforeach()

# The session's right choices, from a file of answers and from a problem file.
tablor_ajouter_guide(reponses tablor-saisie minimisation.txt
                     -o ${TABLOR_GUIDE_ATTENDU}/minimisation-debut.txt
                     -o ${TABLOR_GUIDE_ATTENDU}/minimisation-suite.txt -- -q)
tablor_ajouter_guide(pivots tablor-saisie minimisation-pivots.lp
                     -o ${TABLOR_GUIDE_ATTENDU}/minimisation-pivots-debut.txt
                     -o ${TABLOR_GUIDE_ATTENDU}/minimisation-pivots-suite.txt --)
# A wrong choice ends the run at its place, status 1, no report.
tablor_ajouter_guide(reponses_refus tablor-saisie minimisation-refus.txt -s 1
                     -e ${TABLOR_GUIDE_ATTENDU}/minimisation-refus.txt
                     -o ${TABLOR_GUIDE_ATTENDU}/minimisation-debut.txt -- -q)
tablor_ajouter_guide(pivots_refus tablor-saisie minimisation-refus.lp -s 1
                     -e ${TABLOR_GUIDE_ATTENDU}/minimisation-pivots-refus.txt
                     -o ${TABLOR_GUIDE_ATTENDU}/minimisation-pivots-debut.txt --)

# NAME, PROGRAM, INPUT, then verifier_guide.sh's options, "--" and the
# program's (a problem file read on standard input: "-"). A file NAME.lignes
# holds the lines that the output must have, in their order.
set(cas_guide
    # ? names the rule's choice and its reason, an optimal tableau's answer
    # too; fin then lets the rule end the run.
    "conseils|tablor-saisie|conseils.lp|--|-"
    "conseils_fractions|tablor-saisie|conseils.lp|--|-f|-"
    # fin at the first question: the rule's run, byte for byte.
    "fin|tablor-saisie|fin.lp|-r|--|-"
    "fin_fractions|tablor-saisie|fin.lp|-r|--|-f|-"
    # fin after an entering variable: it stands, the rule's row leaves.
    "fin_sortante|tablor-saisie|fin-sortante.lp|--|-"
    # optimal declared where a reduced cost is negative.
    "pas_optimal|tablor-saisie|pas-optimal.lp|-s|1|-e|pas-optimal.txt|--|-"
    # non borné: the rule's column, after ?; another column than the rule's,
    # its proof along it; a name where no row can leave; "non" and another word.
    "non_borne|tablor-saisie|non-borne.lp|--|-"
    "non_borne_autre|tablor-saisie|non-borne-autre.lp|--|-"
    "non_borne_refus|tablor-saisie|non-borne-refus.lp|-s|1|-e|non-borne-refus.txt|--|-"
    "non_plus|tablor-saisie|non-plus.lp|-s|1|-e|non-plus.txt|--|-"
    # An unknown name, the end of the choices, no Pivots after End.
    "inconnue|tablor-saisie|inconnue.lp|-s|1|-e|inconnue.txt|--|-"
    "fin_entree|tablor-saisie|fin-entree.lp|-s|1|-e|fin-entree.txt|--|-"
    "sans_pivots|tablor-saisie|sans-pivots.lp|-s|1|-e|sans-pivots.txt|--|-"
    # Equal ratios: any of the rows may leave; the documents record the choice.
    "egalite|tablor-saisie|egalite.lp|-j|\"egalite\":true,\"regle\":\"choix\"|-x|sort \$e_{2}\$, au choix|--|-"
    "egalite_canon|tablor-canon-saisie|egalite.lp|-x|sort \$e_{2}\$, au choix|--|-f|-"
    # A basic variable named to enter.
    "deja_en_base|tablor-saisie|deja-en-base.lp|-s|1|-e|deja-en-base.txt|--|-"
    # The rule compared with is the one of --regle.
    "indice|tablor-saisie|indice.lp|--|--regle|plus-petit-indice|-"
    # tablor-canon-saisie, its answers then the choices.
    "canon|tablor-canon-saisie|canon.txt|--|-q"
    # The dual simplex method's pivots are not asked: a usage error.
    "dual|tablor-saisie|fin.lp|-s|2|-e|dual.txt|--|--simplexe-dual|-"
)
foreach(cas IN LISTS cas_guide)
  string(REPLACE "|" ";" cas "${cas}")
  list(POP_FRONT cas nom programme entree)
  # The expected files of -e are in the folder of the expected outputs.
  list(TRANSFORM cas REPLACE "^(.*\\.txt)$" "${TABLOR_GUIDE_ATTENDU}/\\1")
  set(lignes)
  if(EXISTS ${TABLOR_GUIDE_ATTENDU}/${nom}.lignes)
    set(lignes -l ${TABLOR_GUIDE_ATTENDU}/${nom}.lignes)
  endif()
  tablor_ajouter_guide(${nom} ${programme} ${entree} ${lignes} ${cas})
endforeach()
