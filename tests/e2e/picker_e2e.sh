#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built picker on an X display of its own, with a window manager, driven
# with xdotool the way a user drives it; checks how the program ends.
#   picker_e2e.sh SCENARIO RUN_PICKER BUILD_DIR
# Every process it starts is ended when it ends, and every wait is bounded;
# each also has a lifetime of its own, should this script be killed outright.
set -euo pipefail
scenario=$1
run_picker=$2
build=$3

lifetime=100
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

shoot() {
  [[ -n ${DISPLAY:-} ]] && import -window root "e2e-$scenario-failure.png" 2>/dev/null || true
}
fail() {
  echo "e2e $scenario: $*" >&2
  shoot
  [[ -s $work/picker.log ]] && sed 's/^/picker: /' "$work/picker.log" >&2
  exit 1
}

# A display of its own, and nothing of the user's.
depth=24
[[ $scenario == eight-bit-screen ]] && depth=8
start_xvfb $depth
use_own_home

timeout -k 2 $lifetime openbox --sm-disable >"$work/openbox.log" 2>&1 &
helpers+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_for 10 wm_ready || fail "openbox did not start"

# A screen resolution other than 96 dpi, as a desktop sets it: Qt scales the
# window by Xft.dpi / 96. The server keeps the setting while openbox is
# connected.
if [[ $scenario =~ ^place-([0-9]+)dpi$ ]]; then
  echo "Xft.dpi: ${BASH_REMATCH[1]}" | xrdb -merge - || fail "xrdb could not set Xft.dpi"
fi

# An accessibility bus of its own, announced on the root window as a desktop's
# accessibility service announces it, with the desktop's own configuration:
# it starts the accessibility registry, which screen readers ask for the
# programs there, when it is first called.
start_accessibility_bus() {
  local config=/usr/share/defaults/at-spi2/accessibility.conf
  [[ -f $config ]] || fail "no $config (at-spi2-core is not installed)"
  dbus-daemon --config-file="$config" --nofork --nopidfile --address="unix:path=$work/a11y-bus" \
    --print-address=1 >"$work/a11y-address" 2>"$work/a11y.log" &
  helpers+=($!)
  a11y_daemon=$!
  wait_for 10 test -s "$work/a11y-address" || fail "the accessibility bus did not start"
  a11y_address=$(head -n 1 "$work/a11y-address")
  xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$a11y_address"
}

# Qt's own arguments are Qt's: -qwindowgeometry places the first window.
case $scenario in
  qwindowgeometry)
    start=("$build/app/tessaline-color-picker" -qwindowgeometry +400+300)
    ;;
  bare-session)
    # A bare X session: no session bus, only the accessibility bus. The
    # program has a home of its own, which the window manager does not write.
    start_accessibility_bus
    picker_home=$work/picker-home
    mkdir "$picker_home"
    start=(env -u DBUS_SESSION_BUS_ADDRESS HOME="$picker_home" "$run_picker" "$build")
    ;;
  no-runtime-folder)
    mkdir "$work/tmp"
    start=(env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$run_picker" "$build")
    ;;
  stopped-display)
    # A stopped X server accepts the connection and never answers.
    xvfb=$(pgrep -x Xvfb -P "${helpers[0]}")
    kill -STOP "$xvfb"
    start=("$build/app/tessaline-color-picker")
    ;;
  platform-not-there)
    start=("$build/app/tessaline-color-picker" -platform nowhere)
    ;;
  unknown-option)
    start=("$build/app/tessaline-color-picker" --colour)
    ;;
  closed-stderr-pipe)
    # Standard error is a pipe whose reader has gone, as a launcher that
    # closed it leaves it.
    start=(bash -c 'exec "$@" 2> >(exit 0)' closed-stderr-pipe "$run_picker" "$build")
    ;;
  *)
    start=("$run_picker" "$build")
    ;;
esac
timeout -k 2 $lifetime "${start[@]}" >"$work/picker.log" 2>&1 &
picker=$!

running() {
  local state
  state=$(ps -o stat= -p "$picker" 2>/dev/null) || return 1
  [[ $state != Z* ]]
}
expect_exit_code() {
  local expected=$1
  wait_for 10 eval '! running' || fail "still running 10 s after $2"
  local status=0
  wait "$picker" || status=$?
  picker=""
  [[ $status -eq $expected ]] || fail "exit code $status after $2"
  echo "e2e $scenario: exit code $expected after $2"
}
expect_exit_code_zero() { expect_exit_code 0 "$1"; }

# The program's own process, under timeout.
program() { pgrep -P "$picker" | head -n 1; }

# A start that ends without a window: the exit code, and exactly one line
# on standard error that matches the pattern.
#   expect_end_without_window CODE SECONDS PATTERN WHAT
expect_end_without_window() {
  wait_for "$2" eval '! running' || fail "still running $2 s after $4"
  local status=0
  wait "$picker" || status=$?
  picker=""
  [[ $status -eq $1 ]] || fail "exit code $status after $4"
  [[ $(wc -l <"$work/picker.log") -eq 1 ]] || fail "not one line on standard error after $4"
  [[ $(cat "$work/picker.log") =~ $3 ]] || fail "the line after $4 is not as expected"
  # xdotool would wait for ever on a stopped server.
  [[ $scenario == stopped-display || -z $(windows) ]] || fail "a window is left after $4"
  echo "e2e $scenario: exit code $1 after $4: $(cat "$work/picker.log")"
}
title='^Tessaline Color Picker$'
windows() { xdotool search --onlyvisible --name "$title" 2>/dev/null || true; }
line_start='^tessaline-color-picker: '
session_end=': the picker needs a graphical session$'

case $scenario in
  stopped-display)
    expect_end_without_window 1 15 \
      "${line_start}X display \"$DISPLAY\" did not answer within 5 seconds$session_end" \
      "starting on a stopped X server"
    # A session that ends meanwhile ends the program at once, with 0.
    for signal in TERM HUP INT; do
      "$build/tests/app/signal_after_exec" $signal caught+300 1 0 "$build/app/tessaline-color-picker" ||
        fail "SIG$signal while the X server is stopped did not end the program with 0"
    done
    kill -CONT "$xvfb"
    exit 0
    ;;
  platform-not-there)
    # The display is there: the line names the missing platform, not it.
    expect_end_without_window 1 10 \
      "${line_start}Qt has no platform \"nowhere\" \(it has [a-z0-9, -]*xcb[a-z0-9, -]*\)$" \
      "asking for a platform Qt does not have"
    exit 0
    ;;
  unknown-option)
    expect_end_without_window 2 10 \
      "${line_start}unknown option '--colour' \(tessaline-color-picker --help lists the options\)$" \
      "an unknown option"
    exit 0
    ;;
esac

# On a screen the toolkit cannot draw on, the start fails plainly.
if [[ $scenario == eight-bit-screen ]]; then
  expect_exit_code 1 "starting on an 8-bit screen"
  [[ $(wc -l <"$work/picker.log") -eq 1 ]] || fail "not one line on standard error"
  grep -q "8 bits" "$work/picker.log" || fail "the line does not name the 8-bit depth"
  echo "e2e $scenario: $(cat "$work/picker.log")"
  exit 0
fi

window_count_is() { [[ $(windows | wc -l) -eq $1 ]]; }
wait_for 20 window_count_is 1 || fail "no window titled Tessaline Color Picker"
window=$(windows)
timeout 10 xdotool windowactivate --sync "$window" || fail "the window could not be activated"

# Places in the window's client area.
txt_red=(404 34)
cmd_exit=(384 188)
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# The colour of a pixel of the window's client area, as "r,g,b".
pixel_at() {
  local hex
  hex=$(import -window "$window" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1)
  [[ -n $hex ]] && echo "$((16#${hex:1:2})),$((16#${hex:3:2})),$((16#${hex:5:2}))"
}
pixel_is() { [[ $(pixel_at "$1" "$2") == "$3" ]]; }

# The middles of the swatches, in client coordinates.
txt_red_col=(368 34)
txt_rgb_col=(220 130)
txt_win_pal_col=(152 178)

# The pixels of a rectangle of the window's client area, one a line:
#   pixels_of X Y WIDTH HEIGHT
pixels_of() {
  import -window "$window" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- 2>/dev/null | tail -n +2
}

# The value boxes' middles, in client coordinates.
txt_green=(404 66)
txt_blue=(404 98)

# The clipboard, as another program reads and writes it. A writer serves the
# text until another program owns the clipboard, then ends; its lifetime is
# bounded like every helper's.
clipboard() { timeout 5 xclip -selection clipboard -o 2>/dev/null; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }
clipboard_targets() { timeout 5 xclip -selection clipboard -o -t TARGETS 2>/dev/null; }
put_on_clipboard() {
  printf '%s' "$1" | timeout -k 2 $lifetime xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  helpers+=($!)
  wait_for 5 clipboard_is "$1" || fail "xclip did not take '$1'"
}
# The text of a value box, copied out with the box's own Ctrl+A, Ctrl+C.
box_text() {
  click_at "$1" "$2"
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  clipboard
}
expect_box() {
  local text
  text=$(box_text "$2" "$3")
  [[ $text == "$4" ]] || fail "$1 holds '$text', not $4"
}

# The outer top-left corner of the window, frame included.
frame_place() {
  local x y left top
  eval "$(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF}')"
  read -r left _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "$((x - left)),$((y - top))"
}

# Makes the picker show its error box by typing a letter into the focused
# control; a letter in a scroll bar or button changes nothing.
expect_error_box() {
  wait_for 5 window_count_is 2 || fail "no error box after $1"
}
close_error_box() {
  local box
  box=$(windows | grep -vx "$window")
  timeout 10 xdotool windowactivate --sync "$box" || fail "the error box could not be activated"
  xdotool key Return
  wait_for 5 window_count_is 1 || fail "the error box did not close with Return"
}

# The colour dialog and the error box, the program's modal windows.
dialogs() { xdotool search --onlyvisible --name "^Select Color$" 2>/dev/null || true; }
dialog_open() { [[ -n $(dialogs) ]]; }
box_open() { (($(windows | wc -l) > 1)); }
expect_dialog() {
  wait_for 10 dialog_open || fail "no colour dialog after $1"
}
# Cancels the dialog with Esc; the window is left alone and running.
cancel_dialog() {
  timeout 10 xdotool windowactivate --sync "$(dialogs | head -n 1)" ||
    fail "the colour dialog could not be activated"
  xdotool key Escape
  wait_for 5 eval '! dialog_open' || fail "the colour dialog did not close with Esc"
  running || fail "the program ended with the colour dialog"
}
# For a while, never more than one of the program's modal windows at once.
expect_one_modal_window_at_a_time() {
  local end=$((SECONDS + $1))
  while ((SECONDS < end)); do
    if dialog_open && box_open; then fail "the colour dialog and the error box are open together"; fi
    running || fail "the program ended"
    sleep 0.05
  done
}

# Processes of a session bus that libdbus launched for the program: they
# inherit its home.
session_bus_processes() {
  local pid
  for pid in $(pgrep -x dbus-launch) $(pgrep -x dbus-daemon); do
    tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qxF "HOME=$picker_home" && echo "$pid"
  done
  return 0
}
# Whether the program is connected to the accessibility bus; sets a11y_name
# to its name there.
on_accessibility_bus() {
  local name names
  names=$(dbus-send --bus="$a11y_address" --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"')
  for name in $names; do
    if dbus-send --bus="$a11y_address" --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
      grep -q "uint32 $(program)\$"; then
      a11y_name=$name
      return 0
    fi
  done
  return 1
}
# A call on the accessibility bus: a11y_call DESTINATION PATH METHOD ARGUMENT...
a11y_call() {
  timeout 10 dbus-send --bus="$a11y_address" --print-reply --dest="$1" "$2" "${@:3}" 2>&1
}
# An accessible object's name: a11y_name_of DESTINATION PATH
a11y_name_of() {
  a11y_call "$1" "$2" org.freedesktop.DBus.Properties.Get \
    string:org.a11y.atspi.Accessible string:Name | sed -n 's/.*variant *string "\(.*\)"$/\1/p'
}
# The desktop that the registry keeps: the applications a screen reader finds.
registry_lists_the_program() {
  a11y_call org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
    org.a11y.atspi.Accessible.GetChildren | grep -qF "string \"$a11y_name\""
}

case $scenario in
  alt-f4)
    [[ $(frame_place) == 192,130 ]] || fail "the window opened at $(frame_place), not 192,130"
    xdotool key alt+F4
    expect_exit_code_zero "Alt+F4"
    ;;
  close-button)
    eval "$(xwininfo -id "$window" |
      awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF}
           /Width:/ {print "w=" $NF}')"
    read -r _ right top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    # The close button is the rightmost of the title bar.
    xdotool mousemove $((x + w + right - 11)) $((y - top / 2)) click 1
    expect_exit_code_zero "the title bar's close button"
    ;;
  exit-button)
    click_at "${cmd_exit[@]}"
    expect_exit_code_zero "a click on Exit"
    ;;
  alt-x)
    xdotool key alt+x
    expect_exit_code_zero "Alt+X"
    ;;
  box-blocks-exit)
    click_at "${txt_red[@]}"
    xdotool type q
    expect_error_box "typing a letter into txtRed"
    click_at "${cmd_exit[@]}"
    sleep 1
    running || fail "a click on Exit ended the program while the error box was open"
    close_error_box
    click_at "${cmd_exit[@]}"
    expect_exit_code_zero "a click on Exit after the error box"
    ;;
  minimise-restore)
    click_at "${txt_red[@]}"
    timeout 10 xdotool windowminimize --sync "$window" || fail "the window did not minimise"
    ! xwininfo -id "$window" | grep -q IsViewable || fail "the minimised window is still on screen"
    timeout 10 xdotool windowactivate --sync "$window" || fail "the window was not restored"
    xdotool type q
    expect_error_box "typing a letter after restoring: the focus did not come back to txtRed"
    close_error_box
    xdotool key alt+F4
    expect_exit_code_zero "Alt+F4 after minimising and restoring"
    ;;
  type-red)
    # A value typed into the red box paints the red and combined swatches.
    click_at "${txt_red[@]}"
    xdotool key ctrl+a
    xdotool type 200
    wait_for 5 pixel_is "${txt_red_col[@]}" 200,0,0 ||
      fail "the red swatch shows $(pixel_at "${txt_red_col[@]}"), not 200,0,0"
    pixel_is "${txt_rgb_col[@]}" 200,0,0 ||
      fail "the combined swatch shows $(pixel_at "${txt_rgb_col[@]}"), not 200,0,0"
    click_at "${cmd_exit[@]}"
    expect_exit_code_zero "typing 200 and a click on Exit"
    ;;
  choose-colour)
    # Alt+C opens the colour dialog centred across the screen with a third of
    # the free height above it; Return takes its colour, black.
    wait_for 5 pixel_is "${txt_win_pal_col[@]}" 255,255,255 ||
      fail "the chosen-colour swatch shows $(pixel_at "${txt_win_pal_col[@]}") at start, not white"
    xdotool key alt+c
    wait_for 10 eval '[[ -n $(xdotool search --onlyvisible --name "^Select Color$" 2>/dev/null) ]]' ||
      fail "Alt+C opened no colour dialog"
    dialog=$(xdotool search --onlyvisible --name "^Select Color$" | head -n 1)
    sleep 0.5
    eval "$(xwininfo -id "$dialog" | awk '/Absolute upper-left X/ {print "x=" $NF}
      /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
    read -r left right top bottom < <(xprop -id "$dialog" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    outer_w=$((w + left + right)) outer_h=$((h + top + bottom))
    expected="$(((1280 - outer_w) / 2)),$(((800 - outer_h) / 3))"
    [[ "$((x - left)),$((y - top))" == "$expected" ]] ||
      fail "the dialog's frame is at $((x - left)),$((y - top)), not $expected"
    timeout 10 xdotool windowactivate --sync "$dialog" || fail "the dialog could not be activated"
    xdotool key Return
    wait_for 5 pixel_is "${txt_win_pal_col[@]}" 0,0,0 ||
      fail "the chosen-colour swatch shows $(pixel_at "${txt_win_pal_col[@]}") after OK, not black"
    # The focus is back on the red bar, where a bare X means Exit.
    sleep 0.3
    xdotool key x
    expect_exit_code_zero "choosing a colour, then X on the red bar"
    ;;
  clipboard)
    # End on the red bar, then Copy: the hex text goes out, with its colour
    # for the programs that take colours.
    xdotool key End
    wait_for 5 pixel_is "${txt_red_col[@]}" 255,0,0 || fail "End on the red bar did not paint red"
    xdotool key ctrl+c
    wait_for 5 clipboard_is '#FF0000' ||
      fail "Ctrl+C on the red bar put '$(clipboard)' on the clipboard, not #FF0000"
    clipboard_targets | grep -qx 'application/x-color' ||
      fail "the copied hex text came without its colour: $(clipboard_targets | tr '\n' ' ')"
    # Another program's #336699, pasted on the red bar, sets the three channels.
    put_on_clipboard '#336699'
    xdotool key ctrl+v
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 51,102,153 ||
      fail "the combined swatch shows $(pixel_at "${txt_rgb_col[@]}") after the paste, not 51,102,153"
    pixel_is "${txt_red_col[@]}" 51,0,0 || fail "the red swatch shows $(pixel_at "${txt_red_col[@]}")"
    xdotool key ctrl+c
    wait_for 5 clipboard_is '#336699' || fail "the hex text reads '$(clipboard)' after the paste"
    # A text that is no colour is reported and changes nothing.
    put_on_clipboard 'hello'
    xdotool key ctrl+v
    expect_error_box "pasting 'hello' on the red bar"
    close_error_box
    pixel_is "${txt_rgb_col[@]}" 51,102,153 || fail "a refused paste changed the combined swatch"
    expect_box txtRed "${txt_red[@]}" 51
    expect_box txtGreen "${txt_green[@]}" 102
    expect_box txtBlue "${txt_blue[@]}" 153
    click_at "${cmd_exit[@]}"
    expect_exit_code_zero "copying and pasting through the clipboard, then Exit"
    ;;
  drag-colour)
    # A colour chosen in the dialog, dragged from its swatch onto the
    # combined swatch with the mouse, becomes the picker's colour.
    xdotool key alt+c
    wait_for 10 eval '[[ -n $(xdotool search --onlyvisible --name "^Select Color$" 2>/dev/null) ]]' ||
      fail "Alt+C opened no colour dialog"
    dialog=$(xdotool search --onlyvisible --name "^Select Color$" | head -n 1)
    timeout 10 xdotool windowactivate --sync "$dialog" || fail "the dialog could not be activated"
    sleep 0.5
    # Alt+H goes to the dialog's HTML box; Return takes the colour typed there.
    xdotool key alt+h ctrl+a
    xdotool type --delay 30 '#336699'
    xdotool key Return
    wait_for 5 pixel_is "${txt_win_pal_col[@]}" 51,102,153 ||
      fail "the chosen-colour swatch shows $(pixel_at "${txt_win_pal_col[@]}"), not 51,102,153"
    pixel_is "${txt_rgb_col[@]}" 0,0,0 || fail "choosing a colour changed the combined swatch"
    xdotool mousemove --window "$window" "${txt_win_pal_col[@]}" mousedown 1
    x=${txt_win_pal_col[0]} y=${txt_win_pal_col[1]}
    # Small steps, as a hand moves: past the drag distance, then across.
    for ((i = 1; i <= 20; i++)); do
      xdotool mousemove --window "$window" \
        $((x + (txt_rgb_col[0] - x) * i / 20)) $((y + (txt_rgb_col[1] - y) * i / 20))
      sleep 0.05
    done
    sleep 0.3
    xdotool mouseup 1
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 51,102,153 ||
      fail "the combined swatch shows $(pixel_at "${txt_rgb_col[@]}") after the drop, not 51,102,153"
    pixel_is "${txt_red_col[@]}" 51,0,0 || fail "the red swatch shows $(pixel_at "${txt_red_col[@]}")"
    pixel_is "${txt_win_pal_col[@]}" 51,102,153 || fail "the chosen-colour swatch changed"
    expect_box txtRed "${txt_red[@]}" 51
    expect_box txtGreen "${txt_green[@]}" 102
    expect_box txtBlue "${txt_blue[@]}" 153
    click_at "${cmd_exit[@]}"
    expect_exit_code_zero "dragging the chosen colour onto the picker, then Exit"
    ;;
  qwindowgeometry)
    [[ $(frame_place) == 400,300 ]] || fail "-qwindowgeometry +400+300 gave $(frame_place)"
    xdotool key alt+F4
    expect_exit_code_zero "Alt+F4 with -qwindowgeometry"
    ;;
  focus-swatch)
    # The focus starts on the red bar; six Tabs take it to txtRedCol, a black
    # read-only box, and a seventh takes it on to the next box.
    red_col=(360 24 17 21)
    unfocused=$(pixels_of "${red_col[@]}")
    [[ -n $unfocused ]] || fail "no picture of txtRedCol"
    looks_unfocused() { [[ $(pixels_of "${red_col[@]}") == "$unfocused" ]]; }
    xdotool key --delay 50 Tab Tab Tab Tab Tab Tab
    wait_for 5 eval '! looks_unfocused' || fail "txtRedCol looks the same with the focus as without"
    xdotool key Tab
    wait_for 5 looks_unfocused || fail "txtRedCol still shows the focus after it moved on"
    xdotool key alt+F4
    expect_exit_code_zero "Tab to txtRedCol and on, then Alt+F4"
    ;;
  place-*dpi)
    # The place is in screen pixels at every resolution, never scaled.
    [[ $(frame_place) == 192,130 ]] ||
      fail "at Xft.dpi ${scenario//[!0-9]/} the window opened at $(frame_place), not 192,130"
    echo "e2e $scenario: the window's outer corner is at 192,130;" \
      "its client area is $(xwininfo -id "$window" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}')"
    xdotool key alt+F4
    expect_exit_code_zero "Alt+F4 at Xft.dpi ${scenario//[!0-9]/}"
    ;;
  typed-cx)
    # C then X on the green bar, 30 ms apart: C opens the colour dialog at
    # once and X, typed after it, cannot reach Exit under it.
    xdotool key Tab
    xdotool type --delay 30 cx
    expect_dialog "C then X on the green bar"
    sleep 1
    running || fail "X ended the program under the colour dialog"
    cancel_dialog
    xdotool key alt+F4
    expect_exit_code_zero "C, X, Esc and Alt+F4"
    ;;
  alt-c-alt-x)
    xdotool key --delay 30 alt+c alt+x
    expect_dialog "Alt+C then Alt+X"
    sleep 1
    running || fail "Alt+X ended the program under the colour dialog"
    cancel_dialog
    xdotool key alt+x
    expect_exit_code_zero "Alt+C, Alt+X, Esc and Alt+X"
    ;;
  alt-c-then-q)
    # Alt+C then a letter for the value box: the dialog opens first and takes
    # the letter, or the letter's error box opens first and the dialog never.
    click_at "${txt_red[@]}"
    xdotool key --delay 30 alt+c q
    expect_one_modal_window_at_a_time 3
    dialog_open || box_open || fail "neither the colour dialog nor the error box opened"
    if dialog_open; then cancel_dialog; else close_error_box; fi
    xdotool key alt+F4
    expect_exit_code_zero "Alt+C, Q, closing what opened and Alt+F4"
    ;;
  sigterm-error-box)
    click_at "${txt_red[@]}"
    xdotool type q
    expect_error_box "typing a letter into txtRed"
    kill -TERM "$(program)"
    expect_exit_code_zero "SIGTERM with the error box open"
    ;;
  sighup-colour-dialog)
    xdotool key alt+c
    expect_dialog "Alt+C"
    kill -HUP "$(program)"
    expect_exit_code_zero "SIGHUP with the colour dialog open"
    ;;
  sigint)
    kill -INT "$(program)"
    expect_exit_code_zero "SIGINT"
    ;;
  sigpipe)
    kill -PIPE "$(program)"
    sleep 0.5
    running || fail "SIGPIPE ended the program"
    xdotool key alt+F4
    expect_exit_code_zero "SIGPIPE, then Alt+F4"
    ;;
  closed-stderr-pipe)
    # A colour in the clipboard's colour format that is none: Qt warns
    # "Invalid color format" on standard error, a pipe nobody reads.
    printf 'abc' >"$work/not-a-colour"
    timeout -k 2 $lifetime xclip -quiet -selection clipboard -t application/x-color \
      -i "$work/not-a-colour" >/dev/null 2>&1 &
    helpers+=($!)
    wait_for 5 eval 'clipboard_targets | grep -qx application/x-color' ||
      fail "xclip did not take the colour"
    xdotool key ctrl+v
    # The warning comes before the paste's error box.
    wait_for 5 eval 'box_open || ! running'
    running || fail "the program ended after a warning to a closed pipe"
    close_error_box
    xdotool key alt+F4
    expect_exit_code_zero "a warning to a closed pipe, then Alt+F4"
    ;;
  bare-session)
    wait_for 10 on_accessibility_bus || fail "the program is not on the announced accessibility bus"
    # A screen reader finds it there: the registry lists it, and its
    # application and window answer with their names.
    wait_for 10 registry_lists_the_program ||
      fail "the registry does not list the program: $(a11y_call org.a11y.atspi.Registry \
        /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren | tr '\n' ' ')"
    root=/org/a11y/atspi/accessible/root
    [[ $(a11y_name_of "$a11y_name" $root) == tessaline-color-picker ]] ||
      fail "the program's accessible root answers: $(a11y_call "$a11y_name" $root \
        org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:Name)"
    frame=$(a11y_call "$a11y_name" $root org.a11y.atspi.Accessible.GetChildAtIndex int32:0 |
      sed -n 's/.*object path "\(.*\)"$/\1/p')
    [[ -n $frame && $(a11y_name_of "$a11y_name" "$frame") == "Tessaline Color Picker" ]] ||
      fail "the program's first accessible child is not its window: '$frame'"
    echo "e2e $scenario: the registry lists the program; its window reads \"Tessaline Color Picker\""
    xdotool key alt+F4
    expect_exit_code_zero "Alt+F4 in a bare session"
    [[ -z $(ls -A "$picker_home") ]] ||
      fail "written into the home folder: $(cd "$picker_home" && find . -mindepth 1 | head)"
    left=$(session_bus_processes)
    [[ -z $left ]] || fail "left running: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
    ;;
  no-runtime-folder)
    xdotool key alt+c
    expect_dialog "Alt+C"
    cancel_dialog
    xdotool key alt+F4
    expect_exit_code_zero "Alt+F4 without XDG_RUNTIME_DIR"
    [[ -z $(ls -A "$work/tmp") ]] || fail "made in the temporary folder: $(ls -A "$work/tmp")"
    ! grep -q XDG_RUNTIME_DIR "$work/picker.log" || fail "warned: $(cat "$work/picker.log")"
    ;;
  *)
    fail "no scenario $scenario"
    ;;
esac
