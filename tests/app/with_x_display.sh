#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command on an X display of its own (Xvfb), for the tests that need
# Qt's X11 platform; its exit code is the command's.
#   with_x_display.sh COMMAND [ARGUMENT...]
set -euo pipefail
lifetime=300
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
start_xvfb
use_own_home
"$@"
