// SPDX-License-Identifier: MIT
#include <windows.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPointer>

#include "ui/controls/qt_color.h"
#include "ui/pick/gdi_pick.h"
#include "ui/pick/gdi_screen.h"
#include "ui/pick/loupe.h"

namespace tessaline {

namespace {

// Qt's own colour dialog looks this often on Windows, where no move comes
// while the pointer is over another program's window.
constexpr int kRefreshMs = 30;

// The one pick that holds the hook (one pick at a time), and the hook.
QPointer<GdiPick> g_hookedPick;
HHOOK g_hook = nullptr;

struct ButtonMessage {
    Qt::MouseButton button = Qt::NoButton;
    bool pressed = false;
};

ButtonMessage buttonOf(WPARAM message, const MSLLHOOKSTRUCT& data) {
    switch (message) {
        case WM_LBUTTONDOWN:
            return {Qt::LeftButton, true};
        case WM_LBUTTONUP:
            return {Qt::LeftButton, false};
        case WM_RBUTTONDOWN:
            return {Qt::RightButton, true};
        case WM_RBUTTONUP:
            return {Qt::RightButton, false};
        case WM_MBUTTONDOWN:
            return {Qt::MiddleButton, true};
        case WM_MBUTTONUP:
            return {Qt::MiddleButton, false};
        case WM_XBUTTONDOWN:
        case WM_XBUTTONUP: {
            const bool first = HIWORD(data.mouseData) == XBUTTON1;
            return {first ? Qt::BackButton : Qt::ForwardButton, message == WM_XBUTTONDOWN};
        }
        default:
            return {};
    }
}

// Called on the program's own thread as Windows takes a mouse event from the
// hardware, before any window has it. It must answer at once (Windows drops
// a hook that keeps the mouse waiting), so the pick acts on the button from
// the loop, once the hook has returned.
LRESULT CALLBACK takeButtons(int code, WPARAM message, LPARAM data) {
    if (code == HC_ACTION && g_hookedPick) {
        const ButtonMessage button = buttonOf(message, *reinterpret_cast<MSLLHOOKSTRUCT*>(data));
        if (button.button != Qt::NoButton) {
            QMetaObject::invokeMethod(
                g_hookedPick.data(),
                [pick = g_hookedPick, button] {
                    if (pick) pick->buttonSeen(button.button, button.pressed);
                },
                Qt::QueuedConnection);
            return 1;  // no window gets it
        }
        if (message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL) return 1;
    }
    return CallNextHookEx(nullptr, code, message, data);
}

// Whose window is the active one: the program's, another program's, or none.
// None, or the desktop window itself, is active for a moment while the
// activation passes from one window to another (from the main window to
// the loupe, or from the program's start to it).
enum class Foreground { Ours, Another, None };
Foreground foreground() {
    HWND window = GetForegroundWindow();
    if (window == nullptr || window == GetDesktopWindow()) return Foreground::None;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId() ? Foreground::Ours : Foreground::Another;
}

// Wine's server keeps a place of the pointer of its own, which it learns
// from the moves over Wine's windows and from the program's own moves. For
// 100 ms after it last heard of the pointer it answers with that place,
// and any of its windows moving (the loupe following the pointer) counts as
// hearing of it; only later does it ask the X server. Over another X
// program's window the loupe would swing between the pointer's old place and
// its real one: under Wine the pick asks only once that time has passed
// since the loupe last moved.
constexpr int kWineRecallMs = 110;

bool runsUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

GdiPick::GdiPick(QObject* parent) : ScreenPick(parent), m_underWine(runsUnderWine()) {
    m_refresh.setInterval(kRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &GdiPick::refresh);
}

GdiPick::~GdiPick() {
    finish();
}

void GdiPick::start() {
    m_running = true;
    // From here on no input reaches the program's windows: the pick takes
    // what it needs and drops the rest.
    qApp->installEventFilter(this);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    // The session's end quits the loop at once: nothing of the pick may be
    // left holding the mouse until the program has gone.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &GdiPick::finish);
    m_loupe = std::make_unique<Loupe>();
    // Windows gives the keys to the active window only: here the loupe
    // takes the activation, which on X11 it never needs.
    m_loupe->setWindowFlag(Qt::WindowDoesNotAcceptFocus, false);
    m_loupe->setAttribute(Qt::WA_ShowWithoutActivating, false);
    follow();
    m_loupe->show();
    follow();
    m_loupe->activateWindow();
    m_loupe->grabMouse(Qt::CrossCursor);
    m_loupe->grabKeyboard();
    g_hookedPick = this;
    g_hook = SetWindowsHookExW(WH_MOUSE_LL, &takeButtons, GetModuleHandleW(nullptr), 0);
    m_hooked = g_hook != nullptr;
    if (!m_hooked) g_hookedPick = nullptr;
    m_refresh.start();
}

void GdiPick::buttonSeen(Qt::MouseButton button, bool pressed) {
    if (m_running) act(m_input.button(button, pressed));
}

bool GdiPick::eventFilter(QObject* watched, QEvent* event) {
    if (!m_running) return ScreenPick::eventFilter(watched, event);
    const PickInput::Meaning meaning = m_input.read(*event);
    if (meaning.action == PickInput::Action::PassOn) return ScreenPick::eventFilter(watched, event);
    act(meaning);
    return true;
}

void GdiPick::act(const PickInput::Meaning& meaning) {
    switch (meaning.action) {
        case PickInput::Action::PassOn:
        case PickInput::Action::Drop:
            return;
        case PickInput::Action::Follow:
            return follow();
        case PickInput::Action::Move:
            // From the pixel the loupe shows (which under Wine may be newer
            // than what Wine would answer).
            m_pointer = gdi_screen::movePointerTo(m_pointer + meaning.step);
            m_pointerMoved.start();
            return follow();
        case PickInput::Action::Take:
            return take();
        case PickInput::Action::Cancel:
            return cancel();
    }
}

namespace {

// The pixels the loupe shows, the pointer's in the middle.
std::optional<QImage> pixelsAround(QPoint pointer) {
    const QPoint reach(Loupe::kReach, Loupe::kReach);
    return gdi_screen::pixels(QRect(pointer - reach, QSize(Loupe::kSpan, Loupe::kSpan)));
}

}  // namespace

void GdiPick::follow() {
    if (!m_underWine || !m_pointerMoved.isValid() || m_pointerMoved.hasExpired(kWineRecallMs)) {
        const QPoint pointer = gdi_screen::pointer();
        if (pointer != m_pointer) m_pointerMoved.start();
        m_pointer = pointer;
    }
    m_shown = pixelsAround(m_pointer);
    if (m_shown) m_loupe->showPixels(*m_shown);
    m_loupe->moveBeside(m_pointer);
}

void GdiPick::refresh() {
    const Foreground active = foreground();
    if (m_wasForeground && active == Foreground::Another) return cancel();
    m_wasForeground = m_wasForeground || active == Foreground::Ours;
    follow();
}

void GdiPick::take() {
    // The pixel now under the pointer, as the loupe shows it.
    follow();
    if (!m_shown)
        return fail(tr("The screen cannot be read now, so no colour can be picked from it"));
    const QColor color = m_shown->pixelColor(Loupe::kReach, Loupe::kReach);
    finish();
    emit picked(fromQColor(color));
}

void GdiPick::cancel() {
    finish();
    emit cancelled();
}

void GdiPick::fail(const QString& message) {
    finish();
    emit failed(message);
}

void GdiPick::finish() {
    if (!m_running) return;
    m_running = false;
    if (m_hooked) UnhookWindowsHookEx(g_hook);
    m_hooked = false;
    g_hook = nullptr;
    g_hookedPick = nullptr;
    qApp->removeEventFilter(this);
    m_refresh.stop();
    if (m_loupe) {
        m_loupe->releaseKeyboard();
        m_loupe->releaseMouse();
        m_loupe->hide();
    }
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace tessaline
