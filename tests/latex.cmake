# The LaTeX document of a run: unit tests of its text, then the documents of
# a few runs compiled with pdflatex and read back with pdftotext.

tablor_ajouter_test(test_latex ${CMAKE_CURRENT_SOURCE_DIR}/test_latex.cpp)

# Writes the documents of a few runs, for the compile test.
add_executable(latex_documents ${CMAKE_CURRENT_SOURCE_DIR}/latex/documents.cpp)
target_include_directories(latex_documents PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(latex_documents PRIVATE simplexe_fractions)
target_compile_options(latex_documents PRIVATE ${TABLOR_OPTIONS})

# Skipped (status 77) when pdflatex or pdftotext is not installed.
add_test(NAME latex_pdflatex
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/latex/verifier_latex.sh
                 $<TARGET_FILE:latex_documents> ${CMAKE_CURRENT_BINARY_DIR}/latex_pdflatex)
set_tests_properties(latex_pdflatex PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

# The programs' --latex: the diet problem's document compiled, its text
# output unchanged, an unwritable document reported.
foreach(saveur "" "_san")
  add_test(NAME latex_programme${saveur}
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/latex/verifier_programme.sh
                   $<TARGET_FILE:tablor-saisie${saveur}>
                   ${CMAKE_CURRENT_SOURCE_DIR}/saisie/entrees/regime.txt)
  set_tests_properties(latex_programme${saveur} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endforeach()

# Cells of 2,000 digits: the document compiles, the long numbers shortened in
# the cells and broken over lines in the report.
foreach(saveur "" "_san")
  add_test(NAME latex_grands_nombres${saveur}
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/latex/verifier_grands_nombres.sh
                   $<TARGET_FILE:tablor-saisie${saveur}>)
  set_tests_properties(latex_grands_nombres${saveur} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endforeach()

# The document of 8,191 pivots written under a memory limit (the plain
# program only: the sanitizers reserve more address space than the limit).
add_test(NAME latex_memoire
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/latex/verifier_memoire.sh
                 $<TARGET_FILE:tablor-saisie>)
set_tests_properties(latex_memoire PROPERTIES TIMEOUT 300)

# The hand computation's documents: every trace case compiled with pdflatex
# (no error, no overfull box), the unbounded one byte for byte.
foreach(saveur "" "_san")
  add_test(NAME latex_trace${saveur}
           COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/latex/verifier_trace.sh
                   $<TARGET_FILE:tablor-saisie${saveur}>
                   ${CMAKE_CURRENT_SOURCE_DIR}/trace/entrees
                   ${CMAKE_CURRENT_SOURCE_DIR}/latex/attendu)
  set_tests_properties(latex_trace${saveur} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endforeach()
