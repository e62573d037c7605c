// SPDX-License-Identifier: MIT
// Starts a program as Windows starts a GUI program from a console: without
// standard handles of its own (Wine, unlike Windows, would hand it ours).
// Waits for it and writes "exit=CODE" on a line of its own.
//   start_without_std_handles PROGRAM.exe [ARGUMENT]...
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// An argument as CreateProcess's command line quotes it.
std::wstring quoted(const wchar_t* argument) {
    std::wstring out = L"\"";
    for (const wchar_t* c = argument; *c != L'\0'; ++c) {
        if (*c == L'"') out += L'\\';
        out += *c;
    }
    return out + L"\"";
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 2) {
        std::fputs("usage: start_without_std_handles PROGRAM.exe [ARGUMENT]...\n", stderr);
        return 2;
    }
    std::wstring commandLine = quoted(arguments[1]);
    for (int i = 2; i < count; ++i) commandLine += L" " + quoted(arguments[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;  // all three left null
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::printf("could not start the program (error %lu)\n", GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    std::fflush(stdout);
    std::printf("exit=%lu\n", code);
    return 0;
}
