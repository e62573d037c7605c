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

}  // namespace
}  // namespace tessaline
