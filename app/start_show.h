// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace tessaline {

// Shows the main window once, as the loop starts, in the state the program
// was started in: on Windows the show command of its start-up information
// (start_show_windows.cpp), elsewhere always the normal state at its stored
// place (start_show_linux.cpp).
void showAtStart(QWidget& window);

}  // namespace tessaline
