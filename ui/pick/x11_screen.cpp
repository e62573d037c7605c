// SPDX-License-Identifier: MIT
#include "ui/pick/x11_screen.h"

#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <bit>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && QT_CONFIG(xcb)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
// Chooses between the two implementations below. The Xlib headers stay after Qt's, since they
// define macros such as None and Bool that break Qt headers read after them.
#define TESSALINE_X11 1
#endif

namespace tessaline {

#ifdef TESSALINE_X11

namespace {

// One channel of a pixel value, by the visual's mask for it, as 0..255.
class ChannelMask {
public:
    // A 16-bit screen's red mask 0xF800 gives shift 11 and largest value 31. A zero mask is kept
    // apart because countr_zero would return the full width of the type, and shifting by that is
    // undefined.
    explicit ChannelMask(unsigned long mask)
        : m_mask(mask),
          m_shift(mask == 0 ? 0 : std::countr_zero(mask)),
          m_largest(mask == 0 ? 0 : mask >> m_shift) {}

    int of(unsigned long pixel) const {
        // Also keeps the division below from dividing by zero.
        if (m_largest == 0) return 0;
        const unsigned long value = (pixel & m_mask) >> m_shift;
        // Adding half the divisor rounds to the nearest: of 31 steps, 16 becomes (4080 + 15) / 31
        // = 132, and 31 becomes exactly 255.
        return static_cast<int>((value * 255 + m_largest / 2) / m_largest);
    }

private:
    unsigned long m_mask;
    // Must stay declared before m_largest, whose initialiser uses it: members are initialised in
    // the order of declaration.
    int m_shift;
    unsigned long m_largest;
};

}  // namespace

std::optional<X11Screen> X11Screen::ofApplication() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr) return std::nullopt;
    // The pointer may be on another X screen than this default one; X11Pick::follow() compares the
    // numbers and moves over.
    return X11Screen(display, DefaultScreen(display));
}

QList<QScreen*> X11Screen::qtScreens() const {
    QList<QScreen*> screens;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr) return screens;
    const Window root = RootWindow(m_display, m_number);
    for (QScreen* screen : QGuiApplication::screens()) {
        // The pointer returned carries the window id itself, not an address, so it is cast and
        // never dereferenced.
        const auto rootOfScreen = reinterpret_cast<quintptr>(
            native->nativeResourceForScreen(QByteArrayLiteral("rootwindow"), screen));
        if (rootOfScreen == root) screens.append(screen);
    }
    return screens;
}

QString X11Screen::colourMapVisual() const {
    const Visual* visual = DefaultVisual(m_display, m_number);
    switch (visual->c_class) {
        case TrueColor:
            return {};
        case DirectColor:
            return QStringLiteral("DirectColor");
        case PseudoColor:
            return QStringLiteral("PseudoColor");
        case StaticColor:
            return QStringLiteral("StaticColor");
        case GrayScale:
            return QStringLiteral("GrayScale");
        default:
            return QStringLiteral("StaticGray");
    }
}

QRect X11Screen::bounds() const {
    return QRect(0, 0, DisplayWidth(m_display, m_number), DisplayHeight(m_display, m_number));
}

X11Screen::Pointer X11Screen::pointer() const {
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    int inChildX = 0;
    int inChildY = 0;
    unsigned int buttons = 0;
    // Off this screen the server answers with the root of the pointer's.
    XQueryPointer(m_display, RootWindow(m_display, m_number), &root, &child, &x, &y, &inChildX,
                  &inChildY, &buttons);
    // The position is relative to the root the server returned, so it has to be paired with that
    // root's screen, not with m_number.
    for (int number = 0; number < ScreenCount(m_display); ++number) {
        if (RootWindow(m_display, number) == root) return {number, QPoint(x, y)};
    }
    return {m_number, QPoint(x, y)};
}

void X11Screen::movePointerBy(int dx, int dy) const {
    // With no source and no destination window, the server takes dx and dy as a step from where
    // the pointer is now.
    XWarpPointer(m_display, 0, 0, 0, 0, 0, 0, dx, dy);
    XFlush(m_display);
}

bool X11Screen::grabInput(unsigned long window) const {
    const Cursor crosshair = XCreateFontCursor(m_display, XC_crosshair);
    // The False below sends these events to the grabbing window even when the pointer is over
    // another window of the program.
    const unsigned int events = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    const int pointer = XGrabPointer(m_display, window, False, events, GrabModeAsync, GrabModeAsync,
                                     None, crosshair, CurrentTime);
    // The grab keeps the cursor for as long as it needs it.
    XFreeCursor(m_display, crosshair);
    // The keyboard is asked for only once the pointer is held; otherwise any value but GrabSuccess
    // serves.
    const int keyboard =
        pointer == GrabSuccess
            ? XGrabKeyboard(m_display, window, False, GrabModeAsync, GrabModeAsync, CurrentTime)
            : GrabFrozen;
    if (pointer == GrabSuccess && keyboard == GrabSuccess) return true;
    // Gives back a pointer won without the keyboard. Ungrabbing what this client does not hold
    // does nothing, so another program's grab stays.
    releaseInput();
    return false;
}

void X11Screen::releaseInput() const {
    XUngrabKeyboard(m_display, CurrentTime);
    XUngrabPointer(m_display, CurrentTime);
    // No reply is awaited here, so without the flush the ungrabs could wait in Xlib's buffer while
    // the desktop stays without input.
    XFlush(m_display);
}

bool X11Screen::isViewable(unsigned long window) const {
    XWindowAttributes attributes{};
    // Zero means the request failed, as for a window already destroyed. IsViewable also requires
    // every ancestor to be mapped.
    return XGetWindowAttributes(m_display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

QImage X11Screen::pixels(const QRect& area) const {
    // The result has the size of the area on every path, so callers can index it without asking
    // what was on the screen.
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    const QRect shown = area.intersected(bounds());
    if (shown.isEmpty()) return image;
    // The server answers a request off the screen with an error, and Qt's
    // error handler drops it: no picture then, and the area stays black.
    XImage* shot = XGetImage(m_display, RootWindow(m_display, m_number), shown.x(), shown.y(),
                             static_cast<unsigned int>(shown.width()),
                             static_cast<unsigned int>(shown.height()), AllPlanes, ZPixmap);
    if (shot == nullptr) return image;
    const ChannelMask red(shot->red_mask);
    const ChannelMask green(shot->green_mask);
    const ChannelMask blue(shot->blue_mask);
    // Where the visible part begins in the image: an area starting at x = -3 is shown from 0, so
    // its pixels go in from column 3.
    const QPoint offset = shown.topLeft() - area.topLeft();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.setPixel(offset.x() + x, offset.y() + y,
                           qRgb(red.of(pixel), green.of(pixel), blue.of(pixel)));
        }
    }
    // Frees the pixel data along with the structure; a return added above this line would have to
    // do so too.
    XDestroyImage(shot);
    return image;
}

#else

// Elsewhere there is no X11 screen to read.
std::optional<X11Screen> X11Screen::ofApplication() {
    // The constructor is private and onScreen() needs an object to start from, so no X11Screen
    // comes into being here; the members below only let callers link.
    return std::nullopt;
}
QString X11Screen::colourMapVisual() const {
    return {};
}
QRect X11Screen::bounds() const {
    return {};
}
QList<QScreen*> X11Screen::qtScreens() const {
    return {};
}
X11Screen::Pointer X11Screen::pointer() const {
    return {};
}
void X11Screen::movePointerBy(int, int) const {}
bool X11Screen::grabInput(unsigned long) const {
    return false;
}
void X11Screen::releaseInput() const {}
bool X11Screen::isViewable(unsigned long) const {
    return false;
}
QImage X11Screen::pixels(const QRect& area) const {
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

#endif

}  // namespace tessaline
