# The page's key script page_keys.js in the folder PAGE_KEYS_DIR: the PC key
# table of src/console/keys.hpp, written out as JavaScript by a small program
# of the build, in front of the page's own key code (web/page_keys.js).
add_executable(page_keys_script ${PROJECT_SOURCE_DIR}/web/page_keys_script.cpp)
target_link_libraries(page_keys_script PRIVATE layer_console)
set(PAGE_KEYS_RUNNER)
if(EMSCRIPTEN)
  # Run by node, on the build's files (node alone: the toolchain's emulator
  # line carries options that today's node refuses).
  target_link_options(page_keys_script PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sSINGLE_FILE=1)
  find_program(PAGE_NODE NAMES node nodejs REQUIRED)
  set(PAGE_KEYS_RUNNER ${PAGE_NODE})
endif()
add_custom_command(OUTPUT ${PAGE_KEYS_DIR}/page_keys.js
                   COMMAND ${PAGE_KEYS_RUNNER} $<TARGET_FILE:page_keys_script>
                           ${PROJECT_SOURCE_DIR}/web/page_keys.js ${PAGE_KEYS_DIR}/page_keys.js
                   DEPENDS page_keys_script ${PROJECT_SOURCE_DIR}/web/page_keys.js)
