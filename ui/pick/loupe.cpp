// SPDX-License-Identifier: MIT
#include "ui/pick/loupe.h"

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "picker/loupe_place.h"
#include "ui/controls/qt_color.h"
#include "ui/look/window_place.h"
#include "ui/transfer/color_transfer.h"

namespace tessaline {

namespace {

constexpr int kBorder = 1;
constexpr int kCaptionPadding = 2;
// From the pointer's pixel to the loupe, in Qt's pixels: past the pixels it
// shows and past the pointer's own image.
constexpr int kGap = 16;

// The monitor a point of the screen is on, among the monitors of one X
// screen, in screen pixels; the nearest one when it is on none (in a gap
// between monitors of different sizes).
QRect monitorAt(QPoint point, const QList<QScreen*>& monitors) {
    QRect nearest;
    int nearestDistance = -1;
    for (const QScreen* screen : monitors) {
        const QRect monitor = screen->handle()->geometry();
        if (monitor.contains(point)) return monitor;
        const int dx = std::max({monitor.left() - point.x(), 0, point.x() - monitor.right()});
        const int dy = std::max({monitor.top() - point.y(), 0, point.y() - monitor.bottom()});
        const int distance = dx + dy;
        if (nearestDistance < 0 || distance < nearestDistance) {
            nearest = monitor;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Black or white, whichever stands out from the colour.
QColor contrastingWith(const QColor& color) {
    return isLight(color) ? Qt::black : Qt::white;
}

}  // namespace

Loupe::Loupe()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setWindowTitle(tr("Pick from Screen"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pixels = QImage(kSpan, kSpan, QImage::Format_RGB32);
    m_pixels.fill(Qt::black);
    const int side = kBorder + kSpan * kZoom + kBorder;
    setFixedSize(side,
                 kBorder + kSpan * kZoom + fontMetrics().height() + 2 * kCaptionPadding + kBorder);
    // A window never moved is left where the system puts it: Qt then
    // passes on only its size, never a place.
    move(0, 0);
}

void Loupe::showPixels(const QImage& pixels) {
    if (pixels == m_pixels) return;
    m_pixels = pixels;
    update();
}

QColor Loupe::centreColor() const {
    return m_pixels.pixelColor(kReach, kReach);
}

QRect Loupe::cellsRect() const {
    return QRect(kBorder, kBorder, kSpan * kZoom, kSpan * kZoom);
}

QRect Loupe::captionRect() const {
    const QRect cells = cellsRect();
    return QRect(cells.left(), cells.bottom() + 1, cells.width(),
                 height() - kBorder - cells.bottom() - 1);
}

void Loupe::moveBeside(QPoint pointer) {
    winId();  // the native window, whose size is in screen pixels
    const QPlatformWindow* native = windowHandle()->handle();
    if (native == nullptr) return;
    // The monitors of the screen the loupe is on: another X screen's have
    // places of their own, which may be the same numbers.
    const QRect monitor = monitorAt(pointer, screen()->virtualSiblings());
    const QSize size = native->geometry().size();
    const int gap = static_cast<int>(std::lround(kGap * devicePixelRatioF()));
    const ScreenPoint origin =
        placeLoupe({monitor.x(), monitor.y(), monitor.width(), monitor.height()},
                   {pointer.x(), pointer.y()}, size.width(), size.height(), gap);
    placeWindowAt(*this, QPoint(origin.x, origin.y));
}

void Loupe::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // Each screen pixel as one block, without smoothing between them.
    const QRect cells = cellsRect();
    painter.drawImage(cells, m_pixels);

    // The pointer's pixel: a frame that stands out from it, and a second
    // one around that, so it shows on any colour around it too.
    const QColor centre = centreColor();
    const QRect middle(cells.left() + kReach * kZoom, cells.top() + kReach * kZoom, kZoom, kZoom);
    painter.setPen(contrastingWith(centre));
    painter.drawRect(middle.adjusted(0, 0, -1, -1));
    painter.setPen(contrastingWith(contrastingWith(centre)));
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));

    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionRect(), Qt::AlignCenter, colorHexText(centre));
}

}  // namespace tessaline
