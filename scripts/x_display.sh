# SPDX-License-Identifier: MIT
# The one way to start an X display of our own, sourced by what runs the
# picker on one: the end-to-end tests (tests/support/x_session.sh),
# bench/run and scripts/screenshot; and how they see a window manager come up.
#
#   start_private_x_display FOLDER SCREEN PIDS [LAUNCHER...]
#
# Starts Xvfb with one screen of SCREEN (WIDTHxHEIGHTxDEPTH) under LAUNCHER
# (for instance `timeout -k 2 100`, or `setsid`), on a display number that it
# picks itself and writes to FOLDER/xvfb.display, its messages going to
# FOLDER/xvfb.log. Exports DISPLAY once the server answers there. The server
# does not reset when its last client leaves, so a probe or a setting made
# before a window manager connects does not race with a reset. Servers
# started at the same moment side by side can trip over each other's sockets
# and leave a number nobody answers on: such a server is ended and another
# started, three times at most. Each server's process id (its launcher's) is
# added to the array named PIDS, for the caller to end with its other
# processes. Returns 1, saying why on standard error, when none answered.
# The array x_display_server_arguments, when set, gives Xvfb more arguments
# (a second screen, another visual class).
# Needs Xvfb and xprop (x11-utils).
start_private_x_display() {
  local folder=$1 screen=$2
  local -n x_display_pids_=$3
  shift 3
  local attempt server
  for attempt in 1 2 3; do
    : >"$folder/xvfb.display"
    "$@" Xvfb -displayfd 3 -screen 0 "$screen" ${x_display_server_arguments[@]+"${x_display_server_arguments[@]}"} \
      -nolisten tcp -noreset \
      3>"$folder/xvfb.display" 2>>"$folder/xvfb.log" &
    server=$!
    x_display_pids_+=("$server")
    if x_display_within 10 test -s "$folder/xvfb.display"; then
      export DISPLAY=":$(head -n 1 "$folder/xvfb.display")"
      x_display_within 5 x_display_answers && return 0
    fi
    kill "$server" 2>/dev/null || true
  done
  echo "no X server answered on the displays Xvfb gave (attempt $attempt; see $folder/xvfb.log)" >&2
  return 1
}

x_display_answers() { xprop -root >/dev/null 2>&1; }

# Whether a window manager has come up on the display: a conforming one
# names its check window on the root window.
x_window_manager_answers() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# Runs the command until it succeeds, for at most $1 seconds.
x_display_within() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}
