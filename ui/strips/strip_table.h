// SPDX-License-Identifier: MIT
#pragma once

// The three gradient strips: their names, channels and picture size, and the
// ramp they show. Shared by the strip encoder (tools/strip_gen), which makes
// their picture records at build time, the program, which finds them as Qt
// resources, and the tests.
#include <array>
#include <string_view>

namespace tessaline::strips {

// Every strip picture is one column narrower and one row taller than its box.
inline constexpr int kWidth = 304;
inline constexpr int kHeight = 10;

// Where the program finds a strip's picture record: the prefix and its name.
inline constexpr std::string_view kResourcePrefix = ":/strips/";

enum class Channel { Red = 0, Green = 1, Blue = 2 };

struct Strip {
    std::string_view name;  // the image box's, and its record's resource name
    Channel channel;
};

inline constexpr std::array<Strip, 3> kStrips = {{
    {"imgRed", Channel::Red},
    {"imgGreen", Channel::Green},
    {"imgBlue", Channel::Blue},
}};

// The channel's value in column x: black at the left, full at the right,
// round(255 * x / 303) in integers.
constexpr int rampValue(int x) {
    return (255 * x * 2 + (kWidth - 1)) / (2 * (kWidth - 1));
}

}  // namespace tessaline::strips
