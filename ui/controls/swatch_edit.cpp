#include "ui/controls/swatch_edit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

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

// Qt draws no caret in a read-only box, so with the focus a swatch would look
// just as without it. The style's focus rectangle, just inside the border,
// shows it instead; told the swatch's colour, the style dots it so that it
// stands out from that colour.
void SwatchEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!hasFocus()) return;
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = background();
    focus.rect =
        style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(1, 1, -1, -1);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

}  // namespace tessaline
