# The LaTeX document of a run: unit tests of its text, then the documents of
# a few runs compiled with pdflatex and read back with pdftotext.

tablor_ajouter_test(test_latex ${CMAKE_CURRENT_SOURCE_DIR}/test_latex.cpp)
