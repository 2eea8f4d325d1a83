# art/<name>.svg becomes pictures/<name>.png, and pictures/index.txt tells the game about each without its decoding any.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(art_dir ${CMAKE_CURRENT_SOURCE_DIR}/art)
set(pictures_dir ${OMBRELIA_DATA_DIR}/pictures)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${art_dir} ${art_dir}/*.svg)

set(pictures "")
foreach(drawing ${drawings})
    cmake_path(REPLACE_EXTENSION drawing LAST_ONLY .png OUTPUT_VARIABLE picture)
    cmake_path(GET drawing PARENT_PATH folder)
    file(MAKE_DIRECTORY ${pictures_dir}/${folder})
    add_custom_command(OUTPUT ${pictures_dir}/${picture}
                       COMMAND ${RSVG_CONVERT} ${art_dir}/${drawing} --output ${pictures_dir}/${picture}
                       DEPENDS ${art_dir}/${drawing}
                       COMMENT "Drawing ${picture}" VERBATIM)
    list(APPEND pictures ${pictures_dir}/${picture})
endforeach()

# The list is a file of its own so that removing a drawing also renews the index.
file(CONFIGURE OUTPUT drawings.txt CONTENT "${drawings}")
set(index_script ${PROJECT_SOURCE_DIR}/cmake/index_pictures.cmake)
add_custom_command(OUTPUT ${pictures_dir}/index.txt
                   COMMAND ${CMAKE_COMMAND} -D LIST=${CMAKE_CURRENT_BINARY_DIR}/drawings.txt -D ART=${art_dir}
                           -D PICTURES=${pictures_dir} -P ${index_script}
                   DEPENDS ${pictures} ${CMAKE_CURRENT_BINARY_DIR}/drawings.txt ${index_script}
                   COMMENT "Indexing the pictures" VERBATIM)
add_custom_target(pictures DEPENDS ${pictures_dir}/index.txt)
add_dependencies(data pictures)

foreach(weight ExtraBold Bold)
    find_file(DOSIS_${weight} Dosis-${weight}.otf REQUIRED
              PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/dosis dosis)
    configure_file(${DOSIS_${weight}} ${OMBRELIA_DATA_DIR}/fonts/Dosis-${weight}.otf COPYONLY)
endforeach()

# Trimmed systems keep no documentation, and the game runs without the licence; a package must not go out without it.
find_file(DOSIS_LICENCE copyright PATHS /usr/share/doc/fonts-dosis NO_DEFAULT_PATH)
if(DOSIS_LICENCE)
    configure_file(${DOSIS_LICENCE} ${OMBRELIA_DATA_DIR}/fonts/LICENCE.txt COPYONLY)
else()
    message(WARNING "The licence of Dosis was not found: set DOSIS_LICENCE before you distribute the game.")
endif()
