// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace tessaline {

// Shift+F10, the other usual key for a context menu, opens the focused
// control's context menu in the window as the Menu key does. Qt answers only
// the Menu key, and only where the window system reports it.
void addContextMenuKey(QWidget& window);

}  // namespace tessaline
