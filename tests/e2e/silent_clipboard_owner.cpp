// SPDX-License-Identifier: MIT
// A clipboard owner that never gives its data, as a hung program does: it
// takes the X clipboard and leaves every request for it unanswered, or with
// --answer-targets answers only the question which formats it has (a colour
// and a text) and never sends either.
//   silent_clipboard_owner [--answer-targets]
// Writes "owner" once it owns the clipboard, then "asked NAME" for each
// request as it comes; ends when another program takes the clipboard.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

void say(const char* line, const char* name = nullptr) {
    if (name != nullptr)
        std::printf("%s %s\n", line, name);
    else
        std::printf("%s\n", line);
    std::fflush(stdout);
}

void answerTargets(Display* display, const XSelectionRequestEvent& request,
                   const std::array<Atom, 3>& offered) {
    XChangeProperty(display, request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(offered.data()),
                    static_cast<int>(offered.size()));
    XEvent notify{};
    notify.xselection.type = SelectionNotify;
    notify.xselection.requestor = request.requestor;
    notify.xselection.selection = request.selection;
    notify.xselection.target = request.target;
    notify.xselection.property = request.property;
    notify.xselection.time = request.time;
    XSendEvent(display, request.requestor, False, NoEventMask, &notify);
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
    const bool answersTargets = argc > 1 && std::strcmp(argv[1], "--answer-targets") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("silent_clipboard_owner: no X display\n", stderr);
        return 1;
    }
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom targets = XInternAtom(display, "TARGETS", False);
    const std::array<Atom, 3> offered = {targets,
                                         XInternAtom(display, "application/x-color", False),
                                         XInternAtom(display, "UTF8_STRING", False)};
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != window) {
        std::fputs("silent_clipboard_owner: could not take the clipboard\n", stderr);
        return 1;
    }
    say("owner");

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionClear) return 0;
        if (event.type != SelectionRequest) continue;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        char* name = XGetAtomName(display, request.target);
        say("asked", name != nullptr ? name : "?");
        XFree(name);
        if (answersTargets && request.target == targets) answerTargets(display, request, offered);
    }
}
