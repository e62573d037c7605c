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

// Where a tool window's outer frame of `width` x `height` goes beside its
// owner's frame, `gap` pixels apart, inside `area` (the work area of the
// owner's monitor): on the right where it fits, else on the left, else on
// the side with more room, pushed inside the area; its top level with the
// owner's, moved up or down as far as it needs to lie inside the area.
DialogOrigin PlaceBeside(const MonitorRect& area, const MonitorRect& owner, int width, int height,
                         int gap);

}  // namespace tessaline
