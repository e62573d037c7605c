// SPDX-License-Identifier: MIT
#include "app/session_end.h"

namespace tessaline {

// Windows ends a session with messages to the program's windows, which Qt
// answers itself; there are no signals to take. Asked whether it may end
// (WM_QUERYENDSESSION), Qt says yes, as nothing here wants a commitDataRequest
// answered; told that the session ends (WM_ENDSESSION), it ends the run with
// 0 at once, also from inside the colour dialog's and the error box's loops
// (tests/windows/windows_e2e.sh session_end).
SessionEnd::SessionEnd() = default;
SessionEnd::~SessionEnd() = default;
void SessionEnd::end() {}
bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
    return QObject::eventFilter(watched, event);
}

}  // namespace tessaline
