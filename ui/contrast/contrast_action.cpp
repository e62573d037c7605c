// SPDX-License-Identifier: MIT
#include "ui/contrast/contrast_action.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace tessaline {

namespace {

// Makes a window's Check Contrast action and finds it again by object name among the window's
// direct children, so no pointer to it is kept here. A control opts in through a dynamic property,
// which is read before the same QAction, not a copy, is put into its context menu.
const QString kObjectName = QStringLiteral("actCheckContrast");
constexpr const char* kOffersProperty = "offersCheckContrast";

QString checkContrastText() {
    return QCoreApplication::translate("tessaline::ContrastWindow", "Check Contrast…");
}

}  // namespace

QAction* makeCheckContrastAction(QWidget& window) {
    auto* action = new QAction(checkContrastText(), &window);
    action->setObjectName(kObjectName);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // A window's actions are what its shortcuts are matched against.
    window.addAction(action);
    return action;
}

void retranslateCheckContrast(QWidget& window) {
    if (auto* action = window.findChild<QAction*>(kObjectName, Qt::FindDirectChildrenOnly))
        action->setText(checkContrastText());
}

void offerCheckContrast(QWidget& control) {
    control.setProperty(kOffersProperty, true);
}

void appendCheckContrast(QMenu& menu, const QWidget& control) {
    if (!control.property(kOffersProperty).toBool()) return;
    // window() climbs to the control's own top-level widget, so a marked control in a separate
    // dialog gets the entry only if an action was made for that dialog.
    auto* action = control.window()->findChild<QAction*>(kObjectName, Qt::FindDirectChildrenOnly);
    if (action == nullptr) return;
    menu.addSeparator();
    menu.addAction(action);
}

}  // namespace tessaline
