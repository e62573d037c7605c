// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tessaline {

// The end of a session as the system tells it: SIGTERM (a session manager or
// a shutdown), SIGHUP (a closed terminal) and SIGINT (Ctrl+C in a terminal).
// Each takes the close road: every loop ends, the error box's and the colour
// dialog's too, the window takes no more input and the run ends with 0.
//
// A signal handler can do next to nothing safely, so it only writes a byte
// to a socket pair; the loop watches the other end and does the rest, as for
// any other event. The handlers are in place while the object lives and the
// earlier ones come back after it, unless a signal has ended the session:
// then later signals are let pass without effect while the program ends. A
// signal ignored when the program started (nohup, a background job) stays
// ignored.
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

    int m_sockets[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
    bool m_ended = false;
};

}  // namespace tessaline
