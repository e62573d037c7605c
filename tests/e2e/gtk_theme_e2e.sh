#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program with Qt's GTK 3 platform theme (QT_QPA_PLATFORMTHEME=gtk3,
# as GTK-themed desktops set it for Qt programs), on an X display of its own
# with openbox and a session bus that starts the desktop's services as a
# real one does (dconf's among them). A whole session: the window, the
# colour dialog opened with Alt+C and taken with Return, a pick cancelled,
# Alt+X. The program's home stays as it was: empty.
#   gtk_theme_e2e.sh BUILD_DIR
# Every process started here is ended when the script ends, and every wait is
# bounded.
set -euo pipefail
build=$1
program=$build/app/tessaline-color-picker

lifetime=60
test_name="gtk theme e2e"
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
# shellcheck source=../support/picker_driver.sh
source "$(dirname "$0")/../support/picker_driver.sh"
on_failure() { show_log picker; show_log bus; }

start_xvfb
use_own_home
start_window_manager
# The program's own home, apart from the window manager's: every folder a
# desktop program may write to is in it. The bus's services (dconf's) start
# with the bus's environment, so the bus starts in this home too.
export HOME=$work/picker-home
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$HOME"
export QT_QPA_PLATFORMTHEME=gtk3
# The session's bus, with the system's session services.
timeout -k 2 "$lifetime" dbus-daemon --session --nofork --nopidfile --print-address=1 \
  >"$work/bus-address" 2>"$work/bus.log" &
helpers+=($!)
wait_for 10 test -s "$work/bus-address" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")

dialog() { xdotool search --onlyvisible --name '^Select Color$' 2>/dev/null | head -n 1; }
open_window
xdotool key alt+c
wait_for 10 eval '[[ -n $(dialog) ]]' || fail "Alt+C opened no colour dialog"
timeout 10 xdotool windowactivate --sync "$(dialog)" || fail "the dialog could not be activated"
xdotool key Return
wait_for 5 eval '[[ -z $(dialog) ]]' || fail "the dialog stayed after Return"
timeout 10 xdotool windowactivate --sync "$window" || fail "the window could not be activated"
xdotool key ctrl+shift+p
wait_for 5 loupe_shown || fail "no loupe after Ctrl+Shift+P"
xdotool key Escape
wait_for 5 eval '! loupe_shown' || fail "the loupe stayed after Esc"
xdotool key alt+x
expect_exit_code 0 "Alt+X"
# Whatever the desktop's services write for the program comes a moment
# later (dconf's writer saves on its own time).
sleep 1
written=$(find "$HOME" -mindepth 1 | sed "s|^$HOME/||")
[[ -z $written ]] || fail "the session wrote in the program's home: $(echo "$written" | tr '\n' ' ')"
say "a whole session with the GTK 3 theme left the home empty"
