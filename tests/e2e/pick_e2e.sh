#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Picking a colour from the screen on X11, with the built program on an X
# display of its own split into two monitors side by side (640 x 800 each),
# openbox, and a picture whose every pixel tells where it is: red is its
# column, green its row, blue 128. The picture is on the right monitor, the
# picker's window on the left one.
#   pick_e2e.sh SCENARIO BUILD_DIR
# Scenarios:
#   pick-96dpi, pick-120dpi, pick-144dpi
#       Ctrl+Shift+P; the loupe beside the pointer on its monitor, showing
#       the pixel under it; a click, the arrow keys with Enter, Shift+arrows
#       with Space each take the exact screen pixel; a pick over the
#       picker's own window; Esc and a right click cancel; keys and a click
#       on Exit during a pick never reach the window
#   value-box          Ctrl+Shift+P while a value box has the focus; the
#                      three boxes then hold the picked channels
#   context-menus      "Pick from Screen" from a swatch's and from the hex
#                      text's context menu
#   session-end        SIGTERM or SIGHUP during a pick ends the program with 0
#   command-line       --pick prints the picked colour (exit 0); Esc prints
#                      nothing (exit 1)
#   lost-output        --pick whose standard output is closed, a full disk
#                      or a pipe whose reader has gone: one line on standard
#                      error and exit code 1, never 0
#   full-output-sigterm  --pick writing to a full pipe nobody reads still
#                      takes SIGTERM: exit code 1, the colour on stderr
# Every process started here is ended when the script ends, and every wait is
# bounded.
set -euo pipefail
scenario=$1
build=$2
program=$build/app/tessaline-color-picker

lifetime=100
test_name="pick e2e $scenario"
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/picker_driver.sh
source "$(dirname "$0")/../support/picker_driver.sh"
on_failure() { show_log picker; }

dpi=96
[[ $scenario =~ ^pick-([0-9]+)dpi$ ]] && dpi=${BASH_REMATCH[1]}
# Qt's pixels to the screen's, for places in the picker's window.
scaled() { echo $(($1 * dpi / 96)); }

start_xvfb
use_own_home
# Two monitors: the first takes over the screen's own output.
xrandr --setmonitor left 640/169x800/211+0+0 screen >/dev/null 2>&1 &&
  xrandr --setmonitor right 640/169x800/211+640+0 none >/dev/null 2>&1 ||
  fail "xrandr could not split the screen into two monitors"
[[ $(xrandr --listmonitors | head -n 1) == "Monitors: 2" ]] || fail "not two monitors: $(xrandr --listmonitors)"

start_window_manager
if ((dpi != 96)); then
  echo "Xft.dpi: $dpi" | xrdb -merge - || fail "xrdb could not set Xft.dpi"
fi

# The picture, shown by ImageMagick's display on the right monitor.
show_where_picture
((px >= 640)) || fail "the picture is at $px,$py, not on the right monitor"

# The colour of a screen pixel as "#RRGGBB", read by ImageMagick.
screen_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
# The picture's pixel (x, y) as the picker writes it.
picture_hex() { printf '#%02X%02X80' "$1" "$2"; }
sleep 0.5
[[ $(screen_pixel $((px + 10)) $((py + 20))) == "$(picture_hex 10 20)" ]] ||
  fail "the picture's pixel 10,20 reads $(screen_pixel $((px + 10)) $((py + 20)))"

click_at() { xdotool mousemove --window "$window" "$(scaled "$1")" "$(scaled "$2")" click "${3:-1}"; }

# The loupe (picker_driver.sh): gone, its place and size, and the colour it
# shows in the middle of its framed cell.
loupe_gone() { [[ -z $(loupe) ]]; }
loupe_centre() {
  local x y
  read -r x y _ < <(place_of "$(loupe)")
  # The framed cell: one pixel of border, five cells of 8 before it, and
  # its middle 4 further, in Qt's pixels.
  screen_pixel $((x + $(scaled 45))) $((y + $(scaled 45)))
}
start_pick() {
  xdotool key ctrl+shift+p
  wait_for 5 loupe_shown || fail "no loupe after $1"
}

expect_hex() {
  wait_for 5 hex_text_is "$1" || fail "the hex text is $(hex_text) after $2, not $1"
}

# The loupe is whole on the pointer's monitor and clear of the pointer.
loupe_beside() {
  local x y w h left=0
  read -r x y w h < <(place_of "$(loupe)")
  (($1 >= 640)) && left=640
  ((x >= left && x + w <= left + 640 && y >= 0 && y + h <= 800)) &&
    ((!($1 >= x && $1 < x + w && $2 >= y && $2 < y + h)))
}
expect_loupe_beside() {
  wait_for 5 loupe_beside "$1" "$2" ||
    fail "the loupe at $(place_of "$(loupe)") is not whole on the monitor of the pointer at $1,$2, or covers it"
}

case $scenario in
  pick-*dpi)
    open_window
    read -r wx wy _ < <(place_of "$window")
    # A click takes the pixel under the pointer; the loupe shows it first.
    start_pick "Ctrl+Shift+P"
    xdotool mousemove $((px + 10)) $((py + 20))
    expect_loupe_beside $((px + 10)) $((py + 20))
    wait_for 5 eval '[[ $(loupe_centre) == "$(picture_hex 10 20)" ]]' ||
      fail "the loupe shows $(loupe_centre) in its middle, not $(picture_hex 10 20)"
    xdotool click 1
    wait_for 5 loupe_gone || fail "the loupe stayed after a click"
    expect_hex "$(picture_hex 10 20)" "a click on the picture's pixel 10,20"

    # The arrow keys move by one screen pixel, ten with Shift; Enter takes.
    start_pick "Ctrl+Shift+P"
    xdotool mousemove $((px + 100)) $((py + 50))
    xdotool key --delay 20 Right Right Right Left shift+Down Up
    xdotool key Return
    expect_hex "$(picture_hex 102 59)" "the arrow keys from 100,50 and Enter"
    start_pick "Ctrl+Shift+P"
    xdotool mousemove $((px + 200)) $((py + 201))
    xdotool key shift+Left
    xdotool key space
    expect_hex "$(picture_hex 190 201)" "Shift+Left from 200,201 and Space"

    # Near the left monitor's right edge the loupe stays on that monitor.
    start_pick "Ctrl+Shift+P"
    xdotool mousemove 636 780
    expect_loupe_beside 636 780
    # Over the picker's own window: its chosen-colour swatch, white.
    xdotool mousemove --window "$window" "$(scaled 152)" "$(scaled 178)"
    expect_loupe_beside $((wx + $(scaled 152))) $((wy + $(scaled 178)))
    xdotool click 1
    expect_hex '#FFFFFF' "a click on the picker's own white swatch"

    # Esc and a right click cancel; nothing changes.
    start_pick "Ctrl+Shift+P"
    xdotool mousemove $((px + 30)) $((py + 30))
    xdotool key Escape
    wait_for 5 loupe_gone || fail "the loupe stayed after Esc"
    expect_hex '#FFFFFF' "Esc"
    start_pick "Ctrl+Shift+P"
    xdotool mousemove $((px + 30)) $((py + 30)) click 3
    wait_for 5 loupe_gone || fail "the loupe stayed after a right click"
    expect_hex '#FFFFFF' "a right click"

    # While picking, keys are the pick's: Alt+X, X and a letter reach no
    # control, and a click on Exit takes Exit's colour instead of exiting.
    start_pick "Ctrl+Shift+P"
    xdotool key alt+x x Tab q
    sleep 0.5
    running || fail "a key during the pick ended the program"
    window_count_is 1 || fail "a key during the pick opened a box"
    loupe_shown || fail "a key during the pick ended it"
    face=$(screen_pixel $((wx + $(scaled 350))) $((wy + $(scaled 182))))
    click_at 350 182
    wait_for 5 loupe_gone || fail "the loupe stayed after a click on Exit"
    sleep 0.5
    running || fail "a click on Exit during the pick ended the program"
    expect_hex "$face" "a click on Exit during the pick"
    close_with_alt_f4
    expect_exit_code 0 "Alt+F4"
    say "the screen pixels were taken exactly at $dpi dpi, on both monitors"
    ;;
  value-box)
    open_window
    click_at 404 34  # txtRed
    start_pick "Ctrl+Shift+P in txtRed"
    xdotool mousemove $((px + 51)) $((py + 102)) click 1
    wait_for 5 loupe_gone || fail "the loupe stayed after a click"
    for box in "404 34 51" "404 66 102" "404 98 128"; do
      read -r x y want <<<"$box"
      wait_for 5 eval '[[ $(box_text $x $y) == $want ]]' ||
        fail "the box at $x,$y holds $(box_text "$x" "$y"), not $want"
    done
    close_with_alt_f4
    expect_exit_code 0 "Alt+F4"
    say "picked from a value box: 51, 102, 128 in the boxes"
    ;;
  context-menus)
    open_window
    # The menu's last item, reached with Up from the top.
    # The focus stays on the red bar, or goes to the combined swatch, whose
    # Ctrl+C copies the same colour.
    for control in "220 130 7 the combined swatch" "240 176 9 the hex text"; do
      read -r x y at what <<<"$control"
      click_at "$x" "$y" 3
      sleep 0.5
      xdotool key Up Return
      wait_for 5 loupe_shown || fail "no loupe after Pick from Screen in $what's menu"
      xdotool mousemove $((px + at)) $((py + at + 1)) click 1
      wait_for 5 loupe_gone || fail "the loupe stayed after a click"
      expect_hex "$(picture_hex "$at" $((at + 1)))" "a pick from $what's menu"
    done
    close_with_alt_f4
    expect_exit_code 0 "Alt+F4"
    say "Pick from Screen works from both menus"
    ;;
  session-end)
    for signal in TERM HUP; do
      open_window
      start_pick "Ctrl+Shift+P"
      kill -$signal "$(program_pid)"
      expect_exit_code 0 "SIG$signal during a pick"
      wait_for 5 loupe_gone || fail "the loupe outlived the program"
    done
    say "exit code 0 after SIGTERM and after SIGHUP during a pick"
    ;;
  command-line)
    start_picker --pick
    wait_for 20 loupe_shown || fail "no loupe after --pick"
    window_count_is 0 || fail "--pick opened the window"
    xdotool mousemove $((px + 33)) $((py + 44))
    sleep 0.3
    xdotool click 1
    expect_exit_code 0 "a click with --pick"
    [[ $(cat "$work/picker.out") == "$(picture_hex 33 44)" ]] ||
      fail "--pick printed '$(cat "$work/picker.out")', not $(picture_hex 33 44)"
    [[ ! -s $work/picker.log ]] || fail "--pick wrote to standard error"
    start_picker --pick
    wait_for 20 loupe_shown || fail "no loupe after --pick"
    xdotool key Escape
    expect_exit_code 1 "Esc with --pick"
    [[ ! -s $work/picker.out ]] || fail "a cancelled --pick printed '$(cat "$work/picker.out")'"
    say "--pick printed $(picture_hex 33 44); cancelled, it printed nothing and ended with 1"
    ;;
  lost-output)
    # Each as a shell hands it over: OUTPUT is the redirection of standard
    # output, WHY the reason the line must give.
    #   pick_into OUTPUT WHY
    pick_into() {
      timeout -k 2 $lifetime bash -c "exec \"\$0\" --pick $1" "$program" 2>"$work/picker.log" &
      picker=$!
      wait_for 20 eval 'loupe_shown || ! running' || fail "no loupe and no end after --pick $1"
      if running; then
        xdotool mousemove $((px + 5)) $((py + 6))
        sleep 0.3
        xdotool click 1
      fi
      expect_exit_code 1 "--pick $1 and a click"
      [[ $(wc -l <"$work/picker.log") -eq 1 ]] ||
        fail "not one line on standard error with --pick $1: $(cat "$work/picker.log")"
      grep -Eq "^tessaline-color-picker: .*$2" "$work/picker.log" ||
        fail "the line with --pick $1 does not say '$2': $(cat "$work/picker.log")"
      say "--pick $1: $(cat "$work/picker.log")"
    }
    pick_into '>&-' 'standard output is closed'
    pick_into '>/dev/full' "$(picture_hex 5 6) could not be written to standard output: No space left"
    pick_into '> >(exit 0)' "$(picture_hex 5 6) could not be written to standard output: Broken pipe"
    ;;
  full-output-sigterm)
    # A pipe filled to the brim and held open, read by nobody.
    mkfifo "$work/full"
    exec 3<>"$work/full"
    timeout 1 cat /dev/zero >&3 || true
    timeout -k 2 $lifetime "$program" --pick >&3 2>"$work/picker.log" &
    picker=$!
    exec 3>&-
    wait_for 20 loupe_shown || fail "no loupe after --pick"
    xdotool mousemove $((px + 7)) $((py + 8))
    sleep 0.3
    xdotool click 1
    wait_for 5 loupe_gone || fail "the loupe stayed after a click"
    sleep 1
    running || fail "--pick ended though its colour could not be written: $(cat "$work/picker.log")"
    kill -TERM "$(program_pid)"
    expect_exit_code 1 "SIGTERM while the colour waits for the pipe" 5
    grep -q "$(picture_hex 7 8)" "$work/picker.log" ||
      fail "standard error does not name the lost colour: $(cat "$work/picker.log")"
    say "SIGTERM taken while the colour waited: $(cat "$work/picker.log")"
    ;;
  *)
    echo "pick_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac
