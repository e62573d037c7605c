#pragma once

#include <string>

#include "picker/colour_values.h"
#include "picker/controls.h"

namespace tessaline {

// What the choose handler needs of the colour dialog component `dlgColor`.
class ColorDialog {
public:
    virtual ~ColorDialog() = default;
    // Shows the dialog modally: true when the user confirmed a colour with OK,
    // false for every other end (Cancel, Esc, the close box, a failure).
    virtual bool Execute() = 0;
    // The colour offered when the dialog opens; after a confirmed choice, the
    // colour chosen, as 0x00BBGGRR.
    virtual TColor Color() const = 0;
};

// "#RRGGBB" of a plain colour value: its "%x" digits padded to six and read
// back to front in pairs, so that it equals HexValueText of the channels.
std::string HexValueFromColor(TColor color);

// The click handler of cmdChoose: runs the dialog and, when the user
// confirms, paints txtWinPalCol with the colour and then writes its hex text
// into lblHexValue. A cancelled dialog changes nothing.
void cmdChooseClick(ColorDialog& dlgColor, Swatch& txtWinPalCol, Label& lblHexValue);

}  // namespace tessaline
