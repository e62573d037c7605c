#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built picker in a Wayland session: a headless Weston compositor, and an
# X display of its own standing in for XWayland where the scenario has one.
#   wayland_e2e.sh SCENARIO BUILD_DIR
# Scenarios:
#   x11-in-wayland-session  DISPLAY and WAYLAND_DISPLAY set, XDG_SESSION_TYPE
#                           wayland: the window appears on the X display and
#                           the program never speaks Wayland
#   wayland-only            only WAYLAND_DISPLAY: the window appears on Wayland
#                           and stays up until SIGTERM ends the program
#   x-display-not-answering DISPLAY names no server: Wayland is the fallback,
#                           and nothing is said of the X display's failure
#   user-platform-wins      both displays, but -platform wayland is given
#   compositor-stopped      only WAYLAND_DISPLAY, its compositor stopped: the
#                           start gives up after 5 s in one line, exit code 1
# What the program says over Wayland is logged by libwayland (WAYLAND_DEBUG);
# its window there is the xdg_toplevel titled as the picker. Every process
# started here is ended when the script ends, and every wait is bounded.
set -euo pipefail
scenario=$1
build=$2
program=$build/app/tessaline-color-picker
title='Tessaline Color Picker'

lifetime=100
test_name="wayland e2e $scenario"
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/picker_driver.sh
source "$(dirname "$0")/../support/picker_driver.sh"
on_failure() {
  show_log weston 20
  show_log xvfb 20
  # The Wayland protocol log is long: its last lines are the telling ones.
  show_log picker 40
}

# Nothing of the user's: no settings, no session, no displays.
use_own_home
unset DISPLAY

# The program, with what it says over Wayland and its standard error in
# $work/picker.log.
start_traced_picker() {
  WAYLAND_DEBUG=client timeout -k 2 "$lifetime" "$program" "$@" >"$work/picker.log" 2>&1 &
  picker=$!
}

# The picker's window on the X display (a display of its own: the program
# runs under timeout, so its process is not $picker).
on_x() { [[ -n $(windows) ]]; }
# Its window on Wayland: a toplevel titled as the picker, and a buffer
# attached to a surface and committed, so something was drawn.
on_wayland() {
  grep -q "xdg_toplevel@[0-9]*\.set_title(\"$title\")" "$work/picker.log" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/picker.log" &&
    grep -q 'wl_surface@[0-9]*\.commit()' "$work/picker.log"
}
spoke_wayland() { grep -q 'wl_display@1\.' "$work/picker.log"; }
# The compositor has shown a frame of the window: a frame callback the
# program asked for with a commit is done (callback ids are reused, so only
# a done after its request counts).
frame_shown() {
  awk '/wl_surface@[0-9]+\.frame\(new id wl_callback@/ {
         match($0, /wl_callback@[0-9]+/); asked[substr($0, RSTART, RLENGTH)] = 1; next }
       /wl_callback@[0-9]+\.done\(/ {
         match($0, /wl_callback@[0-9]+/); if (asked[substr($0, RSTART, RLENGTH)]) { shown = 1; exit } }
       END { exit !shown }' "$work/picker.log"
}

# Up until its window has been shown, then ended as a session ends it:
# SIGTERM.
expect_up_until_sigterm() {
  wait_for 10 frame_shown || fail "the compositor showed no frame of the window"
  running || fail "the program ended on its own"
  kill -TERM "$picker"
  expect_exit_code 0 "SIGTERM"
}

case $scenario in
  x11-in-wayland-session)
    start_weston
    start_xvfb
    start_traced_picker
    wait_for 20 on_x || fail "no window titled $title on the X display"
    ! spoke_wayland || fail "the program connected to the Wayland compositor"
    # It is the whole program on X: its Exit button ends it with 0.
    window=$(windows | head -n 1)
    xdotool mousemove --window "$window" 384 188 click 1
    expect_exit_code 0 "a click on Exit"
    say "the window was on X"
    ;;
  wayland-only)
    start_weston
    start_traced_picker
    wait_for 20 on_wayland || fail "no window titled $title on Wayland"
    expect_up_until_sigterm
    ;;
  x-display-not-answering)
    start_weston
    # A display number no server has: the X11 plugin cannot connect.
    export DISPLAY=:7391
    [[ ! -e /tmp/.X11-unix/X7391 ]] || fail "display :7391 exists on this machine"
    start_traced_picker
    wait_for 20 on_wayland || fail "no window titled $title on Wayland"
    # The fallback was the program's own choice: the X plugin's and the
    # plugin loader's reports of the failed try are not shown.
    ! grep -E '^qt\.qpa\.(xcb|plugin)' "$work/picker.log" ||
      fail "the failed X try was reported"
    expect_up_until_sigterm
    ;;
  compositor-stopped)
    start_weston
    weston=$(pgrep -x weston -P "${helpers[0]}")
    kill -STOP "$weston"
    timeout -k 2 $lifetime "$program" >"$work/picker.log" 2>&1 &
    picker=$!
    await_exit 15 "starting with a stopped compositor"
    kill -CONT "$weston"
    ((exit_code == 1)) || fail "exit code $exit_code with a stopped compositor"
    expected="tessaline-color-picker: Wayland display \"$WAYLAND_DISPLAY\" did not answer within 5"
    expected+=" seconds: the picker needs a graphical session"
    [[ $(cat "$work/picker.log") == "$expected" ]] || fail "standard error is not: $expected"
    say "exit code 1: $expected"
    ;;
  user-platform-wins)
    start_weston
    start_xvfb
    start_traced_picker -platform wayland
    wait_for 20 on_wayland || fail "no window titled $title on Wayland"
    ! on_x || fail "a window appeared on the X display despite -platform wayland"
    expect_up_until_sigterm
    ;;
  *)
    echo "wayland_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac
