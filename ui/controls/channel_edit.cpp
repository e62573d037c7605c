// SPDX-License-Identifier: MIT
#include "ui/controls/channel_edit.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>
#include <utility>

#include "ui/accessibility/line_edit_accessible.h"
#include "ui/transfer/transfer_keys.h"

namespace tessaline {

ChannelEdit::ChannelEdit(QWidget* parent) : QLineEdit(parent) {
    // A value box has no length limit of its own: a paste is read whole, not
    // cut at Qt's default of 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, &ChannelEdit::noteText);
}

std::string ChannelEdit::valueText() const {
    return text().toStdString();
}

void ChannelEdit::setValueText(const std::string& text) {
    setText(QString::fromStdString(text));
}

void ChannelEdit::keyPressEvent(QKeyEvent* event) {
    if (isCopyKey(*event)) {
        copy();
    } else if (isPasteKey(*event)) {
        paste();
    } else {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Tab selects the whole text here, and Qt tells assistive technology of the
// selection at once but of the focus only after this event: a screen reader
// would read the selection before it knew the box ("25 selected"), then the
// box. While one listens, the box takes the focus without selecting, and
// selects when the window has moved the focus (finishTabFocus), with the
// same outcome on screen.
void ChannelEdit::focusInEvent(QFocusEvent* event) {
    if (!QAccessible::isActive() || !selectsTextOnFocus(event->reason()))
        return QLineEdit::focusInEvent(event);
    m_selectionHeld = true;
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
    // Should the focus have come some other way than the window's Tab, the
    // text is selected when the event loop next runs.
    QMetaObject::invokeMethod(this, &ChannelEdit::finishTabFocus, Qt::QueuedConnection);
}

void ChannelEdit::focusOutEvent(QFocusEvent* event) {
    m_selectionHeld = false;
    QLineEdit::focusOutEvent(event);
}

void ChannelEdit::finishTabFocus() {
    if (!std::exchange(m_selectionHeld, false) || !hasFocus()) return;
    if (!hasSelectedText()) selectAll();
}

void ChannelEdit::noteText(const QString& text) {
    if (text == m_reported) return;
    m_reported = text;
    emit change();
}

}  // namespace tessaline
