// SPDX-License-Identifier: MIT
#pragma once

namespace tessaline {

// The D-Bus session bus, which Qt's accessibility bridge asks for.
// Without one (a bare X session: no DBUS_SESSION_BUS_ADDRESS and no bus in
// XDG_RUNTIME_DIR), libdbus would launch a bus of its own that writes
// ~/.dbus/session-bus/... and outlives the program. The program writes
// nothing and leaves nothing running, so there it tells libdbus that there
// is no session bus. Before the application object exists.
void keepSessionBusOff();

// A session bus whose daemon is stopped or hung would hold the program's
// start for ever (Qt's accessibility bridge, and the first pick's portal
// probe, wait for it on the window's thread without a bound). A bus that
// does not answer within a few seconds is treated as no bus: libdbus is told
// there is none, and the program goes on as in a bare X session. The end of
// the session (a byte on `sessionEndSocket`) cuts the wait short. After
// keepSessionBusOff, before the application object exists.
void keepSilentSessionBusOff(int sessionEndSocket);

// Qt finds the accessibility bus through the session bus first and reads the
// bus that the X root window announces (AT_SPI_BUS) only once a session bus
// answered. Where keepSessionBusOff kept it off, the announced bus is handed
// to Qt directly (AT_SPI_BUS_ADDRESS).
//
// Qt takes AT_SPI_BUS_ADDRESS to mean that accessibility is on, but Qt 6.4's
// bridge says so to itself before it listens: it joins the bus and then
// serves nothing there, and without a session bus nothing tells it again.
// So wherever the variable is set (by this function or by the user), the
// bridge is told once more, and a screen reader finds the program on that
// bus. Once the application object exists and before any window does.
void useAnnouncedAccessibilityBus();

}  // namespace tessaline
