// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

// What the stand-in uiautomationcore (uia_recorder.dll) was asked, for the
// notifier's tests: it exports UiaHostProviderFromHwnd and
// UiaRaiseNotificationEvent with their documented signatures, and
// uiaRecordedCalls, which gives this record.
struct UiaRecordedCalls {
    int hostProviderCalls = 0;
    HWND hostProviderWindow = nullptr;
    // The provider it handed out, and that provider's references still held
    // by others than the recorder.
    const void* provider = nullptr;
    long providerReferences = 0;
    int notificationCalls = 0;
    const void* notifiedProvider = nullptr;
    int kind = -1;
    int processing = -1;
    wchar_t displayString[256] = {};
    wchar_t activityId[256] = {};
};

using UiaRecordedCallsFunction = UiaRecordedCalls* (*)();
