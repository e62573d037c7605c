// SPDX-License-Identifier: MIT
#include "ui/setup.h"

#include <QApplication>
#include <QFont>
#include <QPointer>

#include "ui/accessibility/accessible_roles.h"
#include "ui/language/translations.h"
#include "ui/look/classic_look.h"
#include "ui/look/window_font.h"

namespace tessaline {

void setUpUi() {
    // Becomes null when the application is destroyed, so a later one is prepared even at the same
    // address. Without a QApplication nothing is recorded, and a later call still does the work.
    static QPointer<QCoreApplication> preparedFor;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr || preparedFor == app) return;
    preparedFor = app;
    useLanguage();
    applyClassicLook(*app);
    QApplication::setFont(windowFont());
    installAccessibleRoles();
}

}  // namespace tessaline
