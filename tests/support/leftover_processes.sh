#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# That the test suite leaves nothing running. ctest gives every test of a
# build the variable TESSALINE_TEST_RUN=BUILD_DIR, and every process a test
# starts inherits it, daemons that leave their group or session too; this
# runs first ("start") and last ("check") in each ctest run.
#   leftover_processes.sh start|check STAMP BUILD_DIR
# start notes the moment the run began in STAMP. check waits up to ten
# seconds for the processes of this run (marked for this build dir, started
# since that moment, not zombies) to end, then names those still running,
# ends them and fails. Another build's tests, another developer's, or an
# earlier run of this one, are never looked at nor touched.
set -euo pipefail
action=$1 stamp=$2 build=$3

# When the process began, in clock ticks since boot (field 22 of its stat,
# counted after the command name, which may hold blanks).
start_time() {
  local stat
  stat=$(<"/proc/$1/stat") || return 1
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  echo "${fields[19]}"
}

# The processes of this run still alive, one "pid command line" a line.
leftovers() {
  local since=$1 file pid started
  # A zombie, or another user's process, shows no environment.
  for file in $(grep -lzx "TESSALINE_TEST_RUN=$build" /proc/[0-9]*/environ 2>/dev/null); do
    pid=${file#/proc/}
    pid=${pid%/environ}
    [[ $pid == "$$" || $pid == "$BASHPID" ]] && continue
    started=$(start_time "$pid" 2>/dev/null) || continue
    ((started >= since)) || continue
    echo "$pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)"
  done
}

case $action in
  start)
    start_time $$ >"$stamp"
    ;;
  check)
    [[ -s $stamp ]] || { echo "no start of the run noted in $stamp" >&2; exit 1; }
    since=$(<"$stamp")
    deadline=$((SECONDS + 10))
    while left=$(leftovers "$since") && [[ -n $left ]]; do
      ((SECONDS < deadline)) || break
      sleep 0.2
    done
    [[ -z $left ]] && exit 0
    echo "processes the tests started are still running; ending them:" >&2
    sed 's/^/  /' <<<"$left" >&2
    for signal in TERM KILL; do
      # Looked up again each time, so that no reused process id is hit.
      # shellcheck disable=SC2046
      kill -"$signal" $(leftovers "$since" | cut -d ' ' -f 1) 2>/dev/null || true
      sleep 2
    done
    exit 1
    ;;
  *)
    echo "leftover_processes.sh: start or check, not '$action'" >&2
    exit 2
    ;;
esac
