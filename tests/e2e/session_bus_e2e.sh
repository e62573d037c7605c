#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program on an X display of its own with openbox, in a session
# whose bus does not answer: the program goes on as if there were no bus.
#   session_bus_e2e.sh SCENARIO BUILD_DIR
# Scenarios:
#   stopped-bus   the bus takes the connection and never answers (its daemon
#                 is stopped): the window comes within seconds and SIGTERM
#                 ends it with 0; --pick shows its loupe, and SIGTERM ends it
#   silent-bus    the bus lets the program in and then answers nothing, in a
#                 Wayland session's setting (WAYLAND_DISPLAY set, the program
#                 on X11): the window comes within seconds, and the first
#                 Ctrl+Shift+P picks at once, on X11, with no portal
# Every process started here is ended when the script ends, and every wait is
# bounded.
set -euo pipefail
scenario=$1
build=$2
program=$build/app/tessaline-color-picker

lifetime=60
test_name="session bus e2e $scenario"
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/picker_driver.sh
source "$(dirname "$0")/../support/picker_driver.sh"
on_failure() { show_log picker; show_log bus; }

start_xvfb
use_own_home
start_window_manager

# The bus, at $work/bus: BUS_PROGRAM is one that listens there.
start_bus() {
  timeout -k 2 "$lifetime" "$@" "$work/bus" >"$work/bus.log" 2>&1 &
  helpers+=($!)
  wait_for 5 grep -q '^ready' "$work/bus.log" || fail "the bus did not listen"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
}

case $scenario in
  stopped-bus)
    start_bus "$build/tests/app/silent_listener"
    start_picker
    wait_for 10 window_count_is 1 || fail "no window within 10 s on a stopped bus"
    kill -TERM "$(program_pid)"
    expect_exit_code 0 "SIGTERM" 5
    start_picker --pick
    wait_for 10 loupe_shown || fail "no loupe within 10 s on a stopped bus"
    kill -TERM "$(program_pid)"
    expect_exit_code 1 "SIGTERM during --pick" 5
    say "the window and the loupe came, and SIGTERM ended them, on a stopped bus"
    ;;
  silent-bus)
    start_bus "$build/tests/e2e/silent_bus"
    export WAYLAND_DISPLAY=tessaline-no-compositor
    start_picker
    wait_for 10 window_count_is 1 || fail "no window within 10 s on a silent bus"
    activate_window
    xdotool key ctrl+shift+p
    wait_for 5 loupe_shown || fail "no loupe within 5 s of Ctrl+Shift+P on a silent bus"
    xdotool key Escape
    wait_for 5 eval '! loupe_shown' || fail "the loupe stayed after Esc"
    close_with_alt_f4
    expect_exit_code 0 "Alt+F4" 5
    say "the window came, and Ctrl+Shift+P picked at once, on a silent bus"
    ;;
  *)
    echo "session_bus_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac
