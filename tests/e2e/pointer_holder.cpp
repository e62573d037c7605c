// SPDX-License-Identifier: MIT
// Another program that holds the pointer for a while, as one does while a
// mouse button is held down in it or while its menu is open: it grabs the
// pointer on the root window, says "held", and lets it go after SECONDS
// (saying "let go"), then waits until it is ended.
//   pointer_holder SECONDS
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pointer_holder SECONDS\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    const int status = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask,
                                    GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    XSync(display, False);
    if (status != GrabSuccess) {
        std::printf("not held: %d\n", status);
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    usleep(static_cast<useconds_t>(std::atof(argv[1]) * 1e6));
    XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    std::printf("let go\n");
    std::fflush(stdout);
    pause();
    return 0;
}
