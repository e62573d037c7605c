#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# That a group of tests whose tool is missing is never left out in silence:
# a project using tessaline_test_tools with a tool no machine has shows a
# skipped test naming it, and with CI set fails to configure, naming it and
# scripts/install-deps test.
#   test_tools_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "test_tools_test: $*" >&2; exit 1; }

cat >"$work/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(test_tools_probe CXX)
enable_testing()
include($source_dir/cmake/TessalineTest.cmake)
tessaline_test_tools(probe sh tessaline-no-such-tool)
if(TESSALINE_TESTS_probe)
  message(FATAL_ERROR "the missing tool was found")
endif()
CMAKE

env -u CI cmake -S "$work" -B "$work/local" >"$work/local.log" 2>&1 ||
  fail "configuring without CI failed: $(cat "$work/local.log")"
(cd "$work/local" && ctest -V) >"$work/ctest.log" 2>&1 ||
  fail "ctest failed: $(cat "$work/ctest.log")"
grep -q 'probe_not_tested.*Skipped' "$work/ctest.log" ||
  fail "no skipped test for the group: $(cat "$work/ctest.log")"
grep -q 'tessaline-no-such-tool not found' "$work/ctest.log" ||
  fail "the skipped test does not name the tool: $(cat "$work/ctest.log")"

if CI=true cmake -S "$work" -B "$work/ci" >"$work/ci.log" 2>&1; then
  fail "configuring with CI=true succeeded without the tool"
fi
tr -s ' \n' ' ' <"$work/ci.log" | grep -q 'tessaline-no-such-tool not found (scripts/install-deps test' ||
  fail "the configure error does not name the tool and scripts/install-deps test: $(cat "$work/ci.log")"
echo "test_tools_test: a missing tool is a skipped test, and under CI a configure error"
