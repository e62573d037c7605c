// SPDX-License-Identifier: MIT
#include "ui/look/text_height_scaling.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

namespace tessaline {

namespace {

// An edit box is as high as its text plus its sunken border and margins.
constexpr int kEditBoxChrome = 8;

void scaleChildren(QWidget& parent, int measured) {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own is positioned on the screen, not in the parent, so
        // it and its children keep their geometry.
        if (child->isWindow()) continue;
        const QRect old = child->geometry();
        const int left = mulDiv(old.left(), measured, kDesignedTextHeight);
        const int top = mulDiv(old.top(), measured, kDesignedTextHeight);
        // Scaling the right edge, not the width, keeps touching neighbours touching: at 3/2, left
        // 1 and width 1 give 2 and 3 - 2 = 1, where the width alone would round to 2 and overlap.
        const int width = mulDiv(old.left() + old.width(), measured, kDesignedTextHeight) - left;
        int height = mulDiv(old.top() + old.height(), measured, kDesignedTextHeight) - top;
        if (qobject_cast<QLineEdit*>(child)) height = measured + kEditBoxChrome;
        child->setGeometry(left, top, width, height);
        scaleChildren(*child, measured);
    }
}

}  // namespace

int measuredTextHeight(const QFont& font) {
    return QFontMetrics(font).height();
}

int mulDiv(int value, int numerator, int denominator) {
    const std::int64_t product = std::int64_t{value} * numerator;
    // Adding half the divisor rounds to nearest, halves away from zero: 5 * 3 / 2 gives (15 + 1) /
    // 2 = 8, and -5 gives -8.
    const std::int64_t half = std::abs(std::int64_t{denominator}) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t magnitude = (std::abs(product) + half) / std::abs(std::int64_t{denominator});
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// Works from the current geometry, so a second call with the same height would scale everything
// again.
void scaleToTextHeight(QWidget& window, int measured) {
    if (measured == kDesignedTextHeight || measured <= 0) return;
    scaleChildren(window, measured);
    window.setFixedSize(mulDiv(window.width(), measured, kDesignedTextHeight),
                        mulDiv(window.height(), measured, kDesignedTextHeight));
}

}  // namespace tessaline
