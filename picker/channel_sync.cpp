// SPDX-License-Identifier: MIT
#include "picker/channel_sync.h"

namespace tessaline {
namespace {

TColor channelColor(Channel channel, std::int32_t value) {
    switch (channel) {
        case Channel::Red:
            return MakeColor(value, 0, 0);
        case Channel::Green:
            return MakeColor(0, value, 0);
        case Channel::Blue:
            break;
    }
    return MakeColor(0, 0, value);
}

}  // namespace

ChannelControls& ChannelSync::controlsOf(Channel channel) {
    switch (channel) {
        case Channel::Red:
            return m_controls.red;
        case Channel::Green:
            return m_controls.green;
        case Channel::Blue:
            break;
    }
    return m_controls.blue;
}

std::int32_t ChannelSync::valueOf(Channel channel) {
    return ChannelFromText(controlsOf(channel).value.valueText());
}

void ChannelSync::scrollChanged(Channel channel) {
    ChannelControls& own = controlsOf(channel);
    // Runs this channel's edit handler nested; it finds the bar in place.
    own.value.setValueText(ChannelToText(own.bar.position()));
    own.swatch.setColor(channelColor(channel, valueOf(channel)));

    // The other boxes may hold texts their bars do not show (out of range,
    // or invalid); the combined colour takes what the boxes say. Blue is read
    // first so a failure quotes the first invalid text in that order.
    const std::int32_t blue = valueOf(Channel::Blue);
    const std::int32_t green = valueOf(Channel::Green);
    const std::int32_t red = valueOf(Channel::Red);
    m_controls.combined.setColor(MakeColor(red, green, blue));

    // The hex text reads the boxes again in its own order; nothing can change
    // them in between, so it always names the colour just painted.
    const std::int32_t hexRed = valueOf(Channel::Red);
    const std::int32_t hexGreen = valueOf(Channel::Green);
    const std::int32_t hexBlue = valueOf(Channel::Blue);
    m_controls.hexValue.setCaption(HexValueText(hexRed, hexGreen, hexBlue));
}

void ChannelSync::editChanged(Channel channel) {
    ChannelControls& own = controlsOf(channel);
    // The bar clamps; if it moves, its scroll handler rewrites this box.
    own.bar.setPosition(valueOf(channel));
}

}  // namespace tessaline
