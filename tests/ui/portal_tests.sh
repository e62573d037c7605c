#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the in-process portal tests with what they need: a session bus of
# their own with the real desktop portal on it and the stand-in desktop
# behind the portal.
#   portal_tests.sh BUILD_DIR TEST_BINARY [GTEST_ARGUMENTS...]
set -euo pipefail
build=$1
tests=$2
shift 2

lifetime=120
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
on_failure() {
  for log in frontend backend bus; do show_log "$log" 20; done
}
# shellcheck source=../support/portal_session.sh
source "$(dirname "$0")/../support/portal_session.sh"

use_own_home
start_session_bus
start_portal "$build"
TESSALINE_PORTAL_ANSWER=$work/portal-answer TESSALINE_PORTAL_LOG=$work/portal.log \
  QT_QPA_PLATFORM=offscreen timeout -k 2 100 "$tests" "$@"
