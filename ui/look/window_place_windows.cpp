// SPDX-License-Identifier: MIT
#include <windows.h>

#include <QWidget>

#include "ui/look/window_place.h"

namespace tessaline {

// Windows places a window by its outer corner, in the screen's own pixels:
// the system is asked for that place directly, as any Windows program asks.
// Qt follows the move the system reports, so what the window reports as its
// position, and any later move, start from there.
void placeWindowAt(QWidget& window, QPoint screenPixels) {
    const auto native = reinterpret_cast<HWND>(window.winId());  // still hidden if it was
    SetWindowPos(native, nullptr, screenPixels.x(), screenPixels.y(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

}  // namespace tessaline
