// SPDX-License-Identifier: MIT
#include "picker/loupe_place.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tessaline {
namespace {

// Runs placeLoupe over a table of monitors and pointer positions, holding each result to an exact
// origin and to two general rules: the loupe lies wholly on the monitor, and it clears the
// pointer's pixel by the gap along at least one axis. The rules restate what the exact origins
// imply, so a mistyped row fails too. Monitors with no room beside the pointer are checked apart,
// by origin alone.
struct LoupeCase {
    const char* where;
    MonitorRect monitor;
    ScreenPoint pointer;
    ScreenPoint origin;
};

void PrintTo(const LoupeCase& c, std::ostream* os) {
    *os << c.where << ": monitor " << c.monitor.left << "," << c.monitor.top << " "
        << c.monitor.width << "x" << c.monitor.height << ", pointer " << c.pointer.x << ","
        << c.pointer.y;
}

// The table's origins follow from these sizes: pointer + 1 + 12 on the near side, so 100 gives
// 113, or pointer - 12 - 90 across and pointer - 12 - 108 down when flipped, so 639 gives 537 and
// 799 gives 679.
constexpr int kWidth = 90;
constexpr int kHeight = 108;
constexpr int kGap = 12;

class PlaceLoupeTable : public testing::TestWithParam<LoupeCase> {};

TEST_P(PlaceLoupeTable, StaysOnTheMonitorBesideThePointer) {
    const LoupeCase& c = GetParam();
    const ScreenPoint origin = placeLoupe(c.monitor, c.pointer, kWidth, kHeight, kGap);
    EXPECT_EQ(origin, c.origin) << "got " << origin.x << "," << origin.y;
    // On the monitor, whole.
    EXPECT_GE(origin.x, c.monitor.left);
    EXPECT_GE(origin.y, c.monitor.top);
    // The far edges are exclusive: an origin of 550 ends at 640 and still fits a monitor 640 wide.
    EXPECT_LE(origin.x + kWidth, c.monitor.left + c.monitor.width);
    EXPECT_LE(origin.y + kHeight, c.monitor.top + c.monitor.height);
    // Clear of the pointer's pixel by the gap, on one side or the other.
    const bool clearAcross =
        origin.x >= c.pointer.x + 1 + kGap || origin.x + kWidth <= c.pointer.x - kGap;
    const bool clearDown =
        origin.y >= c.pointer.y + 1 + kGap || origin.y + kHeight <= c.pointer.y - kGap;
    EXPECT_TRUE(clearAcross || clearDown);
}

constexpr MonitorRect kLeft{0, 0, 640, 800};
constexpr MonitorRect kRight{640, 0, 640, 800};
constexpr MonitorRect kBelow{-300, 1080, 1920, 1200};  // left of and below the first

// The two fit rows sit either side of the limit: 537 gives 550 + 90 = 640, which fits, while 538
// would end at 641 and so flips to 538 - 102 = 436.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaceLoupeTable,
    testing::Values(
        LoupeCase{"open space", kLeft, {100, 100}, {113, 113}},
        LoupeCase{"top-left corner", kLeft, {0, 0}, {13, 13}},
        LoupeCase{"right edge", kLeft, {639, 300}, {639 - 12 - 90, 313}},
        LoupeCase{"bottom edge", kLeft, {300, 799}, {313, 799 - 12 - 108}},
        LoupeCase{"bottom-right corner", kLeft, {639, 799}, {537, 679}},
        LoupeCase{"just fits right", kLeft, {537, 10}, {550, 23}},
        LoupeCase{"one short on the right", kLeft, {538, 10}, {436, 23}},
        LoupeCase{"second monitor, its left edge", kRight, {640, 400}, {653, 413}},
        LoupeCase{"second monitor, its right edge", kRight, {1279, 0}, {1177, 13}},
        LoupeCase{"monitor at negative x, its top-left", kBelow, {-300, 1080}, {-287, 1093}},
        LoupeCase{"monitor at negative x, its bottom-right", kBelow, {1619, 2279}, {1517, 2159}}));

// On a monitor too small for the loupe on either side, it is pushed onto the
// monitor, its top-left corner first.
TEST(PlaceLoupe, AMonitorTooSmallKeepsTheLoupesTopLeftOnIt) {
    const MonitorRect tiny{100, 50, 60, 80};
    EXPECT_EQ(placeLoupe(tiny, {130, 90}, kWidth, kHeight, kGap), (ScreenPoint{100, 50}));
    // Across, neither side fits: 88 + 90 passes 150 and 75 - 102 is negative, so x ends at 0. Down
    // there is room, so y keeps its usual 100 + 13.
    const MonitorRect narrow{0, 0, 150, 800};
    EXPECT_EQ(placeLoupe(narrow, {75, 100}, kWidth, kHeight, kGap), (ScreenPoint{0, 113}));
}

// Monitors of Windows' virtual screen, each at its own scale, in the screen's
// own pixels: a 100 % one, a 125 % one to its right (taller), and a 150 %
// one to its left.
constexpr ScaledMonitor kAt100{{0, 0, 1920, 1080}, 1.0};
constexpr ScaledMonitor kAt125{{1920, 0, 2560, 1440}, 1.25};
constexpr ScaledMonitor kAt150{{-1920, 0, 1920, 1200}, 1.5};
constexpr ScaledMonitor kMixed[] = {kAt100, kAt125, kAt150};

TEST(MonitorHolding, IsTheMonitorShowingThePixelOrTheNearest) {
    struct Case {
        ScreenPoint pixel;
        int monitor;
    };
    for (const Case& c : {Case{{0, 0}, 0}, Case{{1919, 1079}, 0}, Case{{1920, 0}, 1},
                          Case{{4479, 1439}, 1}, Case{{-1, 0}, 2}, Case{{-1920, 1199}, 2},
                          // below the 100 % monitor, beside the taller 125 % one
                          Case{{1000, 1200}, 0}, Case{{1900, 1300}, 1},
                          // far off every monitor
                          Case{{-5000, -5000}, 2}}) {
        EXPECT_EQ(monitorHolding(kMixed, c.pixel), c.monitor) << c.pixel.x << "," << c.pixel.y;
    }
    EXPECT_EQ(monitorHolding({}, {0, 0}), -1);
}

struct ScaledLoupeCase {
    const char* where;
    ScreenPoint pointer;
    LoupeRect loupe;
};

void PrintTo(const ScaledLoupeCase& c, std::ostream* os) {
    *os << c.where << ": pointer " << c.pointer.x << "," << c.pointer.y;
}

class PlaceLoupeAmongTable : public testing::TestWithParam<ScaledLoupeCase> {};

// The loupe (90 x 108 of Qt's pixels, 16 from the pointer) takes the scale
// of the pointer's monitor: 113 x 135 and 20 at 125 %, 135 x 162 and 24 at
// 150 %, and stays whole on that monitor.
TEST_P(PlaceLoupeAmongTable, TakesThePointersMonitorAndItsScale) {
    const ScaledLoupeCase& c = GetParam();
    const LoupeRect loupe = placeLoupeAmong(kMixed, c.pointer, 90, 108, 16);
    EXPECT_EQ(loupe, c.loupe) << "got " << loupe.origin.x << "," << loupe.origin.y << " "
                              << loupe.width << "x" << loupe.height;
    const MonitorRect& monitor = kMixed[monitorHolding(kMixed, c.pointer)].rect;
    EXPECT_GE(loupe.origin.x, monitor.left);
    EXPECT_GE(loupe.origin.y, monitor.top);
    EXPECT_LE(loupe.origin.x + loupe.width, monitor.left + monitor.width);
    EXPECT_LE(loupe.origin.y + loupe.height, monitor.top + monitor.height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceLoupeAmongTable,
    testing::Values(
        ScaledLoupeCase{"100 %, open space", {100, 100}, {{117, 117}, 90, 108}},
        ScaledLoupeCase{"100 %, its right edge", {1919, 500}, {{1813, 517}, 90, 108}},
        ScaledLoupeCase{"125 %, its left edge", {1920, 100}, {{1941, 121}, 113, 135}},
        ScaledLoupeCase{"125 %, its bottom-right corner", {4479, 1439}, {{4346, 1284}, 113, 135}},
        ScaledLoupeCase{"150 %, open space", {-1000, 500}, {{-975, 525}, 135, 162}},
        ScaledLoupeCase{"150 %, its right edge", {-1, 0}, {{-160, 25}, 135, 162}},
        ScaledLoupeCase{"below the 100 % monitor", {1000, 1200}, {{1017, 972}, 90, 108}}));

TEST(PlaceLoupeAmong, NoMonitorKnownPutsItBelowRightUnscaled) {
    EXPECT_EQ(placeLoupeAmong({}, {10, 20}, 90, 108, 16), (LoupeRect{{27, 37}, 90, 108}));
}

}  // namespace
}  // namespace tessaline
