// SPDX-License-Identifier: MIT
// What the system says of a program's top-level window, for the scripts that
// drive the Windows program under Wine: X11 shows neither a window's class
// nor the rectangle Windows gives it.
//   window_probe TITLE
// prints, for each visible top-level window titled TITLE, one line
//   CLASS LEFT TOP RIGHT BOTTOM
// (GetClassNameW, GetWindowRect) and ends with 0 if there was one, 1 if not.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Search {
    std::wstring title;
    int found = 0;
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
    std::printf("%ls %ld %ld %ld %ld\n", className, rect.left, rect.top, rect.right, rect.bottom);
    ++search.found;
    return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_probe TITLE\n");
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(&report, reinterpret_cast<LPARAM>(&search));
    std::fflush(stdout);
    return search.found > 0 ? 0 : 1;
}
