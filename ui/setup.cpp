// SPDX-License-Identifier: MIT
#include "ui/setup.h"

#include <QApplication>
#include <QFont>
#include <QPointer>

#include "ui/accessibility/accessible_roles.h"
#include "ui/language/translations.h"
#include "ui/look/classic_look.h"

namespace tessaline {

namespace {

// "MS Sans Serif" 8 pt has text 13 pixels high at 96 dpi; so has DejaVu Sans
// at 11 pixels, which every Debian desktop has.
QFont windowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

}  // namespace

void setUpUi() {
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
