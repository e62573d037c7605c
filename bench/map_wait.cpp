// SPDX-License-Identifier: MIT
// Starts a program and measures, from the moment it is started, how long its
// window takes to become viewable on the X display, then how much memory it
// holds and how much CPU it uses while it sits idle.
//
//   map_wait [--timeout S] [--settle S] [--idle S] [--trace] TITLE -- PROGRAM [ARG...]
//
// Prints one line: start_ms=… vmhwm_kb=… vmrss_kb=… idle_ticks=… idle_switches=…
// --trace also writes to stderr the time of every event seen on the program's
// top-level windows up to shortly after the map (creation, properties,
// reparenting, maps, exposures): where start-up waits, and on whom.
// The program is ended before map_wait returns, and dies with it if map_wait
// is killed.
//
// The window is found through the X server's own notifications rather than by
// polling (tools that poll do so every half second), and structure events are
// selected before the program starts, so no map can be missed.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "x_program.h"

namespace {

using bench::nowMs;

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: map_wait [--timeout S] [--settle S] [--idle S] [--trace] TITLE -- "
                 "PROGRAM [ARG...]\n");
    std::exit(64);
}

struct Options : bench::ToolOptions {
    Options() {
        timeoutS = 30;
        settleS = 1;
    }

    double idleS = 5;
};

Options parse(int argc, char* argv[]) {
    Options o;
    bench::readCommandLine(argc, argv, usage, o,
                           [&o](const std::string& option, bench::OptionValues& value) {
                               if (option != "--idle") return false;
                               o.idleS = value.number();
                               return true;
                           });
    return o;
}

struct CpuSample {
    long ticks = 0;     // utime + stime, in clock ticks
    long switches = 0;  // voluntary + involuntary context switches: the wake-ups
};

std::optional<std::string> slurp(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

long statusField(const std::string& status, const std::string& key) {
    const auto at = status.find("\n" + key + ":");
    if (at == std::string::npos) return -1;
    return std::strtol(status.c_str() + at + key.size() + 2, nullptr, 10);
}

std::optional<CpuSample> cpuSample(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid);
    const auto stat = slurp(dir + "/stat");
    const auto status = slurp(dir + "/status");
    if (!stat || !status) return std::nullopt;
    // The command name may hold spaces and parentheses; the fields follow the
    // last ')'. utime and stime are the 14th and 15th fields of the line.
    const auto close = stat->rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat->substr(close + 2));
    std::string field;
    CpuSample s;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14 || n == 15) s.ticks += std::stol(field);
    }
    s.switches = statusField(*status, "voluntary_ctxt_switches") +
                 statusField(*status, "nonvoluntary_ctxt_switches");
    return s;
}

void traceEvent(Display* dpy, const XEvent& event, double atMs) {
    const auto print = [&](const char* what, Window w, const std::string& detail = {}) {
        std::fprintf(stderr, "map_wait: %9.3f ms  %-16s 0x%lx %s\n", atMs, what, w, detail.c_str());
    };
    switch (event.type) {
        case CreateNotify:
            print("CreateNotify", event.xcreatewindow.window,
                  std::to_string(event.xcreatewindow.width) + "x" +
                      std::to_string(event.xcreatewindow.height));
            break;
        case PropertyNotify: {
            char* name = XGetAtomName(dpy, event.xproperty.atom);
            print("PropertyNotify", event.xproperty.window, name ? name : "?");
            if (name) XFree(name);
            break;
        }
        case ReparentNotify:
            print("ReparentNotify", event.xreparent.window);
            break;
        case MapNotify:
            print("MapNotify", event.xmap.window);
            break;
        case UnmapNotify:
            print("UnmapNotify", event.xunmap.window);
            break;
        case ConfigureNotify:
            print("ConfigureNotify", event.xconfigure.window,
                  std::to_string(event.xconfigure.width) + "x" +
                      std::to_string(event.xconfigure.height));
            break;
        case Expose:
            print("Expose", event.xexpose.window);
            break;
        case DestroyNotify:
            print("DestroyNotify", event.xdestroywindow.window);
            break;
        default:
            break;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "map_wait: cannot open display\n");
        return 69;
    }
    XSetErrorHandler(bench::ignoreXError);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    const bench::TitleReader titles(dpy);

    const double started = nowMs();
    const pid_t pid = bench::startProgram(options.command);
    if (pid < 0) {
        std::perror("map_wait: fork");
        return 71;
    }

    // Top-level windows are created as children of the root; each one is
    // watched from then on, so its map is seen even after the window manager
    // has moved it into a frame. Whether it is viewable (it and every frame
    // around it mapped) is asked after every batch of events.
    std::vector<Window> candidates;
    double viewableAt = -1;
    const double deadline = started + options.timeoutS * 1e3;
    const long watched =
        StructureNotifyMask | PropertyChangeMask | (options.trace ? ExposureMask : NoEventMask);
    const auto readEvents = [&] {
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (options.trace) traceEvent(dpy, event, nowMs() - started);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                const Window w = event.xcreatewindow.window;
                XSelectInput(dpy, w, watched);
                candidates.push_back(w);
            }
        }
    };
    while (viewableAt < 0) {
        readEvents();
        for (Window w : candidates) {
            const auto title = titles.title(w);
            if (!title || *title != options.title) continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(dpy, w, &attributes) && attributes.map_state == IsViewable) {
                viewableAt = nowMs();
                break;
            }
        }
        if (viewableAt >= 0) break;
        if (!bench::alive(pid)) {
            std::fprintf(stderr, "map_wait: the program ended before its window was shown\n");
            return 1;
        }
        const double left = deadline - nowMs();
        if (left <= 0) {
            std::fprintf(stderr, "map_wait: no viewable window titled \"%s\" within %g s\n",
                         options.title.c_str(), options.timeoutS);
            for (Window w : candidates) {
                XWindowAttributes attributes;
                const auto title = titles.title(w);
                if (title && XGetWindowAttributes(dpy, w, &attributes) &&
                    attributes.map_state == IsViewable)
                    std::fprintf(stderr, "map_wait: a window titled \"%s\" was shown\n",
                                 title->c_str());
            }
            bench::endProgram(pid);
            return 2;
        }
        pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::min(left, 50.0)) + 1);
    }
    if (options.trace) {
        std::fprintf(stderr, "map_wait: %9.3f ms  viewable\n", viewableAt - started);
        // The exposures and the window manager's last touches come after.
        while (nowMs() < viewableAt + 300) {
            pollfd fd{ConnectionNumber(dpy), POLLIN, 0};
            poll(&fd, 1, 10);
            readEvents();
        }
    }
    XSelectInput(dpy, root, NoEventMask);
    for (Window w : candidates) XSelectInput(dpy, w, NoEventMask);
    XSync(dpy, True);

    bench::sleepS(options.settleS);
    const auto before = cpuSample(pid);
    bench::sleepS(options.idleS);
    const auto after = cpuSample(pid);
    const auto status = slurp("/proc/" + std::to_string(pid) + "/status");
    if (!before || !after || !status || !bench::alive(pid)) {
        std::fprintf(stderr, "map_wait: the program ended while it was being measured\n");
        bench::endProgram(pid);
        return 1;
    }
    std::printf("start_ms=%.3f vmhwm_kb=%ld vmrss_kb=%ld idle_ticks=%ld idle_switches=%ld\n",
                viewableAt - started, statusField(*status, "VmHWM"), statusField(*status, "VmRSS"),
                after->ticks - before->ticks, after->switches - before->switches);
    std::fflush(stdout);
    bench::endProgram(pid);
    XCloseDisplay(dpy);
    return 0;
}
