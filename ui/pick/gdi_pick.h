// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QTimer>
#include <memory>
#include <optional>

#include "ui/pick/pick_input.h"
#include "ui/pick/screen_pick.h"

namespace tessaline {

class Loupe;

// Picking on Windows, where the program reads the screen itself through GDI,
// in physical pixels whatever each monitor's scale. The keys and buttons are
// those of the X11 pick (PickInput); the loupe follows the pointer.
//
// How the input stays the pick's while it runs:
//  - the loupe, a topmost window, takes the activation, so that the keys
//    come to the program (--pick too, started from a console), and holds
//    the mouse and the keyboard with Qt's grabs (SetCapture): every move and
//    key goes to it, and the application's event filter drops what the
//    pick does not use, so none reaches the main window;
//  - Windows ends a capture at a click on another program's window and
//    gives that program the click, so the capture alone would let a click
//    through; a low-level mouse hook takes every button and the wheel
//    before any window sees them, for as long as the pick runs;
//  - another program taking the activation (Alt+Tab, a prompt of the
//    system) takes the keys with it: the pick then ends as cancelled,
//    rather than holding the buttons of a user who works elsewhere.
// Every grab and the hook go when the pick ends: taken, cancelled, failed,
// destroyed (the program ending) or at the session's end (Qt's aboutToQuit
// at WM_ENDSESSION), which thus never waits on the pick.
class GdiPick : public ScreenPick {
    Q_OBJECT
public:
    explicit GdiPick(QObject* parent = nullptr);
    ~GdiPick() override;

    void start() override;

    // A button pressed or released anywhere, as the hook saw it.
    void buttonSeen(Qt::MouseButton button, bool pressed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void act(const PickInput::Meaning& meaning);
    void follow();
    void refresh();
    void take();
    void cancel();
    void fail(const QString& message);
    void finish();

    std::unique_ptr<Loupe> m_loupe;
    // The pixel under the pointer as the loupe last showed it, and since
    // when.
    QPoint m_pointer;
    QElapsedTimer m_pointerMoved;
    // The pixels the loupe shows, the pointer's in the middle, as last read;
    // none when the screen could not be read.
    std::optional<QImage> m_shown;
    PickInput m_input;
    // The loupe keeps up with a screen that changes under a still pointer,
    // and with a pointer whose moves Windows gives another program's window.
    QTimer m_refresh;
    bool m_running = false;
    bool m_hooked = false;
    const bool m_underWine;
    // Whether the program has had the activation since the pick began.
    bool m_wasForeground = false;
};

}  // namespace tessaline
