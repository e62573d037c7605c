#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program's window at its start, under Wine on an X display of
# its own with openbox, in a Wine prefix of its own, read as Windows tells of
# it (window_probe) and started as Explorer starts a program, with a show
# command (start_with_show_command):
#   - started plainly, its outer corner is at 192, 130 and its client area
#     438 x 207; the process has one task-bar button, titled "Tessaline Color
#     Picker", with the program's icon;
#   - started maximised (3) it is maximised, across the screen, although it
#     has no maximise box;
#   - started minimised (7) it is minimised with its one task-bar button and
#     shows nothing; restored, it opens at 192, 130 with the focus on the red
#     bar (End moves it to 255: the red swatch turns red);
#   - at 120 and 144 dpi (LogPixels) its client area and its swatches are where
#     the text-height rule puts them, from the height of "0" in "MS Sans
#     Serif" at MulDiv(-11, dpi, 96) as Windows measures it, and its outer
#     corner is still at 192, 130; at 192 dpi, where Qt doubles the window,
#     its client area is twice its own and its corner at 192, 130.
#   window_start_wine_test.sh WINE_RUN PROGRAM.exe window_probe.exe start_with_show_command.exe
set -euo pipefail
wine_run=$1
program_exe=$2
probe=$3
starter=$4

lifetime=170
test_name="windows window start"
# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
on_failure() {
  import -window root "$work/screen.png" 2>/dev/null && say "screen at failure: $work/screen.png"
  show_log picker
}

start_wine_desktop
# The swatches' sunken border in Windows' own colours (its inner line in the
# dark shadow, grey), so that the black inside a swatch is the swatch alone.
"$wine_run" reg add 'HKCU\Control Panel\Colors' /v ButtonDkShadow /t REG_SZ /d '105 105 105' /f \
  >/dev/null 2>&1 || fail "the system colours could not be set"
WINEPREFIX=$TESSALINE_WINEPREFIX timeout 60 wineserver -w

title='Tessaline Color Picker'
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
probe() { "$wine_run" "$probe" "$@" 2>/dev/null | tr -d '\r'; }
# One item of what the probe tells of the window: "window", "client", ...
item() { grep -m 1 "^$1=" <<<"$described" | cut -d = -f 2-; }
describe() { described=$(probe --describe "$title") || fail "no window titled $title"; }
shown() { probe --describe "$title" | grep -qx 'state=normal'; }

program=$wine_run
start_normally() { start_picker "$program_exe"; }
start_with() { start_picker "$starter" "$1" "$(windows_path "$program_exe")"; }
end_program() {
  [[ $(probe --end-session "$title") == yes ]] || fail "the program would not end $1"
  expect_exit_code 0 "the end of the session $1" 10
}

# Places as the text-height rule gives them: MulDiv(value, measured, 13).
mul_div() { echo $((($1 * $2 + $3 / 2) / $3)); }
scaled() { mul_div "$1" "$measured" 13; }

# The window is at its stored place, its client area the rule's size, and
# each swatch's black inside where its scaled rectangle puts it.
check_layout() {
  local want_client
  want_client="$(scaled 438) $(scaled 207)"
  describe
  [[ $(item window | cut -d ' ' -f 1-2) == '192 130' ]] ||
    fail "at $1 dpi the window's outer corner is at $(item window), not 192 130"
  [[ $(item client | cut -d ' ' -f 3-4) == "$want_client" ]] ||
    fail "at $1 dpi the client area is $(item client | cut -d ' ' -f 3-4), not $want_client"
  # name, place and size in grpRGBPicker (8, 8); edit boxes are as high as
  # their font gives, the text and 8.
  local swatch
  for swatch in 'txtRedCol 352 16 17' 'txtBlueCol 352 80 17' 'txtRGBCol 8 112 409'; do
    read -r name left top width <<<"$swatch"
    local group=$(scaled 8)
    local x=$((group + $(scaled "$left"))) y=$((group + $(scaled "$top")))
    local right=$((group + $(scaled $((left + width))))) bottom=$((y + measured + 8))
    # Inside the sunken border, two pixels wide (the right and bottom
    # edges are the first pixels past the black).
    local want="$((x + 2)) $((y + 2)) $((right - 2)) $((bottom - 2))"
    local got
    got=$(probe --black-box "$title" $(((x + right) / 2)) $(((y + bottom) / 2))) || true
    [[ $got == "$want" ]] || fail "at $1 dpi $name's black is at '$got', not $want"
  done
  say "at $1 dpi (text height $measured): client area $want_client, the swatches in place, the window at 192 130"
}

# --- a plain start ----------------------------------------------------------
measured=13
start_normally
wait_for 40 shown || fail "the window did not open"
check_layout 96
[[ $(item taskbar) == 1 ]] || fail "the process has $(item taskbar) task-bar buttons, not 1"
[[ $(item taskbar-title) == "$title" ]] || fail "the task-bar button is titled '$(item taskbar-title)'"
# Wine hands the task bar the window's icon through X: it must be the
# program's, 32 x 32, its top-left corner clear and its window's grey edge
# at row 6, column 5.
window=$(windows)
read -ra icon <<<"$(xprop -notype -id "$window" 32c _NET_WM_ICON | cut -d = -f 2 | tr -d ,)"
((${#icon[@]} >= 2 + 32 * 32 && icon[0] == 32 && icon[1] == 32)) ||
  fail "the window has no 32 x 32 icon: ${icon[*]:0:3}"
((icon[2] == 0 && icon[2 + 6 * 32 + 5] == 0xFF808080)) || fail "the window's icon is not the program's"
say "one task-bar button, titled '$title', with the program's icon"
end_program "after a plain start"

# --- started maximised --------------------------------------------------------
start_with 3
wait_for 40 eval 'probe --describe "$title" | grep -qx state=maximized' ||
  fail "started with SW_SHOWMAXIMIZED the window is not maximised"
describe
[[ $(item client | cut -d ' ' -f 3) == 1280 ]] ||
  fail "the maximised window's client area is $(item client), not the screen's width"
say "SW_SHOWMAXIMIZED: maximised, client area $(item client | cut -d ' ' -f 3-4)"
end_program "after a maximised start"

# --- started minimised, then restored --------------------------------------------
start_with 7
wait_for 40 eval 'probe --describe "$title" | grep -qx state=minimized' ||
  fail "started with SW_SHOWMINNOACTIVE the window is not minimised"
describe
[[ $(item taskbar) == 1 ]] || fail "minimised, the process has $(item taskbar) task-bar buttons"
sleep 1
window_count_is 0 || fail "a window shows on the screen while the program is minimised"
probe --restore "$title" || fail "the window could not be restored"
wait_for 10 shown || fail "the window did not come back when restored"
describe
[[ $(item window | cut -d ' ' -f 1-2) == '192 130' ]] ||
  fail "restored, the window is at $(item window), not 192 130"
[[ $(item focus) == yes ]] || fail "restored, the window does not have the focus"
window=$(windows)
xdotool key End
wait_for 10 pixel_is "${txt_red_col[@]}" 255,0,0 ||
  fail "End after restoring did not move the red bar: the red swatch is $(pixel_at "${txt_red_col[@]}")"
say "SW_SHOWMINNOACTIVE: minimised with its task-bar button; restored at 192 130, the focus on the red bar"
end_program "after a minimised start"

# --- other resolutions ---------------------------------------------------------------
use_resolution() {
  "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
    >/dev/null 2>&1 || fail "LogPixels could not be set"
  WINEPREFIX=$TESSALINE_WINEPREFIX timeout 60 wineserver -w
}
for dpi in 120 144; do
  use_resolution "$dpi"
  measured=$(probe --text-height 'MS Sans Serif' "-$(mul_div 11 "$dpi" 96)")
  [[ $measured =~ ^[0-9]+$ ]] || fail "no text height at $dpi dpi"
  start_normally
  wait_for 40 shown || fail "the window did not open at $dpi dpi"
  check_layout "$dpi"
  end_program "at $dpi dpi"
done
# From 192 dpi Qt doubles the window as a whole; its place stays.
use_resolution 192
start_normally
wait_for 40 shown || fail "the window did not open at 192 dpi"
describe
[[ $(item window | cut -d ' ' -f 1-2) == '192 130' ]] ||
  fail "at 192 dpi the window's outer corner is at $(item window), not 192 130"
[[ $(item client | cut -d ' ' -f 3-4) == '876 414' ]] ||
  fail "at 192 dpi the client area is $(item client | cut -d ' ' -f 3-4), not 876 414"
say "at 192 dpi: client area 876 414, the window at 192 130"
end_program "at 192 dpi"
