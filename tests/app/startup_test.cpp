// SPDX-License-Identifier: MIT
// Start-up in-process, offscreen: what the application is made ready with,
// and the window that the loop shows.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QProxyStyle>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/version.h"
#include "picker_session.h"
#include "ui/look/window_font.h"
#include "ui/tfrm_main.h"

namespace tessaline::test {
namespace {

const QString kTitle = QStringLiteral("Tessaline Color Picker");

TEST(Startup, PreparesTheApplicationThenShowsTheWindowWithTheLoop) {
    bool visibleWhenMade = true;
    bool activeInLoop = false;
    const int exitCode = app().run([&] {
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), kTitle);
        EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral(TESSALINE_VERSION));
        const auto* look = qobject_cast<QProxyStyle*>(QApplication::style());
        EXPECT_TRUE(look != nullptr &&
                    look->baseStyle()->name().compare("windows", Qt::CaseInsensitive) == 0);
        EXPECT_EQ(QApplication::font().family(), windowFont().family());
        EXPECT_EQ(QApplication::font().pixelSize(), 11);

        auto window = std::make_unique<TfrmMain>();
        visibleWhenMade = window->isVisible();
        QTimer::singleShot(0, window.get(), [&activeInLoop, window = window.get()] {
            activeInLoop = QTest::qWaitForWindowActive(window);
            EXPECT_EQ(app().frmMain(), window);
            window->close();
        });
        return window;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(visibleWhenMade);
    EXPECT_TRUE(activeInLoop);
    EXPECT_EQ(app().frmMain(), nullptr);  // destroyed with the end of the run
}

TEST(Startup, TheWindowShowsTheApplicationIcon) {
    const QImage drawn(QStringLiteral(TESSALINE_ICON_PNG_32));
    ASSERT_FALSE(drawn.isNull());
    runPicker({[&](TfrmMain& window) {
        const QIcon icon = window.windowIcon();
        // The sizes a title bar and a task switcher draw; no more, since each
        // one given is decoded and sent to the window manager at start-up.
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}}));
        EXPECT_EQ(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                  drawn.convertToFormat(QImage::Format_ARGB32));
    }});
}

}  // namespace
}  // namespace tessaline::test
