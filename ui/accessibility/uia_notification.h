// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>
// windows.h first: the UI Automation header needs its types.
#include <uiautomationcore.h>

#include <string>

namespace tessaline {

// UI Automation's notification event (UiaRaiseNotificationEvent, Windows 10
// 1709 and later), which Narrator and NVDA speak: the one way on Windows for
// a program to have a screen reader say something that is not a control's
// own change, and one Qt 6.4 does not offer. MinGW's headers and import
// libraries lack it, and older Windows and Wine 8 lack the function itself,
// so it is looked up at run time; where it is missing nothing is raised.
class UiaNotifier {
public:
    // The functions of a loaded uiautomationcore.dll; a null module, or one
    // without them, leaves the notifier unavailable.
    explicit UiaNotifier(HMODULE automationCore);

    // The system's uiautomationcore.dll, loaded from System32 alone (never
    // from the program's folder) at the first use, and kept for the run.
    static const UiaNotifier& system();

    bool available() const { return m_raiseNotification && m_hostProviderFromHwnd; }

    // Raises, on the UI Automation element of `window` (its host provider,
    // which UI Automation joins with Qt's own provider of that window), a
    // notification that an action completed, to be spoken as `text`. A newer
    // one of the same `activity` replaces one not yet spoken. True when it
    // was raised.
    bool notify(HWND window, const std::wstring& text, const std::wstring& activity) const;

private:
    // The documented signatures; the two enumerations, which MinGW's
    // header lacks, as the ints they are passed as.
    using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple* provider, int kind,
                                               int processing, BSTR displayString, BSTR activityId);
    using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND window,
                                                  IRawElementProviderSimple** provider);

    RaiseNotification m_raiseNotification = nullptr;
    HostProviderFromHwnd m_hostProviderFromHwnd = nullptr;
};

// NotificationKind_ActionCompleted and NotificationProcessing_MostRecent of
// uiautomationcore.h (Windows SDK 10.0.16299).
inline constexpr int kNotificationKindActionCompleted = 2;
inline constexpr int kNotificationProcessingMostRecent = 3;

}  // namespace tessaline
