# SPDX-License-Identifier: MIT
# The Windows packages: `cmake --build BUILD --target package` makes, from the
# install rules, a portable zip (tessaline-color-picker-<version>-win64.zip)
# and a per-user installer (tessaline-color-picker-<version>-win64-setup.exe,
# CPack's NSIS generator). Both hold one folder: the program, every library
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
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME tessaline-color-picker)
set(CPACK_PACKAGE_VENDOR "The Tessaline developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME tessaline-color-picker-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A small desktop colour picker")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Tessaline Color Picker")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The zip unpacks into one folder named as the zip.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)

# The installer (NSIS.template.in beside this file): per user, without
# administrator rights, into the user's own programs folder; a Start-menu
# entry and an entry with its uninstaller in the list of installed apps; /S
# for a silent install or uninstall.
set(CPACK_NSIS_PACKAGE_NAME "Tessaline Color Picker")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY TessalineColorPicker)
set(CPACK_NSIS_MUI_ICON ${TESSALINE_ICON_FILE})
set(CPACK_NSIS_MUI_UNIICON ${TESSALINE_ICON_FILE})
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
include(CPack)
