// SPDX-License-Identifier: MIT
#include <QGuiApplication>
#include <QScreen>

#include "ui/look/text_height_scaling.h"
#include "ui/look/window_font.h"

namespace tessaline {

// The system's own "MS Sans Serif" at a character height of 11 pixels at 96
// dpi (a font height of -11 in the system's terms, 8 pt), and at another
// resolution MulDiv(11, resolution, 96): 14 at 120 dpi, 17 at 144. The
// program takes Qt's integer pixel ratios only (start_windows.cpp), so at
// 120 and 144 dpi Qt's pixels are the screen's and the resolution is the
// screen's logical one; the layout then follows the text height this font
// gives (text_height_scaling.h).
QFont windowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int resolution = screen != nullptr ? qRound(screen->logicalDotsPerInchY()) : 96;
    font.setPixelSize(mulDiv(11, resolution, 96));
    return font;
}

}  // namespace tessaline
