// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaline {

inline constexpr int kCustomColorCount = 16;
// What an unset slot holds: all 32 bits set, never a plain colour.
inline constexpr std::uint32_t kUnsetCustomColor = 0xFFFFFFFFu;

// The colour dialog's CustomColors: one "Name=Value" line per slot, such as
// "ColorA=0000FF". Lines may come in any order; other lines are kept.
using CustomColorLines = std::vector<std::string>;
// The 16 slots as the dialog works with them, slot 0 first.
using CustomColorArray = std::array<std::uint32_t, kCustomColorCount>;

// "ColorA" for slot 0 to "ColorP" for slot 15.
std::string CustomColorName(int slot);

// The "%.6x" text of a slot's value: upper-case hexadecimal digits, at least
// six of them ("0000FF"), all eight for an unset slot ("FFFFFFFF").
std::string CustomColorText(std::uint32_t value);

// The value of a slot's line: its hexadecimal value, or unset when there is
// no line of that name, its value is empty, or it is not hexadecimal of at
// most eight significant digits.
std::uint32_t CustomColorValue(const CustomColorLines& lines, int slot);

// Writes a slot's line, replacing the first line of its name or adding one.
void SetCustomColorValue(CustomColorLines& lines, int slot, std::uint32_t value);

CustomColorArray ReadCustomColors(const CustomColorLines& lines);
void WriteCustomColors(CustomColorLines& lines, const CustomColorArray& colors);

}  // namespace tessaline
