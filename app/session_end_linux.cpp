// SPDX-License-Identifier: MIT
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

#include "app/session_end.h"

namespace tessaline {

namespace {

constexpr std::array<int, 3> kSessionEndSignals = {SIGTERM, SIGHUP, SIGINT};

// The socket the handler writes to; set before any handler is in place.
volatile std::sig_atomic_t g_wakeSocket = -1;

struct SessionEndSignals {
    bool taken = false;
    int sockets[2] = {-1, -1};  // the handler writes to [0], the program reads [1]
    std::array<struct sigaction, kSessionEndSignals.size()> previousActions{};
    std::array<bool, kSessionEndSignals.size()> handled{};
};

SessionEndSignals& sessionEndSignals() {
    static SessionEndSignals state;
    return state;
}

extern "C" void onSessionEndSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // The socket does not block: should it ever be full, a byte is waiting
    // already and one is all the reader needs.
    [[maybe_unused]] const ssize_t written = ::write(g_wakeSocket, &byte, 1);
    errno = savedErrno;
}

void closeSockets(SessionEndSignals& state) {
    g_wakeSocket = -1;
    for (int& socket : state.sockets) {
        if (socket >= 0) ::close(socket);
        socket = -1;
    }
    state.taken = false;
}

// Puts the earlier handlers back: the session's end is no longer ours.
void releaseSessionEndSignals() {
    SessionEndSignals& state = sessionEndSignals();
    for (std::size_t i = 0; i < kSessionEndSignals.size(); ++i) {
        if (state.handled[i])
            ::sigaction(kSessionEndSignals[i], &state.previousActions[i], nullptr);
        state.handled[i] = false;
    }
    closeSockets(state);
}

// Once a signal has ended the session, the program is on its way out, and a
// later signal (a second SIGTERM, as a process group or a supervisor sends
// it) must not kill it while it tears down and turn its exit code 0 into
// death by that signal: the handlers stay, and with no socket to write to
// they do nothing.
void keepSessionEndSignalsQuiet() {
    SessionEndSignals& state = sessionEndSignals();
    state.handled.fill(false);
    closeSockets(state);
}

void putHandlersInPlace(SessionEndSignals& state) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, state.sockets) != 0) {
        state.sockets[0] = state.sockets[1] = -1;
        return;
    }
    state.taken = true;
    g_wakeSocket = state.sockets[0];

    for (std::size_t i = 0; i < kSessionEndSignals.size(); ++i) {
        struct sigaction current {};
        state.handled[i] = false;
        if (::sigaction(kSessionEndSignals[i], nullptr, &current) != 0 ||
            current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = onSessionEndSignal;
        sigfillset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        state.handled[i] =
            ::sigaction(kSessionEndSignals[i], &action, &state.previousActions[i]) == 0;
    }
}

// The starter in bin/ blocks these signals before the system loads Qt's
// libraries, and the mask comes through the exec. Once they can be taken
// (or, without the socket, end the process by default as they would
// anywhere) they are let in, and one that came meanwhile arrives now.
void letSessionEndSignalsIn() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kSessionEndSignals) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}

}  // namespace

int takeSessionEndSignals() {
    SessionEndSignals& state = sessionEndSignals();
    if (!state.taken) putHandlersInPlace(state);
    letSessionEndSignalsIn();
    return state.sockets[1];
}

SessionEnd::SessionEnd() {
    const int socket = takeSessionEndSignals();
    // Without the socket the signals keep their default: the process ends as
    // it would without this object.
    if (socket < 0) return;
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::end);
}

SessionEnd::~SessionEnd() {
    delete m_notifier;
    if (m_ended) {
        QCoreApplication::instance()->removeEventFilter(this);
        keepSessionEndSignalsQuiet();
    } else {
        releaseSessionEndSignals();
    }
}

void SessionEnd::end() {
    char bytes[64];
    while (::read(sessionEndSignals().sockets[1], bytes, sizeof bytes) > 0) {
    }
    if (m_ended) return;
    m_ended = true;
    // What is still queued (keys typed, a held arrow's repeat) would reach
    // the window once the modal windows are gone, while the loops unwind.
    QCoreApplication::instance()->installEventFilter(this);
    // Ends every running loop, the error box's and the colour dialog's
    // included, each answering as if cancelled; a loop started later ends at
    // once. The run's own loop returns 0.
    QCoreApplication::exit(0);
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->isInputEvent() || event->type() == QEvent::Shortcut) return true;
    if (event->type() == QEvent::Timer && watched->isWidgetType()) return true;
    return QObject::eventFilter(watched, event);
}

}  // namespace tessaline
