#include "ui/controls/command_button.h"

#include <QKeyEvent>

namespace tessaline {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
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
    for (QWidget* w = forward ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->parentWidget() == parentWidget() && w->focusPolicy() != Qt::NoFocus &&
            w->isEnabled() && w->isVisible()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

}  // namespace tessaline
