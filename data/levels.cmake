# levels/NNN.txt becomes levels/level_N.xml, with a row in the catalogue. The compiler consults the templates.
file(GLOB level_texts CONFIGURE_DEPENDS levels/*.txt)
file(GLOB_RECURSE template_files CONFIGURE_DEPENDS templates/*.xml)

# The list is a file of its own so that removing a level also renews the catalogue.
file(CONFIGURE OUTPUT level_texts.txt CONTENT "${level_texts}")
add_custom_command(OUTPUT ${OMBRELIA_DATA_DIR}/LevelInfoAsset.xml
                   COMMAND level_compiler ${CMAKE_CURRENT_SOURCE_DIR}/levels ${OMBRELIA_DATA_DIR}
                   DEPENDS level_compiler ${level_texts} ${template_files} ${CMAKE_CURRENT_BINARY_DIR}/level_texts.txt
                   COMMENT "Compiling the levels" VERBATIM)
add_custom_target(levels DEPENDS ${OMBRELIA_DATA_DIR}/LevelInfoAsset.xml)
add_dependencies(levels pictures sounds)
add_dependencies(data levels)
