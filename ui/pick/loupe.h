// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace tessaline {

// The loupe beside the pointer while a colour is picked from the screen: the
// screen's pixels around the pointer enlarged, the one under the pointer
// framed, and that one's #RRGGBB under them. A window of its own that no
// window manager places or focuses; it is placed in the screen's own pixels,
// since the pixels it shows are those.
class Loupe : public QWidget {
    Q_OBJECT
public:
    // Pixels shown on each side of the pointer's: 11 x 11 in all.
    static constexpr int kReach = 5;
    static constexpr int kSpan = 2 * kReach + 1;
    // Each pixel is drawn this many times as wide and high (in Qt's pixels,
    // so as many screen pixels more at 120 or 144 dpi).
    static constexpr int kZoom = 8;

    Loupe();

    // The screen's pixels around the pointer, kSpan x kSpan, the pointer's
    // in the middle.
    void showPixels(const QImage& pixels);
    QColor centreColor() const;

    // Puts the loupe beside the pointer's pixel, on the pointer's monitor,
    // all in screen pixels.
    void moveBeside(QPoint pointer);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect cellsRect() const;
    QRect captionRect() const;

    QImage m_pixels;
};

}  // namespace tessaline
