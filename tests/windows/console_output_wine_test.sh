#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program's command line: --help, --version and a refused
# argument write to the console the program was started from, although a
# GUI program gets no standard handles there, and to a file or pipe when
# redirected; the exit codes are those of Linux.
#   console_output_wine_test.sh WINE_RUN PROGRAM.exe START_WITHOUT_STD_HANDLES.exe
set -euo pipefail
wine_run=$1
program_exe=$2
starter=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "windows console output: $*" >&2
  exit 1
}
"$wine_run" --prefix

# ARGUMENT | exit code | a line it writes
cases=(
  "--version|0|tessaline-color-picker 1.0.1.15"
  "--help|0|--pick        pick a colour from the screen"
  "--no-such-option|2|--no-such-option"
)
for case in "${cases[@]}"; do
  IFS='|' read -r argument code line <<<"$case"
  # On a console: script gives Wine a terminal, which is the console of the
  # starter; the program is started from it as from cmd.
  timeout -k 2 60 script -qec "'$wine_run' '$starter' '$program_exe' '$argument'" /dev/null \
    >"$work/console.raw" 2>&1 </dev/null || fail "$argument: the starter failed"
  # The console's cursor and line-end sequences are not the text; Wine's
  # console moves the cursor over runs of spaces, so spaces are not compared.
  sed 's/\x1b\[[?0-9;]*[a-zA-Z]//g; s/[\r ]//g' "$work/console.raw" >"$work/console"
  grep -qxF "exit=$code" "$work/console" ||
    fail "$argument on a console: not exit code $code: $(cat "$work/console")"
  grep -qF -- "${line// /}" "$work/console" ||
    fail "$argument on a console: no line '$line': $(cat "$work/console")"
  # Redirected to a file.
  status=0
  timeout -k 2 60 "$wine_run" "$program_exe" "$argument" >"$work/file" 2>&1 || status=$?
  ((status == code)) || fail "$argument into a file: exit code $status, not $code"
  grep -qF -- "$line" "$work/file" || fail "$argument into a file: no line '$line'"
  echo "windows console output: $argument writes to the console and a file, exit code $code"
done
