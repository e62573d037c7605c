// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tessaline {

// The end of a session as the system tells it: SIGTERM (a session manager or
// a shutdown), SIGHUP (a closed terminal) and SIGINT (Ctrl+C in a terminal).
//
// A signal handler can do next to nothing safely, so it only writes a byte
// to a socket pair, and whoever runs at that moment reads the other end:
// the loop, through SessionEnd, or the watch over the platform's start.
// takeSessionEndSignals puts the handlers in place, once; the program does
// it before anything else, so that a signal that comes while the display is
// still being opened does not kill it. Then it unblocks the three signals:
// the starter in bin/ (app/starter.cpp) blocks them before the system loads
// Qt's libraries, and one that came since is delivered at this point.
// Returns the end to read, or -1 where no socket could be made (the signals
// then keep their default). A signal ignored when the program started
// (nohup, a background job) stays ignored.
int takeSessionEndSignals();

// The close road for the session's end while the loop runs: every loop
// ends, the error box's and the colour dialog's too, the window takes no
// more input and the run ends with 0. The handlers stay while the object
// lives (taken by it if they were not yet) and the earlier ones come back
// after it, unless a signal has ended the session: then later signals are
// let pass without effect while the program ends.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    SessionEnd();
    ~SessionEnd() override;

    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();

    QSocketNotifier* m_notifier = nullptr;
    bool m_ended = false;
};

}  // namespace tessaline
