// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace tessaline {

// Picks the window system before the application object exists. Qt 6 takes
// its Wayland plugin whenever WAYLAND_DISPLAY is set, and natively on Wayland
// the window cannot be placed where its description says, the colour dialog
// cannot be placed either and Qt's screen colour picker reads nothing. So
// wherever an X display is reachable (DISPLAY, as XWayland gives in a Wayland
// session, or Qt's -display option) the picker runs through X11, with Wayland
// as the fallback should that display not answer; with only a Wayland
// display it runs natively on Wayland. The user's own choice, QT_QPA_PLATFORM
// or -platform, always wins, and with no display at all Qt is left to say so.
//
// Sets QT_QPA_PLATFORM to the platform list chosen and returns it; returns ""
// and changes nothing when the choice is left to the user or to Qt. Does
// nothing outside Linux and the other X11/Wayland systems.
std::string choosePlatform(int argc, const char* const* argv);

}  // namespace tessaline
