# What `cmake --install` puts under the prefix: the program, its manual page,
# and in the documentation folder the README, the copyright file and the
# changelog. The manual page and the changelog are installed gzipped, as
# Debian policy has them; man finds the page either way.
include(GNUInstallDirs)
find_program(GZIP_COMMAND gzip REQUIRED)

set(ORBWORKS_DOC_BUILD ${PROJECT_BINARY_DIR}/installed-docs)
file(MAKE_DIRECTORY ${ORBWORKS_DOC_BUILD})

# The changelog's newest entry is the version being built.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^orbworks \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${changelog_head}': "
                      "add an entry for version ${PROJECT_VERSION}")
endif()

# The copyright file in the machine-readable Debian format, its licence text
# taken from LICENSE (one blank before each line, " ." for an empty one).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/packaging/copyright.in)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license_text)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${license_text}")
set(ORBWORKS_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]+\n\n" "" license_terms "${license_text}")
string(REGEX REPLACE "\n+$" "" license_terms "${license_terms}")
string(REGEX REPLACE "\n\n" "\n.\n" license_terms "${license_terms}")
string(REPLACE "\n" "\n " license_terms "${license_terms}")
set(ORBWORKS_LICENSE_TEXT " ${license_terms}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${ORBWORKS_DOC_BUILD}/copyright @ONLY)

# gzip -n leaves the file's name and time out, so every build gives the same bytes.
set(gzipped_docs)
foreach(source man/orbworks.1 packaging/changelog)
  get_filename_component(name ${source} NAME)
  set(copy ${ORBWORKS_DOC_BUILD}/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${copy}
                     COMMAND ${GZIP_COMMAND} -9nf ${copy}
                     DEPENDS ${PROJECT_SOURCE_DIR}/${source}
                     COMMENT "Compressing ${source}" VERBATIM)
  list(APPEND gzipped_docs ${copy}.gz)
endforeach()
add_custom_target(orbworks_installed_docs ALL DEPENDS ${gzipped_docs})

install(TARGETS orbworks RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (make install, make package) also drops the compiler's
# notes, which the program never reads, as Debian's own stripping does.
find_program(OBJCOPY_COMMAND NAMES ${CMAKE_OBJCOPY} objcopy)
if(OBJCOPY_COMMAND)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${OBJCOPY_COMMAND}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orbworks\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()
install(FILES ${ORBWORKS_DOC_BUILD}/orbworks.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md docs/ORBWORKS.TXT ${ORBWORKS_DOC_BUILD}/copyright ${ORBWORKS_DOC_BUILD}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
