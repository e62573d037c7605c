// SPDX-License-Identifier: MIT
#include "ui/pick/pick_input.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tessaline {

// Turns events into what they mean for a pick and carries out none of it: the caller acts on the
// Meaning returned. Events are sorted by type, buttons going on to button() and keys to key(). The
// one thing remembered between events is the button last pressed, so presses and releases must
// come in here in their order.
PickInput::Meaning PickInput::read(QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseMove:
            return {Action::Follow, {}};
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return button(static_cast<QMouseEvent&>(event).button(), true);
        case QEvent::MouseButtonRelease:
            return button(static_cast<QMouseEvent&>(event).button(), false);
        // Once accepted, the key comes again as a KeyPress, which is where it acts; acting here
        // too would count it twice.
        case QEvent::ShortcutOverride:
            // Taken as keys of the pick, not as any window's shortcuts.
            event.accept();
            return {Action::Drop, {}};
        case QEvent::KeyPress:
            return key(static_cast<QKeyEvent&>(event));
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
            return {Action::Drop, {}};
        default:
            return {event.isInputEvent() ? Action::Drop : Action::PassOn, {}};
    }
}

PickInput::Meaning PickInput::button(Qt::MouseButton button, bool pressed) {
    if (pressed) {
        m_pressed = button;
        return {Action::Drop, {}};
    }
    // Only the latest press counts: with left pressed, then right, releasing left is dropped and
    // releasing right cancels.
    if (button != m_pressed) return {Action::Drop, {}};
    m_pressed = Qt::NoButton;
    if (button == Qt::LeftButton) return {Action::Take, {}};
    if (button == Qt::RightButton) return {Action::Cancel, {}};
    return {Action::Drop, {}};
}

PickInput::Meaning PickInput::key(const QKeyEvent& event) {
    // Shift+Left gives {-10, 0}, Up alone {0, -1}: y grows downwards.
    const int step = event.modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event.key()) {
        case Qt::Key_Left:
            return {Action::Move, {-step, 0}};
        case Qt::Key_Right:
            return {Action::Move, {step, 0}};
        case Qt::Key_Up:
            return {Action::Move, {0, -step}};
        case Qt::Key_Down:
            return {Action::Move, {0, step}};
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return {Action::Take, {}};
        case Qt::Key_Escape:
            return {Action::Cancel, {}};
        default:
            return {Action::Drop, {}};
    }
}

}  // namespace tessaline
