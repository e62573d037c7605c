// SPDX-License-Identifier: MIT
#include "picker/portal_color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "picker/color_values.h"

namespace tessaline {
namespace {

// Checks how fractions from the portal become 0..255 channels and how three of them become one
// colour. Single fractions go through a table of rounding and clamping cases, then all 256
// channels make the round trip as double and as float. Values that are not finite must give no
// channel, and one NaN must leave the whole colour empty.
struct UnitCase {
    double fraction;
    int channel;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.fraction << " -> " << c.channel;
}

class ChannelFromUnitTable : public testing::TestWithParam<UnitCase> {};

TEST_P(ChannelFromUnitTable, RoundsToTheNearestChannel) {
    EXPECT_EQ(channelFromUnit(GetParam().fraction), GetParam().channel)
        << "fraction " << GetParam().fraction;
}

// Finite values outside 0..1 are clamped however far out they lie, so 7.0 gives 255 just as
// 1.0000001 does. The 0.4 / 255 and 0.6 / 255 rows sit either side of the half step between
// channels 0 and 1.
INSTANTIATE_TEST_SUITE_P(Table, ChannelFromUnitTable,
                         testing::Values(UnitCase{0.0, 0}, UnitCase{1.0, 255},
                                         UnitCase{0.5, 128},   // 127.5: a half goes up
                                         UnitCase{0.25, 64},   // 63.75, not 63
                                         UnitCase{0.75, 191},  // 191.25
                                         UnitCase{1.0 / 255, 1}, UnitCase{254.0 / 255, 254},
                                         UnitCase{0.4 / 255, 0}, UnitCase{0.6 / 255, 1},
                                         UnitCase{1.0000001, 255}, UnitCase{-0.0000001, 0},
                                         UnitCase{7.0, 255}, UnitCase{-3.0, 0}));

// Every channel the portal could mean comes back as itself, also from the
// float the desktop may have held it in.
TEST(ChannelFromUnit, EveryChannelSurvivesTheTripThroughAFraction) {
    for (int channel = 0; channel <= 255; ++channel) {
        EXPECT_EQ(channelFromUnit(channel / 255.0), channel);
        // A float's rounding error, scaled by 255, stays far below half a channel, so rounding to
        // nearest recovers the channel where truncation could drop to the one below.
        EXPECT_EQ(channelFromUnit(static_cast<float>(channel / 255.0)), channel);
    }
}

TEST(ChannelFromUnit, ANonNumberIsNoChannel) {
    EXPECT_FALSE(channelFromUnit(std::numeric_limits<double>::quiet_NaN()));
    // Infinity is not clamped to 255 as 7.0 is: it counts as no number.
    EXPECT_FALSE(channelFromUnit(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(channelFromUnit(-std::numeric_limits<double>::infinity()));
}

TEST(ColorFromUnitChannels, GivesTheColourOfTheThreeRoundedChannels) {
    const auto color = colorFromUnitChannels(0.5, 0.25, 1.0);
    // Stops the test here, since the lines below dereference the result.
    ASSERT_TRUE(color);
    EXPECT_EQ(redOf(*color), 128);
    EXPECT_EQ(greenOf(*color), 64);
    EXPECT_EQ(blueOf(*color), 255);
    EXPECT_EQ(HexValueFromColor(*color), "#8040FF");
}

TEST(ColorFromUnitChannels, IsNoneWhenAnyChannelIsNoNumber) {
    // NaN takes each position in turn, so a check that skipped one channel would fail here.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(colorFromUnitChannels(nan, 0, 0));
    EXPECT_FALSE(colorFromUnitChannels(0, nan, 0));
    EXPECT_FALSE(colorFromUnitChannels(0, 0, nan));
}

}  // namespace
}  // namespace tessaline
