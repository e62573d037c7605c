// SPDX-License-Identifier: MIT
#pragma once

namespace tessaline {

// Makes the application ready for the picker's window: the user's language
// (the program's catalogs and Qt's), the classic look
// (style and palette) and the window font, set on the application object so
// that every window of the program, its boxes and dialogs included, shares
// them, and the roles that assistive technology is told for the window's own
// kinds of widget. Done once per application object; later calls change nothing. The
// window calls it itself, so building it needs nothing else first.
void setUpUi();

}  // namespace tessaline
