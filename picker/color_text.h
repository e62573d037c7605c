// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "picker/color_values.h"

namespace tessaline {

// The colour texts a user can paste or drop on the window, with surrounding
// blanks ignored: "#RGB", "#RRGGBB", "rgb(R, G, B)" with each channel in
// 0..255 and blanks allowed around each number, and the SVG/CSS colour names
// ("cornflowerblue", "rebeccapurple") in any case. The picker has no alpha,
// so "#AARRGGBB", "#RRGGBBAA" and "transparent" are no colours to it.
std::optional<TColor> parseColorText(std::string_view text);

// parseColorText, or EConvertError "'%s' is not a valid colour value"
// quoting the whole text, blanks and all.
TColor colorFromText(std::string_view text);

// The colour of a text that is exactly "#RRGGBB", the hex text of a colour
// within 0..255 per channel, and of nothing else: no blanks, no other form.
std::optional<TColor> plainHexColor(std::string_view text);

}  // namespace tessaline
