// SPDX-License-Identifier: MIT
#include "ui/transfer/transfer_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace tessaline {

namespace {

// The key alone, as QKeyEvent::matches compares: the keypad and group
// switch modifiers do not count.
bool isKeyAlone(const QKeyEvent& event, Qt::Key key) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return event.key() == key && modifiers == Qt::NoModifier;
}

}  // namespace

bool isCopyKey(const QKeyEvent& event) {
    return event.matches(QKeySequence::Copy) || isKeyAlone(event, Qt::Key_Copy);
}

bool isPasteKey(const QKeyEvent& event) {
    return event.matches(QKeySequence::Paste) || isKeyAlone(event, Qt::Key_Paste);
}

}  // namespace tessaline
