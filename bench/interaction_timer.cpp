// SPDX-License-Identifier: MIT
// Starts a program, drives its window with real X input (XTest) as a user
// would, and times each action to its result on the display by the X server's
// own clock: from the server time of the input to the time stamp of the
// damage notification that reports the repaint, or to the server time at
// which a new window (a dialog) became viewable and was first painted.
//
//   interaction_timer [options] TITLE -- PROGRAM [ARG...]
//
// The window titled TITLE must have the picker's layout at 96 dpi (the
// bench's baseline copies it). Once the window has been painted and has
// settled, one start:
//   1. clicks Choose and times the colour dialog to viewable and to its first
//      painted frame ("first_open"), closes it with Esc, then opens and closes
//      it --openings times more ("open");
//   2. clicks the first bar's left arrow, which gives the bar the focus and,
//      with the bar at 0, does not move it, then presses the --step-keys in
//      turn --steps times, each timed to the repaint of the --step-repaints
//      areas ("step");
//   3. clicks the first value box right of its text and types "1", then "2"
//      and Backspace in turn --digits times, each "2" timed to the repaint of
//      the --digit-repaints areas ("digit");
//   4. types "a" into that box --errors times, each timed to a new window
//      (the error box) viewable and painted ("error_box", and again as
//      "first_error_box" or "later_error_box"), which is closed with Esc
//      before Backspace takes the "a" back;
//   5. picks a colour from the screen --picks times: with the pointer on the
//      first gradient strip, Ctrl+Shift+P is timed to a new window (the
//      loupe) viewable and painted ("pick_open"); then the pointer moves one
//      pixel --moves times, each timed to the loupe's last repaint once the
//      screen has been quiet for --quiet ms ("loupe_move"); then a click,
//      timed to the repainted hex text ("pick_take"). Each pick starts further
//      along the strip, so each takes a new colour;
//   6. with --contrast-steps N: clicks the first bar's left arrow (untimed), opens the
//      contrast window with Ctrl+Shift+K, timed to its window viewable and
//      painted ("contrast_open"), goes back to the main window with
//      Ctrl+Shift+K, then presses the --step-keys in turn N times, each timed
//      to the repaint of the --step-repaints areas and of the contrast
//      window's sample, damage across at least half its width
//      ("contrast_step": both windows repainted).
// Every input waits for the window to have been --quiet ms without a repaint,
// and after a dialog closes, for the program to have destroyed it and for the
// main window to have the keyboard again, so each figure starts from an idle
// program.
//
// Prints one line per timed action, for instance
//   first_open_ms=41 first_open_paint_ms=48 first_open_cpu_ms=17.2 first_open_faults=304
//   step_ms=2
// where a dialog's line adds the CPU time of all the program's threads and
// its minor page faults from the input until the dialog was painted.
// The server clock counts whole milliseconds. An action starts at the server
// time of a property change on a window of ours, sent right before the input
// in the same batch of requests (the server handles XTest input as it reads
// the request), so a figure may be up to 1 ms long, never short. The server
// stamps no time on a map: a window became viewable at the time of the first
// time-stamped event the server sent after the map that made it so (the
// order of the events is the server's, so this does not depend on when we
// read them).
//
// Repaints are seen through one DAMAGE object on the root window, made before
// the program starts, so none can be missed. An area (window coordinates of
// the layout: bar, value, swatch of the first channel, hex text) counts as
// repainted when damage spans its whole width: a text cursor's blink or move
// repaints only a sliver of a box and must not pass for its new text. A new
// window counts as painted when damage spans exactly its width, which the
// window manager's frame does not.
//
// --trace writes every X event seen on the program's windows to stderr, with
// its time from the last input: where an action's time goes, and on whom.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "x_program.h"

namespace {

using bench::nowMs;

// The layout's places, in window coordinates at 96 dpi.
constexpr int kWindowWidth = 438;
constexpr int kWindowHeight = 207;
struct Point {
    int x;
    int y;
};
constexpr Point kChooseButton{64, 180};
constexpr Point kFirstBarLeftArrow{22, 32};
constexpr Point kFirstValueBox{404, 34};
// Where the picks start on the first gradient strip (window rows 40 to 48):
// high enough that the loupe below the pointer ends above the hex text, and
// each a stretch of the strip further on, so that each takes a new colour.
constexpr Point kPickStart{60, 42};
constexpr int kPickStride = 23;
constexpr int kPickRange = 240;

const std::map<std::string, XRectangle>& namedAreas() {
    static const std::map<std::string, XRectangle> areas{
        {"bar", {16, 24, 337, 16}},   {"value", {384, 24, 41, 21}},  {"swatch", {360, 24, 17, 21}},
        {"hex", {208, 168, 113, 17}}, {"choose", {16, 168, 97, 25}},
    };
    return areas;
}

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: interaction_timer [--timeout S] [--settle S] [--quiet MS] "
                 "[--openings N] [--steps N] [--digits N] [--errors N] [--picks N] [--moves N] "
                 "[--contrast-steps N] "
                 "[--step-keys K,K...] "
                 "[--step-repaints AREA,...] [--digit-repaints AREA,...] [--trace] TITLE -- "
                 "PROGRAM [ARG...]\n");
    std::exit(64);
}

std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

std::vector<XRectangle> areasNamed(const std::string& list) {
    std::vector<XRectangle> areas;
    for (const std::string& name : splitList(list)) {
        const auto found = namedAreas().find(name);
        if (found == namedAreas().end()) {
            std::fprintf(stderr, "interaction_timer: no area named %s\n", name.c_str());
            usage();
        }
        areas.push_back(found->second);
    }
    if (areas.empty()) usage();
    return areas;
}

struct Options : bench::ToolOptions {
    Options() {
        timeoutS = 20;
        settleS = 0.5;
    }

    double quietMs = 50;
    int openings = 3;
    int steps = 20;
    int digits = 10;
    int errors = 3;
    int picks = 0;
    int moves = 10;
    int contrastSteps = 0;
    std::vector<std::string> stepKeys{"Right", "Left"};
    std::vector<XRectangle> stepRepaints = areasNamed("swatch,hex");
    std::vector<XRectangle> digitRepaints = areasNamed("hex");
};

Options parse(int argc, char* argv[]) {
    Options o;
    bench::readCommandLine(argc, argv, usage, o,
                           [&o](const std::string& option, bench::OptionValues& value) {
                               if (option == "--quiet") {
                                   o.quietMs = value.number();
                               } else if (option == "--openings") {
                                   o.openings = value.count();
                               } else if (option == "--steps") {
                                   o.steps = value.count();
                               } else if (option == "--digits") {
                                   o.digits = value.count();
                               } else if (option == "--errors") {
                                   o.errors = value.count();
                               } else if (option == "--picks") {
                                   o.picks = value.count();
                               } else if (option == "--moves") {
                                   o.moves = value.count();
                               } else if (option == "--contrast-steps") {
                                   o.contrastSteps = value.count();
                               } else if (option == "--step-keys") {
                                   o.stepKeys = splitList(value.text());
                                   if (o.stepKeys.empty()) usage();
                               } else if (option == "--step-repaints") {
                                   o.stepRepaints = areasNamed(value.text());
                               } else if (option == "--digit-repaints") {
                                   o.digitRepaints = areasNamed(value.text());
                               } else {
                                   return false;
                               }
                               return true;
                           });
    return o;
}

bool intersects(const XRectangle& a, const XRectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Damage across the whole width of `area`.
bool spans(const XRectangle& damage, const XRectangle& area) {
    return damage.x <= area.x && damage.x + damage.width >= area.x + area.width &&
           intersects(damage, area);
}

// Damage across exactly the width of a window: its own painting, not that of
// a frame around it.
bool paints(const XRectangle& damage, const XRectangle& window) {
    return damage.x == window.x && damage.width == window.width && intersects(damage, window);
}

std::string describe(const XRectangle& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) +
           "+" + std::to_string(r.y);
}

// Server times are 32-bit milliseconds that wrap; differences stay right.
long since(Time from, Time to) {
    return static_cast<long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(to - from)));
}

struct DamageSeen {
    XRectangle area;  // on the screen
    Time time;
};

struct DialogTimes {
    long viewableMs;
    long paintedMs;
};

// What the program spent of its own: CPU time of all its threads (exact, from
// the scheduler) and minor page faults (the first use of a page of code or
// data). A first use of anything costs faults that later uses do not.
struct ProcessCost {
    double cpuMs = 0;
    long faults = 0;
};

std::optional<ProcessCost> processCost(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid);
    ProcessCost cost;
    std::FILE* stat = std::fopen((dir + "/stat").c_str(), "r");
    if (!stat) return std::nullopt;
    char line[4096] = {};
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    const char* fields = read ? std::strrchr(line, ')') : nullptr;
    if (!fields) return std::nullopt;
    // After the name: state, ppid, pgrp, session, tty, tpgid, flags, minflt.
    std::istringstream in(fields + 1);
    std::string field;
    for (int n = 3; n <= 10 && in >> field; ++n)
        if (n == 10) cost.faults = std::stol(field);
    DIR* tasks = opendir((dir + "/task").c_str());
    if (!tasks) return std::nullopt;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        std::FILE* schedstat =
            std::fopen((dir + "/task/" + task->d_name + "/schedstat").c_str(), "r");
        if (!schedstat) continue;
        unsigned long long ns = 0;
        if (std::fscanf(schedstat, "%llu", &ns) == 1) cost.cpuMs += static_cast<double>(ns) / 1e6;
        std::fclose(schedstat);
    }
    closedir(tasks);
    return cost;
}

// The connection to the display and everything seen on it: the top-level
// windows created since we started and where they are, the damage reported
// on the screen, and the answers of our server clock.
class Session {
public:
    Session(Display* dpy, const Options& options)
        : m_dpy(dpy), m_options(options), m_root(DefaultRootWindow(dpy)), m_titles(dpy) {
        int error = 0;
        if (!XDamageQueryExtension(dpy, &m_damageEvent, &error))
            throw std::runtime_error("the display has no DAMAGE extension");
        int major = 0;
        int minor = 0;
        if (!XTestQueryExtension(dpy, &error, &error, &major, &minor))
            throw std::runtime_error("the display has no XTEST extension");
        // The clock: a window of ours whose property changes the server
        // reports with its own time stamp.
        m_clock = XCreateSimpleWindow(dpy, m_root, -10, -10, 1, 1, 0, 0, 0);
        m_clockAtom = XInternAtom(dpy, "TESSALINE_BENCH_CLOCK", False);
        XSelectInput(dpy, m_clock, PropertyChangeMask);
        XSelectInput(dpy, m_root, SubstructureNotifyMask);
        XDamageCreate(dpy, m_root, XDamageReportRawRectangles);
        XSync(dpy, False);
        fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    }

    Display* display() const { return m_dpy; }

    void watchProgram(pid_t pid) { m_program = pid; }

    ProcessCost programCost() const {
        const auto cost = processCost(m_program);
        if (!cost) throw std::runtime_error("cannot read the program's /proc entry");
        return *cost;
    }

    // Waits for `ready`, reading events meanwhile; throws after the timeout.
    // `detail` tells, on a timeout, what was seen instead.
    void waitUntil(const std::function<bool()>& ready, const std::string& what,
                   const std::function<std::string()>& detail = {}) {
        const double deadline = nowMs() + m_options.timeoutS * 1e3;
        while (!ready()) {
            if (m_program > 0 && !bench::alive(m_program))
                throw std::runtime_error("the program ended while waiting for " + what);
            const double left = deadline - nowMs();
            if (left <= 0)
                throw std::runtime_error("timed out waiting for " + what + " (" +
                                         std::to_string(m_options.timeoutS) + " s)" +
                                         (detail ? detail() : std::string()));
            pump(std::min(left, 10.0));
        }
    }

    void findMainWindow() {
        waitUntil(
            [&] {
                for (Window w : m_topLevels) {
                    const auto title = m_titles.title(w);
                    if (title && *title == m_options.title && viewable(w)) {
                        m_main = w;
                        return true;
                    }
                }
                return false;
            },
            "a viewable window titled \"" + m_options.title + "\"");
        m_mainPlace = screenPlace(m_main);
        if (m_mainPlace.width != kWindowWidth || m_mainPlace.height != kWindowHeight) {
            throw std::runtime_error("the window is " + describe(m_mainPlace) + ", not " +
                                     std::to_string(kWindowWidth) + "x" +
                                     std::to_string(kWindowHeight) +
                                     ": the places of its controls would be wrong");
        }
        // Its first frame (which may have come before we knew the window),
        // then time to settle before anything is timed.
        waitUntil(
            [&] {
                return std::any_of(m_damage.begin(), m_damage.end(), [&](const DamageSeen& seen) {
                    return paints(seen.area, m_mainPlace);
                });
            },
            "the window's first painted frame");
        m_lastMainDamageMs = nowMs();
        bench::sleepS(m_options.settleS);
        waitForFocus();
        waitForQuiet();
    }

    // Sends an input (XTest requests) and returns its server time.
    Time input(const std::string& what, const std::function<void()>& send) {
        m_damage.clear();
        m_newSince = m_topLevels.size();
        m_shown = None;
        m_shownAt.reset();
        const std::size_t before = requestClock();
        m_inputClock = before;
        m_inputWhat = what;
        send();
        const std::size_t after = requestClock();
        XFlush(m_dpy);
        m_inputSentMs = nowMs();
        const Time start = clockTime(before);
        const long spread = since(start, clockTime(after));
        if (m_options.trace && spread > 0)
            std::fprintf(stderr, "interaction_timer: (the clock after the input: %+ld ms)\n",
                         spread);
        return start;
    }

    // When every area of the main window had been repainted after `start`.
    long repaintedAfter(Time start, const std::vector<XRectangle>& areas, const std::string& what) {
        std::optional<Time> last;
        waitUntil(
            [&] {
                Time latest = start;
                for (const XRectangle& area : areas) {
                    const auto first = firstDamage(start, [&](const XRectangle& damage) {
                        return spans(damage, onScreen(area));
                    });
                    if (!first) return false;
                    if (since(latest, *first) > 0) latest = *first;
                }
                last = latest;
                return true;
            },
            what, [&] { return damageSeen(start); });
        return since(start, *last);
    }

    // When a window of another place (not the main window) was first
    // repainted across at least half its width after `start`.
    long windowRepaintedAfter(Time start, Window w, const std::string& what) {
        const XRectangle place = screenPlace(w);
        std::optional<Time> first;
        waitUntil(
            [&] {
                first = firstDamage(start, [&](const XRectangle& damage) {
                    return intersects(damage, place) && damage.width * 2 >= place.width;
                });
                return first.has_value();
            },
            what, [&] { return damageSeen(start); });
        return since(start, *first);
    }

    // No repaint anywhere on the screen for the quiet time.
    void waitForScreenQuiet() {
        waitUntil([&] { return nowMs() - m_lastDamageMs >= m_options.quietMs; },
                  "the screen to stop repainting");
    }

    // A window created since the last input, titled and not the main window,
    // seen viewable and then painted.
    DialogTimes newWindowShown(Time start, const std::string& what, Window* shown) {
        waitUntil([&] { return m_shownAt.has_value(); }, what);
        const XRectangle place = screenPlace(m_shown);
        std::optional<Time> painted;
        waitUntil(
            [&] {
                painted = firstDamage(
                    start, [&](const XRectangle& damage) { return paints(damage, place); });
                return painted.has_value();
            },
            what + " painted", [&] { return damageSeen(start); });
        *shown = m_shown;
        return {since(start, *m_shownAt), since(start, *painted)};
    }

    // When a window (which may have moved) was last repainted after `start`:
    // once the screen has had no damage for the quiet time, the latest damage
    // within the window's place.
    long lastRepaintOfWindowAfter(Time start, Window w, const std::string& what) {
        waitUntil(
            [&] {
                return firstDamage(start, [](const XRectangle&) { return true; }) &&
                       nowMs() - m_lastDamageMs >= m_options.quietMs;
            },
            what, [&] { return damageSeen(start); });
        const XRectangle place = screenPlace(w);
        std::optional<Time> last;
        for (const DamageSeen& seen : m_damage) {
            if (since(start, seen.time) < 0 || !intersects(seen.area, place)) continue;
            if (!last || since(*last, seen.time) > 0) last = seen.time;
        }
        if (!last) throw std::runtime_error(what + ": not repainted" + damageSeen(start));
        return since(start, *last);
    }

    // After a dialog is closed: the program has destroyed it (so it is done
    // with the dialog, and no longer modal), and the main window has the
    // keyboard again.
    void windowClosed(Window dialog) {
        waitUntil([&] { return m_structure.count(dialog) == 0; }, "the dialog to be destroyed");
        waitForFocus();
    }

    void waitForFocus() { waitForFocus(m_main, "the main window"); }

    // The window manager gives the keyboard to a new dialog a little after
    // mapping it. A key sent before that reaches the dialog only through the
    // program; the dialog then closes without the window manager ever having
    // moved the focus, and the program may never learn that its main window
    // is active again. A user is never that quick, so neither are we.
    void waitForFocus(Window w, const std::string& what) {
        waitUntil(
            [&] {
                Window focus = None;
                int revert = 0;
                XGetInputFocus(m_dpy, &focus, &revert);
                return focus == w;
            },
            "the keyboard focus on " + what);
    }

    // No repaint within the main window for the quiet time.
    void waitForQuiet() {
        waitUntil([&] { return nowMs() - m_lastMainDamageMs >= m_options.quietMs; },
                  "the window to stop repainting");
    }

    // Presses the keys together, then lets them go in the other order.
    void chord(const std::vector<std::string>& names) {
        std::vector<KeyCode> codes;
        for (const std::string& name : names) {
            const KeySym sym = XStringToKeysym(name.c_str());
            const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_dpy, sym);
            if (code == 0) throw std::runtime_error("no key for " + name);
            codes.push_back(code);
        }
        for (const KeyCode code : codes) XTestFakeKeyEvent(m_dpy, code, True, CurrentTime);
        for (auto code = codes.rbegin(); code != codes.rend(); ++code)
            XTestFakeKeyEvent(m_dpy, *code, False, CurrentTime);
    }

    // Moves the pointer onto a place of the main window.
    void pointTo(Point place) {
        XTestFakeMotionEvent(m_dpy, DefaultScreen(m_dpy), m_mainPlace.x + place.x,
                             m_mainPlace.y + place.y, CurrentTime);
    }

    void button(bool down) { XTestFakeButtonEvent(m_dpy, 1, down ? True : False, CurrentTime); }

    void key(const std::string& name) {
        const KeySym sym = XStringToKeysym(name.c_str());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_dpy, sym);
        if (code == 0) throw std::runtime_error("no key for " + name);
        XTestFakeKeyEvent(m_dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(m_dpy, code, False, CurrentTime);
    }

private:
    bool viewable(Window w) const {
        XWindowAttributes attributes;
        return XGetWindowAttributes(m_dpy, w, &attributes) && attributes.map_state == IsViewable;
    }

    // A window's inside on the screen.
    XRectangle screenPlace(Window w) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_dpy, w, &attributes);
        int x = 0;
        int y = 0;
        Window child = None;
        XTranslateCoordinates(m_dpy, w, m_root, 0, 0, &x, &y, &child);
        return {static_cast<short>(x), static_cast<short>(y),
                static_cast<unsigned short>(attributes.width),
                static_cast<unsigned short>(attributes.height)};
    }

    XRectangle onScreen(const XRectangle& inMainWindow) const {
        XRectangle r = inMainWindow;
        r.x = static_cast<short>(r.x + m_mainPlace.x);
        r.y = static_cast<short>(r.y + m_mainPlace.y);
        return r;
    }

    std::size_t requestClock() {
        const long stamp = static_cast<long>(m_clockRequests);
        XChangeProperty(m_dpy, m_clock, m_clockAtom, XA_INTEGER, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&stamp), 1);
        return m_clockRequests++;
    }

    Time clockTime(std::size_t request) {
        XFlush(m_dpy);
        waitUntil([&] { return m_clockTimes.size() > request; }, "the server's clock");
        return m_clockTimes[request];
    }

    std::optional<Time> firstDamage(Time start,
                                    const std::function<bool(const XRectangle&)>& fits) const {
        for (const DamageSeen& seen : m_damage) {
            if (since(start, seen.time) >= 0 && fits(seen.area)) return seen.time;
        }
        return std::nullopt;
    }

    // For the message of a failed wait: what was repainted instead.
    std::string damageSeen(Time start) const {
        std::string seen;
        for (const DamageSeen& damage : m_damage) {
            if (since(start, damage.time) < 0) continue;
            const XRectangle& r = damage.area;
            seen += ' ';
            seen += describe({static_cast<short>(r.x - m_mainPlace.x),
                              static_cast<short>(r.y - m_mainPlace.y), r.width, r.height});
        }
        return seen.empty() ? " (nothing was repainted)"
                            : " (repainted, in window coordinates:" + seen + ")";
    }

    void pump(double waitMs) {
        pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
        if (!XPending(m_dpy)) poll(&fd, 1, static_cast<int>(waitMs) + 1);
        while (XPending(m_dpy)) {
            XEvent event;
            XNextEvent(m_dpy, &event);
            handle(event);
        }
    }

    // Whether a watched window is viewable as of the event being handled: it
    // and each window around it up to the root mapped. The window manager
    // frames a new dialog in a top-level window of its own, which we watch
    // too; until a frame's own creation has been seen, it counts as unmapped.
    bool viewableSoFar(Window w) const {
        for (int depth = 0; depth < 8; ++depth) {
            const auto found = m_structure.find(w);
            if (found == m_structure.end() || !found->second.mapped) return false;
            if (found->second.parent == m_root) return true;
            w = found->second.parent;
        }
        return false;
    }

    void noteStructureChange() {
        if (m_shown != None) return;
        for (std::size_t i = m_newSince; i < m_topLevels.size(); ++i) {
            const Window w = m_topLevels[i];
            if (w == m_main || !viewableSoFar(w) || !m_titles.title(w)) continue;
            m_shown = w;
            // Should the window manager and the program send nothing with a
            // time stamp for a while, our clock's answer comes next.
            requestClock();
            XFlush(m_dpy);
            return;
        }
    }

    void noteServerTime(Time time) {
        if (m_shown != None && !m_shownAt) m_shownAt = time;
    }

    // A new top-level window is watched from the moment we learn of it. While
    // it is a child of the root, the root's notifications tell us everything
    // in order. Once the window manager has moved it into a frame, only our
    // own request to watch it does; if that came too late, the window's
    // present state is asked once.
    void watch(Window w) {
        // Key presses too, for the trace: they carry the input's own time.
        XSelectInput(m_dpy, w,
                     StructureNotifyMask | PropertyChangeMask | FocusChangeMask | KeyPressMask);
        Placement placement{m_root, false};  // as created
        Window root = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(m_dpy, w, &root, &parent, &children, &count)) {
            if (children) XFree(children);
            XWindowAttributes attributes;
            if (parent != m_root && XGetWindowAttributes(m_dpy, w, &attributes))
                placement = {parent, attributes.map_state != IsUnmapped};
        }
        m_topLevels.push_back(w);
        m_structure[w] = placement;
    }

    void setMapped(Window w, bool mapped) {
        const auto found = m_structure.find(w);
        if (found == m_structure.end()) return;
        found->second.mapped = mapped;
        noteStructureChange();
    }

    void handle(const XEvent& event) {
        if (event.type == m_damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            noteServerTime(damage.timestamp);
            m_damage.push_back({damage.area, damage.timestamp});
            m_lastDamageMs = nowMs();
            if (m_main != None && intersects(damage.area, m_mainPlace))
                m_lastMainDamageMs = nowMs();
            trace("DamageNotify", m_root, damage.timestamp, describe(damage.area));
            return;
        }
        switch (event.type) {
            case CreateNotify: {
                const Window w = event.xcreatewindow.window;
                if (event.xcreatewindow.parent != m_root || w == m_clock) return;
                watch(w);
                noteStructureChange();
                trace("CreateNotify", w, 0,
                      std::to_string(event.xcreatewindow.width) + "x" +
                          std::to_string(event.xcreatewindow.height));
                return;
            }
            case PropertyNotify:
                noteServerTime(event.xproperty.time);
                if (event.xproperty.window == m_clock) {
                    if (m_clockTimes.size() == m_inputClock) startInput(event.xproperty.time);
                    m_clockTimes.push_back(event.xproperty.time);
                    return;
                }
                if (m_options.trace)
                    trace("PropertyNotify", event.xproperty.window, event.xproperty.time,
                          atomName(event.xproperty.atom));
                return;
            case MapNotify:
                setMapped(event.xmap.window, true);
                trace("MapNotify", event.xmap.window, 0, {});
                return;
            case UnmapNotify:
                setMapped(event.xunmap.window, false);
                trace("UnmapNotify", event.xunmap.window, 0, {});
                return;
            case ReparentNotify: {
                const auto found = m_structure.find(event.xreparent.window);
                if (found != m_structure.end()) found->second.parent = event.xreparent.parent;
                noteStructureChange();
                trace("ReparentNotify", event.xreparent.window, 0, {});
                return;
            }
            case KeyPress:
                trace("KeyPress", event.xkey.window, event.xkey.time,
                      "keycode " + std::to_string(event.xkey.keycode));
                return;
            case FocusIn:
            case FocusOut:
                trace(event.type == FocusIn ? "FocusIn" : "FocusOut", event.xfocus.window, 0,
                      "mode " + std::to_string(event.xfocus.mode) + " detail " +
                          std::to_string(event.xfocus.detail));
                return;
            case DestroyNotify:
                m_structure.erase(event.xdestroywindow.window);
                trace("DestroyNotify", event.xdestroywindow.window, 0, {});
                return;
            default:
                return;
        }
    }

    // The clock read right before an input: the events after it are the
    // input's, and the trace shows their times from this one.
    void startInput(Time time) {
        m_inputTime = time;
        if (m_options.trace)
            std::fprintf(stderr, "interaction_timer: %s at server time %lu\n", m_inputWhat.c_str(),
                         time);
    }

    // Asked once each: a round trip per event would slow the tracing down.
    const std::string& atomName(Atom atom) {
        auto found = m_atomNames.find(atom);
        if (found == m_atomNames.end()) {
            char* name = XGetAtomName(m_dpy, atom);
            found = m_atomNames.emplace(atom, name ? name : "?").first;
            if (name) XFree(name);
        }
        return found->second;
    }

    // Events with a server time show it from the input's; the others show
    // when we read them, from when the input was sent.
    void trace(const char* what, Window w, Time serverTime, const std::string& detail) const {
        if (!m_options.trace || m_inputSentMs <= 0) return;
        if (serverTime != 0) {
            std::fprintf(stderr, "interaction_timer: server %+6ld ms  %-16s 0x%lx %s\n",
                         since(m_inputTime, serverTime), what, w, detail.c_str());
        } else {
            std::fprintf(stderr, "interaction_timer:   read %+9.3f ms  %-16s 0x%lx %s\n",
                         nowMs() - m_inputSentMs, what, w, detail.c_str());
        }
    }

    struct Placement {
        Window parent;
        bool mapped;
    };

    Display* m_dpy;
    const Options& m_options;
    Window m_root;
    bench::TitleReader m_titles;
    int m_damageEvent = 0;
    Window m_clock = None;
    Atom m_clockAtom = None;
    std::size_t m_clockRequests = 0;
    std::vector<Time> m_clockTimes;
    std::vector<Window> m_topLevels;          // created since we started, in order
    std::map<Window, Placement> m_structure;  // the watched windows, as of the last event
    std::vector<DamageSeen> m_damage;         // since the last input
    Window m_main = None;
    XRectangle m_mainPlace{};
    double m_lastMainDamageMs = 0;
    double m_lastDamageMs = 0;   // anywhere on the screen
    std::size_t m_newSince = 0;  // the first of m_topLevels created after the last input
    Window m_shown = None;       // the new window seen viewable since the last input
    std::optional<Time> m_shownAt;
    double m_inputSentMs = 0;
    std::size_t m_inputClock = SIZE_MAX;  // the clock request right before the last input
    std::string m_inputWhat;
    Time m_inputTime = 0;
    pid_t m_program = 0;
    std::map<Atom, std::string> m_atomNames;
};

void report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Clicks a control and waits until it has been repainted (it took the
// focus) and the window is quiet again.
void click(Session& s, Point place, const std::string& area) {
    s.waitForQuiet();
    const Time start = s.input("click on the " + area, [&] {
        s.pointTo(place);
        s.button(true);
        s.button(false);
    });
    s.repaintedAfter(start, areasNamed(area), "a click on the " + area);
    s.waitForFocus();
    s.waitForQuiet();
}

// The times of a dialog, and what the program spent from the input until it
// was painted.
std::string dialogLine(const std::string& name, const DialogTimes& times, const ProcessCost& before,
                       const ProcessCost& after) {
    char line[256];
    std::snprintf(line, sizeof line, "%s_ms=%ld %s_paint_ms=%ld %s_cpu_ms=%.3f %s_faults=%ld",
                  name.c_str(), times.viewableMs, name.c_str(), times.paintedMs, name.c_str(),
                  after.cpuMs - before.cpuMs, name.c_str(), after.faults - before.faults);
    return line;
}

// Choose is clicked; the dialog opens when the button is released. The time
// runs from the release, once the program has drawn the button pressed.
void openAndCloseDialog(Session& s, const std::string& name) {
    s.waitForQuiet();
    const Time pressed = s.input("press on Choose", [&] {
        s.pointTo(kChooseButton);
        s.button(true);
    });
    s.repaintedAfter(pressed, areasNamed("choose"), "Choose drawn pressed");
    s.waitForQuiet();
    const ProcessCost before = s.programCost();
    const Time start = s.input("release of Choose", [&] { s.button(false); });
    Window dialog = None;
    const DialogTimes times = s.newWindowShown(start, "the colour dialog", &dialog);
    report(dialogLine(name, times, before, s.programCost()));
    s.waitForFocus(dialog, "the colour dialog");
    s.input("Escape", [&] { s.key("Escape"); });
    s.windowClosed(dialog);
}

void stepBar(Session& s, const Options& o) {
    click(s, kFirstBarLeftArrow, "bar");
    for (int i = 0; i < o.steps; ++i) {
        s.waitForQuiet();
        const std::string& name = o.stepKeys[static_cast<std::size_t>(i) % o.stepKeys.size()];
        const Time start = s.input("step key " + name, [&] { s.key(name); });
        report("step_ms=" + std::to_string(s.repaintedAfter(start, o.stepRepaints, "a bar step")));
    }
}

// Types into the first value box and waits for the box itself to repaint.
void typeUntimed(Session& s, const std::string& key) {
    s.waitForQuiet();
    const Time start = s.input("key " + key, [&] { s.key(key); });
    s.repaintedAfter(start, areasNamed("value"), "the value box after " + key);
}

void typeDigits(Session& s, const Options& o) {
    // The click lands right of the text "0", so the cursor is at its end.
    click(s, kFirstValueBox, "value");
    typeUntimed(s, "1");
    for (int i = 0; i < o.digits; ++i) {
        s.waitForQuiet();
        const Time start = s.input("digit", [&] { s.key("2"); });
        report("digit_ms=" + std::to_string(s.repaintedAfter(start, o.digitRepaints, "a digit")));
        typeUntimed(s, "BackSpace");
    }
}

void showErrorBoxes(Session& s, const Options& o) {
    for (int i = 0; i < o.errors; ++i) {
        s.waitForQuiet();
        const ProcessCost before = s.programCost();
        const Time start = s.input("invalid letter", [&] { s.key("a"); });
        Window box = None;
        const DialogTimes times = s.newWindowShown(start, "the error box", &box);
        const ProcessCost after = s.programCost();
        std::string line = dialogLine("error_box", times, before, after);
        // The first box of a run also pays for what the program first needs
        // for a message box; it is kept apart from the later ones as well.
        line += ' ';
        line += dialogLine(i == 0 ? "first_error_box" : "later_error_box", times, before, after);
        report(line);
        s.waitForFocus(box, "the error box");
        s.input("Escape", [&] { s.key("Escape"); });
        s.windowClosed(box);
        typeUntimed(s, "BackSpace");
    }
}

// Ctrl+Shift+P to the loupe on screen, pointer moves to its repaints, and a
// click to the hex text showing the colour taken.
void pickColors(Session& s, const Options& o) {
    for (int i = 0; i < o.picks; ++i) {
        const Point start{kPickStart.x + (i * kPickStride) % kPickRange, kPickStart.y};
        s.waitForQuiet();
        s.input("pointer to the strip", [&] { s.pointTo(start); });
        s.waitForQuiet();
        const Time pressed = s.input("Ctrl+Shift+P", [&] {
            s.chord({"Control_L", "Shift_L", "p"});
        });
        Window loupe = None;
        const DialogTimes shown = s.newWindowShown(pressed, "the loupe", &loupe);
        report("pick_open_ms=" + std::to_string(shown.viewableMs) +
               " pick_open_paint_ms=" + std::to_string(shown.paintedMs));
        for (int j = 0; j < o.moves; ++j) {
            s.waitForQuiet();
            const Point to{start.x + (j % 2 == 0 ? 1 : 0), start.y};
            const Time moved = s.input("pointer move", [&] { s.pointTo(to); });
            report("loupe_move_ms=" +
                   std::to_string(s.lastRepaintOfWindowAfter(moved, loupe, "the loupe")));
        }
        s.waitForQuiet();
        const Time clicked = s.input("click to take", [&] {
            s.button(true);
            s.button(false);
        });
        report("pick_take_ms=" +
               std::to_string(s.repaintedAfter(clicked, areasNamed("hex"), "the hex text")));
        s.windowClosed(loupe);
    }
}

// With the contrast window open beside the main window, a bar step repaints
// both: the channel's swatch and the hex text, and the contrast window.
void stepWithContrast(Session& s, const Options& o) {
    // The bar may have the focus already, and then repaints only its arrow.
    s.waitForQuiet();
    s.input("click on the bar's arrow", [&] {
        s.pointTo(kFirstBarLeftArrow);
        s.button(true);
        s.button(false);
    });
    s.waitForFocus();
    s.waitForScreenQuiet();
    const Time opened = s.input("Ctrl+Shift+K", [&] { s.chord({"Control_L", "Shift_L", "k"}); });
    Window contrast = None;
    const DialogTimes shown = s.newWindowShown(opened, "the contrast window", &contrast);
    report("contrast_open_ms=" + std::to_string(shown.viewableMs) +
           " contrast_open_paint_ms=" + std::to_string(shown.paintedMs));
    s.waitForFocus(contrast, "the contrast window");
    s.waitForScreenQuiet();
    s.input("Ctrl+Shift+K back", [&] { s.chord({"Control_L", "Shift_L", "k"}); });
    s.waitForFocus();
    for (int i = 0; i < o.contrastSteps; ++i) {
        s.waitForScreenQuiet();
        const std::string& name = o.stepKeys[static_cast<std::size_t>(i) % o.stepKeys.size()];
        const Time start = s.input("step key " + name, [&] { s.key(name); });
        const long main = s.repaintedAfter(start, o.stepRepaints, "a bar step");
        const long other = s.windowRepaintedAfter(start, contrast, "the contrast window");
        report("contrast_step_ms=" + std::to_string(std::max(main, other)));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "interaction_timer: cannot open display\n");
        return 69;
    }
    XSetErrorHandler(bench::ignoreXError);
    pid_t pid = -1;
    int status = 0;
    try {
        Session session(dpy, options);
        pid = bench::startProgram(options.command);
        if (pid < 0) throw std::runtime_error("cannot start the program");
        session.watchProgram(pid);
        session.findMainWindow();
        openAndCloseDialog(session, "first_open");
        for (int i = 0; i < options.openings; ++i) openAndCloseDialog(session, "open");
        if (options.steps > 0) stepBar(session, options);
        if (options.digits > 0 || options.errors > 0) {
            typeDigits(session, options);
            showErrorBoxes(session, options);
        }
        if (options.picks > 0) pickColors(session, options);
        if (options.contrastSteps > 0) stepWithContrast(session, options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "interaction_timer: %s\n", error.what());
        status = 2;
    }
    if (pid > 0) bench::endProgram(pid);
    XCloseDisplay(dpy);
    return status;
}
