// SPDX-License-Identifier: MIT
#include "picker/dialog_placement.h"

#include <algorithm>

namespace tessaline {

DialogOrigin PlaceDialog(const MonitorRect& monitor, int width, int height) {
    // C++ integer division truncates toward zero, which is what a negative
    // free space needs: -5 / 2 is -2, not -3.
    return {monitor.left + (monitor.width - width) / 2,
            monitor.top + (monitor.height - height) / 3};
}

namespace {

// The start of a span of `size` inside [start, start + length), as near to
// `wanted` as it can be; a span longer than the area starts with it.
int inside(int wanted, int size, int start, int length) {
    return std::max(start, std::min(wanted, start + length - size));
}

}  // namespace

DialogOrigin PlaceBeside(const MonitorRect& area, const MonitorRect& owner, int width, int height,
                         int gap) {
    const int right = owner.left + owner.width + gap;
    const int left = owner.left - gap - width;
    const int roomRight = area.left + area.width - right;
    const int roomLeft = owner.left - gap - area.left;
    int x;
    if (roomRight >= width)
        x = right;
    else if (roomLeft >= width)
        x = left;
    else
        x = inside(roomRight >= roomLeft ? right : left, width, area.left, area.width);
    return {x, inside(owner.top, height, area.top, area.height)};
}

}  // namespace tessaline
