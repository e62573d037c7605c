// SPDX-License-Identifier: MIT
// The colour announcer's UI Automation notification on Windows, run under
// Wine: against the system's own uiautomationcore.dll, which raises it where
// it has UiaRaiseNotificationEvent and does nothing where it has not (Wine
// 8); and against a stand-in library of ours (uia_recorder.dll), which
// records the calls, for what the notifier passes. No screen reader listens
// here: what Narrator or NVDA make of it is not tested.
#include "ui/accessibility/uia_notification.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "uia_recorder.h"

namespace tessaline {
namespace {

// A window of this thread for the notification to come from: a top-level
// one, or, where there is no display to put it on (Wine without one, as the
// suite runs), a message-only one.
class TestWindow {
public:
    TestWindow() : m_window(create(nullptr)) {
        if (!m_window) m_window = create(HWND_MESSAGE);
    }
    ~TestWindow() { DestroyWindow(m_window); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND handle() const { return m_window; }

private:
    static HWND create(HWND parent) {
        return CreateWindowExW(0, L"STATIC", L"Tessaline Color Picker", 0, 0, 0, 100, 100, parent,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    }

    HWND m_window;
};

// The stand-in library, beside this test program.
HMODULE loadRecorder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return LoadLibraryW((folder + L"uia_recorder.dll").c_str());
}

TEST(UiaNotifierTest, RaisesAnActionCompletedNotificationOnTheWindowsHostProvider) {
    const HMODULE recorder = loadRecorder();
    ASSERT_NE(recorder, nullptr) << "uia_recorder.dll not found beside the test";
    auto* calls = reinterpret_cast<UiaRecordedCallsFunction>(
        reinterpret_cast<void*>(GetProcAddress(recorder, "uiaRecordedCalls")))();
    const TestWindow window;
    ASSERT_NE(window.handle(), nullptr);

    const UiaNotifier notifier(recorder);
    ASSERT_TRUE(notifier.available());
    EXPECT_TRUE(notifier.notify(window.handle(), L"#FF0000, red", L"Tessaline.Test"));

    EXPECT_EQ(calls->hostProviderCalls, 1);
    EXPECT_EQ(calls->hostProviderWindow, window.handle());
    EXPECT_EQ(calls->notificationCalls, 1);
    EXPECT_EQ(calls->notifiedProvider, calls->provider);
    EXPECT_EQ(calls->kind, kNotificationKindActionCompleted);
    EXPECT_EQ(calls->processing, kNotificationProcessingMostRecent);
    EXPECT_EQ(std::wstring(calls->displayString), L"#FF0000, red");
    EXPECT_EQ(std::wstring(calls->activityId), L"Tessaline.Test");
    EXPECT_EQ(calls->providerReferences, 0) << "the host provider is not released";
}

// Libraries without the two functions: none, and one that is not UI
// Automation's (as a system before Windows 10 1709 has none of the first).
TEST(UiaNotifierTest, DoesNothingWhereTheFunctionsAreMissing) {
    const TestWindow window;
    ASSERT_NE(window.handle(), nullptr);
    for (const HMODULE module : {HMODULE{}, GetModuleHandleW(L"kernel32.dll")}) {
        const UiaNotifier notifier(module);
        EXPECT_FALSE(notifier.available());
        EXPECT_FALSE(notifier.notify(window.handle(), L"#FF0000, red", L"Tessaline.Test"));
    }
}

// The system's library: it raises the notification exactly where it has
// the function, and fails nothing where it has not.
TEST(UiaNotifierTest, TheSystemsLibraryRaisesItWhereItHasTheFunction) {
    const HMODULE system =
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    ASSERT_NE(system, nullptr) << "no uiautomationcore.dll in System32";
    const bool hasFunction = GetProcAddress(system, "UiaRaiseNotificationEvent") != nullptr;
    RecordProperty("UiaRaiseNotificationEvent", hasFunction ? "present" : "missing");

    const TestWindow window;
    ASSERT_NE(window.handle(), nullptr);
    const UiaNotifier& notifier = UiaNotifier::system();
    EXPECT_EQ(notifier.available(), hasFunction);
    EXPECT_EQ(notifier.notify(window.handle(), L"#FF0000, red", L"Tessaline.Test"), hasFunction);
}

}  // namespace
}  // namespace tessaline
