// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "picker/color_values.h"

namespace tessaline {

// A channel the desktop portal gives as a fraction from 0 to 1, as the
// nearest of 0..255: 0.5 is 128 and 0.25 is 64, never truncated. A value a
// little outside the range (1.0000001 after the desktop's own conversions)
// counts as its end; a value that is no number at all is no channel.
std::optional<int> channelFromUnit(double fraction);

// The colour of three such channels, or none if any of them is no number.
std::optional<TColor> colorFromUnitChannels(double red, double green, double blue);

}  // namespace tessaline
