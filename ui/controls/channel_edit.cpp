// SPDX-License-Identifier: MIT
#include "ui/controls/channel_edit.h"

#include <QKeyEvent>
#include <limits>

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

void ChannelEdit::noteText(const QString& text) {
    if (text == m_reported) return;
    m_reported = text;
    emit change();
}

}  // namespace tessaline
