// SPDX-License-Identifier: MIT
// Finds the message box that a program under the same Wine server shows (a
// top-level dialog, class "#32770") and writes what a user reads in it, one
// item a line, in UTF-8:
//   caption=...   its title
//   text=...      its message (line breaks as \n)
//   icon=yes|no   whether it shows an icon
//   buttons=...   its buttons' texts, separated by "|"
//   owner=...     its owner's title, or "none"
//   owner-enabled=yes|no|none
//   read_message_box SECONDS
// Exits 1 when no box shows within SECONDS.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

BOOL CALLBACK findBox(HWND window, LPARAM found) {
    if (IsWindowVisible(window) && classOf(window) == L"#32770") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

struct Contents {
    std::wstring text;
    bool icon = false;
    std::wstring buttons;
};

BOOL CALLBACK readControl(HWND control, LPARAM into) {
    auto& contents = *reinterpret_cast<Contents*>(into);
    const std::wstring kind = classOf(control);
    const LONG style = GetWindowLongW(control, GWL_STYLE);
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        if ((style & SS_TYPEMASK) == SS_ICON) {
            contents.icon = SendMessageW(control, STM_GETICON, 0, 0) != 0;
        } else if (!textOf(control).empty()) {
            contents.text = textOf(control);
        }
    } else if (_wcsicmp(kind.c_str(), L"Button") == 0 && IsWindowVisible(control)) {
        if (!contents.buttons.empty()) contents.buttons += L"|";
        contents.buttons += textOf(control);
    }
    return TRUE;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    HWND box = nullptr;
    for (int tries = 0; tries < seconds * 10 && box == nullptr; ++tries) {
        EnumWindows(findBox, reinterpret_cast<LPARAM>(&box));
        if (box == nullptr) Sleep(100);
    }
    if (box == nullptr) {
        std::puts("no message box");
        return 1;
    }
    Sleep(300);  // the box fills its controls as it shows
    Contents contents;
    EnumChildWindows(box, readControl, reinterpret_cast<LPARAM>(&contents));
    const HWND owner = GetWindow(box, GW_OWNER);
    std::printf("caption=%s\n", escaped(utf8(textOf(box))).c_str());
    std::printf("text=%s\n", escaped(utf8(contents.text)).c_str());
    std::printf("icon=%s\n", contents.icon ? "yes" : "no");
    std::printf("buttons=%s\n", utf8(contents.buttons).c_str());
    std::printf("owner=%s\n", owner ? escaped(utf8(textOf(owner))).c_str() : "none");
    std::printf("owner-enabled=%s\n", owner ? (IsWindowEnabled(owner) ? "yes" : "no") : "none");
    return 0;
}
