// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tessaline {

// The platforms Qt's start tries, in order, and who chose them. The names are
// as Qt reads them: lower case, without the options after a ":".
struct PlatformTries {
    std::vector<std::string> names;  // empty when Qt was left to choose
    std::string asked;               // the list as the user gave it; "" when the program chose
    std::string xDisplay;            // -display, else DISPLAY; "" for none
    std::string pluginPath;          // -platformpluginpath, else QT_QPA_PLATFORM_PLUGIN_PATH
};

// What Qt is about to try: the user's -platform option (the last one, as Qt
// reads it) or QT_QPA_PLATFORM, which the program's own choice has set when
// the user made none. chosenByProgram says which of the two set it.
PlatformTries platformTries(int argc, const char* const* argv, bool chosenByProgram);

// Both lines are in the user's language (the catalog read standalone, as
// the start needs it before the program installs it); in English below.
//
// The one line, on standard error, of a start whose platforms all failed,
// naming what each tried: the X display (-display, else DISPLAY), the Wayland
// display (WAYLAND_SOCKET, else WAYLAND_DISPLAY or Qt's default "wayland-0",
// which also needs XDG_RUNTIME_DIR), or a platform that this Qt does not
// have (`available`: the platforms it has). The platform list is named only
// when the user asked for it.
std::string couldNotOpenLine(const PlatformTries& tries, const std::vector<std::string>& available);

// The one line of a start that waited `seconds` for displays that accepted
// the connection but never answered.
std::string didNotAnswerLine(const PlatformTries& tries, int seconds);

}  // namespace tessaline
