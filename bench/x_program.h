// SPDX-License-Identifier: MIT
#pragma once

// What the bench's X tools share: their command line, a clock, window
// titles, and starting and ending the program they measure.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace bench {

// The values of the options on a tool's command line. Whatever is missing or
// wrong calls the tool's usage(), which does not return.
class OptionValues {
public:
    OptionValues(int argc, char** argv, int& at, void (*usage)())
        : m_argc(argc), m_argv(argv), m_at(at), m_usage(usage) {}

    // The word after the option.
    std::string text() {
        if (m_at + 1 >= m_argc) m_usage();
        return m_argv[++m_at];
    }
    double number() { return std::atof(text().c_str()); }
    int count() {
        const int n = std::atoi(text().c_str());
        if (n < 0) m_usage();
        return n;
    }

private:
    int m_argc;
    char** m_argv;
    int& m_at;
    void (*m_usage)();
};

// What every tool is told: how long it waits for anything at most, how long
// the program may settle before it is measured, whether to trace the X
// events it sees, and the program: its window's title and the command that
// starts it, null-terminated.
struct ToolOptions {
    double timeoutS = 0;
    double settleS = 0;
    bool trace = false;
    std::string title;
    std::vector<char*> command;
};

// Reads a command line `[options] TITLE -- PROGRAM [ARG...]` into `options`:
// --timeout S, --settle S and --trace here, and each other word that starts
// with "--" through `option`, which reads its value from `values` and
// answers whether it knows it. Anything else calls `usage`, which does not
// return.
inline void readCommandLine(
    int argc, char** argv, void (*usage)(), ToolOptions& options,
    const std::function<bool(const std::string& option, OptionValues& values)>& option) {
    int at = 1;
    OptionValues values(argc, argv, at, usage);
    for (; at < argc; ++at) {
        const std::string word = argv[at];
        if (word == "--") {
            ++at;
            break;
        }
        if (word == "--timeout") {
            options.timeoutS = values.number();
        } else if (word == "--settle") {
            options.settleS = values.number();
        } else if (word == "--trace") {
            options.trace = true;
        } else if (word.starts_with("--")) {
            if (!option(word, values)) usage();
        } else if (options.title.empty()) {
            options.title = word;
        } else {
            usage();
        }
    }
    if (options.title.empty() || at >= argc) usage();
    for (; at < argc; ++at) options.command.push_back(argv[at]);
    options.command.push_back(nullptr);
}

inline double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// Windows vanish while we look at them (Qt's short-lived helper windows, the
// window manager's frames, a closed dialog); the default handler would end us
// for that.
inline int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

class TitleReader {
public:
    explicit TitleReader(Display* dpy)
        : m_dpy(dpy),
          m_netWmName(XInternAtom(dpy, "_NET_WM_NAME", False)),
          m_utf8(XInternAtom(dpy, "UTF8_STRING", False)) {}

    std::optional<std::string> title(Window w) const {
        if (auto name = property(w, m_netWmName, m_utf8)) return name;
        return property(w, XA_WM_NAME, AnyPropertyType);
    }

private:
    std::optional<std::string> property(Window w, Atom name, Atom type) const {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_dpy, w, name, 0, 1024, False, type, &actualType, &format, &count,
                               &remaining, &data) != Success ||
            !data)
            return std::nullopt;
        std::optional<std::string> text;
        if (format == 8) text.emplace(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return text;
    }

    Display* m_dpy;
    Atom m_netWmName;
    Atom m_utf8;
};

// Starts `command` (null-terminated) with its output on our stderr, so that
// our stdout carries the figures only. The program dies with us.
inline pid_t startProgram(const std::vector<char*>& command) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(command[0], command.data());
    std::fprintf(stderr, "cannot run %s: %s\n", command[0], std::strerror(errno));
    _exit(127);
}

inline bool alive(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

inline void endProgram(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) != 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

inline void sleepS(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace bench
