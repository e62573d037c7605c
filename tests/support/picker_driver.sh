# SPDX-License-Identifier: MIT
# Sourced after x_session.sh by the scripts that drive the built program as a
# user does: its process ($picker, started as $program) and how it ends, its
# window on the X display ($window), the loupe of a pick, and the X clipboard.

# Whether the program still runs: one that has ended but has not been waited
# for yet is a zombie.
running() {
  local state
  state=$(ps -o stat= -p "$picker" 2>/dev/null) || return 1
  [[ $state != Z* ]]
}

# The program with the arguments given: its standard output in
# $work/picker.out, its standard error in $work/picker.log.
start_picker() {
  timeout -k 2 "$lifetime" "$program" "$@" >"$work/picker.out" 2>"$work/picker.log" &
  picker=$!
}

# Waits at most SECONDS for the program to end after WHAT, failing if it
# does not, and puts its exit code in $exit_code.
#   await_exit SECONDS WHAT
await_exit() {
  wait_for "$1" eval '! running' || fail "still running $1 s after $2"
  exit_code=0
  wait "$picker" || exit_code=$?
  picker=""
}

# The program's end after WHAT, within SECONDS (10 if not given): its exit
# code must be CODE.
#   expect_exit_code CODE WHAT [SECONDS]
expect_exit_code() {
  await_exit "${3:-10}" "$2"
  ((exit_code == $1)) || fail "exit code $exit_code after $2, not $1"
  say "exit code $1 after $2"
}

# The program's own process, under timeout.
program_pid() { pgrep -P "$picker" | head -n 1; }

# The program's visible windows on the X display: the main window and the
# boxes it opens, which bear its title.
windows() { xdotool search --onlyvisible --name '^Tessaline Color Picker$' 2>/dev/null || true; }
window_count_is() { [[ $(windows | wc -l) -eq $1 ]]; }

# Waits for the program's one window and activates it, as a click on it
# would; it is $window from then on.
activate_window() {
  wait_for 20 window_count_is 1 || fail "no window titled Tessaline Color Picker"
  window=$(windows)
  timeout 10 xdotool windowactivate --sync "$window" || fail "the window could not be activated"
}
open_window() {
  start_picker
  activate_window
}

# The loupe of a pick from the screen: its window, if it is shown.
loupe() { xdotool search --onlyvisible --name '^Pick from Screen' 2>/dev/null | head -n 1; }
loupe_shown() { [[ -n $(loupe) ]]; }

# The X clipboard, as another program reads and writes it. A writer serves
# the text until another program owns the clipboard, then ends; its lifetime
# is bounded like every helper's.
clipboard() { timeout 5 xclip -selection clipboard -o 2>/dev/null; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }
put_on_clipboard() {
  printf '%s' "$1" | timeout -k 2 "$lifetime" xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  helpers+=($!)
  wait_for 5 clipboard_is "$1" || fail "xclip did not take '$1'"
}

# The hex text, copied with Ctrl+C where the focus is (a bar, or the
# combined swatch: both copy it).
hex_text() {
  xdotool key ctrl+c
  sleep 0.2
  clipboard
}
hex_text_is() { [[ $(hex_text) == "$1" ]]; }

# The text of the box at X Y (window coordinates), copied with a click on
# it and its own Ctrl+A, Ctrl+C.
box_text() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  clipboard
}

# --- The window's places and pixels, in its client area ($window) ----------
# The red value box and the Exit button.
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
lbl_hex_value=(264 176)
txt_win_pal_col=(152 178)

# The pixels of a rectangle of the window's client area, one a line:
#   pixels_of X Y WIDTH HEIGHT
pixels_of() {
  import -window "$window" -crop "$3x$4+$1+$2" +repage -depth 8 txt:- 2>/dev/null | tail -n +2
}

# The value boxes' middles, in client coordinates.
txt_green=(404 66)
txt_blue=(404 98)

# Alt+F4 to the window. The window manager closes whichever window is active
# when the key comes, so after a box or a dialog has closed the key waits
# until the window manager has given the window back its activation.
# On a machine loaded to its limit openbox now and then takes no action on
# the key (the program then never hears of a close); the window it closes
# goes from the screen at once, so one still shown and active 3 s later gets
# the key once more, said in the log. A program that refuses to close still
# fails: it refuses the second as well.
close_with_alt_f4() {
  wait_for 10 window_is_active || fail "the window was not active again for Alt+F4"
  xdotool key alt+F4
  if ! wait_for 3 eval '! window_is_active || ! running'; then
    say "the window still shown and active 3 s after Alt+F4: Alt+F4 once more"
    xdotool key alt+F4
  fi
}
window_is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$window" ]]; }

# A window's place and size on the screen: "X Y WIDTH HEIGHT".
place_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# The picture whose pixels tell their place (the pixel x, y is x, y, 128),
# 256 x 256, shown by ImageMagick's display at 900, 450, for the picks; its
# corner on the screen is $px, $py from then on.
picture_window() { xdotool search --onlyvisible --name '^where$' 2>/dev/null | head -n 1; }
show_where_picture() {
  awk 'BEGIN { print "P3"; print 256, 256; print 255
               for (y = 0; y < 256; y++) for (x = 0; x < 256; x++) print x, y, 128 }' \
    >"$work/where.ppm"
  convert "$work/where.ppm" "$work/where.png" || fail "ImageMagick could not make the picture"
  timeout -k 2 "$lifetime" display -title where -geometry +900+450 "$work/where.png" \
    >"$work/display.log" 2>&1 &
  helpers+=($!)
  wait_for 10 eval '[[ -n $(picture_window) ]]' || fail "display showed no picture"
  read -r px py _ < <(place_of "$(picture_window)")
}
