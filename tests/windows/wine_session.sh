# SPDX-License-Identifier: MIT
# What every Wine test shares: the X session of tests/support (a display,
# home and window manager of the test's own) and a Wine prefix of the test's
# own, whose Wine server ends with the script however the script ends.
# Sourced after the script has set wine_run, lifetime and test_name.
#   use_own_wine_prefix   the prefix, made and ready; ended at exit
#   start_wine_desktop    start_xvfb, use_own_home, start_window_manager and
#                         use_own_wine_prefix, for the tests that need
#                         nothing else of the display
# shellcheck source=../support/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"
# shellcheck source=../support/picker_driver.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/picker_driver.sh"

# Wine's desktop takes the X display of the first program of a Wine server,
# so a prefix shared with other tests could put this test's windows on theirs.
use_own_wine_prefix() {
  export TESSALINE_WINEPREFIX=$work/wine
  # cleanup reads the script's status from $?; errexit would end the trap at
  # the (exit) that sets it, before cleanup.
  trap 'status=$?; stop_wine; set +e; (exit $status); cleanup' EXIT
  "$wine_run" --prefix || fail "no Wine prefix"
}

# Ends the prefix's own server and its services.
stop_wine() { WINEPREFIX=$TESSALINE_WINEPREFIX timeout 20 wineserver -k 2>/dev/null || true; }

start_wine_desktop() {
  start_xvfb
  use_own_home
  start_window_manager
  use_own_wine_prefix
}
