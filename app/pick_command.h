// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace tessaline {

class Application;

// tessaline-color-picker --pick: picks a colour from the screen as
// Ctrl+Shift+P does in the window, but with no window, and prints it as
// "#RRGGBB" and a newline on standard output: exit code 0. Cancelled (Esc,
// a right click, the desktop's own cancel, or the session's end): nothing
// printed, exit code 1. No way to pick, or a colour that could not be
// written (a closed pipe, a full disk): one line on standard error, exit
// code 1. Once the application object exists, while the session's end takes
// the close road (CommandLine::run).
int runPickCommand(Application& app);

// Before the display opens: a standard output that is closed is refused in
// one line, exit code 1, before any pick starts; else nothing.
std::optional<int> refusePickBeforeStart();

}  // namespace tessaline
