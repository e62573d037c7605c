// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "app/console_output.h"

namespace tessaline {

namespace {

// Whether the process has the standard handle: a GUI program started from a
// console has none, one started with its output redirected has the file or
// pipe.
bool hasStandardHandle(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Points the standard handle and the C stream at the attached console.
// MinGW's C runtime (msvcrt) gives a program without the handle a stream
// that it marks unused, and freopen() refuses such a stream; a stream opened
// on the console is copied over it instead, as msvcrt's FILE allows.
void writeToConsole(DWORD which, FILE* stream) {
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) return;
    SetStdHandle(which, console);
    if (std::freopen("CONOUT$", "w", stream) != nullptr) return;
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(console), _O_TEXT);
    FILE* opened = descriptor < 0 ? nullptr : _fdopen(descriptor, "w");
    if (opened == nullptr) return;
    *stream = *opened;
    std::setvbuf(stream, nullptr, _IONBF, 0);
}

}  // namespace

void useStartingConsole() {
    const bool outputMissing = !hasStandardHandle(STD_OUTPUT_HANDLE);
    const bool errorMissing = !hasStandardHandle(STD_ERROR_HANDLE);
    if (!outputMissing && !errorMissing) return;
    // ERROR_ACCESS_DENIED: the process has a console already.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return;
    if (outputMissing) writeToConsole(STD_OUTPUT_HANDLE, stdout);
    if (errorMissing) writeToConsole(STD_ERROR_HANDLE, stderr);
}

}  // namespace tessaline
