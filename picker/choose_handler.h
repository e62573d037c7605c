// SPDX-License-Identifier: MIT
#pragma once

#include "picker/color_values.h"
#include "picker/controls.h"

namespace tessaline {

// The click handler of cmdChoose: runs the dialog and, when the user
// confirms, paints txtWinPalCol with the colour and then writes its hex text
// into lblHexValue. A cancelled dialog changes nothing.
void cmdChooseClick(ColorDialog& dlgColor, Swatch& txtWinPalCol, Label& lblHexValue);

}  // namespace tessaline
