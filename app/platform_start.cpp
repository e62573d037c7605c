// SPDX-License-Identifier: MIT
#include "app/platform_start.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "app/qt_options.h"
#include "app/session_bus.h"

namespace tessaline {

namespace {

constexpr const char* kProgram = "tessaline-color-picker";
constexpr int kLeastScreenDepth = 15;

std::string quoted(const char* text) {
    return std::string("\"") + text + "\"";
}

bool isGiven(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// One line: the display that was tried, and what the program needs.
std::string failedStartLine(int argc, char** argv) {
    const char* display = qtOptionValue(argc, argv, "display");
    if (display == nullptr) display = std::getenv("DISPLAY");
    std::string tried =
        isGiven(display) ? "display " + quoted(display) : "display none (DISPLAY is not set)";
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (isGiven(wayland)) tried = "Wayland display " + quoted(wayland) + " or " + tried;
    const char* platform = qtOptionValue(argc, argv, "platform");
    if (platform == nullptr) platform = std::getenv("QT_QPA_PLATFORM");
    if (isGiven(platform)) tried += " with the Qt platform " + quoted(platform);
    return std::string(kProgram) + ": could not open " + tried +
           ": the picker needs a graphical session";
}

// Qt 6.4 asks for the runtime folder while it starts the platform, to see
// whether the program runs in a Flatpak sandbox. Without XDG_RUNTIME_DIR it
// warns and makes a folder of its own, runtime-<user> in the temporary folder
// (TMPDIR, else /tmp). A sandbox always sets the variable, so where it is
// unset the answer is known: no. For the start alone the temporary folder is
// the null device, where no folder can be made: Qt is left without a runtime
// folder, makes nothing, and its two complaints about it are dropped.
constexpr const char* kNoFolder = "/dev/null";

struct TemporaryFolder {
    bool standIn = false;
    bool wasSet = false;
    QByteArray value;
};

TemporaryFolder keepRuntimeFolderUnmade() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return {};
    TemporaryFolder folder{true, qEnvironmentVariableIsSet("TMPDIR"), qgetenv("TMPDIR")};
    folder.standIn = qputenv("TMPDIR", kNoFolder);
    return folder;
#else
    return {};
#endif
}

void restoreTemporaryFolder(const TemporaryFolder& folder) {
    if (!folder.standIn) return;
    if (folder.wasSet)
        qputenv("TMPDIR", folder.value);
    else
        qunsetenv("TMPDIR");
}

bool isUnmadeRuntimeFolderComplaint(const QString& text) {
    return text.startsWith(QLatin1String("QStandardPaths: ")) &&
           text.contains(QLatin1String("'") + QLatin1String(kNoFolder) + QLatin1String("/"));
}

// The platform's messages before a failed start ("could not connect to
// display", "could not load the plugin") say less than the one line that
// replaces them, so they are held until the start is known to have worked and
// then go out in their order. Debug output, asked for by whoever debugs the
// start, goes out at once.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct PlatformStart {
    std::mutex lock;  // Qt's threads may log while the start runs
    QtMessageHandler previousHandler = nullptr;
    std::vector<HeldMessage> held;
    std::string failedStartLine;
    TemporaryFolder temporaryFolder;
};

PlatformStart& platformStart() {
    static PlatformStart state;
    return state;
}

void passOn(QtMessageHandler handler, const HeldMessage& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    handler(message.type, context, message.text);
}

void duringPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    PlatformStart& start = platformStart();
    if (type == QtFatalMsg && text.contains(QLatin1String("Qt platform plugin"))) {
        std::fputs(start.failedStartLine.c_str(), stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (isUnmadeRuntimeFolderComplaint(text)) return;

    const std::lock_guard<std::mutex> guard(start.lock);
    if (type != QtDebugMsg && type != QtFatalMsg) {
        start.held.push_back(
            {type, QByteArray(context.category != nullptr ? context.category : ""), text});
        return;
    }
    // Any other fatal message ends the process as Qt means it to, after what
    // was held back.
    if (type == QtFatalMsg) {
        for (const HeldMessage& message : start.held) passOn(start.previousHandler, message);
        start.held.clear();
    }
    start.previousHandler(type, context, text);
}

}  // namespace

int& beforePlatformStart(int& argc, char** argv) {
    PlatformStart& start = platformStart();
    start.failedStartLine = failedStartLine(argc, argv);
    keepSessionBusOff();
    start.temporaryFolder = keepRuntimeFolderUnmade();
    start.previousHandler = qInstallMessageHandler(duringPlatformStart);
    return argc;
}

void afterPlatformStart() {
    PlatformStart& start = platformStart();
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> guard(start.lock);
        qInstallMessageHandler(start.previousHandler);
        held.swap(start.held);
    }
    for (const HeldMessage& message : held) passOn(start.previousHandler, message);
    restoreTemporaryFolder(start.temporaryFolder);
    start.temporaryFolder = {};
    useAnnouncedAccessibilityBus();
}

bool screenCanShowTheWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= kLeastScreenDepth) return true;
    std::fprintf(stderr,
                 "%s: the screen has %d bits a pixel; the picker needs a screen of %d bits or "
                 "more (thousands of colours)\n",
                 kProgram, screen->depth(), kLeastScreenDepth);
    return false;
}

}  // namespace tessaline
