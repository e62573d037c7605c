// SPDX-License-Identifier: MIT
#include <windows.h>

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/start_show.h"

namespace tessaline {

namespace {

enum class StartState { Normal, Maximized, Minimized };

// The show command that whoever started the program asked for (a shortcut's
// "Run: Maximized", start /min), read once. Every command that leaves a
// window minimised starts the program minimised: SW_SHOWMINNOACTIVE, as a
// shortcut gives, and SW_SHOWMINIMIZED, SW_MINIMIZE and SW_FORCEMINIMIZE,
// since a window that first shows only when restored cannot take the
// activation at the start either. Every other command, SW_HIDE included, and
// a start without one open the window normally.
StartState startState() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) return StartState::Normal;
    switch (startup.wShowWindow) {
        case SW_SHOWMAXIMIZED:  // also SW_MAXIMIZE
            return StartState::Maximized;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
        case SW_FORCEMINIMIZE:
            return StartState::Minimized;
        default:
            return StartState::Normal;
    }
}

// The outer corner of the window, in the screen's pixels.
QPoint outerPlace(QWidget& window) {
    RECT outer{};
    GetWindowRect(reinterpret_cast<HWND>(window.winId()), &outer);
    return {outer.left, outer.top};
}

// Maximised, the window takes the size the system gives it, the screen's
// work area, although its own size is fixed.
void allowAnySize(QWidget& window) {
    window.setMinimumSize(0, 0);
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// The window keeps its size except in the maximised state that a maximised
// start gives it, and back in the normal state it has its own size again. A
// window that first shows when restored from a minimised start opens at its
// stored place, where it was put before it was shown, whatever a window
// manager would choose for a window that appears (Wine's does).
class StartStateFollower : public QObject {
public:
    StartStateFollower(QWidget& window, bool minimizedStart)
        : QObject(&window),
          m_window(window),
          m_size(window.size()),
          m_place(outerPlace(window)),
          m_placeWhenRestored(minimizedStart) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_window && event->type() == QEvent::WindowStateChange) followState();
        return false;
    }

private:
    void followState() {
        const Qt::WindowStates state = m_window.windowState();
        if (state & Qt::WindowMinimized) return;
        if (state & Qt::WindowMaximized) {
            allowAnySize(m_window);
            return;
        }
        m_window.setFixedSize(m_size);
        if (m_placeWhenRestored) {
            m_placeWhenRestored = false;
            // Once the system has shown it, so that the place is the last
            // word; asked for even when the system still reports the place,
            // as a window manager that put the window elsewhere has not told
            // it yet.
            QTimer::singleShot(0, &m_window, [window = &m_window, place = m_place] {
                SetWindowPos(reinterpret_cast<HWND>(window->winId()), nullptr, place.x(), place.y(),
                             0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
            });
        }
    }

    QWidget& m_window;
    const QSize m_size;
    const QPoint m_place;
    bool m_placeWhenRestored;
};

}  // namespace

// Windows hands the show command to the program, which applies it to its
// first window itself. Qt shows a window that starts minimised without
// activating it (SW_SHOWMINNOACTIVE); restored, it is activated and the focus
// goes to the first control of the tab order.
void showAtStart(QWidget& window) {
    const StartState state = startState();
    // Made first: it keeps the window's own size and place.
    if (state != StartState::Normal) new StartStateFollower(window, state == StartState::Minimized);
    switch (state) {
        case StartState::Maximized:
            allowAnySize(window);
            window.showMaximized();
            break;
        case StartState::Minimized:
            window.showMinimized();
            break;
        case StartState::Normal:
            window.show();
            break;
    }
}

}  // namespace tessaline
