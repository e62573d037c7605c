#include "ui/accessibility/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/strips/image_box.h"
#include "ui/tfrm_main.h"

namespace tessaline {

namespace {

// Qt asks for the most derived class first, so these names come before the
// plain QWidget that would otherwise answer for both.
QAccessibleInterface* pickerInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(TfrmMain::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String(ImageBox::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void installAccessibleRoles() {
    QAccessible::installFactory(pickerInterface);  // Qt ignores a second install
}

}  // namespace tessaline
