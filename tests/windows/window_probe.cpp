// SPDX-License-Identifier: MIT
// What the system says of a program's top-level window, for the scripts that
// drive the Windows program under Wine: X11 shows neither a window's class
// nor the rectangle Windows gives it.
//   window_probe TITLE
// prints, for each visible top-level window titled TITLE, one line
//   CLASS LEFT TOP RIGHT BOTTOM
// (GetClassNameW, GetWindowRect) and ends with 0 if there was one, 1 if not.
//   window_probe --end-session TITLE
// ends the session for every such window as Windows does at log-off: asks
// each whether it may end (WM_QUERYENDSESSION), prints "yes" if all agree
// and "no" if not, and on yes tells each that the session ends
// (WM_ENDSESSION).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
    std::wstring title;
    bool print = true;
    int found = 0;
    std::vector<HWND> windows;
};

BOOL CALLBACK report(HWND window, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<Search*>(searchAddress);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (!IsWindowVisible(window) || search.title != title) return TRUE;
    wchar_t className[256] = {};
    GetClassNameW(window, className, 256);
    RECT rect{};
    GetWindowRect(window, &rect);
    if (search.print)
        std::printf("%ls %ld %ld %ld %ld\n", className, rect.left, rect.top, rect.right,
                    rect.bottom);
    ++search.found;
    search.windows.push_back(window);
    return TRUE;
}

// A window that does not answer within this long counts as a "no".
constexpr UINT kAnswerMilliseconds = 10000;

int endSession(const std::vector<HWND>& windows) {
    DWORD_PTR answer = 0;
    bool mayEnd = true;
    for (HWND window : windows) {
        answer = 0;
        const bool answered = SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                                  SMTO_NORMAL, kAnswerMilliseconds, &answer) != 0;
        mayEnd = mayEnd && answered && answer != 0;
    }
    std::printf("%s\n", mayEnd ? "yes" : "no");
    std::fflush(stdout);
    if (!mayEnd) return 1;
    // The program may end before it answers these.
    for (HWND window : windows)
        SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL,
                            kAnswerMilliseconds, &answer);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const bool ending = argc == 3 && std::wstring(argv[1]) == L"--end-session";
    if (argc != 2 && !ending) {
        std::fprintf(stderr, "usage: window_probe [--end-session] TITLE\n");
        return 2;
    }
    Search search{argv[argc - 1], !ending, 0, {}};
    EnumWindows(&report, reinterpret_cast<LPARAM>(&search));
    std::fflush(stdout);
    if (search.found == 0) return 1;
    return ending ? endSession(search.windows) : 0;
}
