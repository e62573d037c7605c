// SPDX-License-Identifier: MIT
// Fuzzes the colour texts a user pastes or drops on the window. Every input
// is such a text. What is read must not depend on the case of letters or on
// blanks around the text; a refused text must give the exact message quoting
// the whole text; the plain "#RRGGBB" form is read the same by both readers.
// The first bytes of the input also give a colour whose written forms, those
// "Copy As" offers among them, must read back to it. An input that is one
// word is also tried as a hue: whatever its size and unit, a hue that is
// read names an angle, never a colour no hue has.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "mismatch.h"
#include "picker/color_forms.h"
#include "picker/color_text.h"
#include "picker/errors.h"

namespace {

using tessaline::colorFormTexts;
using tessaline::colorFromText;
using tessaline::EConvertError;
using tessaline::parseColorText;
using tessaline::plainHexColor;
using tessaline::TColor;

using tessaline::fuzz::fail;

std::string hexOf(TColor color) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", color);
    return text;
}

std::string withCase(std::string_view text, int (*change)(int)) {
    std::string changed(text);
    for (char& c : changed) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return changed;
}

bool isPlainHexText(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return false;
    for (const char c : text.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

void expectSame(const char* what, std::string_view text, std::optional<TColor> expected,
                std::optional<TColor> got) {
    if (expected == got) return;
    fail(what, text,
         "expected " + (expected ? hexOf(*expected) : std::string("none")) + ", got " +
             (got ? hexOf(*got) : std::string("none")));
}

void checkReading(std::string_view text) {
    const std::optional<TColor> read = parseColorText(text);
    if (read && (*read >> 24) != 0) fail("a colour with a top byte", text, hexOf(*read));

    try {
        const TColor color = colorFromText(text);
        expectSame("colorFromText differs", text, read, color);
    } catch (const EConvertError& error) {
        if (read) fail("refused what parseColorText reads", text, hexOf(*read));
        const std::string message = "'" + std::string(text) + "' is not a valid colour value";
        if (error.message() != message) fail("wrong message", text, "got " + error.message());
    }

    // Letters' case and the blanks around a text change nothing.
    expectSame("upper case reads otherwise", text, read,
               parseColorText(withCase(text, std::toupper)));
    expectSame("lower case reads otherwise", text, read,
               parseColorText(withCase(text, std::tolower)));
    expectSame("blanks around read otherwise", text, read,
               parseColorText(" \t" + std::string(text) + "\n "));

    const std::optional<TColor> plain = plainHexColor(text);
    if (plain.has_value() != isPlainHexText(text))
        fail("plain #RRGGBB not told apart", text, plain ? hexOf(*plain) : "none");
    if (plain) expectSame("plain #RRGGBB read otherwise", text, read, plain);
}

bool isOneWord(std::string_view text) {
    return !text.empty() && text.find_first_of(" \t\n\r\f\v,/()") == std::string_view::npos;
}

// At full saturation and half lightness every hue has one channel full and
// one empty.
bool isPureHue(TColor color) {
    const unsigned red = color & 0xFF, green = color >> 8 & 0xFF, blue = color >> 16 & 0xFF;
    return std::max({red, green, blue}) == 0xFF && std::min({red, green, blue}) == 0;
}

void checkHue(std::string_view word) {
    if (!isOneWord(word)) return;
    const std::string hue(word);
    const std::optional<TColor> hsl = parseColorText("hsl(" + hue + " 100% 50%)");
    expectSame("hwb() reads a hue otherwise than hsl()", hue, hsl,
               parseColorText("hwb(" + hue + " 0% 0%)"));
    if (hsl && !isPureHue(*hsl)) fail("a hue at full saturation is not pure", hue, hexOf(*hsl));
    // Without chroma the hue shows nowhere.
    const std::optional<TColor> grey = parseColorText("oklch(50% 0 " + hue + ")");
    if (grey) expectSame("a hue shows without chroma", hue, parseColorText("oklch(50% 0 0)"), grey);
}

TColor colorFrom(const std::uint8_t* data, std::size_t size) {
    TColor color = 0;
    for (std::size_t i = 0; i < size && i < 3; ++i) color |= TColor{data[i]} << (8 * i);
    return color;
}

void checkWrittenForms(TColor color) {
    const unsigned red = color & 0xFF, green = color >> 8 & 0xFF, blue = color >> 16 & 0xFF;
    char text[64];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", red, green, blue);
    expectSame("#RRGGBB does not read back", text, color, parseColorText(text));
    std::snprintf(text, sizeof text, "rgb( %u ,%u, %u )", red, green, blue);
    expectSame("rgb() does not read back", text, color, parseColorText(text));
    // #RGB doubles each digit: take the high nibbles.
    const TColor nibbles =
        (red >> 4) * 0x11u | (green >> 4) * 0x11u << 8 | (blue >> 4) * 0x11u << 16;
    std::snprintf(text, sizeof text, "#%X%X%X", red >> 4, green >> 4, blue >> 4);
    expectSame("#RGB does not read back", text, nibbles, parseColorText(text));
    for (const std::string& form : colorFormTexts(color))
        expectSame("a Copy As form does not read back", form, color, parseColorText(form));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkReading(text);
    checkHue(text);
    checkWrittenForms(colorFrom(data, size));
    return 0;
}
