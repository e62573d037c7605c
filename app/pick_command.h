// SPDX-License-Identifier: MIT
#pragma once

namespace tessaline {

// Whether the command line asks for a pick without the window: --pick among
// the arguments the application object left (Qt takes its own out).
bool asksForPick(int argc, const char* const* argv);

// tessaline-color-picker --pick: picks a colour from the screen as
// Ctrl+Shift+P does in the window, but with no window, and prints it as
// "#RRGGBB" and a newline on standard output: exit code 0. Cancelled (Esc,
// a right click, the desktop's own cancel, or the session's end): nothing
// printed, exit code 1. No way to pick: one line on standard error, exit
// code 1. Once the application object exists.
int runPickCommand();

}  // namespace tessaline
