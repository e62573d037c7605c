// SPDX-License-Identifier: MIT
#include "app/session_bus.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QMetaObject>
#include <QtGlobal>

#include "app/bus_answer.h"

// After Qt's headers: Xlib defines macros (Status, Bool) that Qt's use as names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace tessaline {

namespace {

// libdbus's own second place to look when the variable is unset: the
// socket "bus" in XDG_RUNTIME_DIR, when it is the user's.
bool userBusInRuntimeFolder() {
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (folder.isEmpty()) return false;
    struct stat status {};
    if (::lstat((folder + "/bus").constData(), &status) != 0) return false;
    return S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
}

// The address of the accessibility bus as the X root window announces it in
// the property AT_SPI_BUS, read on Qt's own display connection; empty when
// there is none or the platform is not X11.
QByteArray announcedAccessibilityBus() {
#if QT_CONFIG(xcb)
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (display == nullptr) return {};
    const Atom property = XInternAtom(display, "AT_SPI_BUS", True);
    if (property == None) return {};

    Atom type = None;
    int format = 0;
    unsigned long length = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024,
                                          False, XA_STRING, &type, &format, &length, &left, &data);
    QByteArray address;
    if (status == Success && type == XA_STRING && format == 8 && data != nullptr)
        address = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    if (data != nullptr) XFree(data);
    return address;
#else
    return {};
#endif
}

bool g_sessionBusKeptOff = false;

// The bridge answers to its slot enabledChanged(bool), which its connection
// to the bus signals when accessibility is switched on; a Qt that turns
// itself on, or has no such slot, is left as it is.
void switchOnAccessibilityBridge() {
#if QT_CONFIG(accessibility)
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* accessibility =
        integration != nullptr ? integration->accessibility() : nullptr;
    if (accessibility == nullptr || accessibility->isActive()) return;
    if (auto* bridge = dynamic_cast<QObject*>(accessibility))
        QMetaObject::invokeMethod(bridge, "enabledChanged", Qt::DirectConnection,
                                  Q_ARG(bool, true));
#endif
}

}  // namespace

void keepSessionBusOff() {
    // Set, even to nothing, it is what libdbus uses; and a bus in the runtime
    // folder is the user's real session bus.
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") || userBusInRuntimeFolder()) return;
    g_sessionBusKeptOff = qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void keepSilentSessionBusOff(int sessionEndSocket) {
    // A real bus answers in a few milliseconds, one on a loaded machine in
    // well under a second.
    constexpr std::chrono::seconds kAnswerWait{3};
    QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        if (!userBusInRuntimeFolder()) return;
        address = "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/bus";
    }
    if (busAnswer(address, kAnswerWait, sessionEndSocket) == BusAnswer::Answers) return;
    g_sessionBusKeptOff = qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void useAnnouncedAccessibilityBus() {
    if (g_sessionBusKeptOff && !qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS")) {
        const QByteArray address = announcedAccessibilityBus();
        if (!address.isEmpty()) qputenv("AT_SPI_BUS_ADDRESS", address);
    }
    if (!qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) switchOnAccessibilityBridge();
}

}  // namespace tessaline
