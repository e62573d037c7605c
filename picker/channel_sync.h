// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "picker/controls.h"

namespace tessaline {

enum class Channel { Red, Green, Blue };

// The controls that show one channel.
struct ChannelControls {
    ScrollBar& bar;
    EditBox& value;
    Swatch& swatch;
};

// Everything the channel handlers read or write.
struct PickerControls {
    ChannelControls red;
    ChannelControls green;
    ChannelControls blue;
    Swatch& combined;
    Label& hexValue;
};

// Keeps each channel's bar and value box in step and repaints the swatches
// and the hex text. It holds no state beyond the controls: every handler
// reads what it needs from them each time it runs.
class ChannelSync {
public:
    explicit ChannelSync(const PickerControls& controls) : m_controls(controls) {}

    void sbRedChange() { scrollChanged(Channel::Red); }
    void sbGreenChange() { scrollChanged(Channel::Green); }
    void sbBlueChange() { scrollChanged(Channel::Blue); }
    void txtRedChange() { editChanged(Channel::Red); }
    void txtGreenChange() { editChanged(Channel::Green); }
    void txtBlueChange() { editChanged(Channel::Blue); }

    // The bar of `channel` has moved: write its value box, then repaint.
    void scrollChanged(Channel channel);
    // The value box of `channel` has a new text: move its bar there.
    void editChanged(Channel channel);

private:
    ChannelControls& controlsOf(Channel channel);
    std::int32_t valueOf(Channel channel);

    PickerControls m_controls;
};

}  // namespace tessaline
