#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader says of the built picker: Debian's Orca on an X display
# of its own, in the program's D-Bus session and accessibility bus, driven
# with xdotool as a blind user drives the picker. Orca's own debug log holds
# each thing it says as a line "SPEECH OUTPUT: '...'".
#   screen_reader_e2e.sh BUILD_DIR ORCA AT_SPI_BUS_LAUNCHER
# Orca writes its log through a terminal, where Python writes line by line
# rather than in blocks, so each step waits until Orca has said what it
# should, and every wait is bounded. Orca and its speech server make no
# sound and share a process group of their own; every process the script
# starts is ended when it ends, and no other Orca is touched.
set -euo pipefail
build=$1
orca=$2
bus_launcher=$3

lifetime=170
test_name="screen reader e2e"
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/screen_reader.sh
source "$(dirname "$0")/../support/screen_reader.sh"
# shellcheck source=../support/picker_driver.sh
source "$(dirname "$0")/../support/picker_driver.sh"

on_failure() {
  if [[ -n $(spoken) ]]; then
    echo "what Orca said:" >&2
    spoken | tail -n 40 | sed 's/^/  /' >&2
  elif [[ -s $work/orca.log ]]; then
    echo "Orca said nothing; the end of its log:" >&2
    tail -n 20 "$work/orca.log" | sed 's/^/  /' >&2
  fi
  show_log picker
  show_log speech-server
  [[ -s $work/speech/speech-dispatcher.log ]] && tail -n 20 "$work/speech/speech-dispatcher.log" >&2
}

# Everything Orca has said so far, one utterance a line, in order.
spoken() {
  tr -d '\r' 2>/dev/null <"$work/orca.log" | sed -n "s/^[0-9:.]* - SPEECH OUTPUT: '\(.*\)' *{.*/\1/p"
}
# What Orca has said since the mark, an earlier count of utterances, as one line.
said_since() { spoken | tail -n +$(($1 + 1)) | tr '\n' ' '; }
mark() { spoken | wc -l; }
# Waits until Orca has said, since the mark, each of the phrases in turn.
heard_in_order() {
  local text
  text=$(said_since "$1")
  shift
  for phrase in "$@"; do
    [[ $text == *"$phrase"* ]] || return 1
    text=${text#*"$phrase"}
  done
}
expect_heard() {
  local since=$1 what=$2
  shift 2
  wait_for 15 heard_in_order "$since" "$@" ||
    fail "$what: did not hear $(printf "'%s' " "$@")in that order; heard: $(said_since "$since")"
}

start_xvfb
use_own_home
start_window_manager

# A session bus and, launched on it as a desktop launches it, the
# accessibility bus, which the launcher announces on the root window.
timeout -k 2 $lifetime dbus-daemon --session --nofork --nopidfile \
  --address="unix:path=$work/session-bus" --print-address=1 >"$work/session-address" \
  2>"$work/session.log" &
helpers+=($!)
wait_for 10 test -s "$work/session-address" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-address")
export DBUS_SESSION_BUS_ADDRESS
timeout -k 2 $lifetime "$bus_launcher" --launch-immediately >"$work/bus-launcher.log" 2>&1 &
helpers+=($!)
a11y_bus_announced() { xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:'; }
wait_for 10 a11y_bus_announced || fail "the accessibility bus was not announced"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 timeout -k 2 $lifetime "$build/app/tessaline-color-picker" \
  >"$work/picker.log" 2>&1 &
picker=$!
activate_window

# Another Orca of the same user, as a blind developer's own or another
# run's: a process named orca, in a group of its own. This run's Orca must
# start beside it and leave it alone.
mkdir "$work/bystander" && cp "$(command -v sleep)" "$work/bystander/orca"
"$work/bystander/orca" $lifetime &  # a sleep, ending by itself
bystander=$!
helpers+=($bystander)

# One Orca, and so one speech server, for every step.
start_screen_reader "$orca"
expect_heard 0 "starting Orca on the picker" "Screen reader on" "Red scroll bar 0"

# --- Every stop, both ways round ---------------------------------------------
# Name, role and value of each of the thirteen stops, from the red bar on.
stops=(
  "Green scroll bar 0"
  "Blue scroll bar 0"
  "Red value text. 0 selected"
  "Green value text. 0 selected"
  "Blue value text. 0 selected"
  "Red colour read only text. #000000"
  "Green colour read only text. #000000"
  "Blue colour read only text. #000000"
  "Combined colour read only text. #000000"
  "Choose push button"
  "Chosen colour read only text. #FFFFFF"
  "Exit push button"
  "Red scroll bar 0"
)
for stop in "${stops[@]}"; do
  since=$(mark)
  xdotool key Tab
  expect_heard "$since" "Tab" "$stop"
done
# Shift+Tab from the red bar: Exit first, the red bar last (index -1).
for ((i = ${#stops[@]} - 2; i >= -1; i--)); do
  since=$(mark)
  xdotool key shift+Tab
  expect_heard "$since" "Shift+Tab" "${stops[i]}"
done
say "all thirteen stops heard, Tab and Shift+Tab"

# --- Each change of colour, then its hex text and name, once -----------------
# Each step keeps what Orca said from its key until the next key of any
# kind, a quiet second after the announcement included: more than the time
# the picker lets a colour settle, so that a second announcement would show.
step_names=()
step_colours=()
step_starts=()
step_ends=()
colour_step() {
  step_names+=("$1")
  step_colours+=("$2")
  step_starts+=("$(mark)")
}
end_colour_step() {
  sleep 1
  step_ends+=("$(mark)")
}

colour_step "End on the red bar" "#FF0000, red"
xdotool key End
expect_heard "${step_starts[-1]}" "End on the red bar" "255" "#FF0000, red"
end_colour_step

colour_step "Home on the red bar" "#000000, black"
xdotool key Home
expect_heard "${step_starts[-1]}" "Home on the red bar" "0" "#000000, black"
end_colour_step

since=$(mark)
xdotool key Tab Tab Tab Tab
expect_heard "$since" "Tab to the green box" "Green value text"
colour_step "128 typed into the green box" "#008000, green"
xdotool type --delay 80 128
expect_heard "${step_starts[-1]}" "128 typed into the green box" "1" "2" "8" "#008000, green"
end_colour_step

since=$(mark)
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
expect_heard "$since" "Shift+Tab to the red bar" "Red scroll bar 0"
# The green box reached with the mouse from the red bar, as a sighted
# helper or a user with some sight reaches it: a click in it, Ctrl+A and a
# value typed at once; the new colour is heard as after Tab. Then back to the
# red bar.
xdotool mousemove --window "$window" 404 66 click 1
colour_step "64 typed into the green box after a click" "#004000, "
xdotool key ctrl+a
xdotool type --delay 80 64
expect_heard "${step_starts[-1]}" "64 typed into the green box after a click" "6" "4" "#004000, "
end_colour_step

since=$(mark)
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
expect_heard "$since" "Shift+Tab back to the red bar" "Red scroll bar 0"
put_on_clipboard '#336699'
colour_step "#336699 pasted on the red bar" "#336699, near steelblue"
xdotool key ctrl+v
expect_heard "${step_starts[-1]}" "a paste of #336699" "51" "#336699, near steelblue"
end_colour_step

# Held down, the key repeats as X repeats it, the bar stepping each time.
colour_step "Right held on the red bar" "#"
xdotool keydown Right
sleep 1.5
xdotool keyup Right
expect_heard "${step_starts[-1]}" "Right held on the red bar" "6699, "
end_colour_step
# The key repeated: red went on well past the 51 of the paste.
held=$(spoken | sed -n "$((step_starts[-1] + 1)),$((step_ends[-1]))p" | grep -o '^#[0-9A-F]\{6\}' || true)
[[ -n $held ]] && ((16#${held:1:2} > 61)) ||
  fail "Right held on the red bar: ended at ${held:-nothing}; did the key repeat?"

# --- Shift+F10 opens the swatch's menu ----------------------------------------
since=$(mark)
xdotool key Tab Tab Tab Tab Tab Tab
expect_heard "$since" "Tab to the red swatch" "Red colour read only text"
since=$(mark)
xdotool key shift+F10
menu_open() { xdotool search --onlyvisible --class tessaline-color-picker 2>/dev/null | grep -qvx "$window"; }
wait_for 5 menu_open || fail "Shift+F10 on the red swatch opened no menu"
xdotool key Down
expect_heard "$since" "Shift+F10, then Down on the red swatch" "Copy #"
xdotool key Escape
wait_for 5 eval '! menu_open' || fail "Escape did not close the swatch's menu"

# --- A colour chosen in the colour dialog -------------------------------------
since=$(mark)
xdotool key alt+c
expect_heard "$since" "Alt+C" "Select Color dialog"
dialog_speech_mark=$since
xdotool key alt+h
expect_heard "$since" "Alt+H in the colour dialog" "HTML"
xdotool key ctrl+a
xdotool type --delay 30 '#FF7F51'
colour_step "#FF7F51 chosen in the colour dialog" "#FF7F51, near coral"
xdotool key Return
expect_heard "${step_starts[-1]}" "choosing #FF7F51" "Tessaline Color Picker" "#FF7F51, near coral"
end_colour_step
say "the colour dialog reads: $(said_since "$dialog_speech_mark" |
  sed 's/Tessaline Color Picker frame.*//')"

# --- With the contrast window open, the ratio is spoken with the colour ------
since=$(mark)
xdotool key ctrl+shift+k
expect_heard "$since" "Ctrl+Shift+K" "Contrast" "Contrast ratio"
since=$(mark)
xdotool key ctrl+shift+k
expect_heard "$since" "Ctrl+Shift+K in the contrast window" "Tessaline Color Picker"
since=$(mark)
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
expect_heard "$since" "Shift+Tab to the red bar" "Red scroll bar"
colour_step "End on the red bar, the contrast window open" "#FF6699, near hotpink, contrast "
xdotool key End
expect_heard "${step_starts[-1]}" "End on the red bar, the contrast window open" "255" \
  "#FF6699, near hotpink, contrast " " to 1, fails AA"
end_colour_step

# Each colour step has exactly one announcement of a colour (a hex text and
# a name), its own.
for ((i = 0; i < ${#step_names[@]}; i++)); do
  heard=$(spoken | sed -n "$((step_starts[i] + 1)),$((step_ends[i]))p")
  announced=$(grep '^#[0-9A-F]*, ' <<<"$heard" || true)
  count=$(grep -c . <<<"$announced" || true)
  [[ $count -eq 1 ]] || fail "${step_names[i]}: $count colour announcements: ${announced//$'\n'/ | }"
  [[ $announced == "${step_colours[i]}"* ]] ||
    fail "${step_names[i]}: announced '$announced', not ${step_colours[i]}"
  say "${step_names[i]}: $(tr '\n' '|' <<<"$heard")"
done

# The other Orca is still there.
kill -0 "$bystander" 2>/dev/null && [[ $(ps -o stat= -p "$bystander") != Z* ]] ||
  fail "the other Orca of this user, $bystander, was ended"
