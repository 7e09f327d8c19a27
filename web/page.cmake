# The browser edition (make web): the program as WebAssembly with its page,
# built by emscripten into the top of the build folder.
if(NOT ORBWORKS_PORTABLE_EXTENDED)
  message(FATAL_ERROR "The page needs the portable extended arithmetic (-DORBWORKS_PORTABLE_EXTENDED=ON)")
endif()

set(PAGE_ASSETS ${PROJECT_SOURCE_DIR}/web)
# Where the page's files go: a folder of their own, to be served as it is.
set(ORBWORKS_PAGE_DIR ${PROJECT_BINARY_DIR} CACHE PATH "The folder that receives the page's files")
set(PAGE_FONT /usr/share/fonts/pc/Px_IBM_VGA8.ttf)
set(PAGE_FONT_LICENCE /usr/share/doc/fonts-pc/copyright)

# nlohmann-json is header-only: its Debian headers, seen alone (not the rest
# of /usr/include), through a link in the build folder.
find_path(PAGE_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
file(CREATE_LINK ${PAGE_JSON_INCLUDE}/nlohmann ${PROJECT_BINARY_DIR}/include/nlohmann SYMBOLIC)
add_library(orbworks_json INTERFACE)
target_include_directories(orbworks_json SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/include)

# The program of the page: its entry point and host on the page's layer and
# the program below it (the menu, the tools and the console; no terminal,
# pipe, batch command or command line).
add_executable(orbworks_page src/page/page_host.cpp src/page/page_main.cpp)
set_target_properties(orbworks_page PROPERTIES OUTPUT_NAME orbworks SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${ORBWORKS_PAGE_DIR})
target_link_libraries(orbworks_page PRIVATE layer_page)
# Every file of the page is made small.
add_compile_options(-fexceptions -Os)
target_link_options(orbworks_page PRIVATE
  -fexceptions -Os
  -sASYNCIFY -sASYNCIFY_IMPORTS=[page_wait_event,page_sleep,page_wait_restart]
  -sENVIRONMENT=web -sFILESYSTEM=0 -sEXIT_RUNTIME=0 -sINITIAL_MEMORY=4MB -sALLOW_MEMORY_GROWTH=1
  -sTOTAL_STACK=256KB -sASYNCIFY_STACK_SIZE=65536
  --js-library ${PAGE_ASSETS}/page_library.js)
set_property(TARGET orbworks_page APPEND PROPERTY LINK_DEPENDS ${PAGE_ASSETS}/page_library.js)

# The page's own files beside the program, and its key script.
set(PAGE_FILES index.html page.js page.css)
set(PAGE_KEYS_DIR ${ORBWORKS_PAGE_DIR})
include(${PAGE_ASSETS}/page_keys.cmake)
set(PAGE_OUTPUTS ${PAGE_KEYS_DIR}/page_keys.js)
foreach(file ${PAGE_FILES})
  add_custom_command(OUTPUT ${ORBWORKS_PAGE_DIR}/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy ${PAGE_ASSETS}/${file} ${ORBWORKS_PAGE_DIR}/${file}
                     DEPENDS ${PAGE_ASSETS}/${file})
  list(APPEND PAGE_OUTPUTS ${ORBWORKS_PAGE_DIR}/${file})
endforeach()
# The instructions file that the information screen names, linked from the page.
add_custom_command(OUTPUT ${ORBWORKS_PAGE_DIR}/ORBWORKS.TXT
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/ORBWORKS.TXT ${ORBWORKS_PAGE_DIR}/ORBWORKS.TXT
                   DEPENDS ${PROJECT_SOURCE_DIR}/docs/ORBWORKS.TXT)
list(APPEND PAGE_OUTPUTS ${ORBWORKS_PAGE_DIR}/ORBWORKS.TXT)
add_custom_command(OUTPUT ${ORBWORKS_PAGE_DIR}/pc-font.ttf ${ORBWORKS_PAGE_DIR}/pc-font-licence.txt
                   COMMAND ${CMAKE_COMMAND} -E copy ${PAGE_FONT} ${ORBWORKS_PAGE_DIR}/pc-font.ttf
                   COMMAND ${CMAKE_COMMAND} -E copy ${PAGE_FONT_LICENCE} ${ORBWORKS_PAGE_DIR}/pc-font-licence.txt
                   DEPENDS ${PAGE_FONT} ${PAGE_FONT_LICENCE})
list(APPEND PAGE_OUTPUTS ${ORBWORKS_PAGE_DIR}/pc-font.ttf ${ORBWORKS_PAGE_DIR}/pc-font-licence.txt)
add_custom_target(page_files ALL DEPENDS ${PAGE_OUTPUTS})
include(${PAGE_ASSETS}/page_bundle.cmake)
