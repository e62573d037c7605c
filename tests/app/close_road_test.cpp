// SPDX-License-Identifier: MIT
// The close road in-process: every way of closing ends the run with 0 and
// asks nothing.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include "picker_session.h"
#include "ui/tfrm_main.h"

namespace tessaline::test {
namespace {

struct CloseCase {
    const char* name;
    std::function<void(TfrmMain&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class CloseRoad : public testing::TestWithParam<CloseCase> {};

TEST_P(CloseRoad, EndsTheRunWithZeroAskingNothing) {
    BoxCloser closer;
    bool stillRunning = false;
    const int exitCode = runPicker({
        [&](TfrmMain& window) { GetParam().close(window); },
        [&](TfrmMain& window) {
            // Reached only if the loop did not end with the close.
            stillRunning = window.isVisible();
        },
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(stillRunning);
    EXPECT_TRUE(closer.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseRoad,
    testing::Values(CloseCase{"ExitButton",
                              [](TfrmMain& w) {
                                  QTest::mouseClick(&control<QPushButton>(w, "cmdExit"),
                                                    Qt::LeftButton);
                              }},
                    CloseCase{"AltX",
                              [](TfrmMain& w) { QTest::keyClick(&w, Qt::Key_X, Qt::AltModifier); }},
                    CloseCase{"WindowClose", [](TfrmMain& w) { w.close(); }}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaline::test
