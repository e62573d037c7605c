# SPDX-License-Identifier: MIT
# The hardening Debian builds its packages with (dpkg-buildflags): a stack
# protector, fortified C library calls, position-independent executables and
# relocations made read-only and bound before the program runs. On by default; the
# fortified calls need the optimiser, so a Debug build goes without them, as
# does a sanitizer or fuzzer build, whose runtime checks the same calls its
# own way. The flags are set here rather than read from dpkg-buildflags, so
# that every machine builds the same program from the same tree.
#
# And builds that do not depend on where the tree is: the source and build
# folders are written as "." and "build" wherever a path reaches the program
# (__FILE__, the debug data its Build-ID is computed over).
option(TESSALINE_HARDENING "Build with Debian's hardening flags" ON)

# The last map given is tried first: the build folder, often inside the
# source folder, before the source folder.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                      -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
# The options of every qt_add_resources: rcc's first format, which has no
# file times in it (the later ones hold each file's, a checkout's time).
set(TESSALINE_RCC_OPTIONS --format-version 1)

if(NOT TESSALINE_HARDENING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux"
   OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# What Debian adds with hardening=+all, where the compiler has it for this
# processor: probes that keep a large stack frame from jumping a guard page,
# and marked branch targets (control-flow protection on x86, in force once
# the C library's start files are marked too; Debian 12's are not).
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "TESSALINE_HAS${flag}" has_flag)
  check_cxx_compiler_flag(${flag} ${has_flag})
  if(${has_flag})
    add_compile_options(${flag})
  endif()
endforeach()
if(NOT TESSALINE_SANITIZE AND NOT TESSALINE_FUZZ)
  # Undefined first: a compiler or CXXFLAGS that defines it already would
  # otherwise warn of a redefinition.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
