#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The built program started where no window can be shown: no display, a
# display with no server behind it, a platform this Qt does not have, a
# display that accepts the connection and never answers. Each start must fail
# plainly: exit code 1, exactly the one line on standard error that names
# what was tried, no abort, no core. Also what the command line answers
# without any display: --help and --version, and the refusal of a wrong one.
#   no_display_test.sh PROGRAM SILENT_LISTENER SIGNAL_AFTER_EXEC
set -uo pipefail
program=$(realpath "$1")
silent_listener=$(realpath "$2")
signal_after_exec=$(realpath "$3")
name=tessaline-color-picker
session=": the picker needs a graphical session"
nbsp=$'\u00a0'  # French puts it inside its quotes and before a colon

work=$(mktemp -d)
listeners=()
cleanup() {
  local pid
  for pid in "${listeners[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display number no server answers on: neither its socket, abstract or
# not, nor its lock file exists.
free_display() {
  local n
  for ((n = ${1:-700}; n < 1000; n++)); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null && continue
    echo "$n"
    return
  done
  return 1
}
dead=:$(free_display) || { echo "no_display_test: no free display number" >&2; exit 1; }

# silent NAME: a socket that listens on NAME and never answers.
silent() {
  timeout -k 2 120 "$silent_listener" "$1" >"$work/listener.out" 2>&1 &
  listeners+=($!)
  local tries
  for ((tries = 0; tries < 100; tries++)); do
    grep -q ready "$work/listener.out" 2>/dev/null && return 0
    sleep 0.05
  done
  echo "no_display_test: the silent listener did not start" >&2
  exit 1
}
silent_x=:$(free_display $((${dead#:} + 1))) || { echo "no_display_test: no free display number" >&2; exit 1; }
silent "@/tmp/.X11-unix/X${silent_x#:}"
mkdir -m 700 "$work/runtime"
silent "$work/runtime/silent-wayland"

failures=0
problem() {
  echo "no_display_test $1: $2" >&2
  failures=$((failures + 1))
}

# run_case NAME ENV... -- ARGUMENT...: runs the program with the environment
# changes (NAME=VALUE, or -u NAME to unset one) and the arguments, in a folder of its own, and records how it ended
# and how long it took. The program speaks English (LANG=C) unless a case
# gives it a language.
run_case() {
  local case_name=$1
  shift
  local unset=(-u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u DISPLAY
    -u LANGUAGE -u LC_ALL -u LC_MESSAGES)
  local assignments=(XDG_RUNTIME_DIR="$work/runtime" LANG=C)
  while [[ $1 != -- ]]; do
    if [[ $1 == -u ]]; then
      unset+=(-u "$2")
      [[ $2 == XDG_RUNTIME_DIR ]] && assignments=(LANG=C)
      shift 2
    else
      assignments+=("$1")
      shift
    fi
  done
  shift
  case_dir=$work/$case_name
  mkdir -p "$case_dir"
  local started=$SECONDS
  (
    cd "$case_dir" || exit 99
    ulimit -c unlimited 2>/dev/null
    exec env "${unset[@]}" "${assignments[@]}" timeout -k 2 30 "$program" "$@" \
      >stdout 2>stderr
  )
  status=$?
  took=$((SECONDS - started))
  echo "$status $took" >"$case_dir/outcome"
}

# check_failed_start NAME LINE: the case ended with exit code 1, exactly
# LINE on standard error, nothing on standard output and no core.
check_failed_start() {
  local case_name=$1 line=$2 before=$failures
  case_dir=$work/$case_name
  read -r status took <"$case_dir/outcome"
  [[ $status -eq 1 ]] || problem "$case_name" "exit code $status, not 1"
  [[ $(cat "$case_dir/stderr") == "$line" ]] || problem "$case_name" "standard error is not: $line"
  [[ -s $case_dir/stdout ]] && problem "$case_name" "output on standard output"
  compgen -G "$case_dir/core*" >/dev/null && problem "$case_name" "left a core file"
  if ((failures > before)); then
    sed 's/^/  stderr: /' "$case_dir/stderr" >&2
  else
    echo "no_display_test $case_name: exit code 1 after ${took} s: $line"
  fi
}

# expect_failed_start NAME LINE ENV... -- ARGUMENT...: runs the case and
# checks it as check_failed_start does.
expect_failed_start() {
  local case_name=$1 line=$2
  shift 2
  run_case "$case_name" "$@"
  check_failed_start "$case_name" "$line"
}

expect_failed_start no-display \
  "$name: could not open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)$session" --
expect_failed_start dead-display "$name: could not open X display \"$dead\"$session" \
  DISPLAY="$dead" --
# The program's own choice of platforms is not the user's: it is not named.
expect_failed_start dead-x-and-wayland-displays \
  "$name: could not open X display \"$dead\" or Wayland display \"nowhere\"$session" \
  DISPLAY="$dead" WAYLAND_DISPLAY=nowhere --
expect_failed_start user-platform-on-dead-display \
  "$name: could not open X display \"$dead\" with the Qt platform \"xcb\"$session" \
  DISPLAY="$dead" QT_QPA_PLATFORM=xcb --
expect_failed_start display-option \
  "$name: could not open X display \"$dead\" with the Qt platform \"xcb\"$session" \
  -- -platform xcb -display "$dead"
# A platform that does not exist is not blamed on the display: the line
# names the platforms there are instead.
for spelling in variable option; do
  before=$failures
  if [[ $spelling == variable ]]; then
    run_case missing-plugin-$spelling DISPLAY="$dead" QT_QPA_PLATFORM=nonexistent --
  else
    run_case missing-plugin-$spelling DISPLAY="$dead" -- -platform nonexistent
  fi
  line=$(cat "$case_dir/stderr")
  [[ $status -eq 1 ]] || problem missing-plugin-$spelling "exit code $status, not 1"
  [[ $line =~ ^$name:\ Qt\ has\ no\ platform\ \"nonexistent\"\ \(it\ has\ [a-z0-9-]+(,\ [a-z0-9-]+)*\)$ ]] ||
    problem missing-plugin-$spelling "standard error is: $line"
  [[ $line == *xcb* && $line != *"$dead"* ]] ||
    problem missing-plugin-$spelling "does not list xcb, or names a display: $line"
  compgen -G "$case_dir/core*" >/dev/null && problem missing-plugin-$spelling "left a core file"
  ((failures > before)) || echo "no_display_test missing-plugin-$spelling: exit code $status: $line"
done
# libwayland's own complaint about the runtime folder is not shown.
expect_failed_start wayland-without-runtime-folder \
  "$name: could not open Wayland display \"wayland-0\" (XDG_RUNTIME_DIR is not set)$session" \
  -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-0 --
expect_failed_start wayland-display-gone \
  "$name: could not open Wayland display \"gone\"$session" WAYLAND_DISPLAY=gone --

# The line in the user's language, as the session sets it (LANGUAGE, LC_ALL,
# LANG), read before the application object exists and while it is being
# made, whether or not the system has that locale generated.
expect_failed_start no-display-in-german \
  "$name: konnte kein Display öffnen (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt): der Farbwähler braucht eine grafische Sitzung" \
  LANG=de_DE.UTF-8 --
expect_failed_start dead-display-in-german-by-language-list \
  "$name: konnte das X-Display „$dead“ nicht öffnen: der Farbwähler braucht eine grafische Sitzung" \
  DISPLAY="$dead" LANGUAGE=ja:de --
expect_failed_start dead-display-in-french \
  "$name: impossible d’ouvrir l’affichage X «${nbsp}$dead${nbsp}» avec la plateforme Qt «${nbsp}xcb${nbsp}»${nbsp}: le sélecteur a besoin d’une session graphique" \
  DISPLAY="$dead" QT_QPA_PLATFORM=xcb LC_ALL=fr_FR.UTF-8 --
expect_failed_start no-display-without-a-catalog \
  "$name: could not open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)$session" \
  LANG=ja_JP.UTF-8 --

# Displays that accept the connection and never answer: the start gives up
# after waiting 5 seconds, and says so. All wait at once.
waited=$SECONDS
run_case silent-x-display DISPLAY="$silent_x" -- &
x_case=$!
run_case silent-wayland-display WAYLAND_DISPLAY=silent-wayland -- &
wayland_case=$!
run_case silent-x-display-in-spanish DISPLAY="$silent_x" LANG=es_ES.UTF-8 -- &
wait $x_case $wayland_case $!
check_failed_start silent-x-display \
  "$name: X display \"$silent_x\" did not answer within 5 seconds$session"
check_failed_start silent-wayland-display \
  "$name: Wayland display \"silent-wayland\" did not answer within 5 seconds$session"
check_failed_start silent-x-display-in-spanish \
  "$name: la pantalla X «$silent_x» no respondió en 5 segundos: el selector necesita una sesión gráfica"
((SECONDS - waited <= 12)) || problem silent-displays "gave up only after $((SECONDS - waited)) s"

# A session that ends while the start waits on its display ends the program
# with 0, at once: SIGTERM, SIGHUP and SIGINT 0.3 s after its handlers are in
# place, the system's loading of its libraries left out.
for signal in TERM HUP INT; do
  if ! out=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
    DISPLAY="$silent_x" "$signal_after_exec" "$signal" caught+300 3 0 "$program" 2>&1); then
    problem "sig${signal,,}-while-the-display-is-silent" "$out"
  else
    echo "no_display_test sig${signal,,}-while-the-display-is-silent: $out"
  fi
done

# The command line, without any display.
run_case help -- --help
[[ $status -eq 0 ]] || problem help "exit code $status, not 0"
grep -q "^Usage: $name " "$case_dir/stdout" || problem help "no usage line"
grep -q -- "--version" "$case_dir/stdout" || problem help "does not list --version"
grep -q -- "-platform NAME" "$case_dir/stdout" || problem help "does not list Qt's -platform"
[[ -s $case_dir/stderr ]] && problem help "output on standard error: $(cat "$case_dir/stderr")"

run_case version -- --version
[[ $status -eq 0 ]] || problem version "exit code $status, not 0"
[[ $(cat "$case_dir/stdout") =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
  problem version "standard output is: $(cat "$case_dir/stdout")"

for wrong in --bogus -platform= stray; do
  run_case "wrong-$wrong" DISPLAY="$dead" -- "$wrong"
  [[ $status -eq 2 ]] || problem "wrong-$wrong" "exit code $status, not 2"
  [[ $(wc -l <"$case_dir/stderr") -eq 1 ]] || problem "wrong-$wrong" "not one line on standard error"
  grep -qF -- "'$wrong'" "$case_dir/stderr" || problem "wrong-$wrong" "does not name '$wrong'"
done

exit $((failures > 0))
