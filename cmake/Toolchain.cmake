# Warnings, and everything that keeps a rebuild down to seconds.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Scenes fill option structs by naming only the fields that they care about.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 raises these falsely inside its own std::string and std::variant.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# Every checkout shares the compiler cache, so nothing compiled may hold the path of the checkout that compiled
# it: a failure names its file from the top of the checkout, as "tests/data/player_test.cpp:12", in any of them.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A header that is compiled once and used by many targets. They must all be compiled with the same flags.
function(hearthward_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC hearthward_common)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <ranges> <span> <string>
        <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> ${ARGN})
endfunction()

# A library made of every source below some folders, which sees only what it links.
function(hearthward_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINKS")
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/hearthward_headers.cpp)
    target_link_libraries(${name} PUBLIC hearthward_common ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM hearthward_headers)
endfunction()
