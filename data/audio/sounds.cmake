# Renders every score (*.abc), and every line of every recipe list (*.sounds), to an Ogg file under audio/.
find_file(OMBRELIA_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
set(audio_sources ${CMAKE_CURRENT_LIST_DIR})
set(audio_clips "")

# A recipe is part of its own command line, so editing one line of a list renders that sound alone.
function(ombrelia_sound clip kind source)
    set(file ${OMBRELIA_DATA_DIR}/audio/${clip}.ogg)
    add_custom_command(
        OUTPUT ${file}
        COMMAND env SOUNDFONT=${OMBRELIA_SOUNDFONT} ${audio_sources}/render ${file} ${kind} "${source}"
        DEPENDS ${audio_sources}/render ${ARGN}
        COMMENT "Rendering audio/${clip}"
        VERBATIM)
    set(audio_clips ${audio_clips} ${file} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE scores CONFIGURE_DEPENDS RELATIVE ${audio_sources} ${audio_sources}/*.abc)
foreach(score ${scores})
    cmake_path(REMOVE_EXTENSION score OUTPUT_VARIABLE clip)
    ombrelia_sound(${clip} score ${audio_sources}/${score} ${audio_sources}/${score})
endforeach()

file(GLOB lists CONFIGURE_DEPENDS ${audio_sources}/*.sounds)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lists})
foreach(list ${lists})
    cmake_path(GET list STEM folder)
    file(STRINGS ${list} lines REGEX "^[^#]")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^([a-z0-9_]+) +(.+)$")
            message(FATAL_ERROR "${list}: \"${line}\" is not a lower-case name followed by a recipe.")
        endif()
        ombrelia_sound(${folder}/${CMAKE_MATCH_1} recipe "${CMAKE_MATCH_2}")
    endforeach()
endforeach()

add_custom_target(sounds DEPENDS ${audio_clips})
add_dependencies(data sounds)
