// SPDX-License-Identifier: MIT
#include "picker/color_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "picker/named_colors.h"

namespace tessaline {
namespace {

// A colour as the texts write it, 0xRRGGBB, turned into the picker's
// 0x00BBGGRR independently of the code under test.
TColor rgb(std::uint32_t value) {
    return (value >> 16 & 0xFF) | (value & 0xFF00) | (value & 0xFF) << 16;
}

struct NameCase {
    std::uint32_t rgb;  // 0xRRGGBB
    std::string name;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << std::hex << std::uppercase << "#" << c.rgb << " (" << c.name << ")";
}

class ColorNames : public testing::TestWithParam<NameCase> {};

TEST_P(ColorNames, NamesTheColour) {
    EXPECT_EQ(colorName(rgb(GetParam().rgb)), GetParam().name);
}

// The nearest names were worked out apart from this code, from the OKLab
// formulas, and each stands well ahead of the next nearest.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorNames,
    testing::Values(
        // The list's own colours, CSS4's rebeccapurple among them.
        NameCase{0x008000, "green"}, NameCase{0x663399, "rebeccapurple"},
        NameCase{0xFF7F50, "coral"}, NameCase{0x000000, "black"}, NameCase{0xFFFFFF, "white"},
        NameCase{0xF0F8FF, "aliceblue"}, NameCase{0xFF0000, "red"},
        // Two names for one colour: the later in alphabetical order.
        NameCase{0x00FFFF, "cyan"}, NameCase{0xFF00FF, "magenta"}, NameCase{0x808080, "grey"},
        NameCase{0xA9A9A9, "darkgrey"}, NameCase{0x2F4F4F, "darkslategrey"},
        NameCase{0x778899, "lightslategrey"},
        // One step off a named colour.
        NameCase{0xFF7F51, "near coral"}, NameCase{0xFE0000, "near red"},
        NameCase{0x010101, "near black"}, NameCase{0x008001, "near green"},
        NameCase{0x00FEFE, "near cyan"}, NameCase{0xFE00FE, "near magenta"},
        NameCase{0x7F7F7F, "near grey"}, NameCase{0xA9A9AA, "near darkgrey"},
        NameCase{0x336699, "near steelblue"},
        // Colours whose nearest name in RGB distance, or in OKLab without
        // linear light, is another: crimson, cornflowerblue, olivedrab,
        // darkorchid (blueviolet without linear light), mediumseagreen.
        NameCase{0xF6243B, "near red"}, NameCase{0x52B3FD, "near deepskyblue"},
        NameCase{0x79842E, "near olive"}, NameCase{0x941FCE, "near darkviolet"},
        NameCase{0x4A9970, "near seagreen"}));

TEST(HexTextWithName, NamesThePlainHexTextOfAColourOnly) {
    EXPECT_EQ(hexTextWithName("#FF7F50", " · "), "#FF7F50 · coral");
    EXPECT_EQ(hexTextWithName("#FF7F51", ", "), "#FF7F51, near coral");
    EXPECT_EQ(hexTextWithName("#008000", ""), "#008000green");
    // A channel outside 0..255 makes a longer text, which names no colour.
    EXPECT_EQ(hexTextWithName("#12C1000", " · "), "#12C1000");
    EXPECT_EQ(hexTextWithName("#FFFFFFFF0000", " · "), "#FFFFFFFF0000");
}

TEST(ColorNameMatches, EveryNameOfTheListIsItsColoursOwn) {
    std::map<std::uint32_t, std::string_view> standing;  // the later name of each colour
    for (const NamedColor& named : namedColors())
        standing[named.rgb] = std::max(standing[named.rgb], named.name);
    for (const NamedColor& named : namedColors()) {
        EXPECT_EQ(nearestColorName(rgb(named.rgb)), (ColorNameMatch{standing[named.rgb], true}))
            << named.name;
    }
}

// The OKLab of a 0xRRGGBB colour, written from the published formulas apart
// from the code under test.
std::array<double, 3> referenceLab(std::uint32_t value) {
    const auto linear = [](std::uint32_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = linear(value >> 16 & 0xFF), g = linear(value >> 8 & 0xFF),
                 b = linear(value & 0xFF);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// Every name searched for each colour of a spread across the cube: the
// nearest must agree wherever no other colour of the list is nearly as near.
TEST(ColorNameMatches, TheNearestNameIsTheOneAFullSearchFinds) {
    std::vector<std::array<double, 3>> labs;
    for (const NamedColor& named : namedColors()) labs.push_back(referenceLab(named.rgb));
    const auto names = namedColors();
    int compared = 0;
    for (std::uint32_t value = 0; value <= 0xFFFFFF; value += 4099) {
        const auto lab = referenceLab(value);
        double best = std::numeric_limits<double>::infinity(), runnerUp = best;
        std::size_t bestIndex = 0;
        for (std::size_t i = 0; i < labs.size(); ++i) {
            const double d0 = lab[0] - labs[i][0], d1 = lab[1] - labs[i][1],
                         d2 = lab[2] - labs[i][2];
            const double distance = d0 * d0 + d1 * d1 + d2 * d2;
            // Twin names of one colour tie; the next colour must be clearly farther.
            if (names[i].rgb == names[bestIndex].rgb && distance == best) continue;
            if (distance < best) {
                runnerUp = best;
                best = distance;
                bestIndex = i;
            } else {
                runnerUp = std::min(runnerUp, distance);
            }
        }
        if (runnerUp - best < 1e-9) continue;
        const ColorNameMatch found = nearestColorName(rgb(value));
        const auto foundColor = std::ranges::find(names, found.name, &NamedColor::name)->rgb;
        EXPECT_EQ(foundColor, names[bestIndex].rgb)
            << std::hex << value << ": " << found.name << ", not " << names[bestIndex].name;
        ++compared;
    }
    EXPECT_GT(compared, 4000);
}

// All 16.7 million colours, in four slices of red that can run side by
// side: each gets a name of the list, exact exactly for the list's own colours.
class EveryColour : public testing::TestWithParam<std::uint32_t> {};

TEST_P(EveryColour, HasAName) {
    const std::uint32_t firstRed = GetParam(), lastRed = firstRed + 63;
    std::unordered_set<const char*> names;
    std::unordered_set<std::uint32_t> listed;
    for (const NamedColor& named : namedColors()) {
        names.insert(named.name.data());
        if ((named.rgb >> 16) >= firstRed && (named.rgb >> 16) <= lastRed) listed.insert(named.rgb);
    }
    std::uint32_t exact = 0, unnamed = 0, wronglyExact = 0;
    const char* lastName = nullptr;
    for (std::uint32_t value = firstRed << 16; value <= (lastRed << 16 | 0xFFFF); ++value) {
        const ColorNameMatch match = nearestColorName(rgb(value));
        // Neighbours mostly share a name: look up only a new one.
        if (match.name.data() != lastName) {
            if (!names.contains(match.name.data())) ++unnamed;
            lastName = match.name.data();
        }
        if (match.exact) {
            ++exact;
            if (!listed.contains(value)) ++wronglyExact;
        }
    }
    EXPECT_EQ(unnamed, 0u);
    EXPECT_EQ(wronglyExact, 0u);
    EXPECT_EQ(exact, listed.size());
}

INSTANTIATE_TEST_SUITE_P(RedFrom, EveryColour, testing::Values(0u, 64u, 128u, 192u));

}  // namespace
}  // namespace tessaline
