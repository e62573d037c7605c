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
//   window_probe --describe TITLE
// tells, one item a line, of the first visible top-level window titled TITLE
// and of the process it belongs to, all in the screen's own pixels:
//   window=LEFT TOP RIGHT BOTTOM   its outer rectangle
//   client=LEFT TOP WIDTH HEIGHT   its client area, placed on the screen
//   state=normal|maximized|minimized
//   focus=yes|no                   whether its thread's focus is in it
//   taskbar=N                      how many task-bar buttons the process has:
//                                  visible unowned top-level windows that are
//                                  app windows or no tool windows
//   taskbar-title=TITLE            the title of each of them
//   window_probe --black-box TITLE X Y
// prints the rectangle "LEFT TOP RIGHT BOTTOM" (right and bottom exclusive,
// in client coordinates) of the black area of the window's client area that
// holds the client point X, Y, as the screen shows it; 1 if that point is
// not black.
//   window_probe --text-height FACE HEIGHT
// prints the height of the text "0" in the font FACE at the font height
// HEIGHT (negative: a character height), as Windows draws it.
//   window_probe --restore TITLE
// restores the minimised window as a click on its task-bar button does.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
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

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(std::strlen(out.c_str()));
    return out;
}

struct ProcessWindows {
    DWORD process = 0;
    std::vector<HWND> taskbarButtons;
};

// What Windows' task bar gives a button of its own.
BOOL CALLBACK collectTaskbarButtons(HWND window, LPARAM address) {
    auto& search = *reinterpret_cast<ProcessWindows*>(address);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search.process || !IsWindowVisible(window)) return TRUE;
    if (GetWindow(window, GW_OWNER) != nullptr) return TRUE;
    const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if ((extended & WS_EX_APPWINDOW) || !(extended & WS_EX_TOOLWINDOW))
        search.taskbarButtons.push_back(window);
    return TRUE;
}

int describe(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    std::printf("window=%ld %ld %ld %ld\n", outer.left, outer.top, outer.right, outer.bottom);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    std::printf("client=%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    std::printf("state=%s\n", IsIconic(window)   ? "minimized"
                              : IsZoomed(window) ? "maximized"
                                                 : "normal");
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    std::printf("focus=%s\n", thread.hwndFocus != nullptr && (thread.hwndFocus == window ||
                                                              IsChild(window, thread.hwndFocus))
                                  ? "yes"
                                  : "no");
    ProcessWindows search;
    GetWindowThreadProcessId(window, &search.process);
    EnumWindows(&collectTaskbarButtons, reinterpret_cast<LPARAM>(&search));
    std::printf("taskbar=%zu\n", search.taskbarButtons.size());
    for (HWND button : search.taskbarButtons) {
        wchar_t title[256] = {};
        GetWindowTextW(button, title, 256);
        std::printf("taskbar-title=%s\n", utf8(title).c_str());
    }
    return 0;
}

// The client area as the screen shows it, one COLORREF a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
    bool black(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               pixels[static_cast<size_t>(y * width + x)] == RGB(0, 0, 0);
    }
};

Picture clientPicture(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    Picture picture{client.right, client.bottom, {}};
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.width, picture.height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, origin.x, origin.y, SRCCOPY);
    picture.pixels.reserve(static_cast<size_t>(picture.width * picture.height));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(GetPixel(memory, x, y) & 0xFFFFFF);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

// The bounding rectangle of the 4-connected black pixels around x, y.
int blackBox(HWND window, int x, int y) {
    const Picture picture = clientPicture(window);
    if (!picture.black(x, y)) return 1;
    std::vector<bool> seen(picture.pixels.size(), false);
    std::vector<POINT> todo{{x, y}};
    RECT box{x, y, x + 1, y + 1};
    while (!todo.empty()) {
        const POINT p = todo.back();
        todo.pop_back();
        if (!picture.black(p.x, p.y)) continue;
        const size_t index = static_cast<size_t>(p.y * picture.width + p.x);
        if (seen[index]) continue;
        seen[index] = true;
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x + 1);
        box.bottom = std::max(box.bottom, p.y + 1);
        todo.insert(todo.end(), {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
    }
    std::printf("%ld %ld %ld %ld\n", box.left, box.top, box.right, box.bottom);
    return 0;
}

int textHeight(const wchar_t* face, int height) {
    HFONT font =
        CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    SIZE size{};
    const bool measured = GetTextExtentPoint32W(screen, L"0", 1, &size) != 0;
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    if (!measured) return 1;
    std::printf("%ld\n", size.cy);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Places and sizes in the screen's own pixels, at any resolution: a
    // program that is not aware of the resolution is shown scaled ones.
    SetProcessDPIAware();
    const std::wstring mode = argc >= 3 ? argv[1] : L"";
    if (argc == 4 && mode == L"--text-height")
        return textHeight(argv[2], static_cast<int>(std::wcstol(argv[3], nullptr, 10)));
    const bool ending = argc == 3 && mode == L"--end-session";
    const bool describing = argc == 3 && mode == L"--describe";
    const bool restoring = argc == 3 && mode == L"--restore";
    const bool boxing = argc == 5 && mode == L"--black-box";
    if (argc != 2 && !ending && !describing && !restoring && !boxing) {
        std::fprintf(stderr,
                     "usage: window_probe [--end-session|--describe|--restore] TITLE\n"
                     "       window_probe --black-box TITLE X Y\n"
                     "       window_probe --text-height FACE HEIGHT\n");
        return 2;
    }
    Search search{argv[argc == 5 ? 2 : argc - 1], argc == 2, 0, {}};
    EnumWindows(&report, reinterpret_cast<LPARAM>(&search));
    std::fflush(stdout);
    if (search.found == 0) return 1;
    int status = 0;
    if (ending) status = endSession(search.windows);
    if (describing) status = describe(search.windows.front());
    if (restoring)
        status = PostMessageW(search.windows.front(), WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
    if (boxing)
        status = blackBox(search.windows.front(), std::wcstol(argv[3], nullptr, 10),
                          std::wcstol(argv[4], nullptr, 10));
    std::fflush(stdout);
    return status;
}
