// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace tessaline {

class Application;

// Makes the application object, with everything its start reads of the
// process prepared first, in the order start.cpp gives: signals, the window
// system, the session bus, the runtime folder, the watch over the display's
// start, and once the object exists the accessibility bus. Called once, from
// main(). Ends the process itself (exit code 1, one line on standard error)
// when no display can be used, and with 0 when the session ends meanwhile.
std::unique_ptr<Application> startApplication(int& argc, char** argv);

}  // namespace tessaline
