#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The system colour dialog of the Windows program under Wine, on an X display
# that Wine sees as two monitors side by side, each 1280 x 800 (Xephyr with
# two screens joined by Xinerama; Wine takes Xinerama's heads as monitors
# where the server has no RandR), with openbox:
#   - the main window, moved onto the second monitor, opens the dialog on
#     that monitor, centred across it with a third of the free height above,
#     at each of three openings;
#   - custom colours: a colour added to the custom colours ("Add to Custom
#     Colors") in an opening confirmed with OK is there at the next opening;
#     colours added in an opening cancelled with Esc are not there at the one
#     after. The slots are read from the screen, where the probe
#     (color_dialog_probe.exe) says each slot is; an unset slot is black.
#   color_dialog_wine_test.sh WINE_RUN PROGRAM.exe COLOR_DIALOG_PROBE.exe WINDOW_PROBE.exe
set -euo pipefail
wine_run=$1
program_exe=$2
probe=$3
window_probe=$4

lifetime=170
test_name="windows colour dialog"
# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
on_failure() {
  [[ -n ${DISPLAY:-} ]] && import -window root windows-color-dialog-failure.png 2>/dev/null &&
    say "screen at failure: $PWD/windows-color-dialog-failure.png"
  [[ -s $work/dialog.txt ]] && sed 's/^/probe: /' "$work/dialog.txt" >&2
  show_log picker
}

# The two monitors: Xephyr's screens on an Xvfb of their own, the second's
# origin at 1280,0.
monitor_width=1280 monitor_height=800
start_two_monitors() {
  start_xvfb
  : >"$work/xephyr.display"
  timeout -k 2 "$lifetime" Xephyr +xinerama -extension RANDR -no-host-grab \
    -screen ${monitor_width}x$monitor_height -origin $monitor_width,0 \
    -screen ${monitor_width}x$monitor_height -nolisten tcp -noreset -displayfd 3 \
    3>"$work/xephyr.display" 2>"$work/xephyr.log" &
  helpers+=($!)
  wait_for 10 test -s "$work/xephyr.display" || fail "Xephyr did not start"
  export DISPLAY=":$(head -n 1 "$work/xephyr.display")"
  wait_for 5 x_display_answers || fail "Xephyr does not answer on $DISPLAY"
}

start_two_monitors
use_own_home
start_window_manager
use_own_wine_prefix

monitors=$(timeout 20 "$wine_run" "$probe" monitors 2>/dev/null | tr -d '\r' | sort -n -k 2) || true
expected_monitors=$'monitor 0 0 1280 800\nmonitor 1280 0 2560 800'
[[ $monitors == "$expected_monitors" ]] || fail "Wine sees the monitors as: $monitors"
say "Wine sees two monitors: 0,0-1280,800 and 1280,0-2560,800"

program=$wine_run
start_picker "$program_exe"
activate_window

# The main window onto the second monitor, as a user drags it there; Windows
# must see it there too.
main_window_left() {
  timeout 20 "$wine_run" "$window_probe" 'Tessaline Color Picker' 2>/dev/null | tr -d '\r' |
    awk '{print $2; exit}'
}
xdotool windowmove "$window" 1700 150
wait_for 10 eval '(( $(main_window_left) >= monitor_width ))' ||
  fail "Windows has the main window at x $(main_window_left), not on the second monitor"
say "the main window is on the second monitor, at x $(main_window_left)"

# The open dialog, as the probe reads it, in $work/dialog.txt.
dialog_shown() { timeout 20 "$wine_run" "$probe" dialog >"$work/dialog.raw" 2>/dev/null; }
read_dialog() {
  tr -d '\r' <"$work/dialog.raw" >"$work/dialog.txt"
}
# The screen place of a part of the dialog: "X Y".
place_of() { awk -v kind="$1" -v name="$2" '$1 == kind && $2 == name {print $3, $4}' "$work/dialog.txt"; }
click_on() {
  local x y
  read -r x y <<<"$(place_of "$1" "$2")"
  [[ -n $x ]] || fail "the probe found no $1 $2 in the dialog"
  xdotool mousemove "$x" "$y" click 1
}
screen_pixel() {
  local hex
  hex=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1)
  [[ -n $hex ]] && echo "$((16#${hex:1:2})),$((16#${hex:3:2})),$((16#${hex:5:2}))"
}
# The colours the dialog shows in its 16 custom slots, "r,g,b" each,
# separated by blanks, slot 0 first.
custom_slots() {
  local slot x y shown=()
  for slot in {0..15}; do
    read -r x y <<<"$(place_of slot "$slot")"
    shown+=("$(screen_pixel "$x" "$y")")
  done
  echo "${shown[*]}"
}
# The 16 slots as expected: every slot black except those given as SLOT=r,g,b.
slots_expected() {
  local slots=() slot
  for slot in {0..15}; do slots[slot]=0,0,0; done
  for setting in "$@"; do slots[${setting%%=*}]=${setting#*=}; done
  echo "${slots[*]}"
}
slots_are() { [[ $(custom_slots) == "$1" ]]; }
expect_slots() {
  local expected
  expected=$(slots_expected "$@")
  wait_for 5 slots_are "$expected" ||
    fail "$what: the custom slots show '$(custom_slots)', not '$expected'"
}

# Opens the dialog with Alt+C and checks that it is on the main window's
# monitor, where the formula puts it.
open_dialog() {
  activate_window
  xdotool key alt+c
  wait_for 10 dialog_shown || fail "$what: Alt+C opened no colour dialog"
  read_dialog
  local left top right bottom
  read -r left top right bottom <<<"$(awk '$1 == "dialog" {print $2, $3, $4, $5}' "$work/dialog.txt")"
  local width=$((right - left)) height=$((bottom - top))
  local want_left=$((monitor_width + (monitor_width - width) / 2))
  local want_top=$(((monitor_height - height) / 3))
  ((left == want_left && top == want_top)) ||
    fail "$what: the ${width}x$height dialog is at $left,$top, not $want_left,$want_top"
  say "$what: the dialog, ${width}x$height, is at $left,$top on the second monitor"
}
dialog_closed() { ! timeout 20 "$wine_run" "$probe" dialog >/dev/null 2>&1; }
close_dialog_with() {
  if [[ $1 == ok ]]; then click_on button ok; else xdotool key Escape; fi
  wait_for 10 dialog_closed || fail "$what: the dialog stayed open after $1"
}
# Adds the dialog's current colour to the custom colours.
add_custom_color() {
  click_on button define
  sleep 0.3
  read_dialog_again
  click_on button add
}
read_dialog_again() { dialog_shown && read_dialog; }

red=255,0,0 blue=0,0,255
# Wine's basic colours, row by row: red is the first of the second row,
# blue the fifth of the fourth.
basic_red=8 basic_blue=28

what="first opening"
open_dialog
expect_slots
click_on basic $basic_red
add_custom_color
expect_slots 0=$red
say "$what: all slots unset; red added goes into slot 0"
close_dialog_with ok
wait_for 10 pixel_is "${txt_win_pal_col[@]}" $red ||
  fail "after OK the chosen-colour swatch shows $(pixel_at "${txt_win_pal_col[@]}"), not $red"

what="second opening"
open_dialog
expect_slots 0=$red
say "$what: slot 0 holds the red added before OK"
click_on basic $basic_blue
add_custom_color
click_on button add
# The dialog puts the colours it adds in each opening from slot 0 on, down
# its columns: 0, then 8.
expect_slots 0=$blue 8=$blue
say "$what: blue added twice fills slots 0 and 8; Esc"
close_dialog_with Escape

what="third opening"
open_dialog
expect_slots 0=$red
say "$what: slot 0 holds red again and slot 8 is unset: the cancelled opening left nothing"
close_dialog_with Escape
pixel_is "${txt_win_pal_col[@]}" $red ||
  fail "after Esc the chosen-colour swatch shows $(pixel_at "${txt_win_pal_col[@]}"), not $red"

activate_window
xdotool key alt+x
expect_exit_code 0 "Alt+X" 20
