// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <Qt>

class QEvent;
class QKeyEvent;

namespace tessaline {

// The keys and buttons of a pick from the screen, the same on every
// platform that picks itself: a left click, Enter or Space takes the pixel
// under the pointer; the arrow keys move the pointer one screen pixel, ten
// with Shift; Esc or a right click cancels. A click acts on the release of
// the button pressed during the pick, so a button already held when the
// pick began (the click that chose "Pick from Screen") does nothing. Every
// other input event is dropped: none reaches the program's windows.
class PickInput {
public:
    enum class Action {
        PassOn,  // not input: the event goes on to where it was sent
        Drop,    // input of no meaning to the pick
        Follow,  // the pointer moved
        Move,    // the pointer is to move by `step`
        Take,
        Cancel,
    };
    struct Meaning {
        Action action = Action::PassOn;
        QPoint step;

        bool operator==(const Meaning&) const = default;
    };

    // What the event, seen by the application's event filter, means.
    Meaning read(QEvent& event);
    // A button pressed or released anywhere: for a platform whose pick sees
    // the buttons before any window does.
    Meaning button(Qt::MouseButton button, bool pressed);
    static Meaning key(const QKeyEvent& event);

private:
    // The button pressed during the pick, whose release acts.
    Qt::MouseButton m_pressed = Qt::NoButton;
};

}  // namespace tessaline
