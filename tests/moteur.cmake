# Unit and table tests of the engine, the result report and the tableau
# printout. Each program is registered twice by tablor_ajouter_test:
# as is, and with AddressSanitizer and UndefinedBehaviorSanitizer (_san).

tablor_ajouter_test(test_moteur ${CMAKE_CURRENT_SOURCE_DIR}/test_moteur.cpp)
tablor_ajouter_test(test_problemes ${CMAKE_CURRENT_SOURCE_DIR}/test_problemes.cpp)
tablor_ajouter_test(test_affichage ${CMAKE_CURRENT_SOURCE_DIR}/test_affichage.cpp)
tablor_ajouter_test(test_forme_generale ${CMAKE_CURRENT_SOURCE_DIR}/test_forme_generale.cpp)
tablor_ajouter_test(test_verification ${CMAKE_CURRENT_SOURCE_DIR}/test_verification.cpp)
tablor_ajouter_test(test_fractions ${CMAKE_CURRENT_SOURCE_DIR}/test_fractions.cpp)
tablor_ajouter_test(test_lignes_exactes ${CMAKE_CURRENT_SOURCE_DIR}/test_lignes_exactes.cpp)
tablor_ajouter_test(test_certificat ${CMAKE_CURRENT_SOURCE_DIR}/test_certificat.cpp)
tablor_ajouter_test(test_presentation ${CMAKE_CURRENT_SOURCE_DIR}/test_presentation.cpp)
tablor_ajouter_test(test_allocations ${CMAKE_CURRENT_SOURCE_DIR}/test_allocations.cpp)
tablor_ajouter_test(test_etapes ${CMAKE_CURRENT_SOURCE_DIR}/test_etapes.cpp)

# A solve that cycles never ends: fail it rather than wait for ctest's default.
set_tests_properties(test_moteur test_moteur_san test_problemes test_problemes_san
                     test_affichage test_affichage_san test_forme_generale
                     test_forme_generale_san test_verification test_verification_san
                     test_fractions test_fractions_san test_certificat test_certificat_san test_presentation
                     test_presentation_san
                     PROPERTIES TIMEOUT 60)
