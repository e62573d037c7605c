// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "picker/color_values.h"

namespace tessaline {

// The texts a colour can be copied as, in the order "Copy As" lists them;
// for 51, 102, 204: "#3366CC", "#3366cc", "3366CC", "0x3366CC",
// "rgb(51, 102, 204)", "hsl(220, 60%, 50%)" and "oklch(53.2% 0.168 262.3)".
// Each reads back as exactly the colour (parseColorText).
inline constexpr std::size_t kColorFormCount = 7;
std::array<std::string, kColorFormCount> colorFormTexts(TColor color);

// "rgb(51, 102, 204)".
std::string rgbText(TColor color);

// "hsl(H, S%, L%)": each number whole where that still reads back as the
// colour, else with one decimal (or more, should one not do). Greys have
// hue and saturation 0; a hue is below 360.
std::string hslText(TColor color);

// "oklch(L% C H)", CSS Color 4's form, each number with as few decimals as
// still read back as the colour. Greys have chroma and hue 0; a hue is
// below 360.
std::string oklchText(TColor color);

}  // namespace tessaline
