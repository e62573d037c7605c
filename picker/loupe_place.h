// SPDX-License-Identifier: MIT
#pragma once

#include "picker/dialog_placement.h"

namespace tessaline {

// A place on the screen, in the screen's own pixels.
struct ScreenPoint {
    int x;
    int y;

    bool operator==(const ScreenPoint&) const = default;
};

// Where the loupe's top-left corner goes while a colour is picked from the
// screen, all in the screen's own pixels: `gap` pixels below and to the
// right of the pixel under the pointer, on the other side of it where the
// loupe would run past the monitor's right or bottom edge, and then pushed
// onto the monitor should it still stick out (a monitor smaller than two
// loupes). So it stays on the pointer's monitor, and the pixel under the
// pointer, with everything the loupe shows around it when the gap is wider
// than the loupe's reach, is never under the loupe itself.
ScreenPoint placeLoupe(const MonitorRect& monitor, ScreenPoint pointer, int width, int height,
                       int gap);

}  // namespace tessaline
