// SPDX-License-Identifier: MIT
#include "tests/picker/fake_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/picker/control_contract.h"

namespace tessaline::fake {
namespace {

// The handler tests mean something only if the fakes keep the contract the
// real controls keep (tests/ui/control_contract_test.cpp runs those through
// the same rows): an event once, synchronously, and only on a change.

TEST(FakeScrollBar, KeepsTheControlContract) {
    ControlLog log;
    FakeScrollBar bar("sb", &log);
    std::vector<int> changes;
    bar.onChange = [&] { changes.push_back(bar.position()); };
    contract::expectBarKeepsTheContract(bar, changes);
    EXPECT_EQ(log.entries(),
              (std::vector<std::string>{"position sb 255", "position sb 0", "position sb 1",
                                        "position sb 254", "position sb 0", "position sb 255"}));
}

TEST(FakeEditBox, KeepsTheControlContract) {
    FakeEditBox box("txt", nullptr);
    std::vector<std::string> changes;
    box.onChange = [&] { changes.push_back(box.shown()); };
    contract::expectEditBoxKeepsTheContract(box, changes,
                                            [&](const std::string& text) { box.userEdit(text); });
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
