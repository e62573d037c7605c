// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>

namespace tessaline {

// Windows' screen, every monitor of the virtual screen, in its physical
// pixels: the pointer, and the colours of the pixels, read through GDI.
// Qt 6 makes the process per-monitor DPI aware, where Windows gives these in
// physical pixels anyway; each call makes sure of it for its own thread, so
// that no monitor's scale (125 %, 150 %, one each) comes between a pixel
// and the place it is read at.
namespace gdi_screen {

// The virtual screen: the bounds of every monitor.
QRect bounds();
// The pixel under the pointer's hot spot.
QPoint pointer();
// Moves the pointer there, as the mouse would, kept on the virtual screen;
// answers where it went.
QPoint movePointerTo(QPoint pixel);
// The colours of the pixels of `area` as the screen shows them, layered
// (translucent) windows included; where the area leaves the virtual screen,
// black. None when the screen cannot be read (a secure desktop, a locked
// session).
std::optional<QImage> pixels(const QRect& area);

}  // namespace gdi_screen

}  // namespace tessaline
