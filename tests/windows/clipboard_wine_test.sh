#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program's copy and paste with other Windows programs, under
# Wine on an X display of its own with openbox. Another program of ours
# (clipboard_helper.exe) writes and reads the clipboard through the system's
# own calls:
#   - a colour text it puts there as CF_UNICODETEXT ("#12AB34", and the
#     rgb() form "rgb(1, 2, 3)", and a line of an editor's, " #0a0B0c" and
#     CR LF), pasted with Ctrl+V on the red bar, paints the
#     combined swatch in that colour;
#   - Ctrl+C on the bar then puts the hex text on the clipboard as
#     CF_UNICODETEXT, exactly "#12AB34" and "#010203", and the colour itself
#     in Qt's registered format, "application/x-color";
#   - a colour that only a Qt program's colour data carries (that format
#     alone, no text) pastes too.
# And each pasted colour, once settled, is announced through UI Automation's
# notification event: a UI Automation client of ours (uia_connect.exe)
# connects first, as a screen reader does, which turns the program's
# accessibility on; Wine 8's uiautomationcore.dll has no
# UiaRaiseNotificationEvent, so the prefix has a stand-in of ours
# (uia_recorder.dll) in its place that records each notification: one for
# each paste, from the main window, the announcer's text.
#   clipboard_wine_test.sh WINE_RUN PROGRAM.exe CLIPBOARD_HELPER.exe UIA_CONNECT.exe UIA_RECORDER.dll
set -euo pipefail
wine_run=$1
program_exe=$2
helper=$3
uia_connect=$4
uia_recorder=$5

lifetime=150
test_name="windows clipboard"
# shellcheck source=wine_session.sh
source "$(dirname "$0")/wine_session.sh"
on_failure() {
  [[ -n ${DISPLAY:-} ]] && import -window root windows-clipboard-failure.png 2>/dev/null &&
    say "screen at failure: $PWD/windows-clipboard-failure.png"
  show_log picker
}

start_wine_desktop
# The stand-in in System32, where the program loads uiautomationcore.dll
# from, preferred there to Wine's own.
cp "$uia_recorder" "$TESSALINE_WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
"$wine_run" reg add 'HKCU\Software\Wine\DllOverrides' /v uiautomationcore /d native /f \
  >/dev/null 2>&1 || fail "the stand-in uiautomationcore.dll could not be preferred"
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
export TESSALINE_UIA_RECORD
TESSALINE_UIA_RECORD=$(windows_path "$work/notifications.log")

helper() { timeout 20 "$wine_run" "$helper" "$@" 2>/dev/null | tr -d '\r'; }
# What the clipboard holds, as the helper reads it.
clipboard_holds() { [[ $(helper get) == "$1" ]]; }

program=$wine_run
start_picker "$program_exe"
activate_window
timeout 20 "$wine_run" "$uia_connect" 'Tessaline Color Picker' >/dev/null 2>&1 ||
  fail "the UI Automation client found no window titled Tessaline Color Picker"
say "a UI Automation client asked the window for its UI Automation root"

# The notifications recorded so far, and whether the latest announces HEX.
notification_count() { [[ -f $work/notifications.log ]] && wc -l <"$work/notifications.log" || echo 0; }
latest_notification_is() {
  [[ $(tail -n 1 "$work/notifications.log" 2>/dev/null) == "$1" ]]
}

# The focus starts on the red bar, where Ctrl+V pastes a colour and Ctrl+C
# copies the hex text.
paste_and_copy() {
  local put=$1 what=$2 pixel=$3 copied=$4
  helper "$put" "$what" || fail "the helper could not put $what on the clipboard"
  activate_window
  xdotool key ctrl+v
  wait_for 10 pixel_is "${txt_rgb_col[@]}" "$pixel" ||
    fail "$what pasted: the combined swatch shows $(pixel_at "${txt_rgb_col[@]}"), not $pixel"
  xdotool key ctrl+c
  wait_for 10 clipboard_holds "$copied" ||
    fail "after Ctrl+C the clipboard holds '$(helper get | tr '\n' ' ')', not '${copied//$'\n'/ }'"
  say "$put ${what@Q} pasted paints $pixel; Ctrl+C gives back: ${copied//$'\n'/ }"
  # The announcer's text is the hex text and the colour's name.
  local announced="Tessaline Color Picker|2|3|TessalineColorPicker.ColorAnnouncement|$5"
  wait_for 5 latest_notification_is "$announced" ||
    fail "no notification '$announced'; the last: '$(tail -n 1 "$work/notifications.log" 2>/dev/null)'"
  ((++announcements == $(notification_count))) ||
    fail "$(notification_count) notifications after $announcements colours"
  say "announced: ActionCompleted, MostRecent, '$5'"
}
announcements=0
paste_and_copy put-text '#12AB34' 18,171,52 $'text=#12AB34\ncolor=12AB34FF' \
  '#12AB34, near mediumseagreen'
paste_and_copy put-text 'rgb(1, 2, 3)' 1,2,3 $'text=#010203\ncolor=010203FF' \
  '#010203, near black'
# A line copied from a Windows editor ends in CR LF.
paste_and_copy put-text $' #0a0B0c\r\n' 10,11,12 $'text=#0A0B0C\ncolor=0A0B0CFF' \
  '#0A0B0C, near black'
paste_and_copy put-color C0FFEE 192,255,238 $'text=#C0FFEE\ncolor=C0FFEEFF' \
  '#C0FFEE, near lightcyan'

activate_window
xdotool key alt+x
expect_exit_code 0 "Alt+X" 20
