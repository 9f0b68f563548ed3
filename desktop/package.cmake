# The Debian package of the installed program: `cpack -G DEB` in the build folder.
# Its dependencies are worked out by dpkg-shlibdeps from the programs' libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tbattlesim)
set(CPACK_PACKAGE_VENDOR "Tessarine Battle Simulator developers")
set(CPACK_PACKAGE_CONTACT "Tessarine Battle Simulator developers <tbattlesim@tessarine.example.org>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "battle simulator for the Tessarine play-by-mail game")
# CPack puts the summary first and indents every line by one space, as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Design units and armies, give them buildings, pick the terrain and fight
battles under the combat rules of Tessarine, a turn-based play-by-mail
strategy game. The desktop program tbattlesim shows the battle text and
the survivors; the command line program tbs-cli fights or lists the same
battle files without a window.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TBS_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The odds charts load cairo only when they draw a PNG (odds/cairo_library.h), so no
# program names it among its libraries: it is listed here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2 (>= 1.16)")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The package lays its files out itself; only the project's own components go in.
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)
