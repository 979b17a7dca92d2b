# Compiler settings shared by every target, and the helpers that make targets of whole folders.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(EMBER_ENGINE_FLAGS -O2 CACHE STRING "Optimisation of the engine and the hosts")
set(EMBER_GAME_FLAGS -O0 CACHE STRING "Optimisation of the game and the tools")

# No fused arithmetic: a seeded fight must end the same on every host.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_compile_definitions(FMT_HEADER_ONLY GLM_FORCE_CTOR_INIT)

if(EMSCRIPTEN)
  add_compile_options(-Wno-deprecated-experimental-coroutine)  # Its library has no other.
else()
  add_link_options(-fuse-ld=lld)
  set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")  # Thin archives copy nothing.
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(EMBER_PRECOMPILED <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# A precompiled header holds its checkout's path. With a .sum file beside it ccache hashes that instead, so checkouts
# share their objects. CMake's own options would name that path once more, where ccache cannot make it relative.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
function(ember_precompile target)
  target_precompile_headers(${target} PRIVATE ${EMBER_PRECOMPILED} ${ARGN})
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum CONTENT "@EMBER_PRECOMPILED@ @ARGN@")
endfunction()

# The sources at any depth below the folders, without the programs' main files.
function(ember_sources result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/(web_)?main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(ember_library name flags)
  ember_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  target_compile_options(${name} PRIVATE ${flags})
  ember_precompile(${name})
endfunction()
