#include "ui/controls/channel_edit.h"

namespace tessaline {

ChannelEdit::ChannelEdit(QWidget* parent) : QLineEdit(parent) {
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
    m_reported = text;
    emit change();
}

}  // namespace tessaline
