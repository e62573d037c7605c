// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "picker/color_values.h"

namespace tessaline {

// A colour's name as the tips and the announcer give it, in the user's
// language: its CSS name as CSS spells it ("coral"), or the words for a
// nearest name around that name ("near coral", "proche de coral").
QString colorNameText(TColor color);

// The hex text with its colour's name after the separator, for a plain
// #RRGGBB; a longer hex text names no colour and stays alone.
QString namedHexText(const QString& hexText, const QString& separator);

}  // namespace tessaline
