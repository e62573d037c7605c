#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Picking with --pick on X11 while other programs and the display make
# trouble, with the built program on an X display of its own (no window
# manager: --pick opens no window), its root window one known colour.
#   pick_trouble_e2e.sh SCENARIO BUILD_DIR
# Scenarios:
#   pointer-held-briefly  another program holds the pointer for half a second
#                         as the pick starts: the pick waits for it, and a
#                         click then takes the colour
#   pointer-held          another program holds the pointer for good: the
#                         pick fails within a few seconds, in one line
#   loupe-unmapped        another program unmaps the loupe, which ends the
#                         pick's grab: the pick ends as cancelled
#   screen-changes        the screen changes under a still pointer: the loupe
#                         shows the new colour, and a click takes it
#   direct-colour         the screen's visual is DirectColor, whose pixels
#                         are indices into a colour map, which Qt does not
#                         draw through: --pick and the window refuse the
#                         screen in one line, with exit code 1
#   two-screens           a display of two X screens, --pick started on the
#                         first: with the pointer on the second the loupe is
#                         there and shows that screen's colour, and a click
#                         takes it; back on the first, that one's
# Every process started here is ended when the script ends, and every wait is
# bounded.
set -euo pipefail
scenario=$1
build=$2
program=$build/app/tessaline-color-picker
holder=$build/tests/e2e/pointer_holder

lifetime=60
test_name="pick trouble e2e $scenario"
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/picker_driver.sh
source "$(dirname "$0")/../support/picker_driver.sh"
on_failure() { show_log picker; show_log holder; }

# The colour of a screen pixel as "#RRGGBB", read by ImageMagick.
screen_pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
# The colour in the middle of the loupe's framed cell: one pixel of border,
# five cells of 8 before it, and its middle 4 further.
loupe_centre() {
  local x y
  read -r x y < <(xwininfo -id "$(loupe)" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
  screen_pixel $((x + 45)) $((y + 45))
}
loupe_centre_is() { [[ $(loupe_centre) == "$1" ]]; }
# The loupe's window on X screen N only; the middle of its framed cell, read
# on that screen.
loupe_on_screen() { xdotool search --screen "$1" --onlyvisible --name '^Pick from Screen' 2>/dev/null | head -n 1; }
loupe_centre_on_screen() {
  local id x y
  id=$(loupe_on_screen "$1")
  [[ -n $id ]] || return 0
  read -r x y < <(xwininfo -id "$id" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
  DISPLAY=${DISPLAY%.*}.$1 screen_pixel $((x + 45)) $((y + 45))
}
# Another program holding the pointer for SECONDS.
hold_pointer() {
  timeout -k 2 "$lifetime" "$holder" "$1" >"$work/holder.log" 2>&1 &
  helpers+=($!)
  wait_for 5 grep -q '^held' "$work/holder.log" || fail "the other program could not hold the pointer"
}
expect_printed() {
  [[ $(cat "$work/picker.out") == "$1" ]] || fail "--pick printed '$(cat "$work/picker.out")', not $1"
}

case $scenario in
  direct-colour) x_display_server_arguments=(-cc 5) ;;
  two-screens) x_display_server_arguments=(-screen 1 1024x768x24) ;;
esac
start_xvfb
use_own_home
xsetroot -solid '#123456'
xdotool mousemove 900 700

case $scenario in
  pointer-held-briefly)
    hold_pointer 0.5
    start_picker --pick
    wait_for 20 loupe_shown || fail "no loupe after --pick"
    wait_for 5 grep -q '^let go' "$work/holder.log" || fail "the other program did not let go"
    # The loupe follows the pointer once the pick holds it.
    xdotool mousemove 910 710
    wait_for 5 eval '[[ $(xwininfo -id "$(loupe)" | awk "/Absolute upper-left X/ {print \$NF}") -gt 910 ]]' ||
      fail "the loupe did not follow the pointer to 910,710"
    # The loupe follows the pointer before the pick's next try takes it (it
    # tries every 50 ms): the click leaves it ten tries.
    sleep 0.5
    xdotool click 1
    expect_exit_code 0 "a click once the other program let go of the pointer"
    expect_printed '#123456'
    say "the pick waited for the pointer and took #123456"
    ;;
  pointer-held)
    hold_pointer 30
    start_picker --pick
    expect_exit_code 1 "a pick while another program holds the pointer" 5
    grep -q 'Another program is holding the mouse' "$work/picker.log" ||
      fail "no line about the held mouse: '$(cat "$work/picker.log")'"
    [[ $(wc -l <"$work/picker.log") -eq 1 ]] || fail "more than one line on standard error"
    [[ ! -s $work/picker.out ]] || fail "--pick printed '$(cat "$work/picker.out")'"
    say "the pick failed in one line: $(cat "$work/picker.log")"
    ;;
  loupe-unmapped)
    start_picker --pick
    wait_for 20 loupe_shown || fail "no loupe after --pick"
    xdotool windowunmap "$(loupe)"
    expect_exit_code 1 "another program unmapped the loupe" 5
    [[ ! -s $work/picker.out ]] || fail "--pick printed '$(cat "$work/picker.out")'"
    say "the pick ended as cancelled when its loupe was unmapped"
    ;;
  screen-changes)
    start_picker --pick
    wait_for 20 loupe_shown || fail "no loupe after --pick"
    wait_for 5 loupe_centre_is '#123456' || fail "the loupe shows $(loupe_centre), not #123456"
    xsetroot -solid '#FF8000'
    wait_for 5 loupe_centre_is '#FF8000' ||
      fail "the loupe still shows $(loupe_centre) after the screen became #FF8000"
    xdotool click 1
    expect_exit_code 0 "a click"
    expect_printed '#FF8000'
    say "the loupe followed the screen's change under the still pointer"
    ;;
  direct-colour)
    xsetroot -solid '#3366CC'
    for arguments in --pick ""; do
      start_picker $arguments
      expect_exit_code 1 "starting ${arguments:-the window} on a DirectColor screen"
      [[ $(wc -l <"$work/picker.log") -eq 1 ]] || fail "not one line on standard error: $(cat "$work/picker.log")"
      grep -q "DirectColor" "$work/picker.log" || fail "the line does not name DirectColor"
      [[ ! -s $work/picker.out ]] || fail "${arguments:-the window} printed '$(cat "$work/picker.out")'"
    done
    say "$(cat "$work/picker.log")"
    ;;
  two-screens)
    DISPLAY=${DISPLAY%.*}.1 xsetroot -solid '#FF00FF'
    export DISPLAY=${DISPLAY%.*}.0
    start_picker --pick
    wait_for 20 loupe_shown || fail "no loupe after --pick"
    xdotool mousemove --screen 1 100 100
    # The loupe moves to the pointer's screen.
    wait_for 5 eval '[[ -n $(loupe_on_screen 1) && -z $(loupe_on_screen 0) ]]' ||
      fail "the loupe is not on the second screen alone"
    wait_for 5 eval '[[ $(loupe_centre_on_screen 1) == "#FF00FF" ]]' ||
      fail "the loupe on the second screen shows $(loupe_centre_on_screen 1), not #FF00FF"
    xdotool click 1
    expect_exit_code 0 "a click on the second screen"
    expect_printed '#FF00FF'
    start_picker --pick
    wait_for 20 loupe_shown || fail "no loupe after the second --pick"
    xdotool mousemove --screen 1 200 200
    wait_for 5 eval '[[ -n $(loupe_on_screen 1) ]]' || fail "no loupe on the second screen"
    xdotool mousemove --screen 0 900 700
    wait_for 5 eval '[[ $(loupe_centre_on_screen 0) == "#123456" && -z $(loupe_on_screen 1) ]]' ||
      fail "back on the first screen the loupe shows $(loupe_centre_on_screen 0), not #123456"
    xdotool click 1
    expect_exit_code 0 "a click back on the first screen"
    expect_printed '#123456'
    say "on the second screen the pick took #FF00FF there, and back on the first #123456"
    ;;
  *)
    echo "pick_trouble_e2e.sh: unknown scenario $scenario" >&2
    exit 2
    ;;
esac
