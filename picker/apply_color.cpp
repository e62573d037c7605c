// SPDX-License-Identifier: MIT
#include "picker/apply_color.h"

#include "picker/errors.h"

namespace tessaline {
namespace {

bool holdsInteger(const EditBox& box) {
    try {
        ChannelFromText(box.valueText());
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

void applyColor(const PickerControls& controls, TColor color) {
    for (const ChannelControls* channel : {&controls.red, &controls.green, &controls.blue})
        if (!holdsInteger(channel->value))
            channel->value.setValueText(ChannelToText(channel->bar.position()));

    controls.red.value.setValueText(ChannelToText(redOf(color)));
    controls.green.value.setValueText(ChannelToText(greenOf(color)));
    controls.blue.value.setValueText(ChannelToText(blueOf(color)));

    // A box whose bar already stood at its value moved nothing, and nothing
    // repainted: the combined swatch and the hex text can still show what a
    // typed value outside 0..255 gave them, or the hex text the chosen
    // colour. Each bar's own swatch always follows its bar.
    controls.combined.setColor(color);
    controls.hexValue.setCaption(HexValueFromColor(color));
}

}  // namespace tessaline
