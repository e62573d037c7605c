// SPDX-License-Identifier: MIT
#pragma once

class QAction;
class QMenu;
class QWidget;

namespace tessaline {

// The window's "Pick from Screen": Ctrl+Shift+P anywhere in the window,
// whatever control has the focus, a value box included. Made once for the
// window, which owns it.
QAction* makePickFromScreenAction(QWidget& window);

// Gives the window's "Pick from Screen" its text in the language now in use.
void retranslatePickFromScreen(QWidget& window);

// Ends a control's context menu with its window's "Pick from Screen", after
// a separator and with the key shown; adds nothing where the window has none.
void appendPickFromScreen(QMenu& menu, const QWidget& control);

}  // namespace tessaline
