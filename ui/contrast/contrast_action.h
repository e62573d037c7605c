// SPDX-License-Identifier: MIT
#pragma once

class QAction;
class QMenu;
class QWidget;

namespace tessaline {

// The window's "Check Contrast…": Ctrl+Shift+K anywhere in the window,
// whatever control has the focus. Made once for the window, which owns it.
QAction* makeCheckContrastAction(QWidget& window);

// Writes the action's text in the language in use.
void retranslateCheckContrast(QWidget& window);

// Marks a control whose context menu offers "Check Contrast…".
void offerCheckContrast(QWidget& control);

// Adds its window's "Check Contrast…", after a separator and with the key
// shown, to the context menu of a control marked by offerCheckContrast;
// adds nothing elsewhere, or where the window has none.
void appendCheckContrast(QMenu& menu, const QWidget& control);

}  // namespace tessaline
