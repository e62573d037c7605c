#include "picker/apply_color.h"

#include <cstdint>

#include "picker/errors.h"

namespace tessaline {
namespace {

bool holdsInteger(const EditBox& box) {
    try {
        ChannelFromText(box.text());
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

std::int32_t channelOf(TColor color, int shift) {
    return static_cast<std::int32_t>(color >> shift & 0xFFu);
}

}  // namespace

void applyColor(const PickerControls& controls, TColor color) {
    for (const ChannelControls* channel : {&controls.red, &controls.green, &controls.blue})
        if (!holdsInteger(channel->value))
            channel->value.setText(ChannelToText(channel->bar.position()));

    controls.red.value.setText(ChannelToText(channelOf(color, 0)));
    controls.green.value.setText(ChannelToText(channelOf(color, 8)));
    controls.blue.value.setText(ChannelToText(channelOf(color, 16)));
}

}  // namespace tessaline
