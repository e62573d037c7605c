// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <ostream>

// Lets GoogleTest show a QString as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// And a colour as #RRGGBB (#AARRGGBB when it is not opaque).
inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}
