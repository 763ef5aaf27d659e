# The graphical method: unit tests of the region, the window and the SVG
# text; then the pictures of a few problems, parsed as XML and rendered by a
# headless browser whose screenshot is read pixel by pixel.

tablor_ajouter_test(test_graphique ${CMAKE_CURRENT_SOURCE_DIR}/test_graphique.cpp)
target_include_directories(test_graphique PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_include_directories(test_graphique_san PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

# Writes the pictures of the problems of graphique/problemes_graphiques.h.
add_executable(graphique_exemples ${CMAKE_CURRENT_SOURCE_DIR}/graphique/exemples.cpp)
target_include_directories(graphique_exemples PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(graphique_exemples PRIVATE simplexe_fractions)
target_compile_options(graphique_exemples PRIVATE ${TABLOR_OPTIONS})

# The checks of the pictures are a python3 script; without python3 they are
# not registered.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  set(TABLOR_GRAPHIQUE_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/graphique/verifier_graphique.py)
  add_test(NAME graphique_xml
           COMMAND ${Python3_EXECUTABLE} ${TABLOR_GRAPHIQUE_SCRIPT} xml
                   $<TARGET_FILE:graphique_exemples> ${CMAKE_CURRENT_BINARY_DIR}/graphique_xml)
  # Skipped (status 77) when no chromium is installed.
  add_test(NAME graphique_navigateur
           COMMAND ${Python3_EXECUTABLE} ${TABLOR_GRAPHIQUE_SCRIPT} navigateur
                   $<TARGET_FILE:graphique_exemples> ${CMAKE_CURRENT_BINARY_DIR}/graphique_navigateur)
  set_tests_properties(graphique_navigateur PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  # Problems with free variables and negative lower bounds, drawn by
  # tablor-saisie in their variables as read.
  foreach(mode xml navigateur)
    add_test(NAME graphique_libres_${mode}
             COMMAND ${Python3_EXECUTABLE}
                     ${CMAKE_CURRENT_SOURCE_DIR}/graphique/verifier_graphique_libres.py ${mode}
                     $<TARGET_FILE:tablor-saisie> ${CMAKE_CURRENT_SOURCE_DIR}/graphique/entrees
                     ${CMAKE_CURRENT_BINARY_DIR}/graphique_libres_${mode})
  endforeach()
  set_tests_properties(graphique_libres_navigateur PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
endif()

# --- Picture renderer: the graphical method fed by the steps of a run ---------
tablor_ajouter_test(test_rendusvg ${CMAKE_CURRENT_SOURCE_DIR}/test_rendusvg.cpp)
target_include_directories(test_rendusvg PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_include_directories(test_rendusvg_san PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

# The same pictures made by real runs through the renderer, float and exact,
# checked by the same script.
foreach(mode flottants exacts)
  add_executable(graphique_runs_${mode} ${CMAKE_CURRENT_SOURCE_DIR}/graphique/runs.cpp)
  target_include_directories(graphique_runs_${mode} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(graphique_runs_${mode} PRIVATE simplexe_fractions)
  target_compile_options(graphique_runs_${mode} PRIVATE ${TABLOR_OPTIONS})
  if(mode STREQUAL "exacts")
    target_compile_definitions(graphique_runs_${mode} PRIVATE TABLOR_RUNS_EXACTS)
  endif()
  if(Python3_Interpreter_FOUND)
    add_test(NAME graphique_runs_${mode}_xml
             COMMAND ${Python3_EXECUTABLE} ${TABLOR_GRAPHIQUE_SCRIPT} xml
                     $<TARGET_FILE:graphique_runs_${mode}>
                     ${CMAKE_CURRENT_BINARY_DIR}/graphique_runs_${mode}_xml)
    add_test(NAME graphique_runs_${mode}_navigateur
             COMMAND ${Python3_EXECUTABLE} ${TABLOR_GRAPHIQUE_SCRIPT} navigateur
                     $<TARGET_FILE:graphique_runs_${mode}>
                     ${CMAKE_CURRENT_BINARY_DIR}/graphique_runs_${mode}_navigateur)
    set_tests_properties(graphique_runs_${mode}_navigateur PROPERTIES SKIP_RETURN_CODE 77
                         TIMEOUT 120)
  endif()
endforeach()
# --- end of Picture renderer -------------------------------------------------
