// SPDX-License-Identifier: MIT
#include "picker/dialog_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tessaline {
namespace {

// Checks where PlaceDialog puts a dialog on a monitor, with each table row giving the monitor's
// rectangle, the dialog's size and the expected top left corner. Half of the free width goes to
// the left and a third of the free height above, both added to the monitor's own origin.
struct PlacementCase {
    MonitorRect monitor;
    int width;
    int height;
    DialogOrigin origin;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << "monitor " << c.monitor.left << "," << c.monitor.top << " " << c.monitor.width << "x"
        << c.monitor.height << ", dialog " << c.width << "x" << c.height << " -> " << c.origin.x
        << "," << c.origin.y;
}

class PlaceDialogTable : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceDialogTable, CentresAcrossAndPutsAThirdOfTheFreeHeightAbove) {
    const auto& c = GetParam();
    const DialogOrigin origin = PlaceDialog(c.monitor, c.width, c.height);
    EXPECT_EQ(origin.x, c.origin.x);
    EXPECT_EQ(origin.y, c.origin.y);
}

// The division is cut toward zero before the origin is added. For the monitor at -1280, the free
// width 1280 - 501 = 779 gives 389, and -1280 + 389 = -891; cutting after the addition would give
// -890.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaceDialogTable,
    testing::Values(
        PlacementCase{{0, 0, 1920, 1080}, 400, 300, {760, 260}},
        PlacementCase{{0, 0, 1024, 768}, 515, 433, {254, 111}},         // odd free space
        PlacementCase{{0, 0, 800, 600}, 800, 600, {0, 0}},              // exactly fits
        PlacementCase{{0, 0, 800, 600}, 801, 601, {0, 0}},              // -1 div 2 is 0
        PlacementCase{{0, 0, 800, 600}, 805, 610, {-2, -3}},            // toward zero, not down
        PlacementCase{{100, 50, 640, 480}, 700, 500, {70, 44}},         // larger, offset monitor
        PlacementCase{{1920, 0, 1280, 1024}, 500, 400, {2310, 208}},    // monitor to the right
        PlacementCase{{-1280, -200, 1280, 1024}, 501, 401, {-891, 7}},  // left of and above
        PlacementCase{{0, 1080, 1920, 1200}, 1921, 1204, {0, 1079}}));

}  // namespace
}  // namespace tessaline
