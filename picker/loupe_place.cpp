// SPDX-License-Identifier: MIT
#include "picker/loupe_place.h"

#include <algorithm>

namespace tessaline {

namespace {

// Along one axis: after the pointer's pixel, or before it if that runs past
// the end; then within the monitor, its start winning when both ends cannot.
int placeAlong(int start, int length, int pointer, int size, int gap) {
    const int end = start + length;
    int place = pointer + 1 + gap;
    if (place + size > end) place = pointer - gap - size;
    return std::max(start, std::min(place, end - size));
}

}  // namespace

ScreenPoint placeLoupe(const MonitorRect& monitor, ScreenPoint pointer, int width, int height,
                       int gap) {
    return {placeAlong(monitor.left, monitor.width, pointer.x, width, gap),
            placeAlong(monitor.top, monitor.height, pointer.y, height, gap)};
}

}  // namespace tessaline
