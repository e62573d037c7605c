// SPDX-License-Identifier: MIT
// The window's look: the style's own changes to Qt's "Windows" style, and
// the system colours where the desktop sets none.
#include "ui/look/classic_look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "picker/contrast.h"
#include "tests/support/qt_print.h"
#include "ui/controls/qt_color.h"
#include "ui/look/desktop_palette.h"
#include "ui/look/readable_palette.h"
#include "ui/setup.h"

namespace tessaline {
namespace {

TEST(ClassicLook, TheErrorIconIsARedDiscWithAWhiteCross) {
    setUpUi();
    const QImage icon =
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32).toImage();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(16, 16), QColor(Qt::white));  // where the strokes cross
    EXPECT_EQ(icon.pixelColor(16, 5), QColor(255, 0, 0));   // the disc above the cross
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);            // a round icon: clear corners
}

TEST(ClassicLook, ScrollBarThumbsAreSquare) {
    setUpUi();
    const QStyle* style = QApplication::style();
    EXPECT_EQ(style->pixelMetric(QStyle::PM_ScrollBarSliderMin),
              style->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// The tests' platform, like a bare X session, has a theme that knows no
// desktop colours: it answers with Qt's placeholder, which is no scheme.
TEST(ClassicLook, WhereTheDesktopSetsNoColoursTheSystemColoursAreTheClassicOnes) {
    setUpUi();
    EXPECT_FALSE(desktopPalette().has_value());
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    EXPECT_EQ(systemColours(), windows->standardPalette());
    const QPalette colours = QApplication::palette();
    EXPECT_EQ(colours.color(QPalette::Window), QColor(212, 208, 200));  // clBtnFace
    EXPECT_EQ(colours.color(QPalette::Button), QColor(212, 208, 200));
    EXPECT_EQ(colours.color(QPalette::Base), QColor(Qt::white));        // clWindow
    EXPECT_EQ(colours.color(QPalette::WindowText), QColor(Qt::black));  // clWindowText
}

TEST(ReadablePalette, GivesATextTooCloseToItsBackgroundBlackOrWhite) {
    struct Case {
        QPalette::ColorRole background, text;
        QColor behind, written, expected;
    };
    const Case cases[] = {
        // A dark face a scheme set without a text colour: white on it.
        {QPalette::Window, QPalette::WindowText, QColor(0x22, 0x20, 0x20), Qt::black, Qt::white},
        {QPalette::Button, QPalette::ButtonText, QColor(0, 0, 0x80), QColor(0, 0, 0x60), Qt::white},
        // A light base with light text: black on it.
        {QPalette::Base, QPalette::Text, QColor(0xF0, 0xF0, 0xF0), Qt::white, Qt::black},
        {QPalette::Highlight, QPalette::HighlightedText, QColor(0xFF, 0xFF, 0),
         QColor(0xE0, 0xE0, 0), Qt::black},
        {QPalette::ToolTipBase, QPalette::ToolTipText, QColor(0x80, 0x80, 0x80),
         QColor(0x90, 0x90, 0x90), Qt::black},
        // Readable pairs stay as the scheme has them, mid contrasts too.
        {QPalette::Window, QPalette::WindowText, QColor(0x22, 0x20, 0x20), QColor(0xE7, 0xE4, 0xE0),
         QColor(0xE7, 0xE4, 0xE0)},
        {QPalette::Base, QPalette::Text, Qt::black, QColor(0xFF, 0xFF, 0), QColor(0xFF, 0xFF, 0)},
        {QPalette::Window, QPalette::WindowText, QColor(0xD4, 0xD0, 0xC8), QColor(0x60, 0x60, 0x60),
         QColor(0x60, 0x60, 0x60)},
    };
    for (const Case& c : cases) {
        QPalette scheme(Qt::black, Qt::white);
        scheme.setColor(c.background, c.behind);
        scheme.setColor(c.text, c.written);
        scheme.setColor(QPalette::Disabled, c.text, c.behind);
        const QPalette readable = withReadableText(scheme);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_EQ(readable.color(group, c.text), c.expected)
                << c.written.name().toStdString() << " on " << c.behind.name().toStdString()
                << " in group " << group;
            EXPECT_GE(contrastRatio(fromQColor(readable.color(group, c.text)),
                                    fromQColor(readable.color(group, c.background))),
                      kLeastTextContrast);
            EXPECT_EQ(readable.color(group, c.background), c.behind);
        }
        // Greyed text is greyed on purpose.
        EXPECT_EQ(readable.color(QPalette::Disabled, c.text), c.behind);
    }
}

}  // namespace
}  // namespace tessaline
