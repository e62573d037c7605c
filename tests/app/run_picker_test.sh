#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/run-picker without any display: it must say so, name the way to run
# the picker on a virtual display, and fail.
#   run_picker_test.sh RUN_PICKER BUILD_DIR
set -uo pipefail
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$1" "$2" 2>&1)
status=$?
echo "$out"
[[ $status -ne 0 ]] || { echo "run_picker_test: exited 0 without a display" >&2; exit 1; }
grep -q "xvfb-run make run" <<<"$out" || { echo "run_picker_test: names no xvfb-run make run" >&2; exit 1; }
grep -qi "display" <<<"$out" || { echo "run_picker_test: does not say what is missing" >&2; exit 1; }
