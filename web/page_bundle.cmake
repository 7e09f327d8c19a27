# The page for use without a network: its icons and web app manifest, the
# service worker that keeps its files (its cache named by their contents),
# and the whole page in one file, orbworks.html.
find_program(PAGE_PYTHON python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(PAGE_OFFLINE_OUTPUTS)
foreach(file orbworks.webmanifest page_offline.js)
  add_custom_command(OUTPUT ${ORBWORKS_PAGE_DIR}/${file}
                     COMMAND ${CMAKE_COMMAND} -E copy ${PAGE_ASSETS}/${file} ${ORBWORKS_PAGE_DIR}/${file}
                     DEPENDS ${PAGE_ASSETS}/${file})
  list(APPEND PAGE_OFFLINE_OUTPUTS ${ORBWORKS_PAGE_DIR}/${file})
endforeach()
add_custom_command(OUTPUT ${ORBWORKS_PAGE_DIR}/icon-192.png ${ORBWORKS_PAGE_DIR}/icon-512.png
                   COMMAND ${PAGE_PYTHON} ${PAGE_ASSETS}/page_icons.py ${ORBWORKS_PAGE_DIR}
                   DEPENDS ${PAGE_ASSETS}/page_icons.py)
list(APPEND PAGE_OFFLINE_OUTPUTS ${ORBWORKS_PAGE_DIR}/icon-192.png ${ORBWORKS_PAGE_DIR}/icon-512.png)

# Both read every file of the page, so they come after all of them.
set(PAGE_BUILT ${PAGE_OUTPUTS} ${PAGE_OFFLINE_OUTPUTS} ${ORBWORKS_PAGE_DIR}/orbworks.js orbworks_page)
add_custom_command(OUTPUT ${ORBWORKS_PAGE_DIR}/service-worker.js
                   COMMAND ${PAGE_PYTHON} ${PAGE_ASSETS}/page_worker.py ${PAGE_ASSETS}/service_worker.js ${ORBWORKS_PAGE_DIR}
                   DEPENDS ${PAGE_BUILT} ${PAGE_ASSETS}/page_worker.py ${PAGE_ASSETS}/service_worker.js)
add_custom_command(OUTPUT ${ORBWORKS_PAGE_DIR}/orbworks.html
                   COMMAND ${PAGE_PYTHON} ${PAGE_ASSETS}/page_single_file.py ${ORBWORKS_PAGE_DIR} ${ORBWORKS_PAGE_DIR}/orbworks.html
                   DEPENDS ${PAGE_BUILT} ${PAGE_ASSETS}/page_single_file.py)
add_custom_target(page_offline ALL DEPENDS ${ORBWORKS_PAGE_DIR}/service-worker.js ${ORBWORKS_PAGE_DIR}/orbworks.html)
