#pragma once

namespace tessaline {

// Tells assistive technology what the window's own kinds of widget are,
// where Qt cannot know it: the main window is a window (a frame to AT-SPI,
// not the "filler" of an unknown widget) and the gradient strips are
// pictures, read by their names. Qt's own interfaces serve every other
// control. Installed once per process; later calls change nothing.
void installAccessibleRoles();

}  // namespace tessaline
