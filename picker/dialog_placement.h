// SPDX-License-Identifier: MIT
#pragma once

namespace tessaline {

// A monitor's full rectangle (not its work area), in desktop coordinates.
struct MonitorRect {
    int left;
    int top;
    int width;
    int height;
};

struct DialogOrigin {
    int x;
    int y;

    bool operator==(const DialogOrigin&) const = default;
};

// Where the colour dialog's outer frame of `width` x `height` goes: centred
// across the monitor, with a third of the free height above it. The division
// truncates toward zero, also when the dialog is larger than the monitor.
DialogOrigin PlaceDialog(const MonitorRect& monitor, int width, int height);

}  // namespace tessaline
