// SPDX-License-Identifier: MIT
#include "ui/controls/swatch_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "ui/accessibility/line_edit_accessible.h"
#include "ui/contrast/contrast_action.h"
#include "ui/controls/qt_color.h"
#include "ui/language/color_name_text.h"
#include "ui/pick/pick_action.h"
#include "ui/transfer/color_transfer.h"
#include "ui/transfer/copy_as_menu.h"
#include "ui/transfer/transfer_keys.h"

namespace tessaline {

SwatchEdit::SwatchEdit(QWidget* parent) : QLineEdit(parent) {
    // Read-only, it refuses drops; they go on to the window, which applies
    // a dropped colour as a paste.
    setReadOnly(true);
    describeColor();
}

void SwatchEdit::setColor(TColor color) {
    setBackground(toQColor(color));
}

QColor SwatchEdit::background() const {
    return m_color.value_or(palette().color(QPalette::Base));
}

void SwatchEdit::setBackground(const QColor& color) {
    if (color == background()) return;
    m_color = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
    describeColor();
    emit colorChanged(color);
}

void SwatchEdit::describeColor() {
    setAccessibleDescription(background().name().toUpper());
}

// Qt draws no caret in a read-only box, so with the focus a swatch would look
// just as without it. The style's focus rectangle, just inside the border,
// shows it instead; told the swatch's colour, the style dots it so that it
// stands out from that colour.
//
// The colour itself is painted inside the frame by the swatch: a style sheet
// (-stylesheet) or a style that draws boxes its own way would otherwise show
// its own background instead. The classic style fills that very area with
// the same colour, so there nothing changes.
void SwatchEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    QPainter painter(this);
    painter.fillRect(style()->subElementRect(QStyle::SE_LineEditContents, &frame, this),
                     background());
    if (!hasFocus()) return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = background();
    focus.rect =
        style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

QString SwatchEdit::colorText() const {
    return colorHexText(background());
}

void SwatchEdit::copyColor() {
    copyColorText(colorText());
}

// The tip is made when asked for, so it always names the colour shown.
bool SwatchEdit::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString tip = namedHexText(colorText(), QStringLiteral(" · "));
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        return true;
    }
    return QLineEdit::event(event);
}

// A box selects its text when Tab brings the focus, and tells assistive
// technology that its caret moved, before Qt tells it that the focus came:
// a screen reader then moves to the swatch on the caret, silently, and
// takes the focus that follows for old news. A swatch has no text to
// select; taken as any other focus, it moves no caret.
void SwatchEdit::focusInEvent(QFocusEvent* event) {
    if (!selectsTextOnFocus(event->reason())) return QLineEdit::focusInEvent(event);
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

void SwatchEdit::keyPressEvent(QKeyEvent* event) {
    if (isCopyKey(*event)) {
        copyColor();
        event->accept();
        return;
    }
    if (isPasteKey(*event)) {
        // A read-only box would swallow it; the window reads the clipboard
        // as a colour.
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SwatchEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Copy %1").arg(colorText()), this, &SwatchEdit::copyColor);
    addCopyAsMenu(menu, fromQColor(background()));
    appendCheckContrast(menu, *this);
    appendPickFromScreen(menu, *this);
    menu.exec(event->globalPos());
}

void SwatchEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_pressedAt = event->position().toPoint();
    QLineEdit::mousePressEvent(event);
}

void SwatchEdit::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressedAt && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - *m_pressedAt).manhattanLength() >=
            QApplication::startDragDistance()) {
        m_pressedAt.reset();
        dragColor(*this, background());
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void SwatchEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_pressedAt.reset();
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace tessaline
