// SPDX-License-Identifier: MIT
#include "ui/controls/hex_label.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

#include "picker/color_text.h"
#include "ui/contrast/contrast_action.h"
#include "ui/language/color_name_text.h"
#include "ui/pick/pick_action.h"
#include "ui/transfer/color_transfer.h"
#include "ui/transfer/copy_as_menu.h"

namespace tessaline {

HexLabel::HexLabel(QWidget* parent) : QLabel(parent) {
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selecting text would otherwise give the label the focus on a click,
    // and take it from the bar or button whose keys (C, X, Copy) the user
    // is about to press. The context menu copies the selection.
    setFocusPolicy(Qt::NoFocus);
}

// Qt 6.4 offers a selectable label no menu of its own (the event is
// ignored), so the label makes the usual one.
void HexLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("&Copy"), this, [this] { copyColorText(selectedText()); })
        ->setEnabled(hasSelectedText());
    menu.addAction(tr("Select &All"), this, [this] { setSelection(0, int(text().size())); });
    // The forms of the colour the text names. A typed value outside 0..255
    // makes a longer text ("#12C1000") that names no colour, and the swatch
    // beside it shows another: then there is nothing to copy as.
    addCopyAsMenu(menu, plainHexColor(text().toStdString()));
    appendCheckContrast(menu, *this);
    appendPickFromScreen(menu, *this);
    menu.exec(event->globalPos());
}

void HexLabel::setCaption(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    emit captionWritten(text);
    if (text == this->text()) return;
    setText(text);
    // A selectable label lays out a new text when it next paints, and the
    // layout's own update request then comes in the middle of that paint,
    // where Qt posts it as an event of its own, one per new text. Laying the
    // text out here, as working out the size hint does, keeps that out of
    // the paint.
    (void)sizeHint();
}

// The tip is made when asked for, so it always holds the text shown.
bool HexLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString tip = namedHexText(text(), QStringLiteral(" · "));
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(event);
}

}  // namespace tessaline
