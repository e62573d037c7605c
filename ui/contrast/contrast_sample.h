// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

namespace tessaline {

// "Aa" and a short line of text in the text colour on the background
// colour, at the window's text size and at a large size (24 pixels, about
// 18 points, WCAG's large text). Read by assistive technology as a picture
// whose description names both colours.
class ContrastSample : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Graphic")
public:
    explicit ContrastSample(QWidget* parent);

    void setColors(const QColor& text, const QColor& background);
    QColor textColor() const { return m_text; }
    QColor backgroundColor() const { return m_background; }

    QSize sizeHint() const override;

    static constexpr int kLargePixels = 24;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont largeFont() const;
    void describe();

    // None until the window first sets them.
    QColor m_text;
    QColor m_background;
};

}  // namespace tessaline
