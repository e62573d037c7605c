// SPDX-License-Identifier: MIT
#include "ui/pick/pick_action.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace tessaline {

namespace {

// Creates a window's pick action and finds it again from any control in that window by object
// name, so menus need no pointer to it. Both functions must use this one name.
const QString kObjectName = QStringLiteral("actPickFromScreen");

}  // namespace

QAction* makePickFromScreenAction(QWidget& window) {
    auto* action = new QAction(QStringLiteral("Pick from Screen"), &window);
    action->setObjectName(kObjectName);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // A window's actions are what its shortcuts are matched against.
    window.addAction(action);
    return action;
}

void appendPickFromScreen(QMenu& menu, const QWidget& control) {
    // The search does not go below the window's own children, so it relies on the action having
    // been created with the window as its parent.
    auto* action = control.window()->findChild<QAction*>(kObjectName, Qt::FindDirectChildrenOnly);
    if (action == nullptr) return;
    menu.addSeparator();
    menu.addAction(action);
}

}  // namespace tessaline
