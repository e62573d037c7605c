#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program under Wine with system colours of a high-contrast
# scheme, set as Windows keeps them (HKCU\Control Panel\Colors) in a Wine
# prefix of the test's own before the program starts, on an X display of its
# own with openbox: the window's face is the button face, the chosen-colour
# swatch the window colour, the hex text is drawn in the window text colour,
# and a value typed into the red box still paints the red and combined
# swatches in exactly its colour; Alt+X ends the program with 0.
#   system_colours_wine_test.sh WINE_RUN PROGRAM.exe
set -euo pipefail
wine_run=$1
program_exe=$2

lifetime=150
test_name="windows system colours"
# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
on_failure() {
  import -window root "$work/screen.png" 2>/dev/null && say "screen at failure: $work/screen.png"
  show_log picker
}

start_wine_desktop

# The scheme, as "red green blue" the way Windows writes a system colour.
face="0 0 96" window_colour="0 48 0" text="255 255 0"
set_colour() {
  "$wine_run" reg add 'HKCU\Control Panel\Colors' /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1 ||
    fail "the system colour $1 could not be set"
}
set_colour ButtonFace "$face"
set_colour Window "$window_colour"
set_colour WindowText "$text"
set_colour ButtonText "$text"
rgb() { tr ' ' , <<<"$1"; }
# shellcheck disable=SC2086 # the three numbers are three arguments
hex() { printf '#%02X%02X%02X' $1; }

program=$wine_run
start_picker "$program_exe"
activate_window
wait_for 10 pixel_is 4 4 "$(rgb "$face")" ||
  fail "the window's face is $(pixel_at 4 4), not the button face $(rgb "$face")"
pixel_is "${txt_win_pal_col[@]}" "$(rgb "$window_colour")" ||
  fail "the chosen-colour swatch is $(pixel_at "${txt_win_pal_col[@]}"), not the window colour $(rgb "$window_colour")"
say "the face is the system's button face $(rgb "$face"), the swatch its window colour"
# The hex text "#000000": some of its pixels are the window text colour.
label_pixels=$(pixels_of 208 168 113 17)
grep -qF "$(hex "$text")" <<<"$label_pixels" ||
  fail "no pixel of the hex text is in the window text colour $(rgb "$text")"
say "the hex text is drawn in the window text colour"
click_at "${txt_red[@]}"
xdotool key ctrl+a
xdotool type 200
wait_for 10 pixel_is "${txt_red_col[@]}" 200,0,0 ||
  fail "the red swatch shows $(pixel_at "${txt_red_col[@]}"), not 200,0,0"
pixel_is "${txt_rgb_col[@]}" 200,0,0 ||
  fail "the combined swatch shows $(pixel_at "${txt_rgb_col[@]}"), not 200,0,0"
say "200 typed into the red box paints the red and combined swatches 200,0,0"
activate_window
xdotool key alt+x
expect_exit_code 0 "Alt+X" 20
