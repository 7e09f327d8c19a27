# Debian's hardening for the optimised builds, the program that `make`,
# `make install` and `make package` give alike: fortified C library calls
# (-D_FORTIFY_SOURCE=2), a stack protector, a read-only relocation table
# resolved at start (relro, bindnow). The flags are dpkg-buildflags' own
# where it is installed (its optimisation, debug and path-mapping flags
# aside, which the build type and the build folder decide), else the same
# set written out. None of them touches floating point.
option(ORBWORKS_HARDENING "Build with Debian's hardening flags" ON)
if(NOT ORBWORKS_HARDENING OR ORBWORKS_SANITIZE OR ORBWORKS_FUZZ OR EMSCRIPTEN
   OR NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  return()
endif()

set(hardening_compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security)
set(hardening_link LINKER:-z,relro LINKER:-z,now)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  set(hardening_compile)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    if(kind STREQUAL LDFLAGS)
      set(hardening_link ${flags})
    else()
      list(APPEND hardening_compile ${flags})
    endif()
  endforeach()
endif()
# The C library's fortified calls need the optimiser, which these builds have.
add_compile_options(${hardening_compile})
add_link_options(${hardening_link})
message(STATUS "Hardening: ${hardening_compile} ${hardening_link}")
