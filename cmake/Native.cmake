# The Linux build: the hosts, the baked content, the tools and the tests.
find_package(GTest REQUIRED)

target_link_libraries(engine PUBLIC GLESv2)

ember_library(native_platform ${EMBER_ENGINE_FLAGS} src/platform/native src/platform/headless)
target_link_libraries(native_platform PUBLIC platform EGL sqlite3 curl)

ember_library(desktop_host ${EMBER_ENGINE_FLAGS} src/platform/desktop src/platform/openal)
target_link_libraries(desktop_host PUBLIC native_platform SDL2 openal GLESv2)

# Programs find the content beside themselves. The baker knows what is up to date, so it runs on every build.
add_subdirectory(tools/baker)
add_custom_target(baked_content ALL COMMAND baker ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/content
                  COMMENT "Baking content")

add_executable(emberfist src/app/main.cpp)
target_link_libraries(emberfist PRIVATE game desktop_host)
add_dependencies(emberfist baked_content)

# Each folder of tools/ with a main.cpp is a program of that name. Their other files make one library, apart from the
# folders whose files register themselves, which a linker would drop from a library.
set(self_registering "/tools/(gallery|bench)/")
ember_sources(tool_sources tools)
list(FILTER tool_sources EXCLUDE REGEX "/tools/(baker|fuzz)/|${self_registering}")
add_library(tools STATIC ${tool_sources})
target_include_directories(tools PUBLIC tools)
target_compile_options(tools PUBLIC ${EMBER_GAME_FLAGS})
target_link_libraries(tools PUBLIC game native_platform baker_lib)
ember_precompile(tools <filesystem>)
set_source_files_properties(tools/driver/source_folder.cpp PROPERTIES
                            COMPILE_DEFINITIONS EMBERFIST_SOURCE="${PROJECT_SOURCE_DIR}")

file(GLOB tool_mains CONFIGURE_DEPENDS tools/*/main.cpp)
list(FILTER tool_mains EXCLUDE REGEX "/tools/baker/main")
foreach(main ${tool_mains})
  cmake_path(GET main PARENT_PATH folder)
  cmake_path(GET folder FILENAME tool)
  add_executable(${tool}_tool ${main})
  set_target_properties(${tool}_tool PROPERTIES OUTPUT_NAME ember-${tool})
  target_link_libraries(${tool}_tool PRIVATE tools)
  add_dependencies(${tool}_tool baked_content)
  if(tool STREQUAL bench)
    target_link_libraries(bench_tool PRIVATE desktop_host)  # It measures the desktop program in a window.
  endif()
  if(main MATCHES ${self_registering})
    ember_sources(sources ${folder})
    target_sources(${tool}_tool PRIVATE ${sources})
    ember_precompile(${tool}_tool <filesystem>)
  endif()
endforeach()

ember_sources(test_sources tests)
add_executable(tests ${test_sources})
set_target_properties(tests PROPERTIES OUTPUT_NAME ember-tests)
target_include_directories(tests PRIVATE tests)
target_compile_options(tests PRIVATE -Wno-sign-compare)
target_link_libraries(tests PRIVATE tools desktop_host GTest::gmock GTest::gtest_main)
ember_precompile(tests <filesystem> <gmock/gmock.h> <gtest/gtest.h>)
add_dependencies(tests baked_content)

# The fuzzers are built only where the fuzz preset asks for them.
option(EMBER_FUZZ "Build the fuzzers of tools/fuzz" OFF)
if(EMBER_FUZZ)
  add_subdirectory(tools/fuzz)
endif()
