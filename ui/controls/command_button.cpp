// SPDX-License-Identifier: MIT
#include "ui/controls/command_button.h"

#include <QKeyEvent>
#include <QShortcutEvent>

namespace tessaline {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

// Qt's button answers its access key with an animated click that fires from
// a timer about 100 ms later. Modal windows block input but not timers, so a
// key pressed just before a modal window opens would click inside it: Exit
// would close the window under the colour dialog, Choose would open the dialog
// over the error box. The platform's access keys click at once, and so does
// this one. Qt's own answer is kept for a key that several buttons share.
bool CommandButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        const auto* shortcutEvent = static_cast<const QShortcutEvent*>(event);
        if (!shortcutEvent->isAmbiguous() && shortcutEvent->key() == shortcut()) {
            click();
            return true;
        }
    }
    return QPushButton::event(event);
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
