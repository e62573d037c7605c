// SPDX-License-Identifier: MIT
#include <windows.h>

#include <QEvent>
#include <QGuiApplication>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include "ui/look/window_place.h"

namespace tessaline {

namespace {

void askSystemToPlace(QWidget& window, QPoint screenPixels) {
    const auto native = reinterpret_cast<HWND>(window.winId());  // still hidden if it was
    RECT outer{};
    GetWindowRect(native, &outer);
    if (outer.left == screenPixels.x() && outer.top == screenPixels.y()) return;
    SetWindowPos(native, nullptr, screenPixels.x(), screenPixels.y(), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// At a pixel ratio of 2 or more Qt sets the window's geometry again as it
// shows it, from its own pixels, and that can miss the place by a pixel; the
// place is asked for once more when the window has been shown.
class PlaceAfterShow : public QObject {
public:
    PlaceAfterShow(QWidget& window, QPoint screenPixels)
        : QObject(&window), m_window(window), m_place(screenPixels) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::Show) {
            QTimer::singleShot(0, &m_window, [window = &m_window, place = m_place] {
                askSystemToPlace(*window, place);
            });
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
    const QPoint m_place;
};

}  // namespace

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
    askSystemToPlace(window, screenPixels);
    if (!window.isVisible() && window.devicePixelRatioF() != 1.0)
        new PlaceAfterShow(window, screenPixels);
}

}  // namespace tessaline
