# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads),
# for the Windows toolchain (Qt, libjpeg, GoogleTest) and the program alike.
# TESSALINE_WINDOWS_PREFIX, when set, is where that toolchain is installed:
# find_package() looks there and in the MinGW sysroot, and nowhere on the
# host, so no Linux library can slip into a Windows build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(DEFINED ENV{TESSALINE_WINDOWS_PREFIX})
  set(TESSALINE_WINDOWS_PREFIX "$ENV{TESSALINE_WINDOWS_PREFIX}")
endif()
if(TESSALINE_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${TESSALINE_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
