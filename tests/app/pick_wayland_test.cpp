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
#include <QTimer>
#include <memory>

#include "picker_session.h"
#include "ui/tfrm_main.h"

namespace tessaline::test {
namespace {

TEST(PickOnWayland, WithoutAPortalTheErrorBoxSaysThisDesktopOffersNoPicking) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    BoxCloser closer;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the picker's loop was still running after 30 s";
        QCoreApplication::exit(99);
    });
    watchdog.start(30000);
    const int exitCode = app().run([&closer] {
        auto window = std::make_unique<TfrmMain>();
        QTimer::singleShot(0, window.get(), [window = window.get(), &closer] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            auto* pick = window->findChild<QAction*>(QStringLiteral("actPickFromScreen"));
            ASSERT_NE(pick, nullptr);
            pick->trigger();
            EXPECT_TRUE(QTest::qWaitFor([&closer] { return closer.seen().size() == 1; }, 10000));
            window->close();
        });
        return window;
    });
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].text,
              QStringLiteral("This desktop offers no colour picking from the screen."));
    EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace tessaline::test
