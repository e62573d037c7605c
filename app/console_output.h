// SPDX-License-Identifier: MIT
#pragma once

namespace tessaline {

// Makes standard output and standard error reach the console the program was
// started from, for an option that writes (--help, --version, --pick, a
// refused argument). A stream already redirected to a file or pipe is kept.
// On Linux the streams are the terminal's already (console_output_linux.cpp);
// a Windows GUI program started from a console gets no standard handles and
// attaches to its parent's console (console_output_windows.cpp).
void useStartingConsole();

}  // namespace tessaline
