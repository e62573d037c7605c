#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program under a desktop's own platform theme, qt6ct
# (QT_QPA_PLATFORMTHEME=qt6ct, as a desktop without KDE or GNOME sets it for
# Qt programs), on an X display of its own with openbox, its settings in the
# program's own home:
#   scheme-and-font  one of qt6ct's dark colour schemes and a 16 pt general
#                    font: the window's face and window colour are the
#                    scheme's, the window is scaled by the font's text height
#                    over 13, a value typed into the red box paints the red
#                    and combined swatches in exactly its colour, Alt+X ends
#                    the program with 0
#   says-nothing     qt6ct with no scheme and no font chosen: the window is
#                    pixel for pixel the window of a bare session (the
#                    classic face, 438 x 207)
#   desktop_theme_e2e.sh SCENARIO BUILD_DIR SCHEME.conf
# Every process started here is ended when the script ends, and every wait is
# bounded.
set -euo pipefail
scenario=$1
build=$2
scheme=$3
program=$build/app/tessaline-color-picker

lifetime=60
test_name="desktop theme e2e $scenario"
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/picker_driver.sh
source "$(dirname "$0")/../support/picker_driver.sh"
on_failure() {
  [[ -n ${DISPLAY:-} ]] && import -window root "$work/screen.png" 2>/dev/null &&
    say "screen at failure: $work/screen.png"
  show_log picker
}

start_xvfb
use_own_home
start_window_manager
export DBUS_SESSION_BUS_ADDRESS=disabled:

# qt6ct's settings file in the program's own configuration folder.
#   write_qt6ct_settings [LINE...]
write_qt6ct_settings() {
  mkdir -p "$XDG_CONFIG_HOME/qt6ct"
  printf '%s\n' "$@" >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
}

# The colour of a role in the scheme's active colours, as "r,g,b": qt6ct
# lists them in the order of Qt's colour roles (WindowText 0, Button 1,
# Base 9, Window 10), each #AARRGGBB.
scheme_colour() {
  local hex
  hex=$(sed -n 's/^active_colors=//p' "$scheme" | tr -d ' ' | cut -d, -f$(($1 + 1)))
  [[ $hex =~ ^#[0-9A-Fa-f]{8}$ ]] || fail "no colour $1 in $scheme"
  echo "$((16#${hex:3:2})),$((16#${hex:5:2})),$((16#${hex:7:2}))"
}

client_size() { xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
# The client area, as a picture in $work/NAME.png.
shoot_window() { import -window "$window" "$work/$1.png" || fail "no picture of the window"; }

close_with_alt_x() {
  xdotool key alt+x
  expect_exit_code 0 "Alt+X"
}

case $scenario in
  scheme-and-font)
    write_qt6ct_settings '[Appearance]' "color_scheme_path=$scheme" 'custom_palette=true' \
      '[Fonts]' 'general="DejaVu Sans,16,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"'
    export QT_QPA_PLATFORMTHEME=qt6ct
    open_window
    # The text height the layout follows: the one at which the client area
    # is 438 x 207 scaled (rounded to the nearest, as the program rounds).
    size=$(client_size)
    height=""
    for h in $(seq 14 60); do
      [[ $size == "$(((438 * h + 6) / 13))x$(((207 * h + 6) / 13))" ]] && height=$h
    done
    [[ -n $height ]] || fail "the client area is $size, not 438x207 scaled by a text height over 13"
    say "the client area is $size: the layout follows a text height of $height"
    scaled() { echo $((($1 * height + 6) / 13)); }
    face=$(scheme_colour 10)
    wait_for 5 pixel_is 4 4 "$face" || fail "the face is $(pixel_at 4 4), not the scheme's $face"
    pixel_is "$(scaled 264)" "$(scaled 190)" "$face" ||
      fail "the hex value's box is $(pixel_at "$(scaled 264)" "$(scaled 190)"), not $face"
    base=$(scheme_colour 9)
    pixel_is "$(scaled "${txt_win_pal_col[0]}")" "$(scaled "${txt_win_pal_col[1]}")" "$base" ||
      fail "the chosen-colour swatch shows $(pixel_at "$(scaled 152)" "$(scaled 178)"), not the scheme's window colour $base"
    say "the face is the scheme's $face, the window colour its $base"
    click_at "$(scaled "${txt_red[0]}")" "$(scaled "${txt_red[1]}")"
    xdotool key ctrl+a
    xdotool type 200
    red_swatch=("$(scaled "${txt_red_col[0]}")" "$(scaled "${txt_red_col[1]}")")
    rgb_swatch=("$(scaled "${txt_rgb_col[0]}")" "$(scaled "${txt_rgb_col[1]}")")
    wait_for 5 pixel_is "${red_swatch[@]}" 200,0,0 ||
      fail "the red swatch shows $(pixel_at "${red_swatch[@]}"), not 200,0,0"
    pixel_is "${rgb_swatch[@]}" 200,0,0 ||
      fail "the combined swatch shows $(pixel_at "${rgb_swatch[@]}"), not 200,0,0"
    say "200 typed into the red box paints the red and combined swatches 200,0,0"
    close_with_alt_x
    ;;
  says-nothing)
    open_window
    [[ $(client_size) == 438x207 ]] || fail "the bare session's client area is $(client_size)"
    wait_for 5 pixel_is 4 4 212,208,200 || fail "the bare session's face is $(pixel_at 4 4)"
    shoot_window bare
    close_with_alt_x
    write_qt6ct_settings '[Appearance]' 'custom_palette=false'
    export QT_QPA_PLATFORMTHEME=qt6ct
    open_window
    [[ $(client_size) == 438x207 ]] || fail "under qt6ct the client area is $(client_size)"
    wait_for 5 pixel_is 4 4 212,208,200 || fail "under qt6ct the face is $(pixel_at 4 4)"
    shoot_window qt6ct
    differing=$(compare -metric AE "$work/bare.png" "$work/qt6ct.png" null: 2>&1 || true)
    [[ $differing == 0 ]] || fail "under qt6ct $differing pixels differ from the bare session's window"
    say "with qt6ct choosing nothing the window is the bare session's, pixel for pixel"
    close_with_alt_x
    ;;
  *) fail "unknown scenario '$scenario'" ;;
esac
