// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>

namespace tessaline {

// The least contrast a text colour keeps with the colour it is drawn on: 3:1,
// the least the accessibility guidelines allow for large text and the parts
// of a control.
constexpr double kLeastTextContrast = 3.0;

// The palette with every text colour readable on its background (window
// text on the window, text on the base, button text on the button face,
// highlighted text on the highlight, tip text on the tip), in the active and
// inactive groups. A desktop scheme that sets a dark face but no text colour
// would leave black text on it: where a pair's contrast is under
// kLeastTextContrast, the text becomes black or white, whichever stands out
// more. Disabled text is greyed on purpose and stays as it is.
QPalette withReadableText(QPalette palette);

}  // namespace tessaline
