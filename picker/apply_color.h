// SPDX-License-Identifier: MIT
#pragma once

#include "picker/channel_sync.h"
#include "picker/color_values.h"

namespace tessaline {

// Sets the channels to a pasted or dropped colour by the picker's own route,
// as if the user had typed the three values. First every value box whose
// text is not a valid integer gets its bar's decimal text back: its change
// finds the bar in place, and no scroll handler then meets the bad text.
// Then the red, green and blue boxes get the colour's decimal texts, in that
// order; each write raises the box's ordinary change, and the handlers move
// the bars and repaint the swatches and the hex text. Last the combined
// swatch and the hex text are written with the colour itself, so that they
// show it even where no bar moved. txtWinPalCol is not touched.
void applyColor(const PickerControls& controls, TColor color);

}  // namespace tessaline
