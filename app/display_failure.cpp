// SPDX-License-Identifier: MIT
#include "app/display_failure.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "app/command_line.h"

namespace tessaline {

namespace {

constexpr std::string_view kProgram = "tessaline-color-picker";
constexpr std::string_view kNeedsASession = ": the picker needs a graphical session";

bool isGiven(const char* value) {
    return value != nullptr && value[0] != '\0';
}

std::string quoted(std::string_view text) {
    std::string line = "\"";
    line += text;
    line += '"';
    return line;
}

std::string lowerCase(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

// "xcb;wayland:option" as Qt splits it: at each ";", the name before any
// ":", in lower case, empty names left out.
std::vector<std::string> platformNames(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(';'), list.size());
        std::string_view entry = list.substr(0, end);
        entry = entry.substr(0, entry.find(':'));
        if (!entry.empty()) names.push_back(lowerCase(std::string(entry)));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

bool isWayland(std::string_view name) {
    return name.starts_with("wayland");
}

std::string waylandDisplay() {
    if (isGiven(std::getenv("WAYLAND_SOCKET")))
        return "the Wayland connection handed over in WAYLAND_SOCKET";
    const char* given = std::getenv("WAYLAND_DISPLAY");
    const std::string name = isGiven(given) ? given : "wayland-0";
    std::vector<std::string> unset;
    if (!isGiven(given)) unset.emplace_back("WAYLAND_DISPLAY");
    // libwayland finds a display's socket in the runtime folder, unless the
    // name is a path of its own.
    if (!name.starts_with('/') && !isGiven(std::getenv("XDG_RUNTIME_DIR")))
        unset.emplace_back("XDG_RUNTIME_DIR");
    std::string text = "Wayland display " + quoted(name);
    if (unset.size() == 1) text += " (" + unset[0] + " is not set)";
    if (unset.size() == 2) text += " (" + unset[0] + " and " + unset[1] + " are not set)";
    return text;
}

struct TriedDisplays {
    std::vector<std::string> displays;  // what each known platform opens
    std::vector<std::string> missing;   // platforms this Qt does not have
    bool anyWindowSystem = false;       // an X or Wayland display among them
};

std::string xDisplay(const PlatformTries& tries) {
    return tries.xDisplay.empty() ? std::string("X display none (DISPLAY is not set)")
                                  : "X display " + quoted(tries.xDisplay);
}

TriedDisplays describeTries(const PlatformTries& tries, const std::vector<std::string>* available) {
    TriedDisplays tried;
    std::vector<std::string> displays;
    for (const std::string& name : tries.names) {
        if (available != nullptr &&
            std::find(available->begin(), available->end(), name) == available->end()) {
            tried.missing.push_back(quoted(name));
            continue;
        }
        std::string display;
        if (name == "xcb") {
            display = xDisplay(tries);
        } else if (isWayland(name)) {
            display = waylandDisplay();
        } else {
            display = "the Qt platform " + quoted(name);
        }
        tried.anyWindowSystem = tried.anyWindowSystem || name == "xcb" || isWayland(name);
        // Each display once, in the order tried ("wayland;wayland-egl" opens one).
        if (std::find(displays.begin(), displays.end(), display) == displays.end())
            displays.push_back(display);
    }
    tried.displays = displays;
    return tried;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

std::string askedFor(const PlatformTries& tries) {
    return tries.asked.empty() ? std::string() : " with the Qt platform " + quoted(tries.asked);
}

}  // namespace

PlatformTries platformTries(int argc, const char* const* argv, bool chosenByProgram) {
    PlatformTries tries;
    const char* option = qtOptionValue(argc, argv, "platform");
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    const char* list = option != nullptr ? option : variable;
    if (isGiven(list)) {
        tries.names = platformNames(list);
        if (option != nullptr || !chosenByProgram) tries.asked = list;
    }
    // The X11 plugin opens its -display option, else DISPLAY.
    const char* display = qtOptionValue(argc, argv, "display");
    if (display == nullptr) display = std::getenv("DISPLAY");
    if (isGiven(display)) tries.xDisplay = display;
    const char* pluginPath = qtOptionValue(argc, argv, "platformpluginpath");
    if (pluginPath == nullptr) pluginPath = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (isGiven(pluginPath)) tries.pluginPath = pluginPath;
    return tries;
}

std::string couldNotOpenLine(const PlatformTries& tries,
                             const std::vector<std::string>& available) {
    std::string line = std::string(kProgram) + ": ";
    if (tries.names.empty())
        return line + "could not open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)" +
               std::string(kNeedsASession);

    const TriedDisplays tried = describeTries(tries, &available);
    const std::string missing = "Qt has no platform " + joined(tried.missing, " or ");
    if (tried.displays.empty()) return line + missing + " (it has " + joined(available, ", ") + ")";
    // A platform without a display (eglfs, vnc) is started, not opened; the
    // list the user asked for is then the very thing named.
    if (!tried.anyWindowSystem)
        line += "could not start " + joined(tried.displays, " or ");
    else
        line += "could not open " + joined(tried.displays, " or ") + askedFor(tries);
    if (!tried.missing.empty()) line += " (" + missing + ")";
    return line + std::string(kNeedsASession);
}

std::string didNotAnswerLine(const PlatformTries& tries, int seconds) {
    const TriedDisplays tried = describeTries(tries, nullptr);
    const std::string displays =
        tried.displays.empty() ? std::string("the display") : joined(tried.displays, " or ");
    return std::string(kProgram) + ": " + displays + askedFor(tries) + " did not answer within " +
           std::to_string(seconds) + " seconds" + std::string(kNeedsASession);
}

}  // namespace tessaline
