// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace tessaline {

// The font of every control of the window, its boxes and dialogs: text 13
// pixels high at 96 dpi, as "MS Sans Serif" 8 pt has (window_font_linux.cpp,
// window_font_windows.cpp).
QFont windowFont();

// The font with every property of it set, none left to follow the
// application's font. The window's layout is made for the font it has when
// it is made; a platform theme that sets the application's font later (qt6ct
// does, once the program runs and whenever its settings change) would
// otherwise give it text that the layout cuts.
inline QFont withEveryPropertySet(const QFont& font) {
    QFont everySet;
    everySet.fromString(font.toString());
    return everySet;
}

}  // namespace tessaline
