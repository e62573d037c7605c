#include "picker/choose_handler.h"

#include <cstdint>

namespace tessaline {

std::string HexValueFromColor(TColor color) {
    std::string digits = HexDigits(static_cast<std::int32_t>(color));
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    // The digits read BBGGRR; the label shows red first.
    return "#" + digits.substr(4, 2) + digits.substr(2, 2) + digits.substr(0, 2);
}

void cmdChooseClick(ColorDialog& dlgColor, Swatch& txtWinPalCol, Label& lblHexValue) {
    if (!dlgColor.Execute()) return;
    const TColor color = dlgColor.Color();
    txtWinPalCol.setColor(color);
    lblHexValue.setCaption(HexValueFromColor(color));
}

}  // namespace tessaline
