// SPDX-License-Identifier: MIT
#include "picker/custom_colors.h"

#include <optional>
#include <string_view>

#include "picker/ascii_text.h"
#include "picker/color_values.h"

namespace tessaline {
namespace {

// The index of the first line whose text before its first "=" is `name`,
// without regard to case, as a string list's name lookup does.
std::optional<std::size_t> lineOf(const CustomColorLines& lines, std::string_view name) {
    // The search runs from the front and stops at the first match, so when a name occurs twice
    // only the earlier line is ever read or replaced.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const auto equals = line.find('=');
        // A line without "=" has no name and is passed over, even if its whole text equals the
        // name.
        if (equals != std::string_view::npos &&
            equalsIgnoringAsciiCase(line.substr(0, equals), name))
            return i;
    }
    return std::nullopt;
}

}  // namespace

std::string CustomColorName(int slot) {
    // The slot indexes the letters directly and must be 0 to 15: slot 2 picks "C" and gives
    // "ColorC".
    return std::string("Color") + "ABCDEFGHIJKLMNOP"[slot];
}

std::string CustomColorText(std::uint32_t value) {
    return HexDigitsPadded(static_cast<std::int32_t>(value), 6);
}

std::uint32_t CustomColorValue(const CustomColorLines& lines, int slot) {
    const auto index = lineOf(lines, CustomColorName(slot));
    if (!index) return kUnsetCustomColor;
    const std::string_view line = lines[*index];
    // The line is known to hold "=", since lineOf returns no other. A second "=" stays in the
    // value, which then is not hexadecimal.
    return hexNumber(line.substr(line.find('=') + 1)).value_or(kUnsetCustomColor);
}

void SetCustomColorValue(CustomColorLines& lines, int slot, std::uint32_t value) {
    const std::string name = CustomColorName(slot);
    std::string line = name + "=" + CustomColorText(value);
    // The whole line is replaced, name included: value 255 in slot 0 turns "colora=1" into
    // "ColorA=0000FF" at the same index.
    if (const auto index = lineOf(lines, name))
        lines[*index] = std::move(line);
    else
        lines.push_back(std::move(line));
}

CustomColorArray ReadCustomColors(const CustomColorLines& lines) {
    CustomColorArray colors{};
    for (int slot = 0; slot < kCustomColorCount; ++slot)
        colors[static_cast<std::size_t>(slot)] = CustomColorValue(lines, slot);
    return colors;
}

void WriteCustomColors(CustomColorLines& lines, const CustomColorArray& colors) {
    // Unset slots are written too, as "FFFFFFFF", so up to 16 lines are added.
    for (int slot = 0; slot < kCustomColorCount; ++slot)
        SetCustomColorValue(lines, slot, colors[static_cast<std::size_t>(slot)]);
}

}  // namespace tessaline
