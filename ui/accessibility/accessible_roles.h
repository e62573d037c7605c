// SPDX-License-Identifier: MIT
#pragma once

namespace tessaline {

// Tells assistive technology what the window's own kinds of widget are,
// where Qt cannot know it or reads it wrong: a class names its role in its
// class information, Q_CLASSINFO("AccessibleRole", "Window") for the main
// window (a frame to AT-SPI, not the "filler" of an unknown widget),
// "Graphic" for the gradient strips (pictures, read by their names),
// "EditableText" for the value boxes and swatches (read through
// LineEditAccessible), and "StatusBar" and "Notification" for the colour
// announcer. Qt's own interfaces serve every other control. Installed once
// per process; later calls change nothing.
void installAccessibleRoles();

// The class information that names a class's role.
inline constexpr char kAccessibleRoleInfo[] = "AccessibleRole";

}  // namespace tessaline
