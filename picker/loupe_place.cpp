// SPDX-License-Identifier: MIT
#include "picker/loupe_place.h"

#include <algorithm>
#include <cmath>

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

// Distance from the pixel to the rectangle along one axis; 0 inside.
int outside(int start, int length, int pixel) {
    return std::max({start - pixel, 0, pixel - (start + length - 1)});
}

// Qt's pixels on a monitor of that scale: rounded to the nearest, as Qt's
// own conversion to the screen's pixels rounds.
int onMonitor(int qtPixels, double ratio) {
    return static_cast<int>(std::lround(qtPixels * ratio));
}

}  // namespace

int monitorHolding(std::span<const ScaledMonitor> monitors, ScreenPoint pixel) {
    int nearest = -1;
    int nearestDistance = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const MonitorRect& rect = monitors[i].rect;
        const int distance =
            outside(rect.left, rect.width, pixel.x) + outside(rect.top, rect.height, pixel.y);
        if (distance == 0) return static_cast<int>(i);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

LoupeRect placeLoupeAmong(std::span<const ScaledMonitor> monitors, ScreenPoint pointer, int width,
                          int height, int gap) {
    const int holding = monitorHolding(monitors, pointer);
    // No monitor known: below and to the right, as unscaled.
    if (holding < 0) return {{pointer.x + 1 + gap, pointer.y + 1 + gap}, width, height};
    const ScaledMonitor& monitor = monitors[static_cast<std::size_t>(holding)];
    const int shownWidth = onMonitor(width, monitor.ratio);
    const int shownHeight = onMonitor(height, monitor.ratio);
    return {
        placeLoupe(monitor.rect, pointer, shownWidth, shownHeight, onMonitor(gap, monitor.ratio)),
        shownWidth, shownHeight};
}

ScreenPoint placeLoupe(const MonitorRect& monitor, ScreenPoint pointer, int width, int height,
                       int gap) {
    return {placeAlong(monitor.left, monitor.width, pointer.x, width, gap),
            placeAlong(monitor.top, monitor.height, pointer.y, height, gap)};
}

}  // namespace tessaline
