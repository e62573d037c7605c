// SPDX-License-Identifier: MIT
#include <QWidget>

#include "app/start_show.h"

namespace tessaline {

// A Linux program is started with no show command: the window opens in its
// stored state, and a window manager's rules or Qt's -qwindowgeometry may
// change it as they do for any program.
void showAtStart(QWidget& window) {
    window.show();
}

}  // namespace tessaline
