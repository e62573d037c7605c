# SPDX-License-Identifier: MIT
# Sourced, after x_session.sh and use_own_home, by the scripts that run Orca:
# Orca and its speech server in a process group of their own, the speech
# silent whatever the machine has.
#   start_screen_reader ORCA
# Orca's debug log, each thing it says as a line "SPEECH OUTPUT: '...'", goes
# to $work/orca.log as it writes it; the speech server's logs to
# $work/speech/ and $work/speech-server.log. Needs speech-dispatcher
# (spd-say), pgrep and python3.

# The speech server's settings, in the test's own home: its one output module
# is the dummy, whatever synthesisers the machine has, and every module plays
# through libao's null driver, whatever audio plugins and sound server the
# machine has. So nothing is ever heard, and no speech waits on a sound server
# that is not there (Speech Dispatcher's pulse plugin, when installed, fails
# to open and leaves each utterance unfinished, and Orca waiting on it).
silence_speech() {
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/speech"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
DisableAutoSpawn
CONF
  echo "default_driver=null" >"$HOME/.libao"
}

# Orca looks for other Orcas with `pgrep -u UID -x orca` and will not start
# beside one (and with --replace kills them all). Its session here is this
# process group, so the pgrep it finds first on its PATH looks only there: a
# user's own Orca, or another run's, is neither in its way nor in danger.
orca_own_group_pgrep() {
  local real
  real=$(command -v pgrep) || fail "pgrep not found"
  mkdir -p "$work/screen-reader-bin"
  printf '#!/bin/sh\nexec %q --pgroup 0 "$@"\n' "$real" >"$work/screen-reader-bin/pgrep"
  chmod +x "$work/screen-reader-bin/pgrep"
}

start_screen_reader() {
  local orca=$1
  silence_speech
  orca_own_group_pgrep
  export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
  # The speech server runs in the foreground, in the group (a server Orca
  # spawned would leave it as a daemon, as autospawn is off), and Orca starts
  # once it listens.
  # shellcheck disable=SC2016
  start_own_group bash -c '
    speech-dispatcher --run-single --timeout 0 --log-level 4 --log-dir "$1/speech" \
      >"$1/speech-server.log" 2>&1 &
    for _ in $(seq 100); do [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] && break; sleep 0.1; done
    PATH=$1/screen-reader-bin:$PATH exec python3 "$2" "$1/orca.log" "$3" --debug-file=/proc/self/fd/1
  ' screen-reader "$work" "$(dirname "${BASH_SOURCE[0]}")/terminal_log.py" "$orca"
  wait_for 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "the speech server did not start"
  # It speaks to the end, silently: an output that never finishes an
  # utterance would leave Orca waiting after its first words.
  timeout 10 spd-say --wait "speech check" >"$work/speech/check.log" 2>&1 ||
    fail "the speech server did not finish speaking a word: $(cat "$work/speech/check.log")"
}
