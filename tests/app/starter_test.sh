#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The starter that users run as bin/tessaline-color-picker: it needs nothing
# but the C library, finds the program from its own file, runs it in the same
# process with the session's signals held back and the arguments unchanged,
# and says in one line when it cannot. Then the built program through it on
# an X display of its own with a window manager: SIGTERM, SIGHUP and SIGINT
# while the system still loads Qt's libraries, before any code of the
# program's own has run, end it with exit code 0 every time.
#   starter_test.sh STARTER PROGRAM_FROM_STARTER SIGNAL_AFTER_EXEC
# PROGRAM_FROM_STARTER is the program's path relative to the starter's folder.
set -euo pipefail
starter=$(realpath "$1")
from_starter=$2
signal_after_exec=$(realpath "$3")
name=tessaline-color-picker

lifetime=300
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"

# --- what it loads ---------------------------------------------------------------
# Only the C library: Qt, libstdc++ and any other library would load before
# its first act, in the very time it exists to close.
needed=$(readelf -d "$starter" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[[ $needed =~ ^libc\.so\.[0-9]+$ ]] || fail "it needs more than the C library: $(echo $needed)"
say "it needs $needed alone"

# --- a tree of the installed layout, with stand-ins for the program --------------------
work=$(realpath "$work")
bin=$work/tree/bin
mkdir -p "$bin"
cp "$starter" "$bin/$name"
program=$bin/$from_starter
mkdir -p "$(dirname "$program")"

# run_starter [PROGRAM_AS...]: runs the copied starter in a folder of its own,
# where a core would land; sets status, out and err.
run_starter() {
  rm -rf "$work/run" && mkdir "$work/run"
  status=0
  (cd "$work/run" && ulimit -c unlimited 2>/dev/null; exec "$bin/$name" "$@") \
    >"$work/run/stdout" 2>"$work/run/stderr" || status=$?
  out=$(cat "$work/run/stdout")
  err=$(cat "$work/run/stderr")
}

# expect_cannot_start WHAT REASON: exit code 1, exactly one line that names
# the program's path and the system's reason, nothing else, no core.
expect_cannot_start() {
  run_starter
  local line="$name: could not start $program: $2"
  [[ $status -eq 1 ]] || fail "$1: exit code $status, not 1"
  [[ $err == "$line" ]] || fail "$1: standard error is not '$line' but: $err"
  [[ -z $out ]] || fail "$1: output on standard output: $out"
  ! compgen -G "$work/run/core*" >/dev/null || fail "$1: left a core file"
  say "$1: exit code 1: $err"
}
expect_cannot_start "no program" "No such file or directory"
touch "$program"
chmod 644 "$program"
expect_cannot_start "a program that may not be run" "Permission denied"
rm "$program"

# cat as the program reads the process's own status: the process the caller
# started (its PID), with the three signals now blocked on top of what the
# caller had blocked.
ln -s "$(command -v cat)" "$program"
"$bin/$name" /proc/self/status >"$work/status" &
started=$!
wait $started || fail "the stand-in cat ended with $?"
pid=$(sed -n 's/^Pid:\s*//p' "$work/status")
[[ $pid == "$started" ]] || fail "the program ran as PID $pid, not in the process started ($started)"
mask_of() { echo $((16#$(sed -n 's/^SigBlk:\s*//p' "$1"))); }
bit() { echo $((1 << ($(kill -l "$1") - 1))); }
own=$(mask_of /proc/$$/status)
held=$(($(bit HUP) | $(bit INT) | $(bit TERM)))
(($(mask_of "$work/status") == (own | held))) ||
  fail "the program's blocked signals are $(sed -n 's/^SigBlk:\s*//p' "$work/status")"
say "the program runs in the process started, SIGTERM, SIGHUP and SIGINT held"

# sh as the program shows what it was given: every argument as the starter
# got it, argv[0] too, also when the starter is reached through a symbolic
# link in another folder under another name (the program is found from the
# starter's own file, not from argv[0]).
rm "$program"
ln -s "$(command -v sh)" "$program"
mkdir "$work/elsewhere"
ln -s "$bin/$name" "$work/elsewhere/picker"
script='tr "\0" "\n" </proc/$$/cmdline'
got=$(cd "$work" && exec -a "any name" elsewhere/picker -c "$script" "two words" "" end)
expected=$(printf '%s\n' "any name" -c "$script" "two words" "" end)
[[ $got == "$expected" ]] || fail "the program was given: $(tr '\n' '|' <<<"$got")"
say "the arguments pass unchanged, argv[0] included"

# --- the built program through it, signalled while Qt loads ---------------------------------
# The moment is the one the process shows, Qt's core library mapped, and
# some milliseconds after: a fixed time after the exec would land elsewhere
# on a busy machine, where a process may wait more than 10 ms for a processor.
start_xvfb
use_own_home
start_window_manager

failures=0
for case in "TERM 0" "TERM 5" "TERM 10" "TERM 20" "HUP 0" "HUP 10" "INT 0" "INT 10"; do
  read -r signal delay <<<"$case"
  if out=$("$signal_after_exec" "$signal" "qt+$delay" 10 0 "$starter" 2>&1); then
    say "$out"
  else
    say "not every run ended with 0: $out" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0)) || fail "$failures of the signal cases failed"
