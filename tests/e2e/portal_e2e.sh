#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Picking through the desktop portal: the built program, the real
# xdg-desktop-portal frontend on a session bus of its own and a stand-in
# desktop behind it (portal_backend), a headless Weston compositor, and an X
# display standing in for XWayland where the scenario has one.
#   portal_e2e.sh SCENARIO BUILD_DIR
# Scenarios:
#   x11-and-wayland        DISPLAY and WAYLAND_DISPLAY set (the program on
#                          XWayland): Ctrl+Shift+P and --pick go through the
#                          portal, with the window as parent; the colour
#                          (0.5, 0.25, 1.0) is 128, 64, 255, "#8040FF"; a
#                          cancel changes and says nothing; a failure goes to
#                          the error box, or to standard error with --pick
#   x11-alone              only DISPLAY: the program picks itself (the loupe),
#                          though a portal is there
#   portal-restarted       the portal ends and another starts between two
#                          picks in one window: the second pick goes through
#                          the new portal
#   portal-gone-mid-pick   the portal ends while --pick waits for it: the pick
#                          fails at once, in one line
#   wayland-with-portal    only WAYLAND_DISPLAY: --pick through the portal,
#                          with no parent window
#   wayland-without-portal only WAYLAND_DISPLAY and no portal: --pick says so
#                          in one line on standard error; in the window the
#                          error box says so (tests/app/pick_wayland_tests)
# Every process started here is ended when the script ends, and every wait is
# bounded.
set -euo pipefail
scenario=$1
build=$2
program=$build/app/tessaline-color-picker

lifetime=100
test_name="portal e2e $scenario"
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/picker_driver.sh
source "$(dirname "$0")/../support/picker_driver.sh"
# shellcheck source=../support/portal_session.sh
source "$(dirname "$0")/../support/portal_session.sh"
on_failure() {
  for log in picker portal frontend backend weston; do show_log "$log" 20; done
}

use_own_home
unset DISPLAY

picks_asked() { grep -c '^PickColor' "$work/portal.log" || true; }
last_parent() { grep '^PickColor' "$work/portal.log" | tail -n 1 | sed 's/^.* parent_window=//'; }

# --pick with the portal answering $1: its output, error output and exit code.
expect_command_pick() {
  portal_answers "$1"
  start_picker --pick
  expect_exit_code "$2" "--pick answered '$1'" 20
  [[ $(cat "$work/picker.out") == "$3" ]] ||
    fail "--pick answered '$1' printed '$(cat "$work/picker.out")', not '$3'"
  [[ $(wc -l <"$work/picker.log") -eq $4 ]] ||
    fail "--pick answered '$1' wrote $(wc -l <"$work/picker.log") lines to standard error, not $4"
}

case $scenario in
  x11-and-wayland)
    start_weston
    start_xvfb
    start_window_manager
    start_session_bus
    start_portal "$build"
    open_window
    portal_answers "colour 0.5 0.25 1.0"
    xdotool key ctrl+shift+p
    wait_for 10 hex_text_is '#8040FF' || fail "the hex text is $(hex_text) after a pick, not #8040FF"
    ! loupe_shown || fail "the program picked itself"
    [[ $(picks_asked) -eq 1 ]] || fail "the portal was asked $(picks_asked) times, not once"
    parent=$(printf 'x11:%x' "$window")
    [[ $(last_parent) == "$parent" ]] || fail "the pick's parent was '$(last_parent)', not $parent"
    # A cancel says nothing and changes nothing; a failure goes to the box.
    portal_answers "response 1"
    xdotool key ctrl+shift+p
    wait_for 10 eval '[[ $(picks_asked) -eq 2 ]]' || fail "the portal was not asked a second time"
    sleep 1
    window_count_is 1 || fail "a cancelled pick opened a box"
    hex_text_is '#8040FF' || fail "a cancelled pick changed the hex text to $(hex_text)"
    portal_answers "response 2"
    xdotool key ctrl+shift+p
    wait_for 10 window_count_is 2 || fail "a failed pick opened no error box"
    box=$(windows | grep -vx "$window")
    timeout 10 xdotool windowactivate --sync "$box" || fail "the error box could not be activated"
    xdotool key Return
    wait_for 5 window_count_is 1 || fail "the error box did not close with Return"
    hex_text_is '#8040FF' || fail "a failed pick changed the hex text to $(hex_text)"
    # The boxes hold the channels.
    for box in "404 34 128" "404 66 64" "404 98 255"; do
      read -r x y want <<<"$box"
      [[ $(box_text "$x" "$y") == "$want" ]] || fail "the box at $x,$y holds $(box_text "$x" "$y"), not $want"
    done
    xdotool key alt+F4
    expect_exit_code 0 "Alt+F4" 20
    # The same through --pick, with no window to be the parent.
    expect_command_pick "colour 0.5 0.25 1.0" 0 '#8040FF' 0
    [[ -z $(last_parent) ]] || fail "--pick named the parent '$(last_parent)'"
    expect_command_pick "response 1" 1 "" 0
    expect_command_pick "response 2" 1 "" 1
    say "picked through the portal: #8040FF, parent $parent; cancel and failure as asked"
    ;;
  portal-restarted)
    start_weston
    start_xvfb
    start_window_manager
    start_session_bus
    start_portal "$build"
    open_window
    portal_answers "colour 0.5 0.25 1.0"
    xdotool key ctrl+shift+p
    wait_for 10 hex_text_is '#8040FF' || fail "the hex text is $(hex_text) after the first pick, not #8040FF"
    restart_frontend
    portal_answers "colour 0 0.5 1"
    xdotool key ctrl+shift+p
    wait_for 10 hex_text_is '#0080FF' ||
      fail "the hex text is $(hex_text) after a pick through the restarted portal, not #0080FF"
    window_count_is 1 || fail "a pick through the restarted portal opened a box"
    xdotool key alt+F4
    expect_exit_code 0 "Alt+F4" 20
    say "the second pick went through the restarted portal: #0080FF"
    ;;
  portal-gone-mid-pick)
    start_weston
    start_xvfb
    start_session_bus
    start_portal "$build"
    portal_answers silent
    start_picker --pick
    wait_for 10 eval '[[ $(picks_asked) -eq 1 ]]' || fail "the portal was not asked to pick"
    stop_frontend
    expect_exit_code 1 "the portal ended during the pick" 5
    [[ $(wc -l <"$work/picker.log") -eq 1 ]] ||
      fail "--pick wrote '$(cat "$work/picker.log")' to standard error, not one line"
    [[ ! -s $work/picker.out ]] || fail "--pick printed '$(cat "$work/picker.out")'"
    say "the pick failed at once when the portal ended: $(cat "$work/picker.log")"
    ;;
  x11-alone)
    start_xvfb
    start_window_manager
    start_session_bus
    start_portal "$build"
    portal_answers "colour 0.5 0.25 1.0"
    open_window
    xdotool key ctrl+shift+p
    wait_for 5 loupe_shown || fail "no loupe on X11 alone"
    xdotool key Escape
    [[ $(picks_asked) -eq 0 ]] || fail "the portal was asked on X11 alone"
    xdotool key alt+F4
    expect_exit_code 0 "Alt+F4" 20
    say "on X11 alone the program picks itself"
    ;;
  wayland-with-portal)
    start_weston
    start_session_bus
    start_portal "$build"
    expect_command_pick "colour 0.5 0.25 1.0" 0 '#8040FF' 0
    [[ -z $(last_parent) ]] || fail "the native pick named the parent '$(last_parent)'"
    say "--pick natively on Wayland printed #8040FF"
    ;;
  wayland-without-portal)
    start_weston
    start_session_bus
    start_picker --pick
    expect_exit_code 1 "--pick without a portal" 20
    [[ ! -s $work/picker.out ]] || fail "--pick without a portal printed '$(cat "$work/picker.out")'"
    [[ $(cat "$work/picker.log") == "tessaline-color-picker: This desktop offers no colour picking from the screen" ]] ||
      fail "--pick without a portal said '$(cat "$work/picker.log")'"
    QT_QPA_PLATFORM=wayland timeout -k 2 60 "$build/tests/app/pick_wayland_tests" \
      >"$work/wayland-tests.log" 2>&1 || { cat "$work/wayland-tests.log" >&2; fail "pick_wayland_tests failed"; }
    say "no portal natively: one line from --pick, and the error box in the window"
    ;;
  *)
    echo "portal_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac
