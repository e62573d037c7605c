// SPDX-License-Identifier: MIT
#include "ui/pick/x11_pick.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>

#include "ui/controls/qt_color.h"
#include "ui/pick/loupe.h"

namespace tessaline {

namespace {

// Another program may hold the pointer for a moment (a menu closing, a
// window manager's key binding): the grab is tried for about a second.
constexpr int kGrabAttempts = 20;
constexpr int kGrabRetryMs = 50;
// How often the loupe looks at the screen again while the pointer stands
// still: a caret's blink or a video shows in it within a glance.
constexpr int kRefreshMs = 100;

}  // namespace

X11Pick::X11Pick(QObject* parent) : ScreenPick(parent) {
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &X11Pick::refresh);
}

X11Pick::~X11Pick() {
    finish();
}

void X11Pick::start() {
    m_screen = X11Screen::ofApplication();
    if (!m_screen) {
        emit failed(ScreenPick::noScreenPicking());
        return;
    }
    m_running = true;
    // From here on no input reaches the program's windows: the pick takes
    // what it needs and drops the rest.
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    m_loupe = std::make_unique<Loupe>();
    // Placed before it is shown, so it appears beside the pointer, and
    // again once shown, to the screen pixel.
    follow();
    m_loupe->show();
    follow();
    grab();
}

// The loupe's window is mapped as soon as it is shown (no window manager
// handles it), so the server can give it the grab in the next request.
void X11Pick::grab() {
    if (!m_running) return;
    if (m_screen->grabInput(m_loupe->winId())) {
        m_grabbed = true;
        m_refresh.start();
        // The pointer may have moved while another program held it.
        follow();
        return;
    }
    if (++m_grabAttempts < kGrabAttempts) {
        QTimer::singleShot(kGrabRetryMs, this, &X11Pick::grab);
        return;
    }
    fail(
        tr("Another program is holding the mouse or the keyboard, so no colour can be picked "
           "from the screen now"));
}

void X11Pick::follow() {
    const X11Screen::Pointer where = m_screen->pointer();
    if (where.screen != m_screen->number()) moveToScreen(where.screen);
    const QPoint pointer = where.position;
    const QPoint reach(Loupe::kReach, Loupe::kReach);
    m_loupe->showPixels(
        m_screen->pixels(QRect(pointer - reach, QSize(Loupe::kSpan, Loupe::kSpan))));
    m_loupe->moveBeside(pointer);
}

// The pointer went to another X screen of the display: the pick reads that
// screen, and the loupe goes there (a window of its own there, so the grab
// goes with it).
void X11Pick::moveToScreen(int number) {
    const QList<QScreen*> there = m_screen->onScreen(number).qtScreens();
    if (there.isEmpty()) return;  // Qt does not show windows there
    const bool grabbed = m_grabbed;
    if (grabbed) m_screen->releaseInput();
    m_grabbed = false;
    m_screen = m_screen->onScreen(number);
    const bool shown = m_loupe->isVisible();
    m_loupe->hide();
    m_loupe->setScreen(there.front());
    if (shown) m_loupe->show();
    if (grabbed) {
        m_grabbed = m_screen->grabInput(m_loupe->winId());
        if (!m_grabbed) {
            m_grabAttempts = 0;
            m_refresh.stop();
            QTimer::singleShot(0, this, &X11Pick::grab);
        }
    }
}

// Another program may unmap the loupe, and the server then drops the grab:
// the pick could see no more input, so it ends as if cancelled.
void X11Pick::refresh() {
    if (!m_grabbed) return;
    if (!m_screen->isViewable(m_loupe->winId())) return cancel();
    follow();
}

bool X11Pick::eventFilter(QObject* watched, QEvent* event) {
    if (!m_running) return ScreenPick::eventFilter(watched, event);
    const PickInput::Meaning meaning = m_input.read(*event);
    switch (meaning.action) {
        case PickInput::Action::PassOn:
            return ScreenPick::eventFilter(watched, event);
        case PickInput::Action::Drop:
            return true;
        case PickInput::Action::Follow:
            follow();
            return true;
        case PickInput::Action::Move:
            m_screen->movePointerBy(meaning.step.x(), meaning.step.y());
            follow();
            return true;
        case PickInput::Action::Take:
            take();
            return true;
        case PickInput::Action::Cancel:
            cancel();
            return true;
    }
    return true;
}

void X11Pick::take() {
    if (!m_grabbed) return;
    const QPoint pointer = m_screen->pointer().position;
    const QColor color = m_screen->pixels(QRect(pointer, QSize(1, 1))).pixelColor(0, 0);
    finish();
    emit picked(fromQColor(color));
}

void X11Pick::cancel() {
    finish();
    emit cancelled();
}

void X11Pick::fail(const QString& message) {
    finish();
    emit failed(message);
}

void X11Pick::finish() {
    if (!m_running) return;
    m_running = false;
    qApp->removeEventFilter(this);
    m_refresh.stop();
    if (m_grabbed) m_screen->releaseInput();
    if (m_loupe) m_loupe->hide();
    m_grabbed = false;
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace tessaline
