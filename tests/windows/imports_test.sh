#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program links nothing of Linux's desktop: no Qt D-Bus, no X11
# or libdbus, and it is the program itself, not Linux's starter. Its imports,
# as the program file lists them, are Qt's Core, Gui and Widgets, libjpeg,
# the MinGW runtime and the system's own libraries.
#   imports_test.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=$1
program=$2
imports=$("$objdump" -p "$program" | awk '/DLL Name:/ {print $3}')
[[ -n $imports ]] || { echo "no imports read from $program" >&2; exit 1; }
echo "imports: $(echo "$imports" | tr '\n' ' ')"
if linux=$(grep -i -E 'dbus|x11|xcb|wayland' <<<"$imports"); then
  echo "the Windows program imports Linux's libraries: $linux" >&2
  exit 1
fi
for wanted in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libjpeg-62.dll; do
  grep -qx "$wanted" <<<"$imports" || { echo "no import of $wanted" >&2; exit 1; }
done
