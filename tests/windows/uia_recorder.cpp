// SPDX-License-Identifier: MIT
// A stand-in for uiautomationcore.dll that records what the notifier asks
// of it, so that the notifier's calls can be checked where the system's
// library has no UiaRaiseNotificationEvent (Wine 8) and no screen reader
// listens. It gives out one provider object of its own, which counts its
// references. Loaded by the notifier's tests; and, installed as the Wine
// prefix's own uiautomationcore.dll, by the program itself, when it also
// appends each notification to the file TESSALINE_UIA_RECORD names, one
// line in UTF-8: "WINDOW-TITLE|KIND|PROCESSING|ACTIVITY|TEXT".
#include "uia_recorder.h"

#include <uiautomationcore.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

UiaRecordedCalls recorded;

class RecordingProvider : public IRawElementProviderSimple {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id != IID_IUnknown && id != IID_IRawElementProviderSimple) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(++recorded.providerReferences);
    }
    ULONG STDMETHODCALLTYPE Release() override {
        return static_cast<ULONG>(--recorded.providerReferences);
    }
    HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
        *options = ProviderOptions_ServerSideProvider;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
        *pattern = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override {
        value->vt = VT_EMPTY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE
    get_HostRawElementProvider(IRawElementProviderSimple** host) override {
        *host = nullptr;
        return S_OK;
    }
};

RecordingProvider provider;

void copyText(wchar_t (&into)[256], const wchar_t* text) {
    std::wcsncpy(into, text ? text : L"(null)", 255);
}

std::string utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    out.resize(out.size() - 1);
    return out;
}

// The latest notification, to the file TESSALINE_UIA_RECORD names, if set.
void appendToRecordFile() {
    wchar_t path[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"TESSALINE_UIA_RECORD", path, MAX_PATH)) return;
    wchar_t title[256] = {};
    GetWindowTextW(recorded.hostProviderWindow, title, 256);
    const std::wstring line = std::wstring(title) + L"|" + std::to_wstring(recorded.kind) + L"|" +
                              std::to_wstring(recorded.processing) + L"|" + recorded.activityId +
                              L"|" + recorded.displayString + L"\n";
    if (FILE* file = _wfopen(path, L"ab")) {
        const std::string bytes = utf8(line);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

}  // namespace

extern "C" {

__declspec(dllexport) HRESULT WINAPI
    UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** out) {
    ++recorded.hostProviderCalls;
    recorded.hostProviderWindow = window;
    recorded.provider = &provider;
    provider.AddRef();
    *out = &provider;
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind, int processing,
                              BSTR displayString, BSTR activityId) {
    ++recorded.notificationCalls;
    recorded.notifiedProvider = element;
    recorded.kind = kind;
    recorded.processing = processing;
    copyText(recorded.displayString, displayString);
    copyText(recorded.activityId, activityId);
    appendToRecordFile();
    return S_OK;
}

__declspec(dllexport) UiaRecordedCalls* uiaRecordedCalls() {
    return &recorded;
}

}  // extern "C"
