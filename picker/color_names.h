// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "picker/color_values.h"
#include "picker/user_text.h"

namespace tessaline {

// The named colour nearest to a colour, and whether it is that colour itself.
struct ColorNameMatch {
    std::string_view name;  // one of namedColors()
    bool exact = false;

    bool operator==(const ColorNameMatch&) const = default;
};

// The CSS/SVG name of the colour when it has one, else the name whose colour
// is nearest to it in OKLab, a space in which equal distances look about
// equally different. Where the list gives one colour two names, the one later
// in alphabetical order stands for it: cyan (not aqua), magenta (not
// fuchsia) and the British grey (not gray). Of two names equally near, the
// one earlier in alphabetical order is taken.
ColorNameMatch nearestColorName(TColor color);

// How a colour without a name of its own is named after the nearest: "%1"
// stands for that name. ui/ gives the words in the user's language; the
// names themselves stay as CSS spells them, since they are what people paste.
inline constexpr const char* kNearColorName = TESSALINE_TEXT("colorName", "near %1");

// A word for a colour: its own name ("coral" for #FF7F50), or "near" and
// the nearest name ("near coral" for #FF7F51).
std::string colorName(TColor color);

// The hex text with the name of its colour after the separator ("#FF7F50 ·
// coral") when it is the plain #RRGGBB of a colour. A longer hex text, for a
// channel outside 0..255, stands for no one colour and is left alone.
std::string hexTextWithName(std::string_view hexText, std::string_view separator);

}  // namespace tessaline
