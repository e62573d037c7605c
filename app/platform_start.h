// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include "app/display_failure.h"

namespace tessaline {

// A watch over Qt's platform start, the part of making the application
// object that opens the display, from before the object is made until
// finish(). Meanwhile:
// - A start that opens no display ends in one line on standard error that
//   names what was tried (couldNotOpenLine), and exit code 1. Qt answers such
//   a start with a fatal message that aborts and leaves a core after telling
//   the user to reinstall; the watch knows it by its moment, not its words:
//   a fatal message while no platform has started yet.
// - A display that accepts the connection but never answers (a stopped
//   server, a socket nobody serves) would keep the start waiting for ever:
//   after kAnswerWait seconds of waiting without work the start ends in one
//   line (didNotAnswerLine) and exit code 1. Time spent working (a slow or
//   instrumented machine) does not count, nor time the process is stopped.
// - A session's end (sessionEndSocket, see takeSessionEndSignals) ends the
//   process at once with 0: there is no window yet to close.
// - What the start writes to standard error, Qt's messages and the lines of
//   the libraries under it (libwayland's), is held back. A failed start
//   replaces it with its one line; a start that worked lets it out in its
//   order, except the messages of the platforms the program itself chose
//   that failed before the one that started (an X display that is gone in a
//   Wayland session). Debug output, asked for by whoever debugs the start,
//   goes out at once.
class PlatformStartWatch {
public:
    static constexpr int kAnswerWait = 5;

    PlatformStartWatch(const PlatformTries& tries, int sessionEndSocket);
    ~PlatformStartWatch();

    // Once the application object exists: ends the watch and lets out what
    // was held.
    void finish();

    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;
};

// Qt 6.4 asks for the runtime folder while it starts the platform, to see
// whether the program runs in a Flatpak sandbox. Without XDG_RUNTIME_DIR it
// warns and makes a folder of its own, runtime-<user> in the temporary folder
// (TMPDIR, else /tmp). A sandbox always sets the variable, so where it is
// unset the answer is known: no. While this object lives the temporary folder
// is the null device, where no folder can be made: Qt is left without a
// runtime folder, makes nothing, and the watch drops its two complaints.
// A variable that names a folder that is not there counts as unset, and is
// unset for the run: Qt would make the folder it names, wherever that is.
class RuntimeFolderLeftUnmade {
public:
    RuntimeFolderLeftUnmade();
    ~RuntimeFolderLeftUnmade();

    RuntimeFolderLeftUnmade(const RuntimeFolderLeftUnmade&) = delete;
    RuntimeFolderLeftUnmade& operator=(const RuntimeFolderLeftUnmade&) = delete;

private:
    bool m_standIn = false;
    bool m_wasSet = false;
    QByteArray m_value;
};

}  // namespace tessaline
