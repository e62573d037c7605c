// SPDX-License-Identifier: MIT
#include "ui/pick/pick_action.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace tessaline {

namespace {

// Builds a window's action and finds it again by this object name, so no pointer to it is kept:
// retranslating and filling a context menu both look it up among the window's direct children.
const QString kObjectName = QStringLiteral("actPickFromScreen");

QString pickFromScreenText() {
    return QCoreApplication::translate("tessaline::PickAction", "Pick from Screen");
}

}  // namespace

QAction* makePickFromScreenAction(QWidget& window) {
    auto* action = new QAction(pickFromScreenText(), &window);
    action->setObjectName(kObjectName);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // A window's actions are what its shortcuts are matched against.
    window.addAction(action);
    return action;
}

void retranslatePickFromScreen(QWidget& window) {
    if (auto* action = window.findChild<QAction*>(kObjectName, Qt::FindDirectChildrenOnly))
        action->setText(pickFromScreenText());
}

// The menu gets the window's own action, not a copy, and does not come to own it. The look-up
// comes before the separator, so a window without the action leaves no stray line.
void appendPickFromScreen(QMenu& menu, const QWidget& control) {
    auto* action = control.window()->findChild<QAction*>(kObjectName, Qt::FindDirectChildrenOnly);
    if (action == nullptr) return;
    menu.addSeparator();
    menu.addAction(action);
}

}  // namespace tessaline
