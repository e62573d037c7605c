#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program as a Windows user gets it, under Wine on an X display
# of its own with openbox, in a Wine prefix of its own:
#   installer  the installer (an MSI package) installs it silently for the
#              user (files, Start-menu entry, entry in the installed apps,
#              with no administrator rights asked); the installed
#              program opens its window, takes a typed value, reports a bad
#              one in its error box and ends with Alt+X and exit code 0; the
#              silent uninstall leaves nothing behind
#   zip        the portable zip, unpacked outside the build tree and started
#              with nothing of the toolchain on Wine's path, opens its window
#              and ends with Alt+X and exit code 0
#   color_dialog  the built program's Alt+C opens the system's colour dialog
#              (window class #32770) centred across the 1280 x 800 screen
#              with a third of the free height above it; a colour chosen
#              there and confirmed with Return shows in the chosen-colour
#              swatch, one chosen and then dismissed with Esc does not
#   session_end  the built program, asked at log-off whether it may end,
#              says yes and then ends at once with exit code 0: with only its
#              window open, with the colour dialog open, and with the error
#              box open
#   windows_e2e.sh SCENARIO WINE_RUN PACKAGE       (installer, zip)
#   windows_e2e.sh color_dialog|session_end WINE_RUN PROGRAM.exe window_probe.exe
set -euo pipefail
scenario=$1
wine_run=$2
package=$3
probe=${4:-}

lifetime=170
test_name="windows e2e $scenario"
# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"

on_failure() {
  import -window root "$work/screen.png" 2>/dev/null && say "screen at failure: $work/screen.png"
  show_log picker
}

start_wine_desktop

windows_dir=$TESSALINE_WINEPREFIX/drive_c/users/$(id -un)
installed=$windows_dir/AppData/Local/Programs/Tessaline\ Color\ Picker
start_menu_entry=$windows_dir/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Tessaline\ Color\ Picker.lnk
# Wine names the Linux root Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# Waits until every program of the prefix has ended: the installer service
# runs on after msiexec.
wine_idle() { WINEPREFIX=$TESSALINE_WINEPREFIX timeout 60 wineserver -w; }
# Whether the list of installed apps, as Wine's own uninstaller shows it,
# has the program.
registered() { "$wine_run" uninstaller --list 2>/dev/null | tr -d '\r' | grep -qx '.*|||Tessaline Color Picker'; }

client_size() { xdotool getwindowgeometry "$window" | awk '/Geometry:/ {print $2}'; }

# Opens the window, checks its size, types a value and a bad one, and ends
# it with Alt+X.
use_the_window() {
  activate_window
  [[ $(client_size) == 438x207 ]] || fail "the client area is $(client_size), not 438x207"
  say "the window is up, its client area 438x207"
  click_at "${txt_red[@]}"
  xdotool key ctrl+a
  xdotool type 200
  wait_for 10 pixel_is "${txt_red_col[@]}" 200,0,0 ||
    fail "the red swatch shows $(pixel_at "${txt_red_col[@]}"), not 200,0,0"
  pixel_is "${txt_rgb_col[@]}" 200,0,0 ||
    fail "the combined swatch shows $(pixel_at "${txt_rgb_col[@]}"), not 200,0,0"
  say "200 typed into the red box paints the red and combined swatches"
  xdotool key ctrl+a
  xdotool type 12a
  wait_for 10 window_count_is 2 || fail "no error box after 12a"
  say "12a opens the error box"
  xdotool key Return
  wait_for 10 window_count_is 1 || fail "the error box stayed after Return"
  activate_window
  xdotool key alt+x
  expect_exit_code 0 "Alt+X" 20
}

# The colour dialog, as Windows tells of it: "CLASS LEFT TOP RIGHT BOTTOM".
color_dialog_record() { "$wine_run" "$probe" Color 2>/dev/null | tr -d '\r' | head -n 1; }
color_dialog_shown() { [[ -n $(xdotool search --onlyvisible --name '^Color$' 2>/dev/null) ]]; }
txt_win_pal_col=(152 178)
# Wine's dialog: a basic colour's cell, from the dialog's top-left corner.
basic_red=(22 77)
basic_green=(82 77)

# Opens the dialog with Alt+C and checks it is the system's, where the main
# window's monitor (the whole screen) puts it; its rectangle in $dialog_rect.
open_color_dialog() {
  activate_window
  xdotool key alt+c
  wait_for 10 color_dialog_shown || fail "Alt+C opened no window titled Color"
  local class
  read -r class left top right bottom <<<"$(color_dialog_record)"
  [[ $class == '#32770' ]] || fail "the Color window's class is '$class', not #32770"
  local width=$((right - left)) height=$((bottom - top))
  local want_left=$(((1280 - width) / 2)) want_top=$(((800 - height) / 3))
  ((left == want_left && top == want_top)) ||
    fail "the ${width}x$height dialog is at $left,$top, not $want_left,$want_top"
  dialog_rect=("$left" "$top")
  say "Alt+C opens the system's colour dialog (#32770), ${width}x$height at $left,$top"
}
# Clicks a basic colour's cell of the open dialog.
click_in_dialog() {
  xdotool mousemove $((dialog_rect[0] + $1)) $((dialog_rect[1] + $2)) click 1
}
swatch_is() { pixel_is "${txt_win_pal_col[@]}" "$1"; }

choose_colors() {
  activate_window
  local before
  before=$(pixel_at "${txt_win_pal_col[@]}")
  [[ $before != 255,0,0 ]] || fail "the chosen-colour swatch is red before any choice"
  open_color_dialog
  click_in_dialog "${basic_red[@]}"
  xdotool key Return
  wait_for 10 eval '! color_dialog_shown' || fail "the dialog stayed after Return"
  wait_for 10 swatch_is 255,0,0 ||
    fail "after OK the chosen-colour swatch shows $(pixel_at "${txt_win_pal_col[@]}"), not 255,0,0"
  say "red chosen and Return: the chosen-colour swatch is red"
  open_color_dialog
  click_in_dialog "${basic_green[@]}"
  xdotool key Escape
  wait_for 10 eval '! color_dialog_shown' || fail "the dialog stayed after Esc"
  sleep 0.5
  swatch_is 255,0,0 ||
    fail "after Esc the chosen-colour swatch shows $(pixel_at "${txt_win_pal_col[@]}"), not 255,0,0"
  say "green chosen and Esc: the swatch stays red"
  activate_window
  xdotool key alt+x
  expect_exit_code 0 "Alt+X" 20
}

# Log-off as Windows tells it to the main window: asked whether it may end,
# the program must say yes, and then end within a few seconds with 0.
end_session_with() {
  local answer
  answer=$("$wine_run" "$probe" --end-session 'Tessaline Color Picker' 2>/dev/null | tr -d '\r') || true
  [[ $answer == yes ]] || fail "asked at log-off with $1 whether it may end, it said '$answer'"
  expect_exit_code 0 "the end of the session with $1" 5
}
end_sessions() {
  start_picker "$package"
  activate_window
  end_session_with "its window open"
  start_picker "$package"
  open_color_dialog
  end_session_with "the colour dialog open"
  start_picker "$package"
  activate_window
  click_at "${txt_red[@]}"
  xdotool key ctrl+a
  xdotool type 12a
  wait_for 10 window_count_is 2 || fail "no error box after 12a"
  end_session_with "the error box open"
}

case $scenario in
  session_end)
    program=$wine_run
    end_sessions
    ;;
  color_dialog)
    program=$wine_run
    start_picker "$package"
    choose_colors
    ;;
  installer)
    "$wine_run" msiexec /i "$(windows_path "$package")" /qn >"$work/install.log" 2>&1 ||
      fail "the silent install failed"
    wine_idle
    [[ -f $installed/tessaline-color-picker.exe ]] || fail "nothing installed in $installed"
    [[ -f $start_menu_entry ]] || fail "no Start-menu entry"
    registered || fail "no entry in the installed apps"
    say "installed for the user: the program, its Start-menu entry and its uninstaller"
    program=$wine_run
    start_picker "$installed/tessaline-color-picker.exe"
    use_the_window
    "$wine_run" msiexec /x "$(windows_path "$package")" /qn >"$work/uninstall.log" 2>&1 ||
      fail "the silent uninstall failed"
    wine_idle
    [[ ! -e $installed ]] || fail "left behind: $(find "$installed" | head -n 5 | tr '\n' ' ')"
    [[ ! -e $start_menu_entry ]] || fail "the Start-menu entry is left behind"
    ! registered || fail "the entry in the installed apps is left behind"
    say "uninstalled, nothing left behind"
    ;;
  zip)
    mkdir "$work/portable"
    (cd "$work/portable" && cmake -E tar xf "$package") || fail "the zip does not unpack"
    exe=$(find "$work/portable" -name tessaline-color-picker.exe | head -n 1)
    [[ -n $exe ]] || fail "no tessaline-color-picker.exe in the zip"
    # Wine itself, not the tests' runner: only what the zip holds is found.
    program=env
    start_picker WINEPREFIX="$TESSALINE_WINEPREFIX" WINEDEBUG=-all WINEPATH= QT_PLUGIN_PATH= \
      wine "$exe"
    use_the_window
    ;;
  *) fail "unknown scenario '$scenario'" ;;
esac
