// SPDX-License-Identifier: MIT
// The window natively on Wayland with no desktop portal on the session bus:
// a pick has no way to go, and the error box says so. Run by portal_e2e.sh
// on a headless Weston compositor, with the program's own application
// object; Weston gives the headless window no keyboard, so the pick starts
// from the window's "Pick from Screen" itself rather than its key.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QTest>

#include "picker_session.h"
#include "ui/tfrm_main.h"

namespace tessaline::test {
namespace {

TEST(PickOnWayland, WithoutAPortalTheErrorBoxSaysThisDesktopOffersNoPicking) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    BoxCloser closer;
    const int exitCode = runPicker(
        {[](TfrmMain& window) {
             auto* pick = window.findChild<QAction*>(QStringLiteral("actPickFromScreen"));
             ASSERT_NE(pick, nullptr);
             pick->trigger();
         },
         [&closer](TfrmMain&) {
             EXPECT_TRUE(QTest::qWaitFor([&closer] { return closer.seen().size() == 1; }, 10000));
         }},
        WindowReady::Exposed);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].text,
              QStringLiteral("This desktop offers no colour picking from the screen."));
    EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace tessaline::test
