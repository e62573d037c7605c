// SPDX-License-Identifier: MIT
#include "ui/pick/loupe.h"

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <vector>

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

// The monitors the loupe can be on, in the screen's own pixels, each with
// its scale: the monitors of its X screen on X11 (another X screen's have
// places of their own, which may be the same numbers), every monitor of
// the virtual screen on Windows.
std::vector<ScaledMonitor> monitorsBeside(const QScreen& screen, QList<QScreen*>& screens) {
    screens = screen.virtualSiblings();
    std::vector<ScaledMonitor> monitors;
    for (const QScreen* sibling : screens) {
        const QRect rect = sibling->handle()->geometry();
        monitors.push_back(
            {{rect.x(), rect.y(), rect.width(), rect.height()}, sibling->devicePixelRatio()});
    }
    return monitors;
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
    QList<QScreen*> screens;
    const std::vector<ScaledMonitor> monitors = monitorsBeside(*screen(), screens);
    const ScreenPoint at{pointer.x(), pointer.y()};
    const int holding = monitorHolding(monitors, at);
    ScreenPoint origin = placeLoupeAmong(monitors, at, width(), height(), kGap).origin;
    // On the monitor it is on already its own size counts, as Qt rounded it.
    if (holding >= 0 && screens[holding] == screen()) {
        const QSize size = native->geometry().size();
        const ScaledMonitor& monitor = monitors[static_cast<std::size_t>(holding)];
        origin = placeLoupe(monitor.rect, at, size.width(), size.height(),
                            static_cast<int>(std::lround(kGap * monitor.ratio)));
    }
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
