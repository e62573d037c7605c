// SPDX-License-Identifier: MIT
#pragma once

#include <span>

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

// A monitor in the screen's own pixels, with the scale its windows are drawn
// at: 1 at 96 dpi, 1.25 at 120 (125 %), 1.5 at 144 (150 %). On Windows each
// monitor has a scale of its own; on X11 all have the same.
struct ScaledMonitor {
    MonitorRect rect;
    double ratio = 1.0;
};

// The monitor showing the pixel, or the nearest one when it is on none (in
// a gap between monitors of different sizes); -1 when there are none.
int monitorHolding(std::span<const ScaledMonitor> monitors, ScreenPoint pixel);

// The loupe's place and size in the screen's own pixels, beside the pointer
// on the pointer's monitor: `width`, `height` and `gap` are in Qt's pixels,
// which that monitor's scale turns into its own, rounded as Qt rounds them.
// Where the loupe is shown on another monitor it then moves there and takes
// that size, so it is placed for the size it will have.
struct LoupeRect {
    ScreenPoint origin;
    int width;
    int height;

    bool operator==(const LoupeRect&) const = default;
};
LoupeRect placeLoupeAmong(std::span<const ScaledMonitor> monitors, ScreenPoint pointer, int width,
                          int height, int gap);

}  // namespace tessaline
