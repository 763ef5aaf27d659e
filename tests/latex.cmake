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
