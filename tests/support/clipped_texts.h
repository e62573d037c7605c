// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace tessaline::test {

// A caption wider than the room its control gives it.
struct ClippedText {
    std::string control;
    int textWidth;
    int room;
};

// The width of a caption as drawn with its access key underlined.
int mnemonicTextWidth(const QWidget& widget, const QString& text);

// Each caption of the window against the room its control gives it: a group
// box's title between the frame's corners, a button's text inside its bevel,
// a label's text inside the label, a figure inside its box. Empty when every caption fits.
std::vector<ClippedText> clippedTexts(const QWidget& window);

// "control: W px in R px; " for each, for a failure's message.
std::string describe(const std::vector<ClippedText>& clipped);

}  // namespace tessaline::test
