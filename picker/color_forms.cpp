// SPDX-License-Identifier: MIT
#include "picker/color_forms.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "picker/ascii_text.h"
#include "picker/color_spaces.h"

namespace tessaline {
namespace {

// More decimals than any colour needs: every form reads back long before.
constexpr int kMostDecimals = 12;

constexpr std::array<double, kMostDecimals + 1> kPowersOfTen = {1,   1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                                                1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// A number as it is written: the digits of `mantissa`, the last `decimals`
// of them after the point.
struct Decimal {
    long long mantissa = 0;
    int decimals = 0;

    // The value the written digits read as. Dividing two exact integers is
    // rounded once, to the nearest double, exactly as reading the digits is.
    double value() const { return static_cast<double>(mantissa) / kPowersOfTen[decimals]; }
};

// A number of 0 or more rounded to `decimals`; a hue that rounds to 360 is
// written as 0, the same hue.
Decimal rounded(double value, int decimals, bool isHue) {
    // Truncating rounds down, as the value is not negative.
    Decimal decimal{static_cast<long long>(value * kPowersOfTen[decimals] + 0.5), decimals};
    if (isHue && decimal.mantissa == 360 * static_cast<long long>(kPowersOfTen[decimals]))
        decimal.mantissa = 0;
    return decimal;
}

// A short text written into a buffer of its own, for the forms are written
// by the million when every colour is checked.
class ShortText {
public:
    ShortText& operator<<(std::string_view text) {
        m_end = std::copy(text.begin(), text.end(), m_end);
        return *this;
    }
    ShortText& operator<<(long long value) {
        m_end = std::to_chars(m_end, std::end(m_text), value).ptr;
        return *this;
    }
    ShortText& operator<<(const Decimal& decimal) {
        const auto scale = static_cast<long long>(kPowersOfTen[decimal.decimals]);
        *this << decimal.mantissa / scale;
        if (decimal.decimals == 0) return *this;
        *m_end++ = '.';
        char* fraction = m_end + decimal.decimals;
        // The fraction's digits, right to left, zeros in front included.
        for (long long rest = decimal.mantissa % scale; fraction != m_end; rest /= 10)
            *--fraction = static_cast<char>('0' + rest % 10);
        m_end += decimal.decimals;
        return *this;
    }
    std::string text() const {
        return std::string(m_text, static_cast<std::size_t>(m_end - m_text));
    }

private:
    // The longest form, "oklch(100.000000000000% 0.000000000000 359.999999999999)".
    char m_text[80];
    char* m_end = m_text;
};

using Numbers = std::array<double, 3>;
using Decimals = std::array<Decimal, 3>;

using Places = std::array<int, 3>;

// Calls `use` with `places` raised by up to two on each number, the raises
// that keep the longest number shortest first, then those with the fewest
// decimals in all, until it answers true. True if it did.
template <typename Use>
bool tryRaises(const Places& places, Use use) {
    const int longest = std::ranges::max(places);
    const int all = places[0] + places[1] + places[2];
    for (int most = longest; most <= longest + 2; ++most)
        for (int sum = all + 1; sum <= all + 6; ++sum)
            for (int first = 0; first <= 2; ++first)
                for (int second = 0; second <= 2; ++second)
                    for (int third = 0; third <= 2; ++third) {
                        const Places raise{places[0] + first, places[1] + second,
                                           places[2] + third};
                        if (std::ranges::max(raise) != most ||
                            raise[0] + raise[1] + raise[2] != sum ||
                            std::ranges::max(raise) > kMostDecimals)
                            continue;
                        if (use(raise)) return true;
                    }
    return false;
}

// The three numbers of a form, with as few decimals as still read back as
// the colour. `readsBack` tells whether the numbers, as read from their
// text, give the colour. Each number first gets the fewest decimals with
// which it reads back while the others are exact; should the three not
// read back together, the nearest raise that does is taken.
template <typename ReadsBack>
Decimals fewestDecimals(const Numbers& exact, std::size_t hueAt, ReadsBack readsBack) {
    const auto roundedAt = [&](const Places& places) {
        Decimals numbers;
        for (std::size_t i = 0; i < 3; ++i) numbers[i] = rounded(exact[i], places[i], i == hueAt);
        return numbers;
    };
    const auto read = [&](const Decimals& numbers) {
        return readsBack(Numbers{numbers[0].value(), numbers[1].value(), numbers[2].value()});
    };
    Places places{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (; places[i] < kMostDecimals; ++places[i]) {
            Numbers numbers = exact;
            numbers[i] = rounded(exact[i], places[i], i == hueAt).value();
            if (readsBack(numbers)) break;
        }
    }
    if (read(roundedAt(places))) return roundedAt(places);
    Places raised{};
    if (tryRaises(places, [&](const Places& raise) {
            raised = raise;
            return read(roundedAt(raise));
        }))
        return roundedAt(raised);
    // Rare, but it happens: some thirty colours' OKLCh forms (#119A01 among
    // them) find no raise of two that reads back. More decimals for all until
    // they do.
    while (!read(roundedAt(places)) && std::ranges::min(places) < kMostDecimals)
        for (int& decimals : places) decimals = std::min(decimals + 2, kMostDecimals);
    return roundedAt(places);
}

}  // namespace

std::string rgbText(TColor color) {
    ShortText text;
    text << "rgb(" << redOf(color) << ", " << greenOf(color) << ", " << blueOf(color) << ")";
    return text.text();
}

std::string hslText(TColor color) {
    const Hsl hsl = hslOf(color);
    const Decimals numbers = fewestDecimals(
        {hsl.hue, hsl.saturation * 100, hsl.lightness * 100}, 0, [color](const Numbers& read) {
            return roundedColor(srgbOf(Hsl{read[0], read[1] / 100, read[2] / 100})) == color;
        });
    ShortText text;
    text << "hsl(" << numbers[0] << ", " << numbers[1] << "%, " << numbers[2] << "%)";
    return text.text();
}

std::string oklchText(TColor color) {
    const Oklch oklch = oklchOf(oklabOf(color));
    // Most tries keep the hue: its direction is worked out once for each.
    double directionHue = oklch.hue;
    HueDirection direction = directionOf(directionHue);
    const Decimals numbers = fewestDecimals(
        {oklch.lightness * 100, oklch.chroma, oklch.hue}, 2, [&](const Numbers& read) {
            if (read[2] != directionHue) direction = directionOf(directionHue = read[2]);
            return oklabNames(oklabOf(read[0] / 100, read[1], direction), color);
        });
    ShortText text;
    text << "oklch(" << numbers[0] << "% " << numbers[1] << " " << numbers[2] << ")";
    return text.text();
}

std::array<std::string, kColorFormCount> colorFormTexts(TColor color) {
    const std::string hex = HexValueFromColor(color);
    std::string lower = hex;
    std::ranges::transform(lower, lower.begin(), asciiLower);
    const std::string bare = hex.substr(1);
    return {hex, lower, bare, "0x" + bare, rgbText(color), hslText(color), oklchText(color)};
}

}  // namespace tessaline
