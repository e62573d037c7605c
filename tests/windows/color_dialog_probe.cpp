// SPDX-License-Identifier: MIT
// What Windows says of the monitors and of the system colour dialog another
// program shows, for the scripts that drive the Windows program under Wine.
//   color_dialog_probe monitors
// prints each monitor as Windows enumerates them (EnumDisplayMonitors), its
// whole rectangle: "monitor LEFT TOP RIGHT BOTTOM".
//   color_dialog_probe dialog
// finds the visible colour dialog (class #32770, titled "Color") and prints,
// all in screen coordinates:
//   dialog LEFT TOP RIGHT BOTTOM     its window rectangle
//   slot I X Y                       the middle of custom colour slot I (0-15)
//   basic I X Y                      the middle of basic colour I (0-47)
//   button NAME X Y                  the middle of a button: ok, cancel,
//                                    define (Define Custom Colors), add (Add
//                                    to Custom Colors)
// The two colour areas are the dialog's controls COLOR_BOX1 (48 basic colours, 6
// rows of 8) and COLOR_CUSTOM1 (16 custom colours, 2 rows of 8), numbered row by row
// as the dialog numbers them; each cell is drawn 4 pixels short of its share
// of the control, leaving a gap to the next. Ends with 1 when no dialog is
// found.
#include <windows.h>
// windows.h first: colordlg.h names the dialog's controls.
#include <colordlg.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

constexpr int kCellGap = 4;

BOOL CALLBACK printMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info))
        std::printf("monitor %ld %ld %ld %ld\n", info.rcMonitor.left, info.rcMonitor.top,
                    info.rcMonitor.right, info.rcMonitor.bottom);
    return TRUE;
}

BOOL CALLBACK findColorDialog(HWND window, LPARAM found) {
    wchar_t className[64] = {};
    wchar_t title[64] = {};
    GetClassNameW(window, className, 64);
    GetWindowTextW(window, title, 64);
    if (IsWindowVisible(window) && std::wcscmp(className, L"#32770") == 0 &&
        std::wcscmp(title, L"Color") == 0) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// The middles of a colour area's cells, as the dialog lays them out.
void printCells(HWND dialog, int control, int rows, int columns, const char* name) {
    const HWND area = GetDlgItem(dialog, control);
    RECT client{};
    if (!area || !GetClientRect(area, &client)) return;
    const int cellWidth = client.right / columns;
    const int cellHeight = client.bottom / rows;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            POINT middle{column * cellWidth + (cellWidth - kCellGap) / 2,
                         row * cellHeight + (cellHeight - kCellGap) / 2};
            ClientToScreen(area, &middle);
            std::printf("%s %d %ld %ld\n", name, row * columns + column, middle.x, middle.y);
        }
    }
}

void printButton(HWND dialog, int control, const char* name) {
    RECT rect{};
    const HWND button = GetDlgItem(dialog, control);
    if (button && GetWindowRect(button, &rect))
        std::printf("button %s %ld %ld\n", name, (rect.left + rect.right) / 2,
                    (rect.top + rect.bottom) / 2);
}

int printDialog() {
    HWND dialog = nullptr;
    EnumWindows(&findColorDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) return 1;
    RECT rect{};
    GetWindowRect(dialog, &rect);
    std::printf("dialog %ld %ld %ld %ld\n", rect.left, rect.top, rect.right, rect.bottom);
    printCells(dialog, COLOR_CUSTOM1, 2, 8, "slot");
    printCells(dialog, COLOR_BOX1, 6, 8, "basic");
    printButton(dialog, IDOK, "ok");
    printButton(dialog, IDCANCEL, "cancel");
    printButton(dialog, COLOR_MIX, "define");
    printButton(dialog, COLOR_ADD, "add");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 2;
    if (argc == 2 && std::strcmp(argv[1], "monitors") == 0) {
        EnumDisplayMonitors(nullptr, nullptr, &printMonitor, 0);
        status = 0;
    } else if (argc == 2 && std::strcmp(argv[1], "dialog") == 0) {
        status = printDialog();
    } else {
        std::fprintf(stderr, "usage: color_dialog_probe monitors|dialog\n");
    }
    std::fflush(stdout);
    return status;
}
