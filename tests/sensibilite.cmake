# The sensitivity analysis and the dual problem: the printed block on
# textbook problems, both number modes (test_sensibilite.cpp). The comparison
# with GLPK is registered in glpk.cmake.

tablor_ajouter_test(test_sensibilite ${CMAKE_CURRENT_SOURCE_DIR}/test_sensibilite.cpp)
set_tests_properties(test_sensibilite test_sensibilite_san PROPERTIES TIMEOUT 60)
