#include "ui/controls/swatch_edit.h"

#include "ui/controls/qt_color.h"

namespace tessaline {

SwatchEdit::SwatchEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    describeColor();
}

void SwatchEdit::setColor(TColor color) {
    setBackground(toQColor(color));
}

QColor SwatchEdit::background() const {
    return palette().color(QPalette::Base);
}

void SwatchEdit::setBackground(const QColor& color) {
    if (color == background()) return;
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
    describeColor();
}

void SwatchEdit::describeColor() {
    setAccessibleDescription(background().name().toUpper());
}

}  // namespace tessaline
