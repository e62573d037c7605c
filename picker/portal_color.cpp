// SPDX-License-Identifier: MIT
#include "picker/portal_color.h"

#include <algorithm>
#include <cmath>

namespace tessaline {

// Turns channel fractions into whole channels and three of them into one colour, with an empty
// result passed on instead of a substitute colour.
std::optional<int> channelFromUnit(double fraction) {
    // Infinity is refused here as well, before clamping could make it 0 or 255.
    if (!std::isfinite(fraction)) return std::nullopt;
    // lround takes a half away from zero: 127.5 is 128.
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

std::optional<TColor> colorFromUnitChannels(double red, double green, double blue) {
    const auto r = channelFromUnit(red);
    const auto g = channelFromUnit(green);
    const auto b = channelFromUnit(blue);
    if (!r || !g || !b) return std::nullopt;
    return MakeColor(*r, *g, *b);
}

}  // namespace tessaline
