// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "picker/color_values.h"

namespace tessaline {

// The colour texts a user can paste or drop on the window, with surrounding
// blanks ignored and letters in any case:
// - hexadecimal: "#RGB", "#RRGGBB", "#RGBA" and "#RRGGBBAA" with an opaque
//   alpha, the bare "RRGGBB" and the literal "0xRRGGBB";
// - the CSS Color 4 functions (color_functions.h): rgb(), rgba(), hsl(),
//   hsla(), hwb(), color(srgb …), oklab() and oklch();
// - three channels of 0..255 separated by commas, "51, 102, 204";
// - the SVG/CSS colour names ("cornflowerblue", "rebeccapurple").
// The picker has no alpha, so a translucent colour ("#33669980",
// "rgb(51 102 204 / 50%)", "transparent") is no colour to it.
std::optional<TColor> parseColorText(std::string_view text);

// parseColorText, or EConvertError "'%s' is not a valid colour value"
// quoting the whole text, blanks and all.
TColor colorFromText(std::string_view text);

// The colour of a text that is exactly "#RRGGBB", the hex text of a colour
// within 0..255 per channel, and of nothing else: no blanks, no other form.
std::optional<TColor> plainHexColor(std::string_view text);

}  // namespace tessaline
