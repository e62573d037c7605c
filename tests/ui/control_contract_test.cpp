// SPDX-License-Identifier: MIT
// The window's own bar and value box, as its description makes them, run
// through the contract's table that the fake controls run through
// (tests/picker/control_contract.h), with the window's handlers unhooked.
#include "tests/picker/control_contract.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "tests/support/window_controls.h"
#include "tests/support/window_fixture.h"
#include "ui/tfrm_main.h"

namespace tessaline {
namespace {

TEST(ChannelScrollBar, KeepsTheControlContract) {
    TfrmMain window;
    auto& bar = test::control<ChannelScrollBar>(window, "sbRed");
    bar.disconnect(&window);
    std::vector<int> changes;
    QObject::connect(&bar, &QScrollBar::valueChanged, [&] { changes.push_back(bar.position()); });
    contract::expectBarKeepsTheContract(bar, changes);
}

TEST(ChannelEdit, KeepsTheControlContract) {
    TfrmMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& box = test::control<ChannelEdit>(window, "txtRed");
    box.disconnect(&window);
    std::vector<std::string> changes;
    QObject::connect(&box, &ChannelEdit::change, [&] { changes.push_back(box.valueText()); });
    contract::expectEditBoxKeepsTheContract(box, changes, [&](const std::string& text) {
        test::pasteOver(box, QString::fromStdString(text));
    });
}

}  // namespace
}  // namespace tessaline
