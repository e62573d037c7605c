// SPDX-License-Identifier: MIT
// Connects to a program's window as a UI Automation client (a screen
// reader) first does: WM_GETOBJECT for the window's UI Automation root,
// which is what turns on Qt's accessibility in that program.
//   uia_connect TITLE
// prints "provider" when the visible top-level window titled TITLE answers
// with a UI Automation provider, "none" when it does not; ends with 1 when
// there is no such window.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// UiaRootObjectId of uiautomationcoreapi.h, whose MinGW form is C only (a
// parameter named "new").
constexpr LPARAM kUiaRootObjectId = -25;

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK findWindow(HWND window, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<Search*>(searchAddress);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (!IsWindowVisible(window) || search.title != title) return TRUE;
    search.found = window;
    return FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: uia_connect TITLE\n");
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(&findWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return 1;
    DWORD_PTR answer = 0;
    const bool answered = SendMessageTimeoutW(search.found, WM_GETOBJECT, 0, kUiaRootObjectId,
                                              SMTO_NORMAL, 10000, &answer) != 0;
    std::printf("%s\n", answered && answer != 0 ? "provider" : "none");
    std::fflush(stdout);
    return 0;
}
