# SPDX-License-Identifier: MIT
# One GoogleTest executable per test file group, discovered test by test.
#   tessaline_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib...
#                      [QT [SCREENS file.json] [PROGRAM_APPLICATION]] [OWN_MAIN] [LABELS l...])
# QT marks a test that needs widgets: it runs on the offscreen platform at a
# device pixel ratio of 1, so pixel checks are exact, with the one Qt test
# main() of tests/support. SCREENS gives that platform the screens of a file;
# PROGRAM_APPLICATION makes the program's own application object instead of a
# plain QApplication. Without QT, GoogleTest's main() runs in the C locale
# (tests/support/test_main.cpp). OWN_MAIN: the sources bring their own main().
#
# Every test runs with TESSALINE_TEST_RUN set to the build folder, which each
# process it starts inherits, and needs the fixture suite_processes, whose
# last test fails when any such process of the run is still running
# (tests/support/leftover_processes.sh). tessaline_watch_tests() gives both
# to the tests a folder made with add_test; tessaline_add_test gives them to
# its own.
find_package(GTest REQUIRED)
include(GoogleTest)

function(tessaline_add_test)
  cmake_parse_arguments(T "QT;OWN_MAIN;PROGRAM_APPLICATION" "NAME;SCREENS" "SOURCES;LIBS;LABELS"
                        ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  if(T_OWN_MAIN)
  elseif(T_QT)
    target_sources(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    if(T_SCREENS)
      get_filename_component(screens ${T_SCREENS} ABSOLUTE)
      target_compile_definitions(${T_NAME} PRIVATE TESSALINE_TEST_SCREENS="${screens}")
    endif()
    if(T_PROGRAM_APPLICATION)
      target_compile_definitions(${T_NAME} PRIVATE TESSALINE_TEST_APPLICATION)
      target_link_libraries(${T_NAME} PRIVATE app_shell)
    endif()
  else()
    # GoogleTest's main in the C locale, whatever the session's language.
    if(WIN32)
      set(locale_pin ${PROJECT_SOURCE_DIR}/tests/support/test_locale_windows.cpp)
    else()
      set(locale_pin ${PROJECT_SOURCE_DIR}/tests/support/test_locale_posix.cpp)
    endif()
    target_sources(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp ${locale_pin})
  endif()
  # gtest_discover_tests flattens list values, so each property holds one
  # value: the widget tests' main() sets the rest of their environment. A
  # time limit keeps a stuck test (a modal box nobody answers) from hanging CI.
  set(props TIMEOUT 900 FIXTURES_REQUIRED suite_processes
            ENVIRONMENT_MODIFICATION "TESSALINE_TEST_RUN=set:${PROJECT_BINARY_DIR}")
  if(T_LABELS)
    list(APPEND props LABELS ${T_LABELS})
  endif()
  if(T_QT)
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test)
    list(APPEND props ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()

# tessaline_watch_tests(): the run's mark and the fixture suite_processes for
# every test of the calling folder, called at the end of its CMakeLists.txt.
function(tessaline_watch_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED suite_processes)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION
                 "TESSALINE_TEST_RUN=set:${PROJECT_BINARY_DIR}")
  endforeach()
endfunction()

# tessaline_test_tools(GROUP program... [MISSING what...]): whether the
# programs a group of tests drives the built program with are all there
# (MISSING: other things it needs that the caller found missing). Sets
# TESSALINE_TESTS_<GROUP> to TRUE when they are, and each program's path in
# TESSALINE_PROGRAM_<program> (looked for on the PATH, then where Debian
# keeps helpers: /usr/libexec and the like). When one is missing the group is
# never left out in silence: with CI set (CI=true), configuring fails naming
# it; otherwise a test <GROUP>_not_tested names it and ends as skipped, so
# ctest counts it among the tests not run.
set(TESSALINE_TOOL_FOLDERS /usr/libexec /usr/lib/at-spi2-core /usr/lib/xdg-desktop-portal
    /usr/lib/dconf)
function(tessaline_test_tools group)
  cmake_parse_arguments(T "" "" "MISSING" ${ARGN})
  set(missing ${T_MISSING})
  foreach(program IN LISTS T_UNPARSED_ARGUMENTS)
    find_program(TESSALINE_PROGRAM_${program} ${program} PATHS ${TESSALINE_TOOL_FOLDERS})
    if(NOT TESSALINE_PROGRAM_${program})
      list(APPEND missing ${program})
    endif()
  endforeach()
  if(NOT missing)
    set(TESSALINE_TESTS_${group} TRUE PARENT_SCOPE)
    return()
  endif()
  set(TESSALINE_TESTS_${group} FALSE PARENT_SCOPE)
  list(JOIN missing ", " missing_text)
  set(why "The ${group} tests cannot run: ${missing_text} not found "
          "(scripts/install-deps test installs them)")
  string(JOIN "" why ${why})
  if("$ENV{CI}")
    message(FATAL_ERROR "${why}")
  endif()
  message(STATUS "${why}: ${group}_not_tested will show as skipped")
  add_test(NAME ${group}_not_tested COMMAND sh -c "echo \"$1\"; exit 77" sh "${why}")
  set_tests_properties(${group}_not_tested PROPERTIES SKIP_RETURN_CODE 77 LABELS not-tested)
endfunction()

# tessaline_not_on_this_platform(NAME reason): a test this platform cannot
# run, for instance the X11 pick in a Windows build. It stays in CTest's
# count, as a skipped test that prints why.
function(tessaline_not_on_this_platform name reason)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo
           "Not run on ${CMAKE_SYSTEM_NAME}: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "Not run on ")
endfunction()
