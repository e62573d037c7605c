// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "picker/color_values.h"

namespace tessaline {

// The CSS Color 4 colour functions, read as CSS reads them, with no blanks
// around the text: rgb() and rgba(), hsl() and hsla() in their comma and
// their space syntax, hwb(), color(srgb …), oklab() and oklch(). Names and
// units in any case; numbers as CSS writes them ("51", "+.5", "1e2");
// percentages; hues in deg, grad, rad or turn, or a bare number of degrees;
// `none` for a component of the space syntax.
//
// The picker has no alpha: an alpha other than 1 (or 100%) is refused, as
// is `none` for it. A channel outside its range in rgb(), hsl() and hwb()
// is refused too, as rgb() always refused it, rather than clamped. The
// wide-gamut forms color(srgb …), oklab() and oklch() can name colours
// outside sRGB: those are brought inside by CSS gamut mapping.
std::optional<TColor> parseColorFunction(std::string_view text);

// Three channels of 0..255 separated by commas, "51, 102, 204", as the
// inside of rgb() without it.
std::optional<TColor> parseChannelTriple(std::string_view text);

}  // namespace tessaline
