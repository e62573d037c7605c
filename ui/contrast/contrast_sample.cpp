// SPDX-License-Identifier: MIT
#include "ui/contrast/contrast_sample.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace tessaline {

namespace {

// Paints one line of text twice, in the widget's own font and at kLargePixels, in the two colours
// given to setColors(). The size hint and the painting build on the same margin and line height,
// so a change to one must be matched in the other. New colours also rewrite the accessible
// description, and a change of language renews the texts, the size and the picture.
QString sampleLine() {
    return ContrastSample::tr("Aa  The quick brown fox jumps");
}

constexpr int kMargin = 6;

}  // namespace

ContrastSample::ContrastSample(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("contrastSample"));
    setAccessibleName(tr("Sample"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont ContrastSample::largeFont() const {
    QFont large = font();
    large.setPixelSize(kLargePixels);
    return large;
}

QSize ContrastSample::sizeHint() const {
    // The height has three margins, above, between and below the lines: line heights of 15 and 28
    // give 43 + 18 = 61 pixels.
    const QFontMetrics normal(font()), large(largeFont());
    return {
        std::max(normal.horizontalAdvance(sampleLine()), large.horizontalAdvance(sampleLine())) +
            2 * kMargin,
        normal.height() + large.height() + 3 * kMargin};
}

void ContrastSample::setColors(const QColor& text, const QColor& background) {
    if (text == m_text && background == m_background) return;
    m_text = text;
    m_background = background;
    describe();
    update();
}

void ContrastSample::describe() {
    // An invalid QColor still has a name, black's, so nothing is described before the first
    // setColors().
    if (!m_text.isValid()) return;
    setAccessibleDescription(
        tr("%1 on %2").arg(m_text.name().toUpper(), m_background.name().toUpper()));
}

// The line is another length in another language.
void ContrastSample::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Sample"));
        describe();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}

void ContrastSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setPen(m_text);
    const QFontMetrics normal(font());
    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, sampleLine());
    painter.setFont(largeFont());
    painter.drawText(inner.adjusted(0, normal.height() + kMargin, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop, sampleLine());
}

}  // namespace tessaline
