# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the built program on displays of their own.
# Gives them a work folder, and ends every helper process they start (and the
# program, $picker) when they end; bounded waits; an X display; a home with
# nothing of the user's. The sourcing script defines fail() and $lifetime,
# the seconds any helper may live should the script be killed outright.

work=$(mktemp -d)
helpers=()
picker=""
cleanup() {
  local status=$?
  [[ -n $picker ]] && kill "$picker" 2>/dev/null
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do kill "${helpers[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Runs the command until it succeeds, for at most $1 seconds.
wait_for() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

# An X display of its own, 1280 x 800 at DEPTH bits (24 if not given): Xvfb
# picks a free display number and writes it to fd 3. Exports DISPLAY once the
# server answers there; it does not reset when its last client leaves, so a
# probe or a setting made before the window manager connects does not race
# with the server's reset. Servers started at the same moment by tests running
# side by side can trip over each other's sockets and leave a number nobody
# answers on: such a server is ended and another started.
start_xvfb() {
  local attempt server
  for attempt in 1 2 3; do
    : >"$work/display"
    timeout -k 2 "$lifetime" Xvfb -displayfd 3 -screen 0 "1280x800x${1:-24}" -nolisten tcp -noreset \
      3>"$work/display" 2>>"$work/xvfb.log" &
    server=$!
    helpers+=($server)
    wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")"
    wait_for 5 eval 'xprop -root >/dev/null 2>&1' && return 0
    kill "$server" 2>/dev/null || true
  done
  fail "no X server answered on the displays Xvfb gave"
}

# Nothing of the user's: no settings, no session, no Wayland; a runtime
# folder of its own.
use_own_home() {
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE XDG_CURRENT_DESKTOP SESSION_MANAGER \
    XAUTHORITY QT_QPA_PLATFORM
}
