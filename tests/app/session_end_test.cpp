// SPDX-License-Identifier: MIT
// The end of a session in-process: a signal ends the run on the close road
// with 0, also from inside the error box's and the colour dialog's loops.
#include "app/session_end.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <string>

#include "picker_session.h"
#include "ui/tfrm_main.h"

namespace tessaline::test {
namespace {

struct EndCase {
    const char* name;
    int signal;
    // Opens a modal window and stays in its loop; empty for none.
    std::function<void(TfrmMain&)> open;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

// The signal's default action for the test, whatever this process inherited:
// a signal ignored at start (a background job's SIGINT) is left ignored.
class DefaultAction {
public:
    explicit DefaultAction(int signal) : m_signal(signal) {
        m_previous = std::signal(signal, SIG_DFL);
    }
    ~DefaultAction() { std::signal(m_signal, m_previous); }

private:
    int m_signal;
    void (*m_previous)(int);
};

class SessionEndSignal : public testing::TestWithParam<EndCase> {};

TEST_P(SessionEndSignal, EndsTheRunWithZeroAndLeavesNoWindowOpen) {
    const EndCase& c = GetParam();
    const DefaultAction defaultAction(c.signal);

    // Raises the signal once the modal window is up, as a session manager
    // would at any moment.
    bool raised = false;
    QTimer raiser;
    QObject::connect(&raiser, &QTimer::timeout, [&] {
        const QWidget* modal = QApplication::activeModalWidget();
        if (raised || (c.open && (modal == nullptr || !modal->isVisible()))) return;
        raised = true;
        std::raise(c.signal);
    });
    raiser.start(20);

    QElapsedTimer clock;
    clock.start();
    const int exitCode = runPicker({
        [&](TfrmMain& window) {
            if (c.open) c.open(window);
        },
        // Reached with no modal window open; the run would end after it.
        [&](TfrmMain&) { QTRY_VERIFY_WITH_TIMEOUT(raised, 5000); },
    });
    EXPECT_TRUE(raised);
    EXPECT_EQ(exitCode, 0);
    EXPECT_LT(clock.elapsed(), 10000);
    for (const QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();

    // A second signal, as a process group or a supervisor sends one, while
    // the program ends: it must not kill the process (this test's) and turn
    // its exit code 0 into death by the signal.
    std::raise(c.signal);
    QCoreApplication::processEvents();
    SUCCEED() << "still running after a second signal";
}

// The program takes the signals before it makes anything; one that comes
// before the loop runs waits for it, and the loop ends as soon as it starts.
TEST(SessionEndBeforeTheLoop, EndsTheRunAsSoonAsTheLoopStarts) {
    const DefaultAction defaultAction(SIGTERM);
    ASSERT_GE(takeSessionEndSignals(), 0);
    std::raise(SIGTERM);

    int stepsPlayed = 0;
    const auto play = [&](TfrmMain&) { ++stepsPlayed; };
    const int exitCode = runPicker({play, play, play, play});
    EXPECT_EQ(exitCode, 0);
    EXPECT_LT(stepsPlayed, 4) << "the run went on as if the session had not ended";
    for (const QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
}

// Holds the signal back as the starter in bin/ does before the program's
// libraries load, and puts the earlier mask back after the test; an instance
// still held then (the program never let it in) is taken off first, so that
// it cannot kill the test binary.
class HeldSignal {
public:
    explicit HeldSignal(int signal) : m_signal(signal) {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &m_previous);
    }
    ~HeldSignal() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, m_signal);
        pthread_sigmask(SIG_BLOCK, &held, nullptr);
        const timespec noWait{};
        while (sigtimedwait(&held, nullptr, &noWait) == m_signal) {
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    HeldSignal(const HeldSignal&) = delete;
    HeldSignal& operator=(const HeldSignal&) = delete;

private:
    int m_signal;
    sigset_t m_previous;
};

bool isPending(int signal) {
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, signal) == 1;
}

bool isBlocked(int signal) {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    return sigismember(&mask, signal) == 1;
}

// A signal that came while the starter held it back is let in when the
// program takes the signals, and ends the run as soon as the loop starts.
class HeldSessionEndSignal : public testing::TestWithParam<int> {};

TEST_P(HeldSessionEndSignal, ArrivesWhenTakenAndEndsTheRun) {
    const int signal = GetParam();
    const DefaultAction defaultAction(signal);
    const HeldSignal heldSignal(signal);
    std::raise(signal);
    ASSERT_TRUE(isPending(signal));

    ASSERT_GE(takeSessionEndSignals(), 0);
    EXPECT_FALSE(isBlocked(signal)) << "the program left the signal blocked";
    EXPECT_FALSE(isPending(signal)) << "the held signal was not delivered";

    int stepsPlayed = 0;
    const auto play = [&](TfrmMain&) { ++stepsPlayed; };
    const int exitCode = runPicker({play, play, play, play});
    EXPECT_EQ(exitCode, 0);
    EXPECT_LT(stepsPlayed, 4) << "the run went on as if the session had not ended";
}

INSTANTIATE_TEST_SUITE_P(Signals, HeldSessionEndSignal, testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const testing::TestParamInfo<int>& info) {
                             switch (info.param) {
                                 case SIGTERM:
                                     return std::string("Term");
                                 case SIGHUP:
                                     return std::string("HangUp");
                                 default:
                                     return std::string("Interrupt");
                             }
                         });

INSTANTIATE_TEST_SUITE_P(
    Signals, SessionEndSignal,
    testing::Values(EndCase{"TermWhileRunning", SIGTERM, {}},
                    EndCase{"TermWithTheErrorBoxOpen", SIGTERM,
                            [](TfrmMain& w) {
                                QTest::keyClicks(&control<QLineEdit>(w, "txtRed"), "q");
                            }},
                    EndCase{"HangUpWithTheColourDialogOpen", SIGHUP,
                            [](TfrmMain& w) { control<QPushButton>(w, "cmdChoose").click(); }},
                    EndCase{"InterruptWithTheColourDialogOpen", SIGINT,
                            [](TfrmMain& w) { control<QPushButton>(w, "cmdChoose").click(); }}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaline::test
