// SPDX-License-Identifier: MIT
#include "app/platform_choice.h"

#include <QByteArray>
#include <QtGlobal>

#include "app/command_line.h"

namespace tessaline {
namespace {

// An empty variable names nothing: Qt ignores an empty QT_QPA_PLATFORM, and
// an empty display name reaches no display.
bool isSet(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

}  // namespace

std::string choosePlatform(int argc, const char* const* argv) {
    if (isSet("QT_QPA_PLATFORM") || qtOptionValue(argc, argv, "platform")) return {};

    // WAYLAND_SOCKET is the connection a compositor hands to a client it starts.
    const bool hasX11 = isSet("DISPLAY") || qtOptionValue(argc, argv, "display");
    const bool hasWayland = isSet("WAYLAND_DISPLAY") || isSet("WAYLAND_SOCKET");
    std::string platform;
    if (hasX11)
        platform = hasWayland ? "xcb;wayland" : "xcb";
    else if (hasWayland)
        platform = "wayland";
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    return platform;
}

}  // namespace tessaline
