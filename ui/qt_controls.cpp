/*
 * Gives the picker's widgets their own key handling and converts between Qt's text and colour
 * types and those of the control interfaces. The key handlers accept the keys they use and leave
 * the others to the base class, which decides whether to accept them. Text, colour and caption
 * updates are compared with the present value first, so that repeating a value causes no further
 * signal or repaint.
 */
#include "ui/qt_controls.h"

#include <QKeyEvent>

#include "ui/qt_colour.h"

ChannelScrollBar::ChannelScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);  // a tab stop, like every bar of the window
}

void ChannelScrollBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            // Going through the slider's actions keeps the value in range and sends the usual
            // signals: a step up at the maximum changes nothing.
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
    }
    event->accept();
}

ChannelEdit::ChannelEdit(QWidget* parent) : QLineEdit(parent) {
    // textChanged covers typing as well as setText, so changes made by the program are reported
    // too.
    connect(this, &QLineEdit::textChanged, this, &ChannelEdit::noteText);
}

std::string ChannelEdit::text() const {
    return QLineEdit::text().toStdString();
}

void ChannelEdit::setText(const std::string& text) {
    QLineEdit::setText(QString::fromStdString(text));
}

void ChannelEdit::noteText(const QString& text) {
    if (text == m_reported) return;
    // Stored before the signal because a handler may set the text again. If "300" is corrected to
    // "255" in the handler, the nested call stores and reports "255"; storing afterwards would put
    // the outdated "300" back.
    m_reported = text;
    emit change();
}

SwatchEdit::SwatchEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

void SwatchEdit::setColor(tessaline::TColor color) {
    setBackground(tessaline::toQColor(color));
}

QColor SwatchEdit::background() const {
    // The palette is the only place where the colour is kept.
    return palette().color(QPalette::Base);
}

void SwatchEdit::setBackground(const QColor& color) {
    if (color == background()) return;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, color);
    setPalette(colours);
    // Puts the colour into words for assistive technology, in the form #FF8000.
    setAccessibleDescription(color.name().toUpper());
}

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    // Keeps a dialog from making the button its default one on focus; Enter is handled in
    // keyPressEvent instead.
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        // Key_Return is the main key and Key_Enter the one on the keypad. Space goes to the base
        // class.
        case Qt::Key_Enter:
            click();
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            focusSibling(false);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            focusSibling(true);
            break;
        default:
            QPushButton::keyPressEvent(event);
            return;
    }
    event->accept();
}

// Walks the window's focus chain, which holds the tab order, keeping only the
// controls of the same parent: tab stops or not, wrapping at the ends.
void CommandButton::focusSibling(bool forward) {
    // The chain is a ring, so a search without a match comes back to this button and leaves the
    // focus where it is.
    for (QWidget* w = forward ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->parentWidget() == parentWidget() && w->focusPolicy() != Qt::NoFocus &&
            w->isEnabled() && w->isVisible()) {
            // The reason matters to the receiver: a line edit selects its text when focus arrives
            // by Tab or Backtab.
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

HexLabel::HexLabel(QWidget* parent) : QLabel(parent) {}

void HexLabel::setCaption(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    if (text != this->text()) setText(text);
}
