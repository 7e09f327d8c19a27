# The Debian package (make package), installing to /usr. It is checked
# against Debian policy with lintian by tests/install/package.sh.

# Whoever builds packages for others puts their own name and address here;
# the default is the project's address (in the reserved .invalid domain,
# so that no mail goes to a stranger). Build trees that still hold the old
# placeholder, which lintian refuses, get the default.
if(ORBWORKS_PACKAGE_CONTACT STREQUAL "orbworks maintainers <orbworks@localhost>")
  unset(ORBWORKS_PACKAGE_CONTACT CACHE)
endif()
set(ORBWORKS_PACKAGE_CONTACT "The orbworks project <maintainers@orbworks.invalid>"
    CACHE STRING "The Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbworks)
set(CPACK_PACKAGE_VENDOR "the orbworks authors")
set(CPACK_PACKAGE_CONTACT "${ORBWORKS_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORBWORKS_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mean-anomaly event times of the OSCAR 13 satellite")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
orbworks is a text-screen tool set for radio amateurs who work OSCAR 13:
time arithmetic on hours, minutes and seconds, the time of one MA unit,
MA event predictions with printed tickets, printed event lists and log
sheets, and the orbit number of an observed event.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(FILE_COMMAND file)
if(DPKG_SHLIBDEPS AND FILE_COMMAND)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libtinfo6")
endif()
include(CPack)
