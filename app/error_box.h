// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace tessaline {

// A message box with one OK button, the error icon, the caption and the
// message as plain text (a message that quotes what the user typed must not
// be read as markup). What it shows of the message is made readable:
// - a text in quotes that would fill more than a line loses its middle, so
//   the closing quote and the words after it stay on screen;
// - a quoted text is isolated from the words around it, so that direction
//   marks or right-to-left letters in it cannot reorder the program's words;
// - a runaway message is cut to a box that fits on the screen.
// Whenever the box shows less or other than the message, "Show Details"
// holds the whole message unchanged, or for a message of more than 10000
// UTF-16 units its first and last 5000 with the number of characters left
// out between them, so the details open at once whatever the length. The
// box is wide enough for a window manager to show its whole caption. The
// caller owns the box.
QMessageBox* makeErrorBox(const QString& caption, const QString& message, QWidget* owner);

}  // namespace tessaline
