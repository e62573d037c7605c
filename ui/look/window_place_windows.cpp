// SPDX-License-Identifier: MIT
#include <windows.h>

#include <QGuiApplication>
#include <QPointF>
#include <QWidget>

#include "ui/look/window_place.h"

namespace tessaline {

// Windows places a window by its outer corner, in the screen's own pixels:
// the system is asked for that place directly, as any Windows program asks.
// Qt follows the move the system reports, so what the window reports as its
// position, and any later move, start from there; a move of Qt's own
// first would be applied again when the window shows, with the frame Qt
// guessed for the hidden window. On a platform of Qt's without system
// windows (offscreen, as the tests run) Qt's own place is all there is.
void placeWindowAt(QWidget& window, QPoint screenPixels) {
    if (QGuiApplication::platformName() != QStringLiteral("windows")) {
        window.move((QPointF(screenPixels) / window.devicePixelRatioF()).toPoint());
        return;
    }
    const auto native = reinterpret_cast<HWND>(window.winId());  // still hidden if it was
    SetWindowPos(native, nullptr, screenPixels.x(), screenPixels.y(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

}  // namespace tessaline
