// SPDX-License-Identifier: MIT
#include "tests/picker/fake_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaline::fake {
namespace {

// The handler tests mean something only if the fakes keep the contract the
// real controls keep: an event once, synchronously, and only on a change.

TEST(FakeScrollBar, ClampsAndRaisesOnlyWhenThePositionChanges) {
    ControlLog log;
    FakeScrollBar bar("sb", &log);
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.position()); };
    for (int write : {0, 300, 255, 256, -7, 0, 1, 1, 254}) bar.setPosition(write);
    EXPECT_EQ(seen, (std::vector<int>{255, 0, 1, 254}));
    EXPECT_EQ(log.entries(), (std::vector<std::string>{"position sb 255", "position sb 0",
                                                       "position sb 1", "position sb 254"}));
}

TEST(FakeEditBox, RaisesOnlyWhenTheTextChanges) {
    FakeEditBox box("txt", nullptr);
    std::vector<std::string> seen;
    box.onChange = [&] { seen.push_back(box.shown()); };
    box.setValueText("0");
    box.userEdit("12");
    box.userEdit("12");
    box.setValueText("");
    box.setValueText(" ");
    EXPECT_EQ(seen, (std::vector<std::string>{"12", "", " "}));
}

TEST(FakePicker, StartsInTheWindowsStoredStateWithoutRunningAHandler) {
    FakePicker picker;
    for (Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        EXPECT_EQ(picker.channel(channel).bar.position(), 0);
        EXPECT_EQ(picker.channel(channel).value.shown(), "0");
        EXPECT_EQ(picker.channel(channel).swatch.color(), 0u);
    }
    EXPECT_EQ(picker.combined.color(), 0u);
    EXPECT_EQ(picker.hexValue.caption(), "#000000");
    EXPECT_TRUE(picker.handlerCalls().empty());
    EXPECT_TRUE(picker.log.entries().empty());
}

}  // namespace
}  // namespace tessaline::fake
