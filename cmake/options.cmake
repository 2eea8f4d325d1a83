option(OMBRELIA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ 12 and older destroy temporaries twice inside coroutines, which the whole game is "
                        "written in: install clang-19 and configure again in an empty build folder.")
endif()

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O1")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The built data lie beside the programs, which is where they look first.
set(OMBRELIA_DATA_DIR ${PROJECT_BINARY_DIR}/data)

# Fused multiply-adds would make a replay depend on the processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1 -ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_link_options(-fuse-ld=lld)
endif()

if(OMBRELIA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzzing targets need clang's libFuzzer, and the whole game built with its coverage.
include(CMakeDependentOption)
cmake_dependent_option(OMBRELIA_FUZZ "Build the fuzzing targets" ON "OMBRELIA_SANITIZE;CMAKE_CXX_COMPILER_ID STREQUAL Clang"
                       OFF)
if(OMBRELIA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Sets `result` to every C++ source in and below the given folders.
function(ombrelia_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
