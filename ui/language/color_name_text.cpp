// SPDX-License-Identifier: MIT
#include "ui/language/color_name_text.h"

#include <QCoreApplication>

#include "picker/color_names.h"
#include "picker/color_text.h"

namespace tessaline {

QString colorNameText(TColor color) {
    const ColorNameMatch match = nearestColorName(color);
    // The length is passed along, so the name need not end in a null character.
    const QString name = QString::fromLatin1(match.name.data(), qsizetype(match.name.size()));
    if (match.exact) return name;
    // The name goes in after the lookup, so one catalog entry serves every colour.
    return QCoreApplication::translate("colorName", kNearColorName).arg(name);
}

QString namedHexText(const QString& hexText, const QString& separator) {
    const auto color = plainHexColor(hexText.toStdString());
    // With " · " as separator, "#FF7F50" becomes "#FF7F50 · coral".
    return color ? hexText + separator + colorNameText(*color) : hexText;
}

}  // namespace tessaline
