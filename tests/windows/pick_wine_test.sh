#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Picking a colour from the screen with the Windows program under Wine, on an
# X display of its own with openbox, in a Wine prefix of its own, in one Wine
# session. A picture whose every pixel tells where it is (red its column,
# green its row, blue 128) is shown by ImageMagick's display, a Linux
# program: Wine's screen DC reads the X screen, so the program reads that
# picture as it reads any window on Windows' screen.
#   - Ctrl+Shift+P shows the loupe beside the pointer with the pixel under
#     it; Enter, the arrow keys with Enter and Shift+arrows with Space each
#     take the exact screen pixel into the combined swatch;
#   - a click takes the pixel under it and reaches no window: a click on Exit
#     takes Exit's face colour and the program runs on; keys during the pick
#     reach no control;
#   - Esc and a right click cancel and change nothing;
#   - log-off during a pick: asked whether it may end, the program says yes
#     and ends with 0, the loupe gone;
#   - --pick, its output redirected to a file, prints the colour taken with
#     Enter and ends with 0; Esc prints nothing and ends with 1.
# Wine sees only the clicks on Wine's own windows (another X program's
# window gets its clicks from the X server, and Wine's capture takes none),
# so the clicks here are on the program's window; the pointer is put over
# the picture with xdotool and the arrow keys.
#   pick_wine_test.sh WINE_RUN PROGRAM.exe WINDOW_PROBE.exe
set -euo pipefail
wine_run=$1
program_exe=$2
probe=$3

lifetime=170
test_name="windows pick"
# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
on_failure() {
  import -window root "$work/screen.png" 2>/dev/null && cp "$work/screen.png" windows-pick-failure.png &&
    say "screen at failure: windows-pick-failure.png"
  show_log picker
}

start_wine_desktop
program=$wine_run

# The picture, by ImageMagick's display, right of where the window opens.
show_where_picture

# A screen pixel as "r,g,b", read by ImageMagick from the X screen.
screen_pixel() {
  local hex
  hex=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-F]\{6\}' | head -n 1)
  [[ -n $hex ]] && echo "$((16#${hex:1:2})),$((16#${hex:3:2})),$((16#${hex:5:2}))"
}
# The picture's pixel (x, y) as the swatch shows it.
picture_rgb() { echo "$1,$2,128"; }
wait_for 5 eval '[[ $(screen_pixel $((px + 10)) $((py + 20))) == "$(picture_rgb 10 20)" ]]' ||
  fail "the picture's pixel 10,20 reads $(screen_pixel $((px + 10)) $((py + 20)))"

loupe_gone() { [[ -z $(loupe) ]]; }
# The colour in the middle of the loupe's framed cell: one pixel of border,
# five cells of 8 before it, and its middle 4 further.
loupe_centre() {
  local x y shown
  shown=$(loupe)
  [[ -n $shown ]] || return 0
  read -r x y _ < <(place_of "$shown")
  screen_pixel $((x + 45)) $((y + 45))
}
# Puts the pointer on the picture's pixel X Y and waits until the loupe shows
# it: Wine learns of a move made by another X client only when it next asks
# the X server, which it does not within 100 ms of its last look, and an
# arrow key before then would move from where the pointer was.
point_at() {
  xdotool mousemove $((px + $1)) $((py + $2))
  wait_for 5 eval '[[ $(loupe_centre) == "$(picture_rgb '"$1 $2"')" ]]' ||
    fail "the loupe shows $(loupe_centre) in its middle, not $(picture_rgb "$1" "$2")"
}
start_pick() {
  xdotool key ctrl+shift+p
  wait_for 10 loupe_shown || fail "no loupe after $1"
}
combined() { pixel_at "${txt_rgb_col[@]}"; }
combined_is() { [[ $(combined) == "$1" ]]; }
expect_combined() {
  wait_for 5 combined_is "$1" ||
    fail "the combined swatch shows $(combined) after $2, not $1"
  say "$2: the combined swatch shows $1"
}

# --- In the window --------------------------------------------------------
start_picker "$program_exe"
activate_window
read -r wx wy _ < <(place_of "$window")

start_pick "Ctrl+Shift+P"
point_at 10 20
say "the loupe shows the picture's pixel 10,20 under the pointer"
xdotool key Return
wait_for 5 loupe_gone || fail "the loupe stayed after Return"
expect_combined "$(picture_rgb 10 20)" "Return on the picture's pixel 10,20"

start_pick "Ctrl+Shift+P"
point_at 100 50
xdotool key --delay 20 Right Right Right Left shift+Down Up
xdotool key Return
expect_combined "$(picture_rgb 102 59)" "the arrow keys from 100,50 and Return"
start_pick "Ctrl+Shift+P"
point_at 200 201
xdotool key shift+Left
xdotool key space
expect_combined "$(picture_rgb 190 201)" "Shift+Left from 200,201 and Space"

# Keys during the pick are the pick's; a click on Exit takes its face.
start_pick "Ctrl+Shift+P"
xdotool key alt+x x Tab q
sleep 0.5
running || fail "a key during the pick ended the program"
loupe_shown || fail "a key during the pick ended it"
face=$(screen_pixel $((wx + 350)) $((wy + 182)))
xdotool mousemove --window "$window" 350 182 click 1
wait_for 5 loupe_gone || fail "the loupe stayed after a click on Exit"
sleep 0.5
running || fail "a click on Exit during the pick ended the program"
expect_combined "$face" "a click on Exit during the pick"

# Esc and a right click cancel.
start_pick "Ctrl+Shift+P"
point_at 30 30
xdotool key Escape
wait_for 5 loupe_gone || fail "the loupe stayed after Esc"
sleep 0.3
expect_combined "$face" "Esc"
start_pick "Ctrl+Shift+P"
xdotool mousemove --window "$window" 152 178 click 3
wait_for 5 loupe_gone || fail "the loupe stayed after a right click"
sleep 0.3
expect_combined "$face" "a right click"

# Log-off during a pick.
start_pick "Ctrl+Shift+P"
answer=$("$wine_run" "$probe" --end-session 'Tessaline Color Picker' 2>/dev/null | tr -d '\r') || true
[[ $answer == yes ]] || fail "asked at log-off during a pick whether it may end, it said '$answer'"
expect_exit_code 0 "the end of the session during a pick" 5
wait_for 5 loupe_gone || fail "the loupe outlived the program"

# --- --pick, into a file ---------------------------------------------------
# The keys go to the active window: the loupe, once it has taken the
# activation. Wine shows it as an X window that no window manager handles,
# and gives it the X input focus itself. The pointer is on the picture
# before the program starts: with no window of the program under it to
# keep Wine's keyboard focus, a pointer moved over another X program's
# window during --pick was seen to lose Wine the keys that followed.
loupe_active() { [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$(loupe)" ]]; }
xdotool mousemove $((px + 33)) $((py + 44))
start_picker "$program_exe" --pick
wait_for 20 loupe_shown || fail "no loupe after --pick"
window_count_is 0 || fail "--pick opened the window"
wait_for 5 loupe_active || fail "the loupe of --pick did not take the activation"
wait_for 5 eval '[[ $(loupe_centre) == "$(picture_rgb 33 44)" ]]' ||
  fail "with --pick the loupe shows $(loupe_centre) in its middle, not $(picture_rgb 33 44)"
xdotool key Return
expect_exit_code 0 "Return with --pick"
[[ $(tr -d '\r' <"$work/picker.out") == '#212C80' ]] ||
  fail "--pick printed '$(cat "$work/picker.out")', not #212C80"
start_picker "$program_exe" --pick
wait_for 20 loupe_shown || fail "no loupe after --pick"
wait_for 5 loupe_active || fail "the loupe of --pick did not take the activation"
xdotool key Escape
expect_exit_code 1 "Esc with --pick"
[[ ! -s $work/picker.out ]] || fail "a cancelled --pick printed '$(cat "$work/picker.out")'"
say "--pick printed #212C80; cancelled, it printed nothing and ended with 1"
