// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaline {

// A colour as 0x00BBGGRR: red in the low byte, the top byte zero.
using TColor = std::uint32_t;

// Reads a channel value: optional leading blanks, then a signed decimal
// number or an unsigned hexadecimal one ("$FF", "xFF", "0xFF"), and nothing
// after it. Throws EConvertError quoting the whole text otherwise.
std::int32_t ChannelFromText(std::string_view text);

// Decimal text of a value, "-" for negatives, no leading zeros.
std::string ChannelToText(std::int32_t value);

// Packs the low byte of each channel; out-of-range values wrap, never clamp.
TColor MakeColor(std::int32_t red, std::int32_t green, std::int32_t blue);

// The channels of a colour: its low, middle and high byte.
constexpr std::int32_t redOf(TColor color) {
    return static_cast<std::int32_t>(color & 0xFFu);
}
constexpr std::int32_t greenOf(TColor color) {
    return static_cast<std::int32_t>(color >> 8 & 0xFFu);
}
constexpr std::int32_t blueOf(TColor color) {
    return static_cast<std::int32_t>(color >> 16 & 0xFFu);
}

// The value of a hexadecimal digit of either case, or -1 for any other character.
int hexDigitValue(char c);

// One or more hexadecimal digits of either case and nothing else, worth at
// most 32 bits however many leading zeros they have; nullopt otherwise.
std::optional<std::uint32_t> hexNumber(std::string_view digits);

// Upper-case hexadecimal digits of the value read as unsigned 32 bits.
std::string HexDigits(std::int32_t value);

// HexDigits with "0"s in front up to `width` digits; longer results stay whole.
std::string HexDigitsPadded(std::int32_t value, std::size_t width);

// HexDigits padded to at least two digits; longer results stay whole.
std::string ChannelHex(std::int32_t value);

// "#" and the ChannelHex of red, green and blue: "#FF8000".
std::string HexValueText(std::int32_t red, std::int32_t green, std::int32_t blue);

// "#RRGGBB" of a plain colour value: its "%x" digits padded to six and read
// back to front in pairs, so that it equals HexValueText of the channels.
std::string HexValueFromColor(TColor color);

}  // namespace tessaline
