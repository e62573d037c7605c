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

# Nothing of the user's: no settings, no session, no Wayland; a runtime
# folder of its own.
use_own_home() {
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE XDG_CURRENT_DESKTOP SESSION_MANAGER \
    XAUTHORITY QT_QPA_PLATFORM
}
