// SPDX-License-Identifier: MIT
#pragma once

class QFont;
class QWidget;

namespace tessaline {

// The window is laid out for a font whose text is 13 pixels high. With any
// other height every control, and the window's client area, grow or shrink
// by the same ratio, so adjacent edges stay adjacent.
constexpr int kDesignedTextHeight = 13;

int measuredTextHeight(const QFont& font);

// Rounds value × numerator / denominator to the nearest integer, halves away
// from zero.
int mulDiv(int value, int numerator, int denominator);

// Scales the window's fixed client size and every child's geometry by
// measured / kDesignedTextHeight; does nothing when they are equal. Edit
// boxes take the height their font gives them.
void scaleToTextHeight(QWidget& window, int measured);

}  // namespace tessaline
