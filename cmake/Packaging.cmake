# SPDX-License-Identifier: MIT
# The Debian package: `make package` (CPack's DEB generator) makes
# tessaline-color-picker_<version>_<arch>.deb in the build folder from the
# install rules, with the manual page, the copyright and the release history
# that Debian asks of every package, installed here for `cmake --install` too.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/Packaging.cmake)
  return()
endif()
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

set(TESSALINE_PACKAGE_NAME tessaline-color-picker)
set(TESSALINE_PACKAGE_MAINTAINER "The Tessaline developers <tessaline@users.noreply.github.com>"
    CACHE STRING "The Debian package's Maintainer field: a name and an address")
set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)

# The release history in Debian's format, dated by the release (RFC 5322).
execute_process(COMMAND env LC_ALL=C date -u -R -d "${TESSALINE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TESSALINE_RELEASE_TIME
                OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${packaging_dir}/changelog @ONLY)
execute_process(COMMAND env LC_ALL=C date -u +%s -d "${TESSALINE_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE TESSALINE_RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/package_time.cmake.in
               ${packaging_dir}/package_time.cmake @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/app/tessaline-color-picker.1.in
               ${packaging_dir}/tessaline-color-picker.1 @ONLY)

# Both compressed as Debian installs them: the most, and no name or time in
# the header, so the package is the same from one build to the next.
find_program(TESSALINE_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${packaging_dir}/changelog.gz ${packaging_dir}/tessaline-color-picker.1.gz
  COMMAND ${TESSALINE_GZIP} -9nkf changelog tessaline-color-picker.1
  DEPENDS ${packaging_dir}/changelog ${packaging_dir}/tessaline-color-picker.1
  WORKING_DIRECTORY ${packaging_dir}
  COMMENT "Compressing the manual page and the release history"
  VERBATIM)
add_custom_target(packaging_docs ALL
  DEPENDS ${packaging_dir}/changelog.gz ${packaging_dir}/tessaline-color-picker.1.gz)

install(FILES ${packaging_dir}/tessaline-color-picker.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${TESSALINE_PACKAGE_NAME})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${packaging_dir}/changelog.gz
        DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TESSALINE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TESSALINE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour picker from red, green and blue channels")
set(CPACK_PACKAGE_DESCRIPTION "\
A small, fixed-size desktop colour picker. Set the red, green and blue
channels with three scroll bars or type their values, decimal or
hexadecimal; the window shows each channel, the combined colour and its
#RRGGBB text, with a gradient strip under each bar.

A colour can also be picked in a colour dialog whose custom colours last
for the run. The picker reads no files, writes nothing and keeps nothing
between runs.")
# <name>_<version>_<arch>.deb; the architecture is dpkg's.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TESSALINE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps. What it loads by
# name is added here: Qt's Wayland plugin, for Wayland sessions without
# XWayland, and the window's font. The window's place is set through Qt's
# platform window (a header Qt keeps no binary promise for), whose symbols
# dpkg-shlibdeps knows to tie to the Qt the program was built with: it adds
# qt6-base-abi itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${packaging_dir}/package_time.cmake)
include(CPack)
