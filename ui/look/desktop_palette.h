// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>
#include <optional>

namespace tessaline {

// The system colours as the desktop sets them (button face, window colour,
// window text and the rest), where it sets any: a dark or high-contrast
// scheme then shows through. Empty where the desktop says nothing, and the
// classic colours stay.
std::optional<QPalette> desktopPalette();

}  // namespace tessaline
