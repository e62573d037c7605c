#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program's error box under Wine, on an X display of its own with
# a window manager: "12a" typed into the red value box gives the system's
# message box, read by a Windows helper of ours as a Windows program reads
# another's box; Return closes it, the window takes input again, and Alt+X
# ends the program with exit code 0. In the scenario long-paste a text of
# 12000 characters pasted from the X clipboard gives a message whose middle
# the box leaves out, saying how much.
#   error_box_wine_test.sh typed|long-paste WINE_RUN PROGRAM.exe READ_MESSAGE_BOX.exe
set -euo pipefail
scenario=$1
wine_run=$2
program_exe=$3
reader=$4

lifetime=150
test_name="windows error box $scenario"
# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
on_failure() {
  [[ -n ${DISPLAY:-} ]] && import -window root "windows-error-box-failure.png" 2>/dev/null || true
  show_log picker
  show_log box
}

use_own_wine_prefix
start_xvfb
start_window_manager
program=$wine_run
start_picker "$program_exe"
activate_window

# The red value box, where a click puts the text cursor, as on Linux.
xdotool mousemove --window "$window" 404 34 click 1
xdotool key ctrl+a
if [[ $scenario == typed ]]; then
  xdotool type --delay 50 12a
  expected_text="'12a' is not a valid integer value."
else
  sevens=$(printf '7%.0s' {1..6000})
  bees=$(printf 'b%.0s' {1..6000})
  put_on_clipboard "$sevens$bees"
  xdotool key ctrl+v
  # The message is 12032 characters long: its first and last 5000 stay.
  expected_text="'${sevens:0:4999}…\\n\\n[2032 of the message's 12032 characters are left out here.]\\n\\n…${bees:0:4969}' is not a valid integer value."
fi
# Wine writes the console's line ends as CR LF.
timeout 30 "$wine_run" "$reader" 20 >"$work/box.raw" 2>&1 || { cp "$work/box.raw" "$work/box.log"; fail "no message box after 12a"; }
tr -d '\r' <"$work/box.raw" >"$work/box.log"
say "$(tr '\n' ' ' <"$work/box.log" | cut -c 1-300)"
expect_line() {
  grep -qxF -- "$1" "$work/box.log" || fail "the box does not read: $(cut -c 1-200 <<<"$1")"
}
expect_line "caption=Tessaline Color Picker"
expect_line "text=$expected_text"
expect_line "icon=yes"
expect_line "buttons=OK"
expect_line "owner=Tessaline Color Picker"
expect_line "owner-enabled=no"

box=$(windows | grep -vx "$window" | head -n 1)
[[ -n $box ]] || fail "the box is not on the X display"
timeout 10 xdotool windowactivate --sync "$box" || fail "the error box could not be activated"
xdotool key Return
wait_for 10 window_count_is 1 || fail "the error box did not close with Return"
timeout 10 xdotool windowactivate --sync "$window" || fail "the window could not be activated"
xdotool key alt+x
expect_exit_code 0 "Return in the box, then Alt+X" 20
