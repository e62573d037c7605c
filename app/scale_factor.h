// SPDX-License-Identifier: MIT
#pragma once

namespace tessaline {

// QT_SCALE_FACTOR scales every window by the number it holds. Qt 6.4 takes
// any number there, and with one below zero its backing store paints out of
// bounds and the program dies on its first paint. Before the application
// object exists, a value that is a number but not a positive, finite one is
// ignored, in one line on standard error: the program runs unscaled by it.
// Other values Qt ignores itself.
void ignoreUnusableScaleFactor();

}  // namespace tessaline
