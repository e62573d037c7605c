// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>

class QWidget;

namespace tessaline {

// Puts a top-level window's outer top-left corner at a place given in the
// screen's own pixels, whatever the screen's pixel ratio. Qt places windows
// in device-independent pixels and rounds on the way to the screen, which
// misses such a place by a pixel at ratios like 1.25 or 1.5; this sets the
// native window's place directly. For the main window it is made before the
// window is first shown, so that anything that places it later (Qt's
// -qwindowgeometry, a window manager's rules) still has the last word; the
// loupe, which no window manager places, is moved so while shown too
// (window_place_linux.cpp, window_place_windows.cpp).
void placeWindowAt(QWidget& window, QPoint screenPixels);

}  // namespace tessaline
