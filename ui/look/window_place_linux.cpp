// SPDX-License-Identifier: MIT
#include <qpa/qplatformwindow.h>

#include <QPointF>
#include <QWidget>
#include <QWindow>

#include "ui/look/window_place.h"

namespace tessaline {

void placeWindowAt(QWidget& window, QPoint screenPixels) {
    // Qt's own place, the nearest in its pixels: what the window reports as
    // its position, and a place that any later move starts from. Moved
    // before it exists, the place is that of its frame. A shown window is
    // not moved so: it would go to Qt's place first and then to the exact one.
    if (!window.isVisible())
        window.move((QPointF(screenPixels) / window.devicePixelRatioF()).toPoint());
    window.winId();  // the native window, still hidden
    QPlatformWindow* native = window.windowHandle()->handle();
    if (native == nullptr) return;
    QRect geometry = native->geometry();
    if (geometry.topLeft() == screenPixels) return;
    geometry.moveTopLeft(screenPixels);
    native->setGeometry(geometry);
}

}  // namespace tessaline
