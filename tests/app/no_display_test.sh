#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program started where no window can be shown: no DISPLAY, a
# DISPLAY with no server behind it, a platform plugin that does not exist.
# Each start must fail plainly: exit code 1, one line on standard error that
# names the display tried and asks for a graphical session, no abort, no core.
#   no_display_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A display number no server answers on: neither its socket, abstract or
# not, nor its lock file exists.
dead_display() {
  local n
  for ((n = 700; n < 1000; n++)); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    echo ":$n"
    return
  done
  return 1
}
dead=$(dead_display) || { echo "no_display_test: no free display number" >&2; exit 1; }

failures=0
# expect_plain_failure NAME TEXT_TRIED ENV...: runs the program with the
# environment changes and checks how it ends.
expect_plain_failure() {
  local name=$1 tried=$2
  shift 2
  local case_dir=$work/$name
  mkdir -p "$case_dir"
  (
    cd "$case_dir" || exit 99
    ulimit -c unlimited 2>/dev/null
    exec env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout -k 2 20 "$program" \
      >stdout 2>stderr
  )
  local status=$?
  local problems=()
  [[ $status -eq 1 ]] || problems+=("exit code $status, not 1")
  [[ $(wc -l <"$case_dir/stderr") -eq 1 ]] || problems+=("not one line on standard error")
  [[ -s $case_dir/stdout ]] && problems+=("output on standard output")
  grep -qF -- "$tried" "$case_dir/stderr" || problems+=("does not name $tried")
  grep -q "graphical session" "$case_dir/stderr" || problems+=("does not ask for a graphical session")
  compgen -G "$case_dir/core*" >/dev/null && problems+=("left a core file")
  if ((${#problems[@]})); then
    echo "no_display_test $name: $(IFS=';'; echo "${problems[*]}")" >&2
    sed 's/^/  stderr: /' "$case_dir/stderr" >&2
    failures=$((failures + 1))
  else
    echo "no_display_test $name: $(cat "$case_dir/stderr")"
  fi
}

expect_plain_failure no-display "display none" -u DISPLAY
expect_plain_failure dead-display "display \"$dead\"" DISPLAY="$dead"
expect_plain_failure missing-plugin "platform \"nonexistent\"" DISPLAY="$dead" \
  QT_QPA_PLATFORM=nonexistent
exit $((failures > 0))
