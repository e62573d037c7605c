// SPDX-License-Identifier: MIT
#include "app/screen_depth.h"
#include "ui/pick/x11_screen.h"

namespace tessaline {

// On X11 the screen's default visual, which Qt's windows take.
QString colourMapVisual() {
    const auto screen = X11Screen::ofApplication();
    return screen ? screen->colourMapVisual() : QString();
}

}  // namespace tessaline
