# SPDX-License-Identifier: MIT
# One GoogleTest executable per test file group, discovered test by test.
#   tessaline_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib...
#                      [QT [SCREENS file.json] [PROGRAM_APPLICATION]] [OWN_MAIN] [LABELS l...])
# QT marks a test that needs widgets: it runs on the offscreen platform at a
# device pixel ratio of 1, so pixel checks are exact, with the one Qt test
# main() of tests/support. SCREENS gives that platform the screens of a file;
# PROGRAM_APPLICATION makes the program's own application object instead of a
# plain QApplication. OWN_MAIN: the sources bring their own main().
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
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  # gtest_discover_tests flattens list values, so each property holds one
  # value: the widget tests' main() sets the rest of their environment. A
  # time limit keeps a stuck test (a modal box nobody answers) from hanging CI.
  set(props TIMEOUT 900)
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

# tessaline_missing_programs(OUT program...): the programs of the list that
# are not on the PATH, for the tests that drive the built program with them.
function(tessaline_missing_programs out)
  set(missing "")
  foreach(program IN LISTS ARGN)
    find_program(TESSALINE_PROGRAM_${program} ${program})
    if(NOT TESSALINE_PROGRAM_${program})
      list(APPEND missing ${program})
    endif()
  endforeach()
  set(${out} "${missing}" PARENT_SCOPE)
endfunction()

# tessaline_not_on_this_platform(NAME reason): a test this platform cannot
# run, for instance the X11 pick in a Windows build. It stays in CTest's
# count, as a skipped test that prints why.
function(tessaline_not_on_this_platform name reason)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo
           "Not run on ${CMAKE_SYSTEM_NAME}: ${reason}")
  set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "Not run on ")
endfunction()
