#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "picker/controls.h"

// The window's controls as the channel handlers see them. Each Qt widget is
// its own adapter, so the handlers run unchanged on the real window.

// A channel's horizontal bar: 0..255, one step per key, arrow or track click.
class ChannelScrollBar : public QScrollBar, public tessaline::ScrollBar {
    Q_OBJECT
public:
    explicit ChannelScrollBar(QWidget* parent = nullptr);

    int position() const override { return value(); }
    // QScrollBar::setValue already clamps and signals only on a change.
    void setPosition(int position) override { setValue(position); }

protected:
    // A horizontal QScrollBar maps Left to "increase" by default; ours moves
    // the way the arrows point, and Page keys step like the arrows.
    void keyPressEvent(QKeyEvent* event) override;
};

// A channel's value box. Qt reports textChanged even when a paste or retype
// leaves the text as it was; `change` fires only for a real change.
class ChannelEdit : public QLineEdit, public tessaline::EditBox {
    Q_OBJECT
public:
    explicit ChannelEdit(QWidget* parent = nullptr);

    // The contract's UTF-8 text; QLineEdit::text() gives the QString.
    std::string text() const override;
    void setText(const std::string& text) override;
    using QLineEdit::setText;

signals:
    void change();

private:
    void noteText(const QString& text);

    QString m_reported;
};

// A read-only box used only for its background colour.
class SwatchEdit : public QLineEdit, public tessaline::Swatch {
    Q_OBJECT
    Q_PROPERTY(QColor background READ background WRITE setBackground)
public:
    explicit SwatchEdit(QWidget* parent = nullptr);

    void setColor(tessaline::TColor color) override;
    QColor background() const;
    void setBackground(const QColor& color);
};

// A push button that also clicks on Enter when focused, and whose arrow keys
// move the focus among the controls that share its parent.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void focusSibling(bool forward);
};

// The hex text.
class HexLabel : public QLabel, public tessaline::Label {
    Q_OBJECT
public:
    explicit HexLabel(QWidget* parent = nullptr);

    void setCaption(const std::string& caption) override;
};
