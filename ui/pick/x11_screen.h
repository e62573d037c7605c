// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

struct _XDisplay;
class QScreen;

namespace tessaline {

// The X11 screen as the X server has it, in its own pixels (the device
// pixels, which Qt divides by its scale at 120 or 144 dpi): the pointer, and
// the colours of the pixels. On Qt's own connection to the display.
class X11Screen {
public:
    // The application's X11 screen; none when the application is not on X11.
    static std::optional<X11Screen> ofApplication();
    // Another X screen of the same display (a display may have several,
    // each with its own root window, and the pointer moves between them).
    X11Screen onScreen(int number) const { return X11Screen(m_display, number); }
    int number() const { return m_number; }
    // Qt's screens on this X screen (one per monitor); empty when Qt has
    // none there.
    QList<QScreen*> qtScreens() const;

    // The class of the screen's own visual when its pixels are not colours
    // but indices into a colour map ("DirectColor", "PseudoColor", ...),
    // which Qt draws into as if they were colours; empty for TrueColor.
    QString colourMapVisual() const;

    // The whole screen, every monitor on it.
    QRect bounds() const;
    // Where the pointer is: the X screen it is on, and the pixel under its
    // hot spot there.
    struct Pointer {
        int screen = 0;
        QPoint position;
    };
    Pointer pointer() const;
    // Moves the pointer, as the mouse would; the server keeps it on the screen.
    void movePointerBy(int dx, int dy) const;
    // Takes the pointer (with a crosshair on it) and the keyboard for the
    // window: both, or neither when another program holds either. The
    // server's own answer counts; Qt's grab reports success under XInput 2
    // even when the server answered that another program holds the pointer.
    bool grabInput(unsigned long window) const;
    void releaseInput() const;
    // Whether the window is mapped and can be seen: the server drops a grab
    // whose window stops being so (another program may unmap any window).
    bool isViewable(unsigned long window) const;
    // The colours of the pixels of `area` as the screen shows them (the
    // pointer's image is never among them); where the area leaves the
    // screen, black.
    QImage pixels(const QRect& area) const;

private:
    X11Screen(_XDisplay* display, int number) : m_display(display), m_number(number) {}

    _XDisplay* m_display;
    int m_number;
};

}  // namespace tessaline
