// SPDX-License-Identifier: MIT
#include "ui/accessibility/uia_notification.h"

#include <oleauto.h>

#include <memory>

namespace tessaline {
namespace {

// A BSTR of the text, freed at the end of the scope; null for no text.
struct BstrFree {
    void operator()(wchar_t* text) const { SysFreeString(text); }
};
using Bstr = std::unique_ptr<wchar_t, BstrFree>;
Bstr bstr(const std::wstring& text) {
    return Bstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

template <typename Function>
Function resolve(HMODULE module, const char* name) {
    // GetProcAddress gives every function as one type; the caller names
    // the documented one.
    return module
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
               : nullptr;
}

}  // namespace

UiaNotifier::UiaNotifier(HMODULE automationCore)
    : m_raiseNotification(resolve<RaiseNotification>(automationCore, "UiaRaiseNotificationEvent")),
      m_hostProviderFromHwnd(
          resolve<HostProviderFromHwnd>(automationCore, "UiaHostProviderFromHwnd")) {}

const UiaNotifier& UiaNotifier::system() {
    // Never unloaded: Qt's own UI Automation uses the same library all run.
    static const UiaNotifier notifier(
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    return notifier;
}

bool UiaNotifier::notify(HWND window, const std::wstring& text,
                         const std::wstring& activity) const {
    if (!available() || !window) return false;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(m_hostProviderFromHwnd(window, &provider)) || !provider) return false;
    const Bstr displayString = bstr(text);
    const Bstr activityId = bstr(activity);
    const bool raised = displayString && activityId &&
                        SUCCEEDED(m_raiseNotification(provider, kNotificationKindActionCompleted,
                                                      kNotificationProcessingMostRecent,
                                                      displayString.get(), activityId.get()));
    provider->Release();
    return raised;
}

}  // namespace tessaline
