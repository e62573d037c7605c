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

}  // namespace tessaline
