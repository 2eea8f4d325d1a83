# Runs before project(), so that a plain `cmake -S . -B build` picks clang 19 by itself.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(OMBRELIA_CLANG clang++-19)
    if(OMBRELIA_CLANG)
        set(CMAKE_CXX_COMPILER ${OMBRELIA_CLANG})
    endif()
endif()

find_program(OMBRELIA_CCACHE ccache)
if(OMBRELIA_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${OMBRELIA_CCACHE})
endif()
