// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tessaline {

struct NamedColor {
    std::string_view name;  // lower case
    std::uint32_t rgb;      // 0xRRGGBB, as the CSS list writes it
};

// The SVG colour names, the list CSS took over, and CSS4's rebeccapurple,
// sorted by name. Some colours have two names: aqua and cyan, fuchsia and
// magenta, and every grey spelt both "gray" and "grey".
std::span<const NamedColor> namedColors();

}  // namespace tessaline
