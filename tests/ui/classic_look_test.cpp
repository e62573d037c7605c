// SPDX-License-Identifier: MIT
// The window's look: the style's own changes to Qt's "Windows" style.
#include "ui/look/classic_look.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QStyle>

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

}  // namespace
}  // namespace tessaline
