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

// The whole message, or for a message of more than 10000 UTF-16 units its
// first and last 5000 with the number of characters left out between them:
// what the details of Qt's box hold, and what the system's box shows.
QString errorBoxDetails(const QString& message);

// The error box as the program shows it, modal: it returns when the box is
// dismissed. While it is open the program's other windows take no input.
// On Linux Qt's box (makeErrorBox, error_box_linux.cpp); on Windows the
// system's message box with the error icon and one OK button, owned by the
// owner's window (error_box_windows.cpp).
void runErrorBox(const QString& caption, const QString& message, QWidget* owner);

// The box of a failed start, "Application Error", without an owner.
void runStartupFailureBox(const QString& text);

// The in-process tests run the shell on Qt's offscreen platform, where they
// read and answer Qt's box; the system's box has no window there. Makes the
// two functions above show Qt's box on every platform.
void useQtErrorBoxes();

}  // namespace tessaline
