#pragma once

#include <string>

#include "picker/color_values.h"
#include "picker/controls.h"

namespace tessaline {

// "#RRGGBB" of a plain colour value: its "%x" digits padded to six and read
// back to front in pairs, so that it equals HexValueText of the channels.
std::string HexValueFromColor(TColor color);

// The click handler of cmdChoose: runs the dialog and, when the user
// confirms, paints txtWinPalCol with the colour and then writes its hex text
// into lblHexValue. A cancelled dialog changes nothing.
void cmdChooseClick(ColorDialog& dlgColor, Swatch& txtWinPalCol, Label& lblHexValue);

}  // namespace tessaline
