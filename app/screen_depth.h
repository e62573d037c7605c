// SPDX-License-Identifier: MIT
#pragma once

namespace tessaline {

// Whether the toolkit can draw on the screen the window opens on. Qt's
// backing stores need a screen of 15 or more bits a pixel: on an 8-bit one
// every window stays black. There this says so in one line on standard error
// and answers false.
bool screenCanShowTheWindow();

}  // namespace tessaline
