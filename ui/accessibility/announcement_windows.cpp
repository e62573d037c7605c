// SPDX-License-Identifier: MIT
// Announcements on Windows: UI Automation's notification event on the main
// window, which Narrator and NVDA speak, where Windows has it (10 1709 on).
// The notice appears anew as on Linux too, so that what Qt reports of it
// is the same on both.
#include <windows.h>

#include <QGuiApplication>
#include <QWidget>

#include "ui/accessibility/announcement.h"
#include "ui/accessibility/uia_notification.h"

namespace tessaline {
namespace {

// Each announcement replaces one of the same activity not yet spoken.
const wchar_t kActivity[] = L"TessalineColorPicker.ColorAnnouncement";

// The window's own HWND on Qt's Windows platform; none elsewhere (the
// offscreen platform of the widget tests).
HWND systemWindow(const QWidget& widget) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) return nullptr;
    return reinterpret_cast<HWND>(widget.window()->winId());
}

}  // namespace

void presentAnnouncement(QWidget& notice, const QString& text) {
    notice.hide();
    notice.show();
    UiaNotifier::system().notify(systemWindow(notice), text.toStdWString(), kActivity);
}

}  // namespace tessaline
