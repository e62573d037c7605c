// SPDX-License-Identifier: MIT
#include "app/platform_start.h"

#include <fcntl.h>
#include <poll.h>
#include <qpa/qplatformintegrationfactory_p.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tessaline {

namespace {

constexpr const char* kNoFolder = "/dev/null";

bool isUnmadeRuntimeFolderComplaint(const QString& text) {
    return text.startsWith(QLatin1String("QStandardPaths: ")) &&
           text.contains(QLatin1String("'") + QLatin1String(kNoFolder) + QLatin1String("/"));
}

// A message of Qt's, held with the length of the raw output before it, so
// that both go out in the order they came.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
    long long outputBefore;
};

struct WatchState {
    std::mutex lock;  // Qt's threads may log while the start runs
    bool watching = false;
    QtMessageHandler previousHandler = nullptr;
    std::vector<HeldMessage> held;
    PlatformTries tries;
    // Standard error itself while its output is held in heldOutput.
    int standardError = 2;
    int heldOutput = -1;
    int stopWaiting[2] = {-1, -1};
    std::thread waiter;
};

WatchState& watchState() {
    static WatchState state;
    return state;
}

void writeLine(int fd, const std::string& line) {
    const std::string text = line + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

// ---- the raw output of the start ------------------------------------------

void holdRawOutput(WatchState& state) {
    std::fflush(stderr);
    const int saved = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
    if (saved < 0) return;  // no standard error to hold
    const int held = ::memfd_create("tessaline-start-output", MFD_CLOEXEC);
    if (held < 0 || ::dup2(held, 2) < 0) {
        if (held >= 0) ::close(held);
        ::close(saved);
        return;
    }
    state.standardError = saved;
    state.heldOutput = held;
}

long long heldOutputLength(const WatchState& state) {
    if (state.heldOutput >= 0) return ::lseek(state.heldOutput, 0, SEEK_CUR);
    return 0;
}

void copyHeldOutput(const WatchState& state, long long from, long long to) {
    char buffer[4096];
    while (from < to) {
        const auto wanted = static_cast<std::size_t>(std::min<long long>(sizeof buffer, to - from));
        const ssize_t got = ::pread(state.heldOutput, buffer, wanted, from);
        if (got <= 0) return;
        if (::write(2, buffer, static_cast<std::size_t>(got)) < 0) return;
        from += got;
    }
}

// Standard error becomes itself again; the held output stays readable.
void restoreStandardError(WatchState& state) {
    if (state.heldOutput < 0) return;
    std::fflush(stderr);
    ::dup2(state.standardError, 2);
    ::close(state.standardError);
    state.standardError = 2;
}

void closeHeldOutput(WatchState& state) {
    if (state.heldOutput >= 0) ::close(state.heldOutput);
    state.heldOutput = -1;
}

// ---- failure ----------------------------------------------------------------

// The platforms this Qt has, where the start looks for them.
std::vector<std::string> availablePlatforms(const WatchState& state) {
    std::vector<std::string> names;
    const QString pluginPath = QString::fromStdString(state.tries.pluginPath);
    for (const QString& key : QPlatformIntegrationFactory::keys(pluginPath))
        names.push_back(key.toStdString());
    std::sort(names.begin(), names.end());
    return names;
}

[[noreturn]] void endTheStart(WatchState& state, const std::string& line) {
    writeLine(state.standardError, line);
    std::_Exit(1);
}

// ---- messages -----------------------------------------------------------------

void passOn(QtMessageHandler handler, const HeldMessage& message) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    handler(message.type, context, message.text);
}

// The messages of a platform the program chose that failed before another
// one started: the plugin loader's, and the failed platform's own.
bool isAboutAFailedTry(const WatchState& state, const QByteArray& category) {
    const PlatformTries& tries = state.tries;
    if (!tries.asked.empty() || tries.names.size() < 2) return false;
    const std::string started = QGuiApplication::platformName().toLower().toStdString();
    bool failed = false;
    for (const std::string& name : tries.names) {
        if (name == started) break;
        failed = true;
        if (category.startsWith(QByteArray("qt.qpa.") + name.c_str())) return true;
    }
    return failed && category == "qt.qpa.plugin";
}

// What was held goes out, in its order; called with the lock held.
void letHeldOutputGo(WatchState& state) {
    restoreStandardError(state);
    long long written = 0;
    for (const HeldMessage& message : state.held) {
        if (isAboutAFailedTry(state, message.category)) continue;
        copyHeldOutput(state, written, message.outputBefore);
        written = message.outputBefore;
        passOn(state.previousHandler, message);
    }
    state.held.clear();
    copyHeldOutput(state, written, heldOutputLength(state));
    closeHeldOutput(state);
}

void duringPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    WatchState& state = watchState();
    // Qt's answer to a start that found no platform to open. Once a platform
    // has started, a fatal message is about something else.
    if (type == QtFatalMsg && QGuiApplication::platformName().isEmpty())
        endTheStart(state, couldNotOpenLine(state.tries, availablePlatforms(state)));
    if (isUnmadeRuntimeFolderComplaint(text)) return;

    const std::lock_guard<std::mutex> guard(state.lock);
    if (type == QtDebugMsg) {
        writeLine(state.standardError, qFormatLogMessage(type, context, text).toStdString());
        return;
    }
    if (type == QtFatalMsg) {
        // Any other fatal message ends the process as Qt means it to, after
        // what was held back.
        letHeldOutputGo(state);
        state.previousHandler(type, context, text);
        return;
    }
    state.held.push_back({type, QByteArray(context.category), text, heldOutputLength(state)});
}

// ---- waiting for the display ----------------------------------------------------

long long processorMicroseconds() {
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<long long>(used.tv_sec) * 1000000 + used.tv_nsec / 1000;
}

// Runs beside the start until it is told to stop. Counts the ticks in which
// the process did next to nothing: a start that waits on a silent display
// uses no processor, one that works (however slowly) does, and a process
// stopped by a signal or a debugger counts no ticks at all.
void waitForTheStart(int stop, int sessionEnd, std::string notAnswering, int standardError) {
    constexpr int kTickMs = 250;
    constexpr long long kWorkPerTickUs = 1000;
    const int idleTicksAllowed = PlatformStartWatch::kAnswerWait * 1000 / kTickMs;
    int idleTicks = 0;
    long long used = processorMicroseconds();
    while (true) {
        pollfd watched[2] = {{stop, POLLIN, 0}, {sessionEnd, POLLIN, 0}};
        const int ready = ::poll(watched, sessionEnd >= 0 ? 2 : 1, kTickMs);
        if (watched[0].revents != 0) return;
        if (ready > 0 && (watched[1].revents & POLLIN) != 0) std::_Exit(0);
        const long long now = processorMicroseconds();
        idleTicks = now - used < kWorkPerTickUs ? idleTicks + 1 : 0;
        used = now;
        if (idleTicks >= idleTicksAllowed) {
            writeLine(standardError, notAnswering);
            std::_Exit(1);
        }
    }
}

void startWaiting(WatchState& state, int sessionEndSocket) {
    if (::pipe(state.stopWaiting) != 0) return;
    for (const int end : state.stopWaiting) ::fcntl(end, F_SETFD, FD_CLOEXEC);
    // The session's signals go to the thread that runs the start, never to
    // this one.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    state.waiter = std::thread(waitForTheStart, state.stopWaiting[0], sessionEndSocket,
                               didNotAnswerLine(state.tries, PlatformStartWatch::kAnswerWait),
                               state.standardError);
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void stopWaiting(WatchState& state) {
    if (!state.waiter.joinable()) return;
    const char stop = 1;
    [[maybe_unused]] const ssize_t written = ::write(state.stopWaiting[1], &stop, 1);
    state.waiter.join();
    for (int& end : state.stopWaiting) {
        ::close(end);
        end = -1;
    }
}

}  // namespace

PlatformStartWatch::PlatformStartWatch(const PlatformTries& tries, int sessionEndSocket) {
    WatchState& state = watchState();
    state.tries = tries;
    state.watching = true;
    holdRawOutput(state);
    startWaiting(state, sessionEndSocket);
    state.previousHandler = qInstallMessageHandler(duringPlatformStart);
}

PlatformStartWatch::~PlatformStartWatch() {
    finish();
}

void PlatformStartWatch::finish() {
    WatchState& state = watchState();
    if (!state.watching) return;
    state.watching = false;
    stopWaiting(state);
    const std::lock_guard<std::mutex> guard(state.lock);
    qInstallMessageHandler(state.previousHandler);
    letHeldOutputGo(state);
}

namespace {

// Whether XDG_RUNTIME_DIR names a folder that is not there.
bool runtimeFolderMissing() {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !folder.isEmpty() && !QFileInfo::exists(folder);
}

}  // namespace

RuntimeFolderLeftUnmade::RuntimeFolderLeftUnmade() {
    if (runtimeFolderMissing()) qunsetenv("XDG_RUNTIME_DIR");
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    m_wasSet = qEnvironmentVariableIsSet("TMPDIR");
    m_value = qgetenv("TMPDIR");
    m_standIn = qputenv("TMPDIR", kNoFolder);
}

RuntimeFolderLeftUnmade::~RuntimeFolderLeftUnmade() {
    if (!m_standIn) return;
    if (m_wasSet)
        qputenv("TMPDIR", m_value);
    else
        qunsetenv("TMPDIR");
}

}  // namespace tessaline
