// SPDX-License-Identifier: MIT
#include "app/session_end.h"

namespace tessaline {

// Windows ends a session with messages to the program's windows, which Qt
// answers itself; there are no signals to take.
SessionEnd::SessionEnd() = default;
SessionEnd::~SessionEnd() = default;
void SessionEnd::end() {}
bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
    return QObject::eventFilter(watched, event);
}

}  // namespace tessaline
