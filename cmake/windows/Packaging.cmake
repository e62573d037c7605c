# SPDX-License-Identifier: MIT
# The Windows packages, from the install rules: `cmake --build BUILD --target
# package` makes the portable zip (tessaline-color-picker-<version>-win64.zip,
# CPack's ZIP generator) and `--target msi` the per-user installer
# (tessaline-color-picker-<version>-win64.msi, with msitools' wixl; CPack's
# NSIS installers are 32-bit programs, which Debian's 64-bit Wine cannot run
# for the tests). Both hold one folder: the program, every library
# it loads beside it (Qt's, libjpeg's and the MinGW runtime's), Qt's Windows
# platform and styles under plugins/, and qt.conf, which tells Qt where they
# are. Nothing of the build machine is needed to run it.

# The toolchain's prefix holds Qt and libjpeg; the MinGW runtime comes with
# Debian's compiler.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE mingw_stdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(mingw_runtime ${mingw_stdcxx} DIRECTORY)
find_file(TESSALINE_WINPTHREAD_DLL libwinpthread-1.dll
          PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
find_file(TESSALINE_JPEG_DLL libjpeg-62.dll PATHS ${qt_bin} NO_DEFAULT_PATH REQUIRED)

set(TESSALINE_WINDOWS_RUNTIME
    ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll
    ${TESSALINE_JPEG_DLL}
    ${mingw_runtime}/libstdc++-6.dll ${mingw_runtime}/libgcc_s_seh-1.dll
    ${TESSALINE_WINPTHREAD_DLL})
# Where the tests run the program from the build tree, the same libraries.
set(TESSALINE_WINDOWS_RUNTIME_DIRS ${qt_bin} ${mingw_runtime} /usr/x86_64-w64-mingw32/lib
)
set(TESSALINE_WINDOWS_PLUGINS ${qt_prefix}/plugins)
install(FILES ${TESSALINE_WINDOWS_RUNTIME} DESTINATION .)
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION plugins/platforms)
install(FILES ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION plugins/styles)
# Qt's own catalogs for the languages the program speaks (its dialogs' and
# menus' texts); the program's own are inside it.
foreach(language de es fr)
  install(FILES ${qt_prefix}/translations/qt_${language}.qm
                ${qt_prefix}/translations/qtbase_${language}.qm
          DESTINATION translations)
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tessaline-color-picker)
set(CPACK_PACKAGE_VENDOR "The Tessaline developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(TESSALINE_WINDOWS_PACKAGE tessaline-color-picker-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_FILE_NAME ${TESSALINE_WINDOWS_PACKAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A small desktop colour picker")
set(CPACK_STRIP_FILES ON)
# The zip unpacks into one folder named as the zip.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)

# The installer holds what the zip holds, installed and stripped into a
# folder of the build first.
find_program(TESSALINE_WIXL wixl)
if(TESSALINE_WIXL)
  set(msi_stage ${PROJECT_BINARY_DIR}/msi-stage)
  add_custom_target(msi
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${msi_stage}
    COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${msi_stage} --strip
    COMMAND ${CMAKE_COMMAND} -DSTAGE=${msi_stage} -DVERSION=${PROJECT_VERSION}
            -DOUTPUT=${PROJECT_BINARY_DIR}/${TESSALINE_WINDOWS_PACKAGE}.msi
            -DICON=${TESSALINE_ICON_FILE} -DWIXL=${TESSALINE_WIXL}
            -P ${CMAKE_CURRENT_LIST_DIR}/make_msi.cmake
    COMMENT "Making the installer ${TESSALINE_WINDOWS_PACKAGE}.msi"
    VERBATIM)
endif()
