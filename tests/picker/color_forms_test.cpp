// SPDX-License-Identifier: MIT
#include "picker/color_forms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "picker/color_spaces.h"
#include "picker/color_text.h"

namespace tessaline {
namespace {

using Texts = std::array<std::string, kColorFormCount>;

struct FormsCase {
    std::uint32_t rgb;  // 0xRRGGBB
    Texts texts;
};

void PrintTo(const FormsCase& c, std::ostream* os) {
    *os << c.texts[0];
}

TColor colorOf(std::uint32_t rgb) {
    return MakeColor(static_cast<std::int32_t>(rgb >> 16 & 0xFF),
                     static_cast<std::int32_t>(rgb >> 8 & 0xFF),
                     static_cast<std::int32_t>(rgb & 0xFF));
}

class ColorForms : public testing::TestWithParam<FormsCase> {};

TEST_P(ColorForms, WritesEachFormAndEachReadsBack) {
    const FormsCase& c = GetParam();
    const TColor color = colorOf(c.rgb);
    EXPECT_EQ(colorFormTexts(color), c.texts);
    for (const std::string& text : c.texts) EXPECT_EQ(parseColorText(text), color) << text;
}

// The OKLCh values checked against an independent computation of Björn
// Ottosson's formulas: #3366CC is 53.248% 0.16787 262.293, red 62.796%
// 0.25768 29.234, lime 86.644% 0.29483 142.495, blue 45.201% 0.31321 264.052.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorForms,
    testing::Values(FormsCase{0x3366CC,
                              {"#3366CC", "#3366cc", "3366CC", "0x3366CC", "rgb(51, 102, 204)",
                               "hsl(220, 60%, 50%)", "oklch(53.2% 0.168 262.3)"}},
                    FormsCase{0xABCDEF,
                              {"#ABCDEF", "#abcdef", "ABCDEF", "0xABCDEF", "rgb(171, 205, 239)",
                               "hsl(210, 68%, 80.4%)", "oklch(83.5% 0.06 249)"}},
                    // Greys: no hue, no saturation, no chroma. 50% lightness is 127.5,
                    // which rounds up to 128, so 127 needs a decimal.
                    FormsCase{0x000000,
                              {"#000000", "#000000", "000000", "0x000000", "rgb(0, 0, 0)",
                               "hsl(0, 0%, 0%)", "oklch(0% 0 0)"}},
                    FormsCase{0xFFFFFF,
                              {"#FFFFFF", "#ffffff", "FFFFFF", "0xFFFFFF", "rgb(255, 255, 255)",
                               "hsl(0, 0%, 100%)", "oklch(100% 0 0)"}},
                    FormsCase{0x808080,
                              {"#808080", "#808080", "808080", "0x808080", "rgb(128, 128, 128)",
                               "hsl(0, 0%, 50%)", "oklch(60% 0 0)"}},
                    FormsCase{0x7F7F7F,
                              {"#7F7F7F", "#7f7f7f", "7F7F7F", "0x7F7F7F", "rgb(127, 127, 127)",
                               "hsl(0, 0%, 49.8%)", "oklch(59.6% 0 0)"}},
                    // Pure red at 0, and next to it on either side: a hue just below 360
                    // is never written as 360.
                    FormsCase{0xFF0000,
                              {"#FF0000", "#ff0000", "FF0000", "0xFF0000", "rgb(255, 0, 0)",
                               "hsl(0, 100%, 50%)", "oklch(62.8% 0.2577 29.23)"}},
                    FormsCase{0xFF0001,
                              {"#FF0001", "#ff0001", "FF0001", "0xFF0001", "rgb(255, 0, 1)",
                               "hsl(359.8, 100%, 50%)", "oklch(62.8% 0.2576 29.2)"}},
                    FormsCase{0xFF0100,
                              {"#FF0100", "#ff0100", "FF0100", "0xFF0100", "rgb(255, 1, 0)",
                               "hsl(0.2, 100%, 50%)", "oklch(62.8% 0.2575 29.26)"}},
                    FormsCase{0x800000,
                              {"#800000", "#800000", "800000", "0x800000", "rgb(128, 0, 0)",
                               "hsl(0, 100%, 25%)", "oklch(37.7% 0.1546 29.2)"}},
                    FormsCase{0x00FF00,
                              {"#00FF00", "#00ff00", "00FF00", "0x00FF00", "rgb(0, 255, 0)",
                               "hsl(120, 100%, 50%)", "oklch(86.64% 0.2948 142.5)"}},
                    FormsCase{0x0000FF,
                              {"#0000FF", "#0000ff", "0000FF", "0x0000FF", "rgb(0, 0, 255)",
                               "hsl(240, 100%, 50%)", "oklch(45.2% 0.313 264.05)"}},
                    // Near black a step of a channel is a large step of lightness: few
                    // decimals do, and a leading zero of a fraction is written.
                    FormsCase{0x010203,
                              {"#010203", "#010203", "010203", "0x010203", "rgb(1, 2, 3)",
                               "hsl(210, 50%, 0.8%)", "oklch(8% 0.01 241)"}},
                    FormsCase{0x0A0B0C,
                              {"#0A0B0C", "#0a0b0c", "0A0B0C", "0x0A0B0C", "rgb(10, 11, 12)",
                               "hsl(210, 9%, 4.3%)", "oklch(15% 0.003 248)"}}));

// The numbers of a form's text, with where each begins and ends.
struct Number {
    std::size_t at;
    std::size_t end;
};

std::vector<Number> numbersOf(const std::string& text) {
    std::vector<Number> numbers;
    for (std::size_t at = text.find_first_of("0123456789"); at != std::string::npos;) {
        const std::size_t end = text.find_first_not_of("0123456789.", at);
        numbers.push_back({at, end});
        at = text.find_first_of("0123456789", end);
    }
    return numbers;
}

// Whether a form's text reads as the colour, and for oklch() without the
// help of gamut mapping: a chroma beyond the colour's own also reads as a
// colour of the gamut's edge, but names a more colourful one.
bool namesColor(const std::string& text, TColor color) {
    if (parseColorText(text) != color) return false;
    if (!text.starts_with("oklch(")) return true;
    std::vector<double> values;
    for (const auto& [at, end] : numbersOf(text)) values.push_back(std::stod(text.substr(at)));
    return oklabNames(oklabOf(Oklch{values[0] / 100, values[1], values[2]}), color);
}

// "As few decimals as still read back": any number of the hsl() and
// oklch() forms written with one decimal fewer no longer names the colour.
TEST(ColorForms, NoNumberCanLoseADecimal) {
    for (const std::uint32_t rgb : {0x3366CCu, 0xFF0000u, 0x123456u, 0xFEDCBAu, 0x00FF7Fu,
                                    0xFF0001u, 0x7F7F7Fu, 0x010203u, 0xABCDEFu}) {
        const TColor color = colorOf(rgb);
        for (const std::string& text : {hslText(color), oklchText(color)}) {
            ASSERT_TRUE(namesColor(text, color)) << text;
            for (const auto& [at, end] : numbersOf(text)) {
                const std::string number = text.substr(at, end - at);
                const std::size_t point = number.find('.');
                if (point == std::string::npos) continue;
                const int fewer = static_cast<int>(number.size() - point - 2);
                char shorter[32];
                std::snprintf(shorter, sizeof shorter, "%.*f", fewer, std::stod(number));
                const std::string changed = text.substr(0, at) + shorter + text.substr(end);
                EXPECT_FALSE(namesColor(changed, color)) << text << " as " << changed;
            }
        }
    }
}

}  // namespace
}  // namespace tessaline
