// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>

#include "picker/color_values.h"

namespace tessaline {

// The picker's 0x00BBGGRR colour as Qt's colour, and back.
inline QColor toQColor(TColor color) {
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

inline TColor fromQColor(const QColor& color) {
    const QRgb rgb = color.rgb();
    return MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Whether black stands out more than white on the colour: its luma, with
// the weights of broadcast video (BT.601), in the upper half.
inline bool isLight(const QColor& color) {
    return 299 * color.red() + 587 * color.green() + 114 * color.blue() >= 128 * 1000;
}

}  // namespace tessaline
