# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the built program on displays of their own.
# Gives them a work folder, and ends every helper process they start (and the
# program, $picker, and every process group start_own_group made) when they
# end, however they end; a way to fail; bounded waits; an X display,
# a window manager and a Wayland compositor; a home with nothing of the
# user's. The sourcing script sets $lifetime, the seconds any helper may live
# should the script be killed outright, and may set $test_name, how its lines
# begin (its file's name otherwise), and define on_failure, which fail() runs
# to show what tells why (logs, a screenshot).

work=$(mktemp -d)
helpers=()
own_groups=()
picker=""
cleanup() {
  local status=$?
  for group in "${own_groups[@]}"; do end_group "$group"; done
  [[ -n $picker ]] && kill "$picker" 2>/dev/null
  for ((i = ${#helpers[@]} - 1; i >= 0; i--)); do kill "${helpers[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Runs the command in a process group, and session, of its own, for programs
# that start programs of their own and end them badly (Orca, its speech
# server): cleanup ends the whole group, and should the script be killed
# outright, so does timeout when $lifetime has passed, as it signals its
# group. A child that made a session of its own would escape both; nothing
# here does.
start_own_group() {
  setsid timeout -k 2 "$lifetime" "$@" &
  own_groups+=($!)
  # Once setsid has run, $! leads its group. (setsid forks, and the group
  # is not $!, only when $! leads a group already, which a script without
  # job control never makes.)
  wait_for 5 leads_own_group $! || fail "$1 did not get a process group of its own"
}
leads_own_group() { [[ $(ps -o pgid= -p "$1" | tr -d ' ') == "$1" ]]; }

# True while a process of the group is alive (a zombie is not).
group_alive() { ps -e -o pgid=,stat= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { f = 1 } END { exit !f }'; }

# Asks every process of the group to end, and kills those that have not
# within three seconds (Orca and Speech Dispatcher can ignore SIGTERM).
end_group() {
  kill -TERM -- "-$1" 2>/dev/null || return 0
  for _ in {1..30}; do
    group_alive "$1" || return 0
    sleep 0.1
  done
  kill -KILL -- "-$1" 2>/dev/null || true
}

# A line of progress, under the script's name.
say() { echo "${test_name:-$(basename "$0" .sh)}: $*"; }

# Ends the script, failing: why on standard error, then what on_failure shows.
fail() {
  say "$*" >&2
  if declare -F on_failure >/dev/null; then on_failure || true; fi
  exit 1
}

# The log $work/NAME.log on standard error, its last LINES lines when given,
# each line marked with NAME; nothing when it is empty.
#   show_log NAME [LINES]
show_log() {
  local log=$work/$1.log
  [[ -s $log ]] || return 0
  if [[ -n ${2:-} ]]; then tail -n "$2" "$log"; else cat "$log"; fi | sed "s/^/$1: /" >&2
}

# shellcheck source=../../scripts/x_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_display.sh"

# Runs the command until it succeeds, for at most $1 seconds.
wait_for() { x_display_within "$@"; }

# An X display of its own, 1280 x 800 at DEPTH bits (24 if not given), as
# scripts/x_display.sh starts one; its server lives no longer than $lifetime.
start_xvfb() {
  start_private_x_display "$work" "1280x800x${1:-24}" helpers timeout -k 2 "$lifetime" ||
    fail "no X display"
}

# openbox on the X display: it activates windows as a desktop does.
start_window_manager() {
  timeout -k 2 "$lifetime" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  helpers+=($!)
  wait_for 10 x_window_manager_answers || fail "openbox did not start"
}

# A headless Weston compositor, the Wayland session's display; call it after
# use_own_home, whose runtime folder holds its socket.
start_weston() {
  timeout -k 2 "$lifetime" weston --backend=headless-backend.so --socket=tessaline-wayland \
    --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
  helpers+=($!)
  wait_for 20 test -S "$XDG_RUNTIME_DIR/tessaline-wayland" || fail "weston did not start"
  export WAYLAND_DISPLAY=tessaline-wayland XDG_SESSION_TYPE=wayland
}

# Nothing of the user's: no settings, no session, no Wayland, no language
# or style of theirs (the scripts read the English texts); a runtime folder
# of its own.
use_own_home() {
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE XDG_CURRENT_DESKTOP SESSION_MANAGER \
    XAUTHORITY QT_QPA_PLATFORM LANGUAGE LC_MESSAGES QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME
  export LC_ALL=C.UTF-8
}
