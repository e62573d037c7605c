// SPDX-License-Identifier: MIT
#pragma once

class QApplication;

namespace tessaline {

// The window's look: Qt's "Windows" style and its standard palette (button
// face, window colour, black text), with scroll-bar thumbs of the usual
// square size even though a page is a single step, focus rectangles that
// read on any background, and group-box frames at the classic height.
void applyClassicLook(QApplication& app);

}  // namespace tessaline
