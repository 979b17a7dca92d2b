# The browser build. It takes its content from the native build, because the baker cannot run in WebAssembly.
set(EMBER_CONTENT ${PROJECT_SOURCE_DIR}/build/native/content CACHE PATH "The baked content")
set(site ${PROJECT_BINARY_DIR}/site)

# Only the header-only libraries, since the rest of the system's headers are for another C library.
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
foreach(library fmt glm nlohmann rapidxml stb tweeny utf8cpp utf8 utf8.h)
  if(EXISTS /usr/include/${library})
    file(CREATE_LINK /usr/include/${library} ${PROJECT_BINARY_DIR}/include/${library} SYMBOLIC)
  endif()
endforeach()
target_include_directories(platform SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/include)

ember_library(web_host ${EMBER_ENGINE_FLAGS} src/platform/web src/platform/openal)
target_link_libraries(web_host PUBLIC platform openal)

set(page_library ${PROJECT_SOURCE_DIR}/src/platform/web/page_library.js)
# The page's tests look at the screen as the play scripts do.
add_executable(emberfist src/app/web_main.cpp tools/driver/look.cpp tools/driver/sight.cpp)
target_include_directories(emberfist PRIVATE tools)
target_link_libraries(emberfist PRIVATE game web_host)
target_link_options(emberfist PRIVATE -O2 --no-entry "SHELL:--js-library ${page_library}"
                    -sMODULARIZE -sEXPORT_NAME=createGame -sEXPORTED_FUNCTIONS=_free -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString -sENVIRONMENT=web -sFILESYSTEM=0
                    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB)
set_target_properties(emberfist PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} LINK_DEPENDS ${page_library})

add_custom_target(site ALL
                  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/web ${site}
                  COMMAND tar --create --format=ustar --sort=name --exclude=.baked --owner=0 --group=0 --numeric-owner
                          --file ${site}/content.tar --directory ${EMBER_CONTENT} .
                  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -P ${PROJECT_SOURCE_DIR}/cmake/ListDownloads.cmake
                  DEPENDS emberfist COMMENT "Assembling the site")
