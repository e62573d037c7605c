// SPDX-License-Identifier: MIT
#include "ui/accessibility/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QMetaClassInfo>
#include <QWidget>
#include <optional>

#include "ui/accessibility/line_edit_accessible.h"

namespace tessaline {

namespace {

std::optional<QAccessible::Role> roleNamed(const char* name) {
    if (qstrcmp(name, "Window") == 0) return QAccessible::Window;
    if (qstrcmp(name, "Graphic") == 0) return QAccessible::Graphic;
    if (qstrcmp(name, "EditableText") == 0) return QAccessible::EditableText;
    if (qstrcmp(name, "StatusBar") == 0) return QAccessible::StatusBar;
    if (qstrcmp(name, "Notification") == 0) return QAccessible::Notification;
    return std::nullopt;
}

// Qt asks for the most derived class first, so a class that names its role
// answers before the plain QWidget that would otherwise answer for it. Only
// the class's own information counts: a subclass names its own or none.
QAccessibleInterface* pickerInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    const QMetaObject* meta = object->metaObject();
    if (className != QLatin1String(meta->className())) return nullptr;
    const int info = meta->indexOfClassInfo(kAccessibleRoleInfo);
    if (info < meta->classInfoOffset()) return nullptr;
    const auto role = roleNamed(meta->classInfo(info).value());
    if (!role) return nullptr;
    if (auto* lineEdit = qobject_cast<QLineEdit*>(object);
        lineEdit && *role == QAccessible::EditableText)
        return new LineEditAccessible(lineEdit);
    return new QAccessibleWidget(static_cast<QWidget*>(object), *role);
}

}  // namespace

void installAccessibleRoles() {
    QAccessible::installFactory(pickerInterface);  // Qt ignores a second install
}

}  // namespace tessaline
