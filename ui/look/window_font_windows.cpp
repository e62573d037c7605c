// SPDX-License-Identifier: MIT
#include "ui/look/window_font.h"

namespace tessaline {

// The system's own "MS Sans Serif", at a character height of 11 pixels (a
// font height of -11 in the system's terms): 8 pt at 96 dpi.
QFont windowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

}  // namespace tessaline
