// SPDX-License-Identifier: MIT
#include "picker/color_functions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <system_error>

#include "picker/ascii_text.h"
#include "picker/color_spaces.h"

namespace tessaline {
namespace {

// The tokens of CSS that a colour function's arguments are made of.
enum class Kind { Number, Percentage, Dimension, Ident, Comma, Slash, End, Bad };

struct Token {
    Kind kind = Kind::Bad;
    double value = 0;
    std::string_view name = {};  // a dimension's unit, an ident's word
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// As CSS has it, any byte beyond ASCII may begin a name.
bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) {
    return isNameStart(c) || isDigit(c) || c == '-';
}

bool startsName(std::string_view text) {
    if (text.empty()) return false;
    if (text[0] == '-') return text.size() > 1 && (isNameStart(text[1]) || text[1] == '-');
    return isNameStart(text[0]);
}

bool startsNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && isDigit(text[i]);
}

std::size_t digitsAt(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end - from;
}

// The length of the CSS number at the front of `text`: a sign, digits with
// an optional fraction (or a fraction alone), and an exponent only where
// digits follow the "e", which otherwise begins a unit.
std::size_t numberLength(std::string_view text) {
    std::size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    i += digitsAt(text, i);
    if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1]))
        i += 1 + digitsAt(text, i + 1);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (digitsAt(text, j) > 0) i = j + digitsAt(text, j);
    }
    return i;
}

class Tokens {
public:
    explicit Tokens(std::string_view text) : m_rest(text) {}

    Token next() {
        while (!m_rest.empty() && isAsciiBlank(m_rest.front())) m_rest.remove_prefix(1);
        if (m_rest.empty()) return {Kind::End};
        if (m_rest.front() == ',' || m_rest.front() == '/') {
            const Kind kind = m_rest.front() == ',' ? Kind::Comma : Kind::Slash;
            m_rest.remove_prefix(1);
            return {kind};
        }
        if (startsNumber(m_rest)) return number();
        if (startsName(m_rest)) return {Kind::Ident, 0, name()};
        return {Kind::Bad};
    }

private:
    Token number() {
        const std::size_t length = numberLength(m_rest);
        // from_chars reads a minus but no plus.
        const std::size_t sign = m_rest.front() == '+' ? 1 : 0;
        Token token{Kind::Number};
        const auto [end, error] =
            std::from_chars(m_rest.data() + sign, m_rest.data() + length, token.value);
        if (error != std::errc() || end != m_rest.data() + length || !std::isfinite(token.value))
            return {Kind::Bad};
        m_rest.remove_prefix(length);
        if (!m_rest.empty() && m_rest.front() == '%') {
            m_rest.remove_prefix(1);
            token.kind = Kind::Percentage;
        } else if (startsName(m_rest)) {
            token.kind = Kind::Dimension;
            token.name = name();
        }
        return token;
    }

    std::string_view name() {
        std::size_t length = 0;
        while (length < m_rest.size() && isNameChar(m_rest[length])) ++length;
        const std::string_view word = m_rest.substr(0, length);
        m_rest.remove_prefix(length);
        return word;
    }

    std::string_view m_rest;
};

bool isWord(const Token& token, std::string_view word) {
    return token.kind == Kind::Ident && equalsIgnoringAsciiCase(token.name, word);
}

bool isNone(const Token& token) {
    return isWord(token, "none");
}

// A function's arguments: three components, and an alpha if one was given,
// in the comma syntax ("a, b, c, alpha") or the space syntax ("a b c / alpha").
struct Arguments {
    std::array<Token, 3> components;
    bool hasAlpha = false;
    Token alpha;
    bool commas = false;
};

bool isSeparator(const Token& token) {
    return token.kind == Kind::Comma || token.kind == Kind::Slash;
}

// The rest of a function's arguments, from `reader` on.
std::optional<Arguments> argumentsOf(Tokens reader) {
    constexpr std::size_t kMostTokens = 7;
    std::array<Token, kMostTokens> tokens;
    std::size_t count = 0;
    for (Token token = reader.next(); token.kind != Kind::End; token = reader.next()) {
        if (token.kind == Kind::Bad || count == kMostTokens) return std::nullopt;
        tokens[count++] = token;
    }
    const auto componentAt = [&](std::size_t i) { return !isSeparator(tokens[i]); };
    Arguments arguments;
    if ((count == 5 || count == 7) && tokens[1].kind == Kind::Comma &&
        tokens[3].kind == Kind::Comma && (count == 5 || tokens[5].kind == Kind::Comma) &&
        componentAt(0) && componentAt(2) && componentAt(4) && (count == 5 || componentAt(6))) {
        arguments.commas = true;
        arguments.components = {tokens[0], tokens[2], tokens[4]};
        if (count == 7) {
            arguments.hasAlpha = true;
            arguments.alpha = tokens[6];
        }
        return arguments;
    }
    if ((count == 3 || (count == 5 && tokens[3].kind == Kind::Slash && componentAt(4))) &&
        componentAt(0) && componentAt(1) && componentAt(2)) {
        arguments.components = {tokens[0], tokens[1], tokens[2]};
        if (count == 5) {
            arguments.hasAlpha = true;
            arguments.alpha = tokens[4];
        }
        return arguments;
    }
    return std::nullopt;
}

// The picker has no alpha: only full opacity is a colour to it.
bool opaque(const Arguments& arguments) {
    if (!arguments.hasAlpha) return true;
    const Token& alpha = arguments.alpha;
    return (alpha.kind == Kind::Number && alpha.value == 1) ||
           (alpha.kind == Kind::Percentage && alpha.value == 100);
}

bool within(double value, double low, double high) {
    return value >= low && value <= high;
}

// A hue in degrees: a bare number is one. A hue may be of any size, and
// the multiplication by a unit's size would overflow for the largest: whole
// turns come off first, in the unit given, where std::fmod is exact. A turn
// of radians is no double, so there the degrees must be finite instead.
std::optional<double> hueOf(const Token& token) {
    if (token.kind == Kind::Number) return token.value;
    if (token.kind != Kind::Dimension) return std::nullopt;
    if (equalsIgnoringAsciiCase(token.name, "deg")) return token.value;
    if (equalsIgnoringAsciiCase(token.name, "grad")) return std::fmod(token.value, 400) * 0.9;
    if (equalsIgnoringAsciiCase(token.name, "turn")) return std::fmod(token.value, 1) * 360;
    if (equalsIgnoringAsciiCase(token.name, "rad")) {
        const double degrees = token.value * (180 / std::numbers::pi);
        return std::isfinite(degrees) ? std::optional(degrees) : std::nullopt;
    }
    return std::nullopt;
}

// rgb(): a channel of 0..255, or a percentage of 255, rounded. The comma
// syntax takes all three as numbers or all three as percentages.
std::optional<TColor> rgbColor(const Arguments& arguments) {
    std::array<int, 3> channels{};
    const Kind first = arguments.components[0].kind;
    for (std::size_t i = 0; i < 3; ++i) {
        const Token& token = arguments.components[i];
        if (arguments.commas && token.kind != first) return std::nullopt;
        if (token.kind == Kind::Number && within(token.value, 0, 255))
            channels[i] = static_cast<int>(std::floor(token.value + 0.5));
        else if (token.kind == Kind::Percentage && within(token.value, 0, 100))
            channels[i] = static_cast<int>(std::floor(token.value * 255 / 100 + 0.5));
        else if (!arguments.commas && isNone(token))
            channels[i] = 0;
        else
            return std::nullopt;
    }
    return MakeColor(channels[0], channels[1], channels[2]);
}

// A saturation, lightness, whiteness or blackness as a fraction: a
// percentage, or in the space syntax a number of percent too.
std::optional<double> fractionOf(const Token& token, bool commas) {
    if (token.kind == Kind::Percentage || (!commas && token.kind == Kind::Number))
        return within(token.value, 0, 100) ? std::optional(token.value / 100) : std::nullopt;
    if (!commas && isNone(token)) return 0.0;
    return std::nullopt;
}

std::optional<double> hueArgument(const Token& token, bool commas) {
    if (!commas && isNone(token)) return 0.0;
    return hueOf(token);
}

std::optional<TColor> hslColor(const Arguments& arguments) {
    const auto hue = hueArgument(arguments.components[0], arguments.commas);
    const auto saturation = fractionOf(arguments.components[1], arguments.commas);
    const auto lightness = fractionOf(arguments.components[2], arguments.commas);
    if (!hue || !saturation || !lightness) return std::nullopt;
    return roundedColor(srgbOf(Hsl{*hue, *saturation, *lightness}));
}

std::optional<TColor> hwbColor(const Arguments& arguments) {
    if (arguments.commas) return std::nullopt;
    const auto hue = hueArgument(arguments.components[0], false);
    const auto whiteness = fractionOf(arguments.components[1], false);
    const auto blackness = fractionOf(arguments.components[2], false);
    if (!hue || !whiteness || !blackness) return std::nullopt;
    return roundedColor(srgbOfHwb(*hue, *whiteness, *blackness));
}

// A component of the wide-gamut forms: a number, a percentage of
// `hundredPercent`, or none for 0.
std::optional<double> amountOf(const Token& token, double hundredPercent) {
    if (token.kind == Kind::Number) return token.value;
    if (token.kind == Kind::Percentage) return token.value * hundredPercent / 100;
    if (isNone(token)) return 0.0;
    return std::nullopt;
}

bool isFinite(const Oklab& oklab) {
    return std::isfinite(oklab.lightness) && std::isfinite(oklab.a) && std::isfinite(oklab.b);
}

// color(srgb r g b): 1 or 100% is a full channel. Values outside 0..1 name
// colours outside sRGB, which gamut mapping brings in; values so large that
// their light overflows name none.
std::optional<TColor> srgbColor(std::string_view body) {
    Tokens reader(body);
    if (!isWord(reader.next(), "srgb")) return std::nullopt;
    const auto arguments = argumentsOf(reader);
    if (!arguments || arguments->commas) return std::nullopt;
    std::array<double, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto amount = amountOf(arguments->components[i], 1);
        if (!amount) return std::nullopt;
        channels[i] = *amount;
    }
    if (!opaque(*arguments)) return std::nullopt;
    const Srgb srgb{channels[0], channels[1], channels[2]};
    if (!isFinite(oklabOf(srgb))) return std::nullopt;
    return colorOfSrgb(srgb);
}

// OKLab and OKLCh percentages: lightness 100% is 1, a, b and chroma 100% are 0.4.
constexpr double kLabPercentBase = 0.4;

std::optional<TColor> oklabColor(const Arguments& arguments) {
    if (arguments.commas) return std::nullopt;
    const auto lightness = amountOf(arguments.components[0], 1);
    const auto a = amountOf(arguments.components[1], kLabPercentBase);
    const auto b = amountOf(arguments.components[2], kLabPercentBase);
    if (!lightness || !a || !b) return std::nullopt;
    return colorOfOklab(Oklab{*lightness, *a, *b});
}

std::optional<TColor> oklchColor(const Arguments& arguments) {
    if (arguments.commas) return std::nullopt;
    const auto lightness = amountOf(arguments.components[0], 1);
    const auto chroma = amountOf(arguments.components[1], kLabPercentBase);
    const auto hue = hueArgument(arguments.components[2], false);
    if (!lightness || !chroma || !hue) return std::nullopt;
    // CSS clamps a negative chroma to 0.
    return colorOfOklab(oklabOf(Oklch{*lightness, std::max(*chroma, 0.0), *hue}));
}

}  // namespace

std::optional<TColor> parseColorFunction(std::string_view text) {
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos || open == 0 || text.back() != ')') return std::nullopt;
    const std::string_view name = text.substr(0, open);
    const std::string_view body = text.substr(open + 1, text.size() - open - 2);
    const auto named = [&](std::string_view word) { return equalsIgnoringAsciiCase(name, word); };
    if (named("color")) return srgbColor(body);
    const auto arguments = argumentsOf(Tokens(body));
    if (!arguments || !opaque(*arguments)) return std::nullopt;
    if (named("rgb") || named("rgba")) return rgbColor(*arguments);
    if (named("hsl") || named("hsla")) return hslColor(*arguments);
    if (named("hwb")) return hwbColor(*arguments);
    if (named("oklab")) return oklabColor(*arguments);
    if (named("oklch")) return oklchColor(*arguments);
    return std::nullopt;
}

std::optional<TColor> parseChannelTriple(std::string_view text) {
    const auto arguments = argumentsOf(Tokens(text));
    if (!arguments || !arguments->commas || arguments->hasAlpha) return std::nullopt;
    for (const Token& token : arguments->components)
        if (token.kind != Kind::Number) return std::nullopt;
    return rgbColor(*arguments);
}

}  // namespace tessaline
