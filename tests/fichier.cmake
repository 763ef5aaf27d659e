# Problem files written as algebra: the reader, its faults, the "Problème
# saisi" lines read back, the LP format checked with glpsol where it is
# installed, and the example files of exemples/.

tablor_ajouter_test(test_fichier ${CMAKE_CURRENT_SOURCE_DIR}/test_fichier.cpp)
find_program(TABLOR_GLPSOL glpsol)
foreach(saveur "" "_san")
  target_compile_definitions(test_fichier${saveur} PRIVATE
                             TABLOR_EXEMPLES="${PROJECT_SOURCE_DIR}/exemples"
                             TABLOR_GLPSOL="${TABLOR_GLPSOL}")
  target_include_directories(test_fichier${saveur} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endforeach()
