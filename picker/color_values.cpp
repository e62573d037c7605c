// SPDX-License-Identifier: MIT
#include "picker/color_values.h"

#include <optional>

#include "picker/errors.h"
#include "picker/user_text.h"

namespace tessaline {
namespace {

// Converts channel values to and from text and packs three channels into one colour. Input text
// goes through parseChannel, which picks decimal or hexadecimal by its prefix; a refusal travels
// up as nullopt until ChannelFromText turns it into an EConvertError. In the other direction,
// HexDigits supplies the digits that the padding and "#" functions build on. No mutable state is
// shared, so the calls need no order.
constexpr std::uint64_t kMaxMagnitude = 2147483648u;  // |INT32_MIN|

int decimalDigit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// Digits only, to the end of the text. The magnitude check runs per digit so
// any number of leading zeros is fine and no text can overflow.
std::optional<std::int32_t> parseDecimal(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        const int d = decimalDigit(c);
        if (d < 0) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<unsigned>(d);
        if (magnitude > kMaxMagnitude) return std::nullopt;
    }
    // Negated in 64 bits, because 2147483648 itself does not fit a signed 32-bit value:
    // "-2147483648" is accepted here, while the same digits without a minus are refused below.
    if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    if (magnitude == kMaxMagnitude) return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}

// The 32-bit pattern read back as a signed value ("$FFFFFFFF" is -1).
std::optional<std::int32_t> parseHex(std::string_view digits) {
    const auto value = hexNumber(digits);
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// Skips leading spaces only; a tab or a trailing space reaches the digit parsers and is refused. A
// sign leads to decimal alone, so "-$FF" gives nullopt.
std::optional<std::int32_t> parseChannel(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    const std::string_view number = text.substr(start);
    switch (number.front()) {
        case '-':
        case '+':
            return parseDecimal(number.substr(1), number.front() == '-');
        case '$':
        case 'x':
        case 'X':
            return parseHex(number.substr(1));
        default:
            // Needs two characters so that a lone "0" stays decimal; "0x" with no digits after it
            // is refused by hexNumber as empty.
            if (number.size() >= 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X'))
                return parseHex(number.substr(2));
            return parseDecimal(number, false);
    }
}

}  // namespace

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::uint32_t> hexNumber(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(d);
        // Checked after each digit, so value is at most 32 bits before the next multiplication and
        // the 64-bit sum cannot overflow.
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::int32_t ChannelFromText(std::string_view text) {
    if (const auto value = parseChannel(text)) return *value;
    throw EConvertError("ChannelFromText",
                        TESSALINE_TEXT("ChannelFromText", "'%1' is not a valid integer value"),
                        std::string(text));
}

std::string ChannelToText(std::int32_t value) {
    return std::to_string(value);
}

TColor MakeColor(std::int32_t red, std::int32_t green, std::int32_t blue) {
    // Going through unsigned makes negatives wrap: -1 gives 0xFF, and 256 gives 0.
    const auto low = [](std::int32_t v) { return static_cast<std::uint32_t>(v) & 0xFFu; };
    return low(red) | low(green) << 8 | low(blue) << 16;
}

std::string HexDigits(std::int32_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    auto bits = static_cast<std::uint32_t>(value);
    std::string reversed;
    // Digits come out lowest first, hence the reversal at the end; the body runs once even for 0,
    // which gives "0".
    do {
        reversed.push_back(kDigits[bits & 0xFu]);
        bits >>= 4;
    } while (bits != 0);
    return {reversed.rbegin(), reversed.rend()};
}

std::string HexDigitsPadded(std::int32_t value, std::size_t width) {
    std::string digits = HexDigits(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string ChannelHex(std::int32_t value) {
    return HexDigitsPadded(value, 2);
}

std::string HexValueText(std::int32_t red, std::int32_t green, std::int32_t blue) {
    std::string text = "#";
    text += ChannelHex(red);
    text += ChannelHex(green);
    text += ChannelHex(blue);
    return text;
}

std::string HexValueFromColor(TColor color) {
    // The fixed pairs below rely on exactly six digits, so the top byte must be zero. 0x0080FF
    // gives "0080FF", then "#FF8000".
    const std::string digits = HexDigitsPadded(static_cast<std::int32_t>(color), 6);
    // The digits read BBGGRR; the label shows red first.
    std::string text = "#";
    text += digits.substr(4, 2);
    text += digits.substr(2, 2);
    text += digits.substr(0, 2);
    return text;
}

}  // namespace tessaline
