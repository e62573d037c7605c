// SPDX-License-Identifier: MIT
#include "picker/choose_handler.h"

namespace tessaline {

void cmdChooseClick(ColorDialog& dlgColor, Swatch& txtWinPalCol, Label& lblHexValue) {
    if (!dlgColor.Execute()) return;
    // Read once, so swatch and label show the same colour: 51, 102, 204 is written as "#3366CC".
    const TColor color = dlgColor.Color();
    txtWinPalCol.setColor(color);
    lblHexValue.setCaption(HexValueFromColor(color));
}

}  // namespace tessaline
