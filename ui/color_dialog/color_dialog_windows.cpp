// SPDX-License-Identifier: MIT
// The colour dialog on Windows: the system's own, ChooseColorW, with the
// component's hook placing it on the main window's monitor.
#include <windows.h>
// windows.h first: commdlg.h needs its types.
#include <commdlg.h>

#include <QGuiApplication>
#include <QWidget>
#include <vector>

#include "picker/dialog_placement.h"
#include "ui/color_dialog/color_dialog.h"

namespace tessaline {
namespace {

// CC_RGBINIT | CC_ENABLEHOOK and nothing else: no full open, no help button,
// no template.
constexpr DWORD kDialogFlags = CC_RGBINIT | CC_ENABLEHOOK;
static_assert(kDialogFlags == 0x11);

// The window whose monitor the dialog opens on travels in lCustData.
UINT_PTR CALLBACK placeOnMainWindowsMonitor(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* record = reinterpret_cast<const CHOOSECOLORW*>(lParam);
        const auto mainWindow = reinterpret_cast<HWND>(record->lCustData);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        RECT frame{};
        // The whole monitor, not its work area.
        if (GetMonitorInfoW(MonitorFromWindow(mainWindow, MONITOR_DEFAULTTONEAREST), &monitor) &&
            GetWindowRect(dialog, &frame)) {
            const RECT& area = monitor.rcMonitor;
            const DialogOrigin origin =
                PlaceDialog({area.left, area.top, area.right - area.left, area.bottom - area.top},
                            frame.right - frame.left, frame.bottom - frame.top);
            SetWindowPos(dialog, nullptr, origin.x, origin.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    return 0;  // every message goes on to the dialog's own processing
}

// The dialog's modality: every visible, enabled top-level window of this
// thread is disabled while the dialog is open; afterwards, on every way out
// including an exception, each that still exists is enabled again and the
// window that was active is activated again.
class ThreadWindowsDisabled {
public:
    ThreadWindowsDisabled() : m_active(GetActiveWindow()) {
        EnumThreadWindows(GetCurrentThreadId(), &ThreadWindowsDisabled::collect,
                          reinterpret_cast<LPARAM>(&m_disabled));
        for (HWND window : m_disabled) EnableWindow(window, FALSE);
    }
    ~ThreadWindowsDisabled() {
        for (HWND window : m_disabled)
            if (IsWindow(window)) EnableWindow(window, TRUE);
        if (m_active && IsWindow(m_active)) SetActiveWindow(m_active);
    }
    ThreadWindowsDisabled(const ThreadWindowsDisabled&) = delete;
    ThreadWindowsDisabled& operator=(const ThreadWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK collect(HWND window, LPARAM list) {
        if (IsWindowVisible(window) && IsWindowEnabled(window))
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    }

    const HWND m_active;
    std::vector<HWND> m_disabled;
};

// The main window's own HWND. Qt has no window of the application object
// apart from its top-level windows, so the main window owns the dialog.
// Only Qt's Windows platform gives one; elsewhere (the offscreen platform of
// the widget tests) there is no system window to own a system dialog.
HWND ownerWindow(QWidget* owner) {
    if (!owner || QGuiApplication::platformName() != QLatin1String("windows")) return nullptr;
    return reinterpret_cast<HWND>(owner->window()->winId());
}

}  // namespace

TColorDialog::TColorDialog(QWidget* owner) : QObject(owner), m_owner(owner) {}

bool TColorDialog::runDialog(TColor& color, CustomColorArray& customColors) {
    const HWND owner = ownerWindow(m_owner);
    if (!owner) return false;  // a failed call: nothing changes

    // COLORREF is TColor's own layout, 0x00BBGGRR, and an unset slot is
    // 0xFFFFFFFF in both.
    static_assert(sizeof(COLORREF) == sizeof(customColors[0]));
    CHOOSECOLORW record{};
    record.lStructSize = sizeof record;
    record.hwndOwner = owner;
    record.hInstance = reinterpret_cast<HWND>(GetModuleHandleW(nullptr));
    record.rgbResult = static_cast<COLORREF>(color);
    record.lpCustColors = reinterpret_cast<COLORREF*>(customColors.data());
    record.Flags = kDialogFlags;
    record.lCustData = reinterpret_cast<LPARAM>(owner);
    record.lpfnHook = &placeOnMainWindowsMonitor;

    const ThreadWindowsDisabled modality;
    if (!ChooseColorW(&record)) return false;
    color = static_cast<TColor>(record.rgbResult);
    return true;
}

}  // namespace tessaline
