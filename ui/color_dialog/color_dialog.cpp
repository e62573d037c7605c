// SPDX-License-Identifier: MIT
#include "ui/color_dialog/color_dialog.h"

namespace tessaline {

bool TColorDialog::Execute() {
    // The dialog works on copies: Cancel, the close box, Esc and a failed
    // call leave the colour and the custom colours as they were, so custom
    // colours edited during a cancelled opening are lost.
    TColor color = m_color;
    CustomColorArray customColors = ReadCustomColors(m_customColors);
    if (!runDialog(color, customColors)) return false;
    m_color = color;
    WriteCustomColors(m_customColors, customColors);
    return true;
}

}  // namespace tessaline
