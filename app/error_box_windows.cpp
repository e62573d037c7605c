// SPDX-License-Identifier: MIT
// The error boxes on Windows: the system's message box, as Windows programs
// report errors. MessageBoxW disables only its owner; the program's other
// windows are disabled for as long as the box is open, so none of them takes
// input meanwhile, and enabled again however the box ends.
#include <windows.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/error_box.h"

namespace tessaline {

namespace {

bool systemBoxes = true;

HWND windowOf(const QWidget* widget) {
    return reinterpret_cast<HWND>(widget->window()->winId());
}

// The program's visible top-level windows, disabled while it lives.
class DisabledWindows {
public:
    DisabledWindows() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || !widget->testAttribute(Qt::WA_WState_Created)) continue;
            const HWND window = reinterpret_cast<HWND>(widget->winId());
            if (IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                m_disabled.push_back(window);
            }
        }
    }
    ~DisabledWindows() {
        for (const HWND window : m_disabled)
            if (IsWindow(window)) EnableWindow(window, TRUE);
    }
    DisabledWindows(const DisabledWindows&) = delete;
    DisabledWindows& operator=(const DisabledWindows&) = delete;

private:
    std::vector<HWND> m_disabled;
};

// The system's box ends its text at a NUL; one in a message shows as the
// symbol for NUL, so the words after it are not lost.
std::wstring systemText(const QString& text) {
    QString shown = text;
    shown.replace(QChar(0), QChar(0x2400));
    return shown.toStdWString();
}

}  // namespace

void runErrorBox(const QString& caption, const QString& message, QWidget* owner) {
    if (!systemBoxes) {
        const QPointer<QMessageBox> box = makeErrorBox(caption, message, owner);
        box->exec();
        delete box.data();
        return;
    }
    // Owned by the window, the box opens over it, on its monitor.
    const HWND ownerWindow = owner != nullptr ? windowOf(owner) : nullptr;
    const DisabledWindows disabled;
    MessageBoxW(ownerWindow, systemText(errorBoxDetails(message)).c_str(),
                systemText(caption).c_str(), MB_OK | MB_ICONERROR);
}

void runStartupFailureBox(const QString& text) {
    if (!systemBoxes) {
        const std::unique_ptr<QMessageBox> box(
            makeErrorBox(QStringLiteral("Application Error"), text, nullptr));
        box->exec();
        return;
    }
    MessageBoxW(nullptr, systemText(text).c_str(), L"Application Error",
                MB_ICONERROR | MB_TASKMODAL);
}

void useQtErrorBoxes() {
    systemBoxes = false;
}

}  // namespace tessaline
