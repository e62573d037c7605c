// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>
#include <memory>
#include <optional>

#include "ui/pick/pick_input.h"
#include "ui/pick/screen_pick.h"
#include "ui/pick/x11_screen.h"

namespace tessaline {

class Loupe;

// Picking on X11, where the program can read the screen itself. The pointer
// and the keyboard are the pick's while it runs (a crosshair pointer, and no
// input reaches any of the program's windows); the loupe follows the pointer.
// A left click, Enter or Space takes the screen pixel under the pointer,
// exactly, in the screen's own pixels whatever Qt's scale; the arrow keys
// move the pointer by one screen pixel, with Shift by ten; Esc or a right
// click cancels. Destroyed while it runs (the program ending), it lets the
// pointer and the keyboard go.
class X11Pick : public ScreenPick {
    Q_OBJECT
public:
    explicit X11Pick(QObject* parent = nullptr);
    ~X11Pick() override;

    void start() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void grab();
    void follow();
    void moveToScreen(int number);
    void refresh();
    void take();
    void cancel();
    void fail(const QString& message);
    void finish();

    std::optional<X11Screen> m_screen;
    std::unique_ptr<Loupe> m_loupe;
    // While the pick holds the pointer: the loupe keeps up with a screen that
    // changes under a still pointer, and the pick sees its grab lost.
    QTimer m_refresh;
    bool m_running = false;
    bool m_grabbed = false;
    int m_grabAttempts = 0;
    PickInput m_input;
};

}  // namespace tessaline
