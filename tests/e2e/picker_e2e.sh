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
test_name="e2e $scenario"
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/picker_driver.sh
source "$(dirname "$0")/../support/picker_driver.sh"

shoot() {
  [[ -n ${DISPLAY:-} ]] && import -window root "e2e-$scenario-failure.png" 2>/dev/null || true
}
on_failure() {
  shoot
  show_log picker
}

# A display of its own, and nothing of the user's.
depth=24
[[ $scenario == eight-bit-screen ]] && depth=8
start_xvfb $depth
use_own_home

start_window_manager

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
  missing-runtime-folder)
    # Set, but to a folder that is not there: as good as unset.
    mkdir "$work/tmp"
    start=(env XDG_RUNTIME_DIR="$work/not-there" TMPDIR="$work/tmp" "$run_picker" "$build")
    ;;
  stopped-display)
    # A stopped X server accepts the connection and never answers.
    xvfb=$(pgrep -x Xvfb -P "${helpers[0]}")
    kill -STOP "$xvfb"
    start=("$build/app/tessaline-color-picker")
    ;;
  negative-scale-factor)
    # A scale factor below zero, which Qt 6.4 takes and paints out of bounds with.
    start=(env QT_SCALE_FACTOR=-1 "$build/app/tessaline-color-picker")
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

expect_exit_code_zero() { expect_exit_code 0 "$1"; }

# A start that ends without a window: the exit code, and exactly one line
# on standard error that matches the pattern.
#   expect_end_without_window CODE SECONDS PATTERN WHAT
expect_end_without_window() {
  await_exit "$2" "$4"
  ((exit_code == $1)) || fail "exit code $exit_code after $4"
  [[ $(wc -l <"$work/picker.log") -eq 1 ]] || fail "not one line on standard error after $4"
  [[ $(cat "$work/picker.log") =~ $3 ]] || fail "the line after $4 is not as expected"
  # xdotool would wait for ever on a stopped server.
  [[ $scenario == stopped-display || -z $(windows) ]] || fail "a window is left after $4"
  say "exit code $1 after $4: $(cat "$work/picker.log")"
}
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
  say "$(cat "$work/picker.log")"
  exit 0
fi

activate_window

# The formats the clipboard's owner offers, one a line.
clipboard_targets() { timeout 5 xclip -selection clipboard -o -t TARGETS 2>/dev/null; }
# A file's text on the clipboard, served as put_on_clipboard serves a text.
clipboard_holds_file() { clipboard | cmp -s - "$1"; }
put_file_on_clipboard() {
  timeout -k 2 $lifetime xclip -quiet -selection clipboard -i "$1" >/dev/null 2>&1 &
  helpers+=($!)
  wait_for 10 clipboard_holds_file "$1" || fail "xclip did not take $1"
}
# A clipboard owner that never gives its data (silent_clipboard_owner, with
# the options given); what it is asked for goes to owner.log, one line a
# request.
start_silent_owner() {
  : >"$work/owner.log"
  timeout -k 2 $lifetime "$build/tests/e2e/silent_clipboard_owner" "$@" >"$work/owner.log" 2>&1 &
  helpers+=($!)
  wait_for 5 grep -qx owner "$work/owner.log" || fail "the silent clipboard owner did not start"
}
# How often the owner was asked for the format named (TARGETS: which
# formats it has), or for any data with no name given.
times_asked() {
  if [[ -n ${1:-} ]]; then grep -c "^asked $1\$" "$work/owner.log" || true
  else grep '^asked ' "$work/owner.log" | grep -vc '^asked TARGETS$' || true; fi
}
# The text of a value box, copied out with the box's own Ctrl+A, Ctrl+C once
# another program's text on the clipboard shows when the copy has come.
box_text_once_copied() {
  put_on_clipboard '(not copied yet)'
  click_at "$1" "$2"
  xdotool key ctrl+a ctrl+c
  wait_for 5 eval '! clipboard_is "(not copied yet)"' || fail "Ctrl+C copied nothing from $1,$2"
  clipboard
}
expect_box() {
  local text
  text=$(box_text_once_copied "$2" "$3")
  [[ $text == "$4" ]] || fail "$1 holds '$text', not $4"
}

# The program's popup menus on screen, one a line: "ID X Y WIDTH HEIGHT":
# its windows that pass the window manager by.
menus() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$(program_pid)" 2>/dev/null); do
    [[ $id == "$window" ]] && continue
    xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
      /Override Redirect State: yes/ {popup = 1} /Absolute upper-left X/ {x = $NF}
      /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
      END {if (popup) print id, x, y, w, h}'
  done
}
menu_count_is() { [[ $(menus | wc -l) -eq $1 ]]; }
# The menu that opened last: the one not listed in $1.
newest_menu() { menus | grep -v -F -f <(printf '%s\n' "$1" | awk 'NF {print $1}') | head -n 1; }
# With the mouse, as a hand does: a right click on X Y (client coordinates),
# the pointer down the menu until "Copy As" opens its submenu, across into
# it, and a click on its item number N (from 0) of the seven.
copy_as_by_mouse() {
  local x=$1 y=$2 n=$3 menu id left top width height dy
  xdotool mousemove --window "$window" "$x" "$y" click 3
  wait_for 5 menu_count_is 1 || fail "a right click on $x,$y opened no menu"
  menu=$(menus)
  read -r id left top width height <<<"$menu"
  # A submenu opens a moment after the pointer comes to rest on its item.
  for ((dy = 4; dy < height; dy += 4)); do
    xdotool mousemove $((left + width / 2)) $((top + dy))
    sleep 0.4
    menu_count_is 2 && break
  done
  wait_for 2 menu_count_is 2 || fail "no item of the menu at $x,$y opened a submenu"
  local pointer_y=$((top + dy))
  read -r id left top width height <<<"$(newest_menu "$menu")"
  # Straight across into the submenu, which opens beside its item, and then
  # down to the item: seven of one height inside a frame of 2 pixels.
  xdotool mousemove $((left + width / 2)) "$pointer_y"
  xdotool mousemove $((left + width / 2)) $((top + 2 + (height - 4) * (2 * n + 1) / 14))
  sleep 0.3
  xdotool click 1
  wait_for 5 menu_count_is 0 || fail "the menus stayed open after a click on item $n"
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
window_height() { xwininfo -id "$1" | awk '/Height:/ {print $NF}'; }
taller_than() { (($(window_height "$1") > $2)); }
# Opens the details of the open error box: OK has the focus, Tab takes it on
# to "Show Details...", Space presses that.
show_details() {
  local box
  box=$(windows | grep -vx "$window")
  timeout 10 xdotool windowactivate --sync "$box" || fail "the error box could not be activated"
  details_height=$(window_height "$box")
  details_box=$box
  xdotool key Tab space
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
      grep -q "uint32 $(program_pid)\$"; then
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
    close_with_alt_f4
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
    wait_for 5 eval '! xwininfo -id "$window" | grep -q IsViewable' ||
      fail "the minimised window is still on screen"
    timeout 10 xdotool windowactivate --sync "$window" || fail "the window was not restored"
    xdotool type q
    expect_error_box "typing a letter after restoring: the focus did not come back to txtRed"
    close_error_box
    close_with_alt_f4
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
  contrast)
    # Ctrl+Shift+K opens the contrast window beside the picker, with the
    # focus on the ratio; Ctrl+Shift+K there goes back to the picker.
    contrast_window() { xdotool search --onlyvisible --name '^Contrast' 2>/dev/null | head -n 1; }
    active_is() { [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; }
    # The ratio as the focused figure shows it, copied with its own keys.
    ratio_shown() {
      put_on_clipboard '(not copied yet)'
      xdotool key ctrl+a ctrl+c
      wait_for 5 eval '! clipboard_is "(not copied yet)"' || fail "Ctrl+C copied no ratio"
      clipboard
    }
    xdotool key ctrl+shift+k
    wait_for 10 eval '[[ -n $(contrast_window) ]]' || fail "Ctrl+Shift+K opened no contrast window"
    contrast=$(contrast_window)
    wait_for 5 active_is "$contrast" || fail "the contrast window did not become active"
    eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/picker_/')"
    eval "$(xdotool getwindowgeometry --shell "$contrast" | sed 's/^/contrast_/')"
    ((contrast_X >= picker_X + picker_WIDTH)) ||
      fail "the contrast window at x $contrast_X is not beside the picker (x $picker_X, width $picker_WIDTH)"
    ratio=$(ratio_shown)
    [[ $ratio == 21.00:1 ]] || fail "black on white shows '$ratio', not 21.00:1"
    # A step of the red bar in the picker: the ratio follows.
    xdotool key ctrl+shift+k
    wait_for 5 active_is "$window" || fail "Ctrl+Shift+K did not go back to the picker"
    xdotool key End
    wait_for 5 pixel_is "${txt_red_col[@]}" 255,0,0 || fail "End on the red bar did not paint red"
    xdotool key ctrl+shift+k
    wait_for 5 active_is "$contrast" || fail "Ctrl+Shift+K did not bring the contrast window back"
    ratio=$(ratio_shown)
    [[ $ratio == 3.99:1 ]] || fail "red on white shows '$ratio', not 3.99:1"
    # Alt+U uses the nearest colour that passes AA: the bars move to it.
    xdotool key alt+u
    wait_for 5 eval '! pixel_is "${txt_rgb_col[@]}" 255,0,0' ||
      fail "Alt+U left the combined swatch red"
    ratio=$(ratio_shown)
    awk -v r="${ratio%:1}" 'BEGIN { exit !(r >= 4.5) }' || fail "the colour used shows '$ratio'"
    xdotool key ctrl+shift+k
    wait_for 5 active_is "$window" || fail "Ctrl+Shift+K did not go back to the picker"
    hex=$(hex_text)
    [[ $hex =~ ^#[0-9A-F]{6}$ && $hex != '#FF0000' ]] || fail "the hex text reads '$hex' after Use"
    pixel_is "${txt_red_col[@]}" "$((16#${hex:1:2})),0,0" ||
      fail "the red bar's swatch shows $(pixel_at "${txt_red_col[@]}"), not the red of $hex"
    say "red on white 3.99:1; Use took $hex, $ratio"
    xdotool key alt+x
    expect_exit_code_zero "Alt+X with the contrast window open"
    [[ -z $(contrast_window) ]] || fail "the contrast window stayed"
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
    # Where the dialog's frame is and where it should be, once the window
    # manager has framed it ("x,y expected-x,expected-y").
    dialog_frame() {
      local x y w h left right top bottom
      eval "$(xwininfo -id "$dialog" | awk '/Absolute upper-left X/ {print "x=" $NF}
        /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
      read -r left right top bottom < <(xprop -id "$dialog" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
      [[ "$left $right $top $bottom" =~ ^[0-9]+\ [0-9]+\ [0-9]+\ [0-9]+$ ]] || return 1
      echo "$((x - left)),$((y - top)) $(((1280 - w - left - right) / 2)),$(((800 - h - top - bottom) / 3))"
    }
    frame_where_it_should_be() { local at; at=$(dialog_frame) && [[ ${at% *} == "${at#* }" ]]; }
    wait_for 5 frame_where_it_should_be ||
      fail "the dialog's frame is at $(dialog_frame | sed 's/ /, not at /')"
    timeout 10 xdotool windowactivate --sync "$dialog" || fail "the dialog could not be activated"
    xdotool key Return
    wait_for 5 pixel_is "${txt_win_pal_col[@]}" 0,0,0 ||
      fail "the chosen-colour swatch shows $(pixel_at "${txt_win_pal_col[@]}") after OK, not black"
    # The focus is back on the red bar, where a bare X means Exit, once the
    # window is active again.
    wait_for 5 eval '[[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]' ||
      fail "the window was not active again after the dialog"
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
  paste-after-typed-value)
    # End on the red bar, a 5 typed at the end of the red box (2555, the bar
    # stays at 255), one step of the green bar: the hex text reads 2555 as
    # 9FB and the combined swatch shows its low byte. A paste of #FF0100,
    # which moves no bar, must still show exactly that colour.
    xdotool key End
    click_at "${txt_red[@]}"
    xdotool key End
    xdotool type 5
    xdotool key shift+Tab shift+Tab Right
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 251,1,0 ||
      fail "the combined swatch shows $(pixel_at "${txt_rgb_col[@]}") before the paste, not 251,1,0"
    xdotool key ctrl+c
    wait_for 5 clipboard_is '#9FB0100' || fail "the hex text reads '$(clipboard)' before the paste"
    put_on_clipboard '#FF0100'
    xdotool key ctrl+v
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 255,1,0 ||
      fail "the combined swatch shows $(pixel_at "${txt_rgb_col[@]}") after the paste, not 255,1,0"
    xdotool key ctrl+c
    wait_for 5 clipboard_is '#FF0100' || fail "the hex text reads '$(clipboard)' after the paste"
    expect_box txtRed "${txt_red[@]}" 255
    click_at "${cmd_exit[@]}"
    expect_exit_code_zero "pasting a colour that moves no bar, then Exit"
    ;;
  copy-as-menu)
    # 51, 102, 204, pasted from another program.
    put_on_clipboard '#3366CC'
    xdotool key ctrl+v
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 51,102,204 || fail "the paste of #3366CC did not show"
    # From the keyboard: nine Tabs to the combined swatch, the Menu key, S for
    # "Copy As", four steps down to rgb() and Return.
    xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab
    xdotool key Menu
    wait_for 5 menu_count_is 1 || fail "the Menu key opened no menu on the combined swatch"
    xdotool key s
    wait_for 5 menu_count_is 2 || fail "S opened no Copy As submenu"
    xdotool key --delay 50 Down Down Down Down Return
    wait_for 5 clipboard_is 'rgb(51, 102, 204)' ||
      fail "Copy As rgb() from the keyboard put '$(clipboard)' on the clipboard"
    clipboard_targets | grep -qx 'application/x-color' ||
      fail "Copy As rgb() came without the colour: $(clipboard_targets | tr '\n' ' ')"
    # With the mouse: the combined swatch's last form, and the hex text's hsl().
    copy_as_by_mouse "${txt_rgb_col[@]}" 6
    wait_for 5 clipboard_is 'oklch(53.2% 0.168 262.3)' ||
      fail "Copy As oklch() with the mouse put '$(clipboard)' on the clipboard"
    copy_as_by_mouse "${lbl_hex_value[@]}" 5
    wait_for 5 clipboard_is 'hsl(220, 60%, 50%)' ||
      fail "the hex text's Copy As hsl() put '$(clipboard)' on the clipboard"
    # What was copied pastes back as the same colour, on the focused swatch.
    put_on_clipboard 'black'
    xdotool key ctrl+v
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 0,0,0 || fail "the paste of black did not show"
    put_on_clipboard 'oklch(53.2% 0.168 262.3)'
    xdotool key ctrl+v
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 51,102,204 ||
      fail "the copied oklch() pasted back as $(pixel_at "${txt_rgb_col[@]}")"
    close_with_alt_f4
    expect_exit_code_zero "Copy As from the keyboard and the mouse, then Alt+F4"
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
  copy-paste-keys)
    # The keyboard's own Copy and Paste keys do what Ctrl+C and Ctrl+V do:
    # on a bar, a swatch and a button, and in a value box.
    xdotool key End
    wait_for 5 pixel_is "${txt_red_col[@]}" 255,0,0 || fail "End on the red bar did not paint red"
    xdotool key XF86Copy
    wait_for 5 clipboard_is '#FF0000' || fail "Copy on the red bar copied '$(clipboard)'"
    put_on_clipboard '#336699'
    xdotool key XF86Paste
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 51,102,153 ||
      fail "Paste on the red bar: the combined swatch shows $(pixel_at "${txt_rgb_col[@]}")"
    # Six Tabs on is the red swatch.
    xdotool key Tab Tab Tab Tab Tab Tab XF86Copy
    wait_for 5 clipboard_is '#330000' || fail "Copy on the red swatch copied '$(clipboard)'"
    put_on_clipboard '#0A0B0C'
    xdotool key XF86Paste
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 10,11,12 ||
      fail "Paste on the red swatch: the combined swatch shows $(pixel_at "${txt_rgb_col[@]}")"
    # Four more is Choose.
    put_on_clipboard '#102030'
    xdotool key Tab Tab Tab Tab XF86Paste
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 16,32,48 ||
      fail "Paste on Choose: the combined swatch shows $(pixel_at "${txt_rgb_col[@]}")"
    xdotool key XF86Copy
    wait_for 5 clipboard_is '#102030' || fail "Copy on Choose copied '$(clipboard)'"
    # In a value box they copy and paste its text.
    click_at "${txt_green[@]}"
    xdotool key ctrl+a XF86Copy
    wait_for 5 clipboard_is 32 || fail "Copy in the green box copied '$(clipboard)'"
    put_on_clipboard 200
    click_at "${txt_blue[@]}"
    xdotool key ctrl+a XF86Paste
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 16,32,200 ||
      fail "Paste of 200 in the blue box: the combined swatch shows $(pixel_at "${txt_rgb_col[@]}")"
    click_at "${cmd_exit[@]}"
    expect_exit_code_zero "the Copy and Paste keys, then Exit"
    ;;
  self-drop)
    # #C0FFEE; a press on the red swatch and a release 6 x 16 px away inside
    # it starts a drag (Qt's drag distance is 10 px) that ends where it
    # began: the drop changes nothing.
    for box in txt_red:192 txt_green:255 txt_blue:238; do
      declare -n place=${box%%:*}
      click_at "${place[@]}"
      xdotool key ctrl+a
      xdotool type "${box#*:}"
    done
    wait_for 5 pixel_is "${txt_rgb_col[@]}" 192,255,238 || fail "the picker did not take #C0FFEE"
    xdotool mousemove --window "$window" 363 27 mousedown 1
    for ((i = 1; i <= 8; i++)); do
      xdotool mousemove --window "$window" $((363 + 6 * i / 8)) $((27 + 16 * i / 8))
    done
    xdotool mouseup 1
    # The press gave the red swatch the focus; three Tabs on is the combined
    # swatch, whose Ctrl+C copies the colour it shows after the drop.
    xdotool key Tab Tab Tab ctrl+c
    wait_for 5 eval '[[ -n $(clipboard) ]]' || fail "Ctrl+C on the combined swatch copied nothing"
    [[ $(clipboard) == '#C0FFEE' ]] || fail "the red swatch dropped on itself made the colour $(clipboard)"
    pixel_is "${txt_rgb_col[@]}" 192,255,238 || fail "the combined swatch shows $(pixel_at "${txt_rgb_col[@]}")"
    click_at "${cmd_exit[@]}"
    expect_exit_code_zero "dropping the red swatch on itself, then Exit"
    ;;
  qwindowgeometry)
    [[ $(frame_place) == 400,300 ]] || fail "-qwindowgeometry +400+300 gave $(frame_place)"
    close_with_alt_f4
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
    close_with_alt_f4
    expect_exit_code_zero "Tab to txtRedCol and on, then Alt+F4"
    ;;
  place-*dpi)
    # The place is in screen pixels at every resolution, never scaled.
    [[ $(frame_place) == 192,130 ]] ||
      fail "at Xft.dpi ${scenario//[!0-9]/} the window opened at $(frame_place), not 192,130"
    say "the window's outer corner is at 192,130;" \
      "its client area is $(xwininfo -id "$window" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}')"
    close_with_alt_f4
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
    close_with_alt_f4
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
    close_with_alt_f4
    expect_exit_code_zero "Alt+C, Q, closing what opened and Alt+F4"
    ;;
  long-details | long-details-sigterm)
    # A text of 1 MiB with nowhere to wrap, pasted on the red bar: the box
    # shows its ends, and "Show Details..." opens at once, the program still
    # answering a session's end.
    head -c 1048576 /dev/zero | tr '\0' 7 >"$work/long.txt"
    put_file_on_clipboard "$work/long.txt"
    xdotool key ctrl+v
    expect_error_box "pasting 1 MiB on the red bar"
    show_details
    pressed=$EPOCHREALTIME
    if [[ $scenario == long-details-sigterm ]]; then
      kill -TERM "$(program_pid)"
      expect_exit_code_zero "SIGTERM right after Show Details..."
      exit 0
    fi
    wait_for 10 taller_than "$details_box" "$details_height" ||
      fail "Show Details... showed no details within 10 s"
    say "the details opened $(awk -v a="$pressed" -v b="$EPOCHREALTIME" \
      'BEGIN { printf "%.0f", (b - a) * 1000 }') ms after Show Details..."
    (($(awk -v a="$pressed" -v b="$EPOCHREALTIME" 'BEGIN { print int(b - a) }') < 2)) ||
      fail "the details took more than 2 s to open"
    # The focus is on "Hide Details...", where Return would press that.
    xdotool key Escape
    wait_for 5 window_count_is 1 || fail "the error box did not close with Esc"
    click_at "${cmd_exit[@]}"
    expect_exit_code_zero "the details of a 1 MiB message, then Exit"
    ;;
  paste-silent-owner | paste-owner-without-data)
    # A paste from a clipboard owner that never gives its data costs one
    # wait at most: the formats are asked for once and only what is used is
    # fetched. (What the box then says is checked in color_transfer_tests.)
    if [[ $scenario == paste-silent-owner ]]; then
      start_silent_owner
      data_asked=0
    else
      start_silent_owner --answer-targets
      data_asked=1
    fi
    pasted=$EPOCHREALTIME
    xdotool key ctrl+v
    wait_for 20 window_count_is 2 || fail "no error box within 20 s of the paste"
    waited=$(awk -v a="$pasted" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.0f", (b - a) * 1000 }')
    say "the error box opened $waited ms after Ctrl+V;" \
      "the owner was asked for: $(sed -n 's/^asked //p' "$work/owner.log" | tr '\n' ' ')"
    [[ $(times_asked TARGETS) -eq 1 ]] ||
      fail "the formats were asked for $(times_asked TARGETS) times, not once"
    [[ $(times_asked) -eq $data_asked ]] ||
      fail "data was asked for $(times_asked) times, not $data_asked"
    ((waited < 9000)) || fail "the paste took $waited ms, more than one wait of 5 s"
    close_error_box
    click_at "${cmd_exit[@]}"
    expect_exit_code_zero "a paste from a silent clipboard owner, then Exit"
    ;;
  paste-silent-owner-sigterm)
    # The end of the session during the paste's wait ends the run when that
    # one wait ends.
    start_silent_owner
    xdotool key ctrl+v
    wait_for 5 eval '(($(times_asked TARGETS) > 0))' || fail "the paste did not ask the owner"
    kill -TERM "$(program_pid)"
    expect_exit_code_zero "SIGTERM while a paste waited for the clipboard"
    ;;
  sigterm-error-box)
    click_at "${txt_red[@]}"
    xdotool type q
    expect_error_box "typing a letter into txtRed"
    kill -TERM "$(program_pid)"
    expect_exit_code_zero "SIGTERM with the error box open"
    ;;
  sighup-colour-dialog)
    xdotool key alt+c
    expect_dialog "Alt+C"
    kill -HUP "$(program_pid)"
    expect_exit_code_zero "SIGHUP with the colour dialog open"
    ;;
  sigint)
    kill -INT "$(program_pid)"
    expect_exit_code_zero "SIGINT"
    ;;
  sigpipe)
    kill -PIPE "$(program_pid)"
    sleep 0.5
    running || fail "SIGPIPE ended the program"
    close_with_alt_f4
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
    close_with_alt_f4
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
    say "the registry lists the program; its window reads \"Tessaline Color Picker\""
    close_with_alt_f4
    expect_exit_code_zero "Alt+F4 in a bare session"
    [[ -z $(ls -A "$picker_home") ]] ||
      fail "written into the home folder: $(cd "$picker_home" && find . -mindepth 1 | head)"
    left=$(session_bus_processes)
    [[ -z $left ]] || fail "left running: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
    ;;
  negative-scale-factor)
    ignored='tessaline-color-picker: QT_SCALE_FACTOR "-%s" is not a positive number; it is ignored'
    # shellcheck disable=SC2059
    [[ $(cat "$work/picker.log") == "$(printf "$ignored" 1)" ]] ||
      fail "not the one line on the ignored scale factor: $(cat "$work/picker.log")"
    close_with_alt_f4
    expect_exit_code_zero "Alt+F4 with QT_SCALE_FACTOR=-1"
    program=$build/app/tessaline-color-picker
    QT_SCALE_FACTOR=-2 start_picker --pick
    wait_for 20 eval 'loupe_shown || ! running' || fail "no loupe after --pick with QT_SCALE_FACTOR=-2"
    xdotool key Escape
    expect_exit_code 1 "Esc with --pick and QT_SCALE_FACTOR=-2"
    # shellcheck disable=SC2059
    [[ $(cat "$work/picker.log") == "$(printf "$ignored" 2)" ]] ||
      fail "not the one line on the ignored scale factor with --pick: $(cat "$work/picker.log")"
    ;;
  no-runtime-folder | missing-runtime-folder)
    xdotool key alt+c
    expect_dialog "Alt+C"
    cancel_dialog
    close_with_alt_f4
    expect_exit_code_zero "Alt+F4 without XDG_RUNTIME_DIR"
    [[ ! -e $work/not-there ]] || fail "made the missing runtime folder $work/not-there"
    [[ -z $(ls -A "$work/tmp") ]] || fail "made in the temporary folder: $(ls -A "$work/tmp")"
    ! grep -q XDG_RUNTIME_DIR "$work/picker.log" || fail "warned: $(cat "$work/picker.log")"
    ;;
  *)
    fail "no scenario $scenario"
    ;;
esac
