// SPDX-License-Identifier: MIT
#include <QGuiApplication>

#include "app/application.h"
#include "app/scale_factor.h"
#include "app/start.h"

namespace tessaline {

namespace {

// At 120 or 144 dpi Qt would scale every window by 1.25 or 1.5 and round each
// edge on the way to the screen, so no control could be at the place the
// text-height rule gives it in the screen's pixels. With the ratio rounded
// down Qt's pixels stay the screen's there, the screen's resolution reaches
// the program as its logical one, and the window's font and layout follow it
// themselves (window_font_windows.cpp, text_height_scaling.h); from 192 dpi
// Qt doubles the window as a whole. The process stays aware of each
// monitor's resolution as Qt makes it.
void takeWholePixelRatios() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

}  // namespace

// Windows starts its window system with the process: there is no display to
// choose or wait for, no session bus, and the session's end comes as a
// message to the program's windows, which Qt's loop takes.
std::unique_ptr<Application> startApplication(int& argc, char** argv) {
    ignoreUnusableScaleFactor();
    takeWholePixelRatios();
    return std::make_unique<Application>(argc, argv);
}

}  // namespace tessaline
