// SPDX-License-Identifier: MIT
// Another Windows program on the clipboard, as the Windows program's copy and
// paste meet it: it writes and reads the clipboard through the system's own
// calls, not through Qt.
//   clipboard_helper put-text TEXT
// empties the clipboard and puts TEXT on it as CF_UNICODETEXT, as a plain
// Windows program (Notepad) copies a text.
//   clipboard_helper put-color RRGGBB
// puts only the colour, as Qt programs put a colour on the Windows
// clipboard: the registered format "application/x-color", four 16-bit
// channels (red, green, blue, alpha).
//   clipboard_helper get
// prints what the clipboard holds, one item a line, in UTF-8:
//   text=...      its CF_UNICODETEXT, if it has one
//   color=RRGGBBAA  its "application/x-color", each channel's high byte
// Ends with 1 when the clipboard cannot be opened or written.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

const wchar_t kColorFormatName[] = L"application/x-color";

// The clipboard is shared: another program may hold it open for a moment.
bool openClipboard(HWND owner) {
    for (int tries = 0; tries < 50; ++tries) {
        if (OpenClipboard(owner)) return true;
        Sleep(20);
    }
    return false;
}

// SetClipboardData needs an owner window once the clipboard is emptied; a
// message-only window of ours is enough. The data stays on the clipboard
// after the helper ends, as the system holds it.
HWND ownerWindow() {
    return CreateWindowExW(0, L"STATIC", L"clipboard helper", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

HGLOBAL globalCopy(const void* bytes, std::size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return nullptr;
    std::memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    return memory;
}

int putOnClipboard(UINT format, const void* bytes, std::size_t size) {
    const HWND owner = ownerWindow();
    if (!openClipboard(owner)) return 1;
    EmptyClipboard();
    HGLOBAL memory = globalCopy(bytes, size);
    const bool put = memory && SetClipboardData(format, memory);
    CloseClipboard();
    if (!put) GlobalFree(memory);
    DestroyWindow(owner);
    return put ? 0 : 1;
}

int putText(const std::wstring& text) {
    return putOnClipboard(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

int putColor(const wchar_t* hex) {
    const unsigned long rgb = std::wcstoul(hex, nullptr, 16);
    // Each 8-bit channel spread over 16 bits, as Qt's own conversion does.
    const std::uint16_t channels[4] = {static_cast<std::uint16_t>(((rgb >> 16) & 0xFF) * 0x101),
                                       static_cast<std::uint16_t>(((rgb >> 8) & 0xFF) * 0x101),
                                       static_cast<std::uint16_t>((rgb & 0xFF) * 0x101), 0xFFFF};
    return putOnClipboard(RegisterClipboardFormatW(kColorFormatName), channels, sizeof channels);
}

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(size - 1));
    return out;
}

int printClipboard() {
    if (!openClipboard(nullptr)) return 1;
    if (HANDLE text = GetClipboardData(CF_UNICODETEXT)) {
        std::printf("text=%s\n", utf8(static_cast<const wchar_t*>(GlobalLock(text))).c_str());
        GlobalUnlock(text);
    }
    if (HANDLE color = GetClipboardData(RegisterClipboardFormatW(kColorFormatName))) {
        const auto* channels = static_cast<const std::uint16_t*>(GlobalLock(color));
        if (GlobalSize(color) >= 4 * sizeof(std::uint16_t))
            std::printf("color=%02X%02X%02X%02X\n", channels[0] >> 8, channels[1] >> 8,
                        channels[2] >> 8, channels[3] >> 8);
        GlobalUnlock(color);
    }
    CloseClipboard();
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int status = 2;
    if (argc == 3 && std::wcscmp(argv[1], L"put-text") == 0) {
        status = putText(argv[2]);
    } else if (argc == 3 && std::wcscmp(argv[1], L"put-color") == 0) {
        status = putColor(argv[2]);
    } else if (argc == 2 && std::wcscmp(argv[1], L"get") == 0) {
        status = printClipboard();
    } else {
        std::fprintf(stderr, "usage: clipboard_helper put-text TEXT | put-color RRGGBB | get\n");
    }
    std::fflush(stdout);
    return status;
}
