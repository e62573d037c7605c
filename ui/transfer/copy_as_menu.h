// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "picker/color_values.h"

class QMenu;

namespace tessaline {

// Adds the "Copy As" submenu to a context menu: one item for each form a
// colour can be copied as (colorFormTexts), each showing the very text it
// copies, which goes on the clipboard with the colour itself. Without a
// colour the submenu is there, but disabled and empty. Returns the submenu.
QMenu* addCopyAsMenu(QMenu& menu, std::optional<TColor> color);

}  // namespace tessaline
