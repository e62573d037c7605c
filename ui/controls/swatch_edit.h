// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPoint>
#include <optional>

#include "picker/controls.h"

namespace tessaline {

// A read-only box used only for its background colour: the channel swatches,
// the combined swatch and the chosen colour's swatch. Assistive technology
// reads it as read-only text with its colour as #RRGGBB in its description,
// its tip names the colour, and a focus rectangle shows when it has the
// focus. Its colour can be taken out: Copy, its context menu and a drag
// carry it as "#RRGGBB".
class SwatchEdit : public QLineEdit, public Swatch {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "EditableText")
    Q_PROPERTY(QColor background READ background WRITE setBackground)
public:
    explicit SwatchEdit(QWidget* parent = nullptr);

    void setColor(TColor color) override;
    QColor background() const;
    void setBackground(const QColor& color);

    // "#RRGGBB" of the colour it shows.
    QString colorText() const;

signals:
    // The colour shown has changed, whichever way it was set.
    void colorChanged(const QColor& color);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void describeColor();
    void copyColor();

    // The colour set on it; until one is, it shows the window colour of its
    // palette (clWindow). Kept apart from the palette, which a style sheet
    // replaces.
    std::optional<QColor> m_color;
    // Where the left button went down, while it is held and no drag has begun.
    std::optional<QPoint> m_pressedAt;
};

}  // namespace tessaline
