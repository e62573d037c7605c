// SPDX-License-Identifier: MIT
#include "ui/look/window_font.h"

namespace tessaline {

// DejaVu Sans at 11 pixels has the text height of "MS Sans Serif" 8 pt, and
// every Debian desktop has it.
QFont windowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

}  // namespace tessaline
