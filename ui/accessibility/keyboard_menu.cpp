// SPDX-License-Identifier: MIT
#include "ui/accessibility/keyboard_menu.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

namespace tessaline {

void addContextMenuKey(QWidget& window) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [&window] {
        // The event the Menu key gives the window: Qt hands it to the focused
        // control, placed at its caret, as it does for that key.
        QWindow* handle = window.window()->windowHandle();
        if (handle == nullptr) return;
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QPoint());
        QCoreApplication::sendEvent(handle, &menu);
    });
}

}  // namespace tessaline
