// SPDX-License-Identifier: MIT
#include "app/display_failure.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "app/command_line.h"
#include "ui/language/translations.h"

namespace tessaline {

namespace {

constexpr std::string_view kProgram = "tessaline-color-picker";
constexpr const char* kContext = "tessaline::DisplayFailure";

// A text of the line in the user's language, its "%1"... filled in.
template <typename... Arguments>
QString said(const char* text, const Arguments&... arguments) {
    QString line = translatedText(kContext, text);
    if constexpr (sizeof...(arguments) > 0) line = line.arg(arguments...);
    return line;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A variable that is set but empty counts as not given.
bool isGiven(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// A name the user gave (a display, a platform), as the language quotes it.
QString quoted(std::string_view text) {
    //: A display's or platform's name in quotes, such as "wayland-0".
    return said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "\"%1\""), fromUtf8(text));
}

// Changes only A to Z, whatever the locale.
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
        // Without a further ";" find returns npos, which min turns into the rest of the list.
        const std::size_t end = std::min(list.find(';'), list.size());
        std::string_view entry = list.substr(0, end);
        entry = entry.substr(0, entry.find(':'));
        if (!entry.empty()) names.push_back(lowerCase(std::string(entry)));
        // The last entry has no ";" to skip, so end + 1 would go past the end of the view, which
        // remove_prefix does not allow.
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

// Covers variants such as "wayland-egl" as well.
bool isWayland(std::string_view name) {
    return name.starts_with("wayland");
}

// Each text names one thing tried, as the lines put it in their places.
QString waylandDisplay() {
    if (isGiven(std::getenv("WAYLAND_SOCKET")))
        return said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure",
                                      "the Wayland connection handed over in WAYLAND_SOCKET"));
    const char* given = std::getenv("WAYLAND_DISPLAY");
    const QString name = quoted(isGiven(given) ? given : "wayland-0");
    std::vector<QString> unset;
    if (!isGiven(given)) unset.emplace_back(QStringLiteral("WAYLAND_DISPLAY"));
    // libwayland finds a display's socket in the runtime folder, unless the
    // name is a path of its own.
    if (!(isGiven(given) && given[0] == '/') && !isGiven(std::getenv("XDG_RUNTIME_DIR")))
        unset.emplace_back(QStringLiteral("XDG_RUNTIME_DIR"));
    if (unset.size() == 1)
        return said(
            QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "Wayland display %1 (%2 is not set)"),
            name, unset[0]);
    if (unset.size() == 2)
        return said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure",
                                      "Wayland display %1 (%2 and %3 are not set)"),
                    name, unset[0], unset[1]);
    return said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "Wayland display %1"), name);
}

QString xDisplay(const PlatformTries& tries) {
    if (tries.xDisplay.empty())
        return said(
            QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "X display none (DISPLAY is not set)"));
    return said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "X display %1"),
                quoted(tries.xDisplay));
}

QString otherPlatform(const std::string& name) {
    return said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "the Qt platform %1"), quoted(name));
}

struct TriedDisplays {
    std::vector<QString> displays;  // what each known platform opens
    std::vector<QString> missing;   // platforms this Qt does not have
    bool anyWindowSystem = false;   // an X or Wayland display among them
};

TriedDisplays describeTries(const PlatformTries& tries, const std::vector<std::string>* available) {
    TriedDisplays tried;
    for (const std::string& name : tries.names) {
        if (available != nullptr &&
            std::find(available->begin(), available->end(), name) == available->end()) {
            tried.missing.push_back(quoted(name));
            continue;
        }
        const bool isX = name == "xcb";
        const QString display = isX               ? xDisplay(tries)
                                : isWayland(name) ? waylandDisplay()
                                                  : otherPlatform(name);
        tried.anyWindowSystem = tried.anyWindowSystem || isX || isWayland(name);
        // Each display once, in the order tried ("wayland;wayland-egl" opens one).
        if (std::find(tried.displays.begin(), tried.displays.end(), display) ==
            tried.displays.end())
            tried.displays.push_back(display);
    }
    return tried;
}

// "A or B or C": the things tried, any one of which would have done.
QString eitherOf(const std::vector<QString>& parts) {
    QString text;
    for (const QString& part : parts)
        text = text.isEmpty()
                   ? part
                   : said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "%1 or %2"), text, part);
    return text;
}

QString listed(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) list << fromUtf8(name);
    return list.join(QStringLiteral(", "));
}

// The whole line: the program's name, and what failed followed by what the
// picker needs, unless the failure is that Qt lacks a platform.
std::string lineOf(const QString& failure) {
    return std::string(kProgram) + ": " + failure.toStdString();
}

std::string needsASession(const QString& failure) {
    return lineOf(said(
        QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "%1: the picker needs a graphical session"),
        failure));
}

}  // namespace

PlatformTries platformTries(int argc, const char* const* argv, bool chosenByProgram) {
    PlatformTries tries;
    const char* option = qtOptionValue(argc, argv, "platform");
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    // An option that is present wins even when its value is empty: the variable is then not
    // consulted and the names stay empty.
    const char* list = option != nullptr ? option : variable;
    if (isGiven(list)) {
        tries.names = platformNames(list);
        // The option can only come from the user, while the variable may hold the program's own
        // choice, which must not be reported as the user's.
        if (option != nullptr || !chosenByProgram) tries.asked = list;
    }
    // The X11 plugin opens its -display option, else DISPLAY.
    const char* display = qtOptionValue(argc, argv, "display");
    // The same order as above: only an absent option falls back to the variable.
    if (display == nullptr) display = std::getenv("DISPLAY");
    if (isGiven(display)) tries.xDisplay = display;
    const char* pluginPath = qtOptionValue(argc, argv, "platformpluginpath");
    if (pluginPath == nullptr) pluginPath = std::getenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (isGiven(pluginPath)) tries.pluginPath = pluginPath;
    return tries;
}

std::string couldNotOpenLine(const PlatformTries& tries,
                             const std::vector<std::string>& available) {
    if (tries.names.empty())
        return needsASession(said(QT_TRANSLATE_NOOP(
            "tessaline::DisplayFailure",
            "could not open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)")));

    const TriedDisplays tried = describeTries(tries, &available);
    const QString missing = eitherOf(tried.missing);
    if (tried.displays.empty())
        return lineOf(said(
            QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "Qt has no platform %1 (it has %2)"),
            missing, listed(available)));
    const QString displays = eitherOf(tried.displays);
    QString failure;
    // A platform without a display (eglfs, vnc) is started, not opened; the
    // list the user asked for is then the very thing named.
    if (!tried.anyWindowSystem)
        failure =
            said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "could not start %1"), displays);
    else if (tries.asked.empty())
        failure =
            said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "could not open %1"), displays);
    else
        failure = said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure",
                                         "could not open %1 with the Qt platform %2"),
                       displays, quoted(tries.asked));
    if (!tried.missing.empty())
        failure = said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "%1 (Qt has no platform %2)"),
                       failure, missing);
    return needsASession(failure);
}

std::string didNotAnswerLine(const PlatformTries& tries, int seconds) {
    const TriedDisplays tried = describeTries(tries, nullptr);
    const QString displays =
        tried.displays.empty() ? said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "the display"))
                               : eitherOf(tried.displays);
    const QString wait = QString::number(seconds);
    if (tries.asked.empty())
        return needsASession(said(
            QT_TRANSLATE_NOOP("tessaline::DisplayFailure", "%1 did not answer within %2 seconds"),
            displays, wait));
    return needsASession(
        said(QT_TRANSLATE_NOOP("tessaline::DisplayFailure",
                               "%1 with the Qt platform %2 did not answer within %3 seconds"),
             displays, quoted(tries.asked), wait));
}

}  // namespace tessaline
