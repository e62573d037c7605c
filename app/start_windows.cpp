// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/scale_factor.h"
#include "app/start.h"

namespace tessaline {

// Windows starts its window system with the process: there is no display to
// choose or wait for, no session bus, and the session's end comes as a
// message to the program's windows, which Qt's loop takes.
std::unique_ptr<Application> startApplication(int& argc, char** argv) {
    ignoreUnusableScaleFactor();
    return std::make_unique<Application>(argc, argv);
}

}  // namespace tessaline
