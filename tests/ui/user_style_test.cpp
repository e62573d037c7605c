// SPDX-License-Identifier: MIT
// The user's choices of look: a style named on the command line replaces the
// classic one, and under it and a style sheet every swatch still shows its
// own colour. Its own main(): Qt reads -style once, as its application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"

namespace tessaline {
namespace {

using test::shownColor;

class UserStyleTest : public test::WindowFixture {};

TEST_F(UserStyleTest, TheStyleNamedWithDashStyleIsTheWindows) {
    EXPECT_EQ(QApplication::style()->name(), "fusion");
    EXPECT_EQ(ui().sbRed->style()->name(), "fusion");
    // Its bars are drawn its own way, not as the classic ones.
    const QImage chosen = ui().sbRed->grab().toImage();
    // A widget does not own the style it is given: the test does, and gives
    // the bar back to the application's style before it ends.
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ui().sbRed->setStyle(windows.get());
    const QImage classic = ui().sbRed->grab().toImage();
    ui().sbRed->setStyle(nullptr);
    EXPECT_NE(chosen, classic);
}

TEST_F(UserStyleTest, UnderAStyleSheetEverySwatchShowsItsOwnColour) {
    qApp->setStyleSheet(
        QStringLiteral("QWidget { background: #202020; color: #E0E0E0; } "
                       "QLineEdit { background: #303030; color: white; }"));
    ui().sbRed->setValue(200);
    ui().sbGreen->setValue(100);
    ui().sbBlue->setValue(50);
    EXPECT_EQ(ui().txtRedCol->background(), QColor(200, 0, 0));
    EXPECT_EQ(shownColor(*ui().txtRedCol), QColor(200, 0, 0));
    EXPECT_EQ(shownColor(*ui().txtGreenCol), QColor(0, 100, 0));
    EXPECT_EQ(shownColor(*ui().txtBlueCol), QColor(0, 0, 50));
    EXPECT_EQ(shownColor(*ui().txtRGBCol), QColor(200, 100, 50));
    // The chosen colour's swatch shows the window colour until a colour is chosen.
    EXPECT_EQ(shownColor(*ui().txtWinPalCol), ui().txtWinPalCol->background());
    qApp->setStyleSheet(QString());
}

// The focus shows on a swatch whatever its colour, the style's own
// highlight colour and the window colour included.
TEST_F(UserStyleTest, TheFocusShowsOnASwatchOfAnyColour) {
    const QPalette colours = QApplication::palette();
    const QColor cases[] = {Qt::black,
                            Qt::white,
                            QColor(128, 128, 128),
                            colours.color(QPalette::Highlight),
                            colours.color(QPalette::Base),
                            colours.color(QPalette::Window)};
    for (const QColor& colour : cases) {
        ui().txtRGBCol->setBackground(colour);
        ui().cmdExit->setFocus();
        const QImage unfocused = ui().txtRGBCol->grab().toImage();
        ui().txtRGBCol->setFocus();
        ASSERT_TRUE(ui().txtRGBCol->hasFocus());
        const QImage focused = ui().txtRGBCol->grab().toImage();
        int changed = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                if (focused.pixelColor(x, y) != unfocused.pixelColor(x, y)) ++changed;
        // More than a few pixels: a rectangle's worth.
        EXPECT_GT(changed, focused.width()) << colour.name().toStdString();
    }
}

}  // namespace
}  // namespace tessaline

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("QT_STYLE_OVERRIDE");
    std::vector<char*> arguments(argv, argv + argc);
    char style[] = "-style";
    char fusion[] = "fusion";
    arguments.insert(arguments.begin() + 1, {style, fusion});
    int count = int(arguments.size());
    QApplication app(count, arguments.data());
    testing::InitGoogleTest(&count, arguments.data());
    return RUN_ALL_TESTS();
}
