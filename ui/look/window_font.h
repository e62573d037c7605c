// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace tessaline {

// The font of every control of the window, its boxes and dialogs: text 13
// pixels high at 96 dpi, as "MS Sans Serif" 8 pt has (window_font_linux.cpp,
// window_font_windows.cpp).
QFont windowFont();

}  // namespace tessaline
