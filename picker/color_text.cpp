// SPDX-License-Identifier: MIT
#include "picker/color_text.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "picker/ascii_text.h"
#include "picker/errors.h"
#include "picker/named_colors.h"

namespace tessaline {
namespace {

TColor fromRgb(std::uint32_t rgb) {
    return MakeColor(static_cast<std::int32_t>(rgb >> 16 & 0xFF),
                     static_cast<std::int32_t>(rgb >> 8 & 0xFF),
                     static_cast<std::int32_t>(rgb & 0xFF));
}

// Any ASCII white space: a text copied from a terminal or an editor often
// ends in a line break.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// "#RGB" (each digit doubled) or "#RRGGBB"; every other length is refused,
// "#AARRGGBB" and "#RRGGBBAA" among them.
std::optional<TColor> parseHash(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    if (digits.size() != 3 && digits.size() != 6) return std::nullopt;
    std::uint32_t rgb = 0;
    for (char c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0) return std::nullopt;
        rgb = rgb << 4 | static_cast<std::uint32_t>(d);
        if (digits.size() == 3) rgb = rgb << 4 | static_cast<std::uint32_t>(d);
    }
    return fromRgb(rgb);
}

// Reads the text from its front, as far as it goes.
class Reader {
public:
    explicit Reader(std::string_view text) : m_rest(text) {}

    bool atEnd() const { return m_rest.empty(); }
    void skipBlanks() {
        while (!m_rest.empty() && isBlank(m_rest.front())) m_rest.remove_prefix(1);
    }
    // Takes `word` if the text goes on with it, in any case.
    bool take(std::string_view word) {
        if (!equalsIgnoringAsciiCase(m_rest.substr(0, word.size()), word)) return false;
        m_rest.remove_prefix(word.size());
        return true;
    }
    // Decimal digits with blanks around them, worth 0..255. The check runs
    // per digit, so no number of leading zeros or digits can overflow.
    std::optional<int> channel() {
        skipBlanks();
        int value = 0;
        std::size_t digits = 0;
        while (!m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9') {
            value = value * 10 + (m_rest.front() - '0');
            if (value > 255) return std::nullopt;
            m_rest.remove_prefix(1);
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        skipBlanks();
        return value;
    }

private:
    std::string_view m_rest;
};

// "rgb(R, G, B)": CSS writes the function name in any case, the channels
// as plain decimal integers.
std::optional<TColor> parseRgbFunction(std::string_view text) {
    Reader reader(text);
    if (!reader.take("rgb(")) return std::nullopt;
    const auto red = reader.channel();
    if (!red || !reader.take(",")) return std::nullopt;
    const auto green = reader.channel();
    if (!green || !reader.take(",")) return std::nullopt;
    const auto blue = reader.channel();
    if (!blue || !reader.take(")") || !reader.atEnd()) return std::nullopt;
    return MakeColor(*red, *green, *blue);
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
    if (auto rgb = parseRgbFunction(color)) return rgb;
    return parseName(color);
}

TColor colorFromText(std::string_view text) {
    if (auto color = parseColorText(text)) return *color;
    throw EConvertError("'" + std::string(text) + "' is not a valid colour value");
}

std::optional<TColor> plainHexColor(std::string_view text) {
    if (text.size() != 7) return std::nullopt;
    return parseHash(text);
}

}  // namespace tessaline
