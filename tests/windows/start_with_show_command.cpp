// SPDX-License-Identifier: MIT
// Starts a program as Explorer or a shortcut does, with a show command in its
// start-up information (STARTF_USESHOWWINDOW, wShowWindow), waits for it and
// ends with its exit code.
//   start_with_show_command SHOW PROGRAM.exe
// SHOW is the command's number (3 SW_SHOWMAXIMIZED, 7 SW_SHOWMINNOACTIVE, ...).
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: start_with_show_command SHOW PROGRAM.exe\n", stderr);
        return 2;
    }
    std::wstring commandLine = L"\"" + std::wstring(argv[2]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(std::wcstol(argv[1], nullptr, 10));
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(stderr, "could not start the program (error %lu)\n", GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
}
