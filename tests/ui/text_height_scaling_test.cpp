// SPDX-License-Identifier: MIT
#include "ui/look/text_height_scaling.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QScrollBar>

#include "tests/support/clipped_texts.h"
#include "tests/support/window_controls.h"
#include "ui/tfrm_main.h"

namespace tessaline {
namespace {

TEST(MulDiv, RoundsToTheNearestHalvesAwayFromZero) {
    struct Case {
        int value, numerator, denominator, expected;
    };
    // Negative products need the half subtracted: -11 * 144 is -1584, and (-1584 - 48) / 96 gives
    // -17, while adding 48 would truncate to -16. The last case puts the sign on the numerator
    // instead.
    const Case cases[] = {{-11, 144, 96, -17},                      // -16.5
                          {-11, 120, 96, -14},                      // -13.75
                          {8, 16, 13, 10},                          // 9.85
                          {13, 16, 13, 16},    {438, 20, 13, 674},  // 673.8
                          {0, 5, 13, 0},       {1, 1, 2, 1},       {-1, 1, 2, -1}, {3, -1, 2, -2}};
    for (const Case& c : cases)
        EXPECT_EQ(mulDiv(c.value, c.numerator, c.denominator), c.expected)
            << c.value << "*" << c.numerator << "/" << c.denominator;
}

TEST(TextHeightScaling, TheDesignedFontNeedsNoScaling) {
    TfrmMain window;
    // The other tests' ratios rest on this baseline: a designed height of 13 belongs to a 438 x
    // 207 window.
    EXPECT_EQ(measuredTextHeight(window.font()), kDesignedTextHeight);
    EXPECT_EQ(window.size(), QSize(438, 207));
}

TEST(TextHeightScaling, ATallerFontScalesEveryControlByOneRatio) {
    TfrmMain window;
    const test::WindowControls ui(window);
    scaleToTextHeight(window, 26);  // twice the designed height
    // The ratio is 26 / 13 = 2, so 438 x 207 doubles exactly and no rounding can hide an error.
    EXPECT_EQ(window.size(), QSize(876, 414));
    EXPECT_EQ(ui.grpRGBPicker->geometry(), QRect(16, 16, 850, 274));
    EXPECT_EQ(ui.sbRed->geometry(), QRect(16, 32, 674, 32));
    EXPECT_EQ(ui.cmdExit->geometry(), QRect(672, 352, 194, 50));
    // Edit boxes are as high as their text plus their border.
    EXPECT_EQ(ui.txtRed->geometry(), QRect(752, 32, 82, 34));
    // Adjacent edges stay adjacent: the strip still starts under its bar.
    EXPECT_EQ(ui.imgRed->geometry().top(), ui.sbRed->geometry().bottom() + 1);
}

TEST(TextHeightScaling, OddRatiosKeepEdgesTogether) {
    TfrmMain window;
    const test::WindowControls ui(window);
    // 17 / 13 is not a whole ratio, so positions and sizes rounded separately could leave a gap or
    // overlap of a pixel.
    scaleToTextHeight(window, 17);
    // QRect::bottom() is top + height - 1, hence the + 1 to reach the next free row.
    EXPECT_EQ(ui.imgGreen->geometry().top(), ui.sbGreen->geometry().bottom() + 1);
    EXPECT_EQ(ui.imgBlue->geometry().left(), mulDiv(24, 17, 13));
    // The right edge is scaled from its own design coordinate: 24 becomes 31 and 329 becomes 430,
    // which leaves a width of 399.
    EXPECT_EQ(ui.imgBlue->geometry().right() + 1, mulDiv(24 + 305, 17, 13));
}

// A platform theme may set the application's font once the program runs
// (qt6ct does, at its start and whenever its settings change): the window
// keeps the font its layout was made for, so no caption is cut.
TEST(TextHeightScaling, TheWindowKeepsTheFontItWasLaidOutFor) {
    TfrmMain window;
    const QString laidOut = window.font().toString();
    const QFont before = QApplication::font();
    QFont later(QStringLiteral("DejaVu Sans"), 16);
    later.setBold(true);
    QApplication::setFont(later);
    QCoreApplication::processEvents();  // where widgets hear of it
    for (const QWidget* control : window.findChildren<QWidget*>())
        EXPECT_EQ(control->font().toString(), laidOut) << control->objectName().toStdString();
    EXPECT_EQ(test::describe(test::clippedTexts(window)), "");
    QApplication::setFont(before);
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace tessaline
