// SPDX-License-Identifier: MIT
// What users run on Linux: bin/tessaline-color-picker. The program itself
// links Qt, and the system's dynamic loader spends tens of milliseconds
// mapping and relocating Qt's libraries before any code of the program runs;
// a session that ends in that time (SIGTERM, SIGHUP, Ctrl+C) would kill it
// instead of closing it. This starter links only the C library, so almost
// nothing runs before its first act: holding those signals back. The blocked
// mask survives the exec, and the program lets them in once its own handlers
// are in place (takeSessionEndSignals), so a signal that came meanwhile
// takes the close road then. The exec keeps the process, its PID and its
// arguments, so whoever started it and waits on it sees no difference.
//
// Written against the C library alone, with no C++ library feature, so that
// the link needs neither libstdc++ nor Qt (the build links it with
// --as-needed, and a test reads what it needs).
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <climits>

namespace {

constexpr const char* kProgramName = "tessaline-color-picker";

// The program, relative to the folder this starter's own file is in, as the
// build computes it from the installation folders (and mirrors in the build
// tree): ../libexec/tessaline-color-picker/tessaline-color-picker.
constexpr const char* kProgramFromStarter = TESSALINE_PROGRAM_FROM_STARTER;

void holdSessionEndSignals() {
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGTERM);
    sigaddset(&held, SIGHUP);
    sigaddset(&held, SIGINT);
    sigprocmask(SIG_BLOCK, &held, nullptr);
}

// The program's path, found from this file as the kernel knows it, never
// through PATH, argv[0] or the environment: a starter reached through a
// symbolic link or started by another name still runs its own program.
// Returns false (with errno set) where the path cannot be made.
bool findProgram(char (&program)[PATH_MAX]) {
    char starter[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", starter, sizeof starter);
    if (length < 0) return false;
    if (static_cast<size_t>(length) >= sizeof starter) {
        errno = ENAMETOOLONG;
        return false;
    }
    starter[length] = '\0';
    const char* const lastSlash = strrchr(starter, '/');
    if (lastSlash == nullptr) {
        errno = ENOENT;
        return false;
    }
    const int folderLength = static_cast<int>(lastSlash - starter);
    const int written =
        snprintf(program, sizeof program, "%.*s/%s", folderLength, starter, kProgramFromStarter);
    if (written < 0 || static_cast<size_t>(written) >= sizeof program) {
        errno = ENAMETOOLONG;
        return false;
    }
    return true;
}

// One line, and exit code 1 as for any start that cannot go on. A standard
// error whose reader has gone must not turn that into death by SIGPIPE.
int couldNotStart(const char* what, int error) {
    signal(SIGPIPE, SIG_IGN);
    fprintf(stderr, "%s: could not start %s: %s\n", kProgramName, what, strerror(error));
    return 1;
}

}  // namespace

int main(int, char** argv) {
    holdSessionEndSignals();
    char program[PATH_MAX];
    if (!findProgram(program)) return couldNotStart("the program (/proc/self/exe)", errno);
    execv(program, argv);
    return couldNotStart(program, errno);
}
