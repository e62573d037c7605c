#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Runs a command with its standard output and error on a terminal of its own
# and copies what it writes there to a file as it comes.
#   terminal_log.py LOG COMMAND [ARG...]
# Python writes to a file line by line only when the file is a terminal, so a
# program that logs to its own standard output by name (Orca's --debug-file,
# given /proc/self/fd/1: the terminal itself, where /dev/stdout may be
# something else and /dev/pts may not hold it) writes each line as it happens. Unlike script(1), the command stays in the caller's session
# and process group: whoever ends that group ends the command too.
import os
import subprocess
import sys


def main():
    log, command = sys.argv[1], sys.argv[2:]
    master, terminal = os.openpty()
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=terminal,
                             stderr=terminal)
    os.close(terminal)
    with open(log, "ab", buffering=0) as out:
        while True:
            try:
                data = os.read(master, 65536)
            except OSError:  # EIO: nothing holds the terminal any more
                break
            if not data:
                break
            out.write(data)
    return child.wait()


if __name__ == "__main__":
    sys.exit(main())
