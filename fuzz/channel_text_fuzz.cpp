// SPDX-License-Identifier: MIT
// Fuzzes the channel text conversions. Every input is a text typed or pasted
// into a value box; ChannelFromText must agree with a second reading of it
// that follows the grammar directly and decides the range on digit strings,
// so a slip in the picker's running arithmetic cannot hide in both. The first
// bytes of the input also give a channel value whose written forms must read
// back to it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "mismatch.h"
#include "picker/color_values.h"
#include "picker/errors.h"

namespace {

using tessaline::ChannelFromText;
using tessaline::ChannelToText;
using tessaline::EConvertError;
using tessaline::HexDigits;

using tessaline::fuzz::fail;

// Position of c in the digit alphabet, or -1; both cases count for hex.
int digitValue(char c, int base) {
    constexpr std::string_view kDigits = "0123456789ABCDEF0123456789abcdef";
    const std::size_t at = kDigits.find(c);
    if (at == std::string_view::npos) return -1;
    const int value = static_cast<int>(at % 16);
    return value < base ? value : -1;
}

bool allDigits(std::string_view digits, int base) {
    if (digits.empty()) return false;
    for (char c : digits)
        if (digitValue(c, base) < 0) return false;
    return true;
}

std::string_view significant(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

std::int64_t accumulate(std::string_view digits, int base) {
    std::int64_t value = 0;
    for (char c : digits) value = value * base + digitValue(c, base);
    return value;
}

//   text   = " "* number
//   number = ("+" | "-") dec+ | ("$" | "x" | "X" | "0x" | "0X") hex+ | dec+
// A decimal magnitude fits when its significant digits are at most as many
// as, and compare no greater than, "2147483647" ("2147483648" after "-").
// A hexadecimal one fits in eight significant digits and is read as the
// signed value of that bit pattern.
std::optional<std::int64_t> oracleChannel(std::string_view text) {
    std::size_t blanks = 0;
    while (blanks < text.size() && text[blanks] == ' ') ++blanks;
    const std::string_view number = text.substr(blanks);
    if (number.empty()) return std::nullopt;

    std::string_view hex;
    bool isHex = true;
    if (number.starts_with("0x") || number.starts_with("0X"))
        hex = number.substr(2);
    else if (number[0] == '$' || number[0] == 'x' || number[0] == 'X')
        hex = number.substr(1);
    else
        isHex = false;
    if (isHex) {
        if (!allDigits(hex, 16)) return std::nullopt;
        const std::string_view bits = significant(hex);
        if (bits.size() > 8) return std::nullopt;
        const std::int64_t pattern = accumulate(bits, 16);
        return pattern >= (std::int64_t{1} << 31) ? pattern - (std::int64_t{1} << 32) : pattern;
    }

    const bool negative = number[0] == '-';
    const std::string_view digits =
        number[0] == '-' || number[0] == '+' ? number.substr(1) : number;
    if (!allDigits(digits, 10)) return std::nullopt;
    const std::string_view magnitude = significant(digits);
    const std::string_view limit = negative ? "2147483648" : "2147483647";
    if (magnitude.size() > limit.size()) return std::nullopt;
    if (magnitude.size() == limit.size() && magnitude > limit) return std::nullopt;
    const std::int64_t value = accumulate(magnitude, 10);
    return negative ? -value : value;
}

void checkReading(std::string_view text) {
    const std::optional<std::int64_t> expected = oracleChannel(text);
    try {
        const std::int32_t value = ChannelFromText(text);
        if (!expected) fail("accepted an invalid text", text, "value " + std::to_string(value));
        if (value != *expected)
            fail("wrong value", text,
                 "got " + std::to_string(value) + ", expected " + std::to_string(*expected));
    } catch (const EConvertError& error) {
        if (expected) fail("rejected a valid text", text, "expected " + std::to_string(*expected));
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        if (error.message() != message) fail("wrong message", text, "got " + error.message());
        if (std::string_view(error.className()) != "EConvertError")
            fail("wrong class", text, error.className());
    }
}

std::int32_t valueFrom(const std::uint8_t* data, std::size_t size) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < size && i < 4; ++i) bits |= std::uint32_t{data[i]} << (8 * i);
    const std::int64_t value =
        bits >= (std::uint32_t{1} << 31) ? std::int64_t{bits} - (std::int64_t{1} << 32) : bits;
    return static_cast<std::int32_t>(value);
}

void checkWrittenForms(std::int32_t value) {
    const std::string decimal = ChannelToText(value);
    const std::string expectedDecimal = std::to_string(static_cast<long long>(value));
    if (decimal != expectedDecimal) fail("decimal text", decimal, "expected " + expectedDecimal);
    if (ChannelFromText(decimal) != value) fail("decimal text does not read back", decimal, "");

    char expectedHex[16];
    std::snprintf(expectedHex, sizeof expectedHex, "%X", static_cast<unsigned>(value));
    const std::string hex = HexDigits(value);
    if (hex != expectedHex) fail("hex digits", hex, std::string("expected ") + expectedHex);
    for (const char* prefix : {"$", "x", "0x"}) {
        const std::string text = prefix + hex;
        if (ChannelFromText(text) != value) fail("hex text does not read back", text, "");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReading(text);
    checkWrittenForms(valueFrom(data, size));
    return 0;
}
