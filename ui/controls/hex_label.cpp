#include "ui/controls/hex_label.h"

namespace tessaline {

HexLabel::HexLabel(QWidget* parent) : QLabel(parent) {}

void HexLabel::setCaption(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    if (text != this->text()) setText(text);
}

}  // namespace tessaline
