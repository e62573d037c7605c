// SPDX-License-Identifier: MIT
#include "picker/color_text.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "picker/ascii_text.h"
#include "picker/color_functions.h"
#include "picker/errors.h"
#include "picker/named_colors.h"
#include "picker/user_text.h"

namespace tessaline {
namespace {

TColor fromRgb(std::uint32_t rgb) {
    return MakeColor(static_cast<std::int32_t>(rgb >> 16 & 0xFF),
                     static_cast<std::int32_t>(rgb >> 8 & 0xFF),
                     static_cast<std::int32_t>(rgb & 0xFF));
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isAsciiBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isAsciiBlank(text.back())) text.remove_suffix(1);
    return text;
}

// "RRGGBB", with nothing in front: the digits of "#RRGGBB", "0xRRGGBB" and
// the bare form.
std::optional<TColor> parseSixDigits(std::string_view digits) {
    if (digits.size() != 6) return std::nullopt;
    const auto rgb = hexNumber(digits);
    return rgb ? std::optional(fromRgb(*rgb)) : std::nullopt;
}

// "#RGB" and "#RGBA" (each digit doubled), "#RRGGBB" and "#RRGGBBAA", as
// CSS reads them; the picker has no alpha, so only an opaque one (F, FF)
// is a colour. Qt's "#AARRGGBB" is read as CSS reads it, so "#80336699" is
// no colour.
std::optional<TColor> parseHash(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const auto value = hexNumber(digits);
    if (!value) return std::nullopt;
    switch (digits.size()) {
        case 3:
        case 4: {
            if (digits.size() == 4 && (*value & 0xF) != 0xF) return std::nullopt;
            const std::uint32_t rgb = digits.size() == 4 ? *value >> 4 : *value;
            return fromRgb((rgb >> 8 & 0xF) * 0x110000 | (rgb >> 4 & 0xF) * 0x1100 |
                           (rgb & 0xF) * 0x11);
        }
        case 6:
            return fromRgb(*value);
        case 8:
            return (*value & 0xFF) == 0xFF ? std::optional(fromRgb(*value >> 8)) : std::nullopt;
        default:
            return std::nullopt;
    }
}

// "0xRRGGBB", the C and C++ literal, and the bare "RRGGBB".
std::optional<TColor> parseHexLiteral(std::string_view text) {
    if (text.size() == 8 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseSixDigits(text.substr(2));
    return parseSixDigits(text);
}

std::optional<TColor> parseName(std::string_view text) {
    // No name of the list is longer; a longer text needs no lower-casing.
    constexpr std::size_t kLongestName = 20;
    if (text.empty() || text.size() > kLongestName) return std::nullopt;
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), asciiLower);
    const auto names = namedColors();
    const auto found = std::ranges::lower_bound(names, lower, {}, &NamedColor::name);
    if (found == names.end() || found->name != lower) return std::nullopt;
    return fromRgb(found->rgb);
}

}  // namespace

std::optional<TColor> parseColorText(std::string_view text) {
    const std::string_view color = trimmed(text);
    if (!color.empty() && color.front() == '#') return parseHash(color);
    if (auto hex = parseHexLiteral(color)) return hex;
    if (auto function = parseColorFunction(color)) return function;
    if (auto triple = parseChannelTriple(color)) return triple;
    return parseName(color);
}

TColor colorFromText(std::string_view text) {
    if (auto color = parseColorText(text)) return *color;
    throw EConvertError("colorFromText",
                        TESSALINE_TEXT("colorFromText", "'%1' is not a valid colour value"),
                        std::string(text));
}

std::optional<TColor> plainHexColor(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') return std::nullopt;
    return parseSixDigits(text.substr(1));
}

}  // namespace tessaline
