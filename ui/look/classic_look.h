// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

class QApplication;

namespace tessaline {

// The system colours (clBtnFace, clWindow, clWindowText and the rest): the
// desktop's where it sets them, dark and high-contrast schemes included, with
// every text kept readable on its background; else the "Windows" style's
// standard palette (button face, white window colour, black text).
QPalette systemColours();

// The window's look: Qt's "Windows" style and the system colours, with
// scroll-bar thumbs of the usual square size even though a page is a single
// step, focus rectangles that read on any background, and group-box frames
// at the classic height.
void applyClassicLook(QApplication& app);

}  // namespace tessaline
