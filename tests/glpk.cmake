# The solver against GLPK's simplex on random problems; built only where the
# GLPK library and its header are found.

find_path(TABLOR_GLPK_INCLUDE_DIR glpk.h)
find_library(TABLOR_GLPK_LIBRARY glpk)

if(NOT TABLOR_GLPK_INCLUDE_DIR OR NOT TABLOR_GLPK_LIBRARY)
  message(STATUS "GLPK not found (glpk.h, libglpk): the test test_glpk is not built")
  return()
endif()

tablor_ajouter_test(test_glpk ${CMAKE_CURRENT_SOURCE_DIR}/test_glpk.cpp)
foreach(saveur "" "_san")
  target_include_directories(test_glpk${saveur} SYSTEM PRIVATE ${TABLOR_GLPK_INCLUDE_DIR})
  target_link_libraries(test_glpk${saveur} PRIVATE ${TABLOR_GLPK_LIBRARY})
  # A solve that never ends fails the test instead of holding up the suite.
  set_tests_properties(test_glpk${saveur} PROPERTIES TIMEOUT 300)
endforeach()
