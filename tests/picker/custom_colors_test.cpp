// SPDX-License-Identifier: MIT
#include "picker/custom_colors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace tessaline {
namespace {

using testing::ElementsAre;

// Checks how sixteen custom colours are kept as "name=hex" text lines. A slot number gives the
// name and the colour gives the digits; SetCustomColorValue joins them into a line, and
// CustomColorValue finds the line by name and reads it back. WriteCustomColors and
// ReadCustomColors do the same for a whole array. A slot whose line is absent or unreadable comes
// back as kUnsetCustomColor, which is also a value that can be written, as "FFFFFFFF".
TEST(CustomColorName, RunsFromColorAToColorP) {
    // A set drops duplicates, so a size of 16 proves that no two slots share a name.
    std::set<std::string> names;
    for (int slot = 0; slot < kCustomColorCount; ++slot) names.insert(CustomColorName(slot));
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(CustomColorName(0), "ColorA");
    EXPECT_EQ(CustomColorName(1), "ColorB");
    EXPECT_EQ(CustomColorName(9), "ColorJ");
    EXPECT_EQ(CustomColorName(15), "ColorP");
}

struct TextCase {
    std::uint32_t value;
    std::string text;
};

// Prints the number in hex in failure messages, so it can be compared with the text by eye.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << std::hex << std::uppercase << "0x" << c.value << " -> " << c.text;
}

class CustomColorTextTable : public testing::TestWithParam<TextCase> {};

TEST_P(CustomColorTextTable, IsUpperCaseHexOfAtLeastSixDigits) {
    EXPECT_EQ(CustomColorText(GetParam().value), GetParam().text);
}

// Six digits are a minimum, not a mask: 0x01000000 keeps its seventh digit. The digits follow the
// number as it stands, so 0x000000FF is "0000FF" here, where the hex label would show "#FF0000".
INSTANTIATE_TEST_SUITE_P(
    Table, CustomColorTextTable,
    testing::Values(TextCase{0x000000FF, "0000FF"}, TextCase{0x00000000, "000000"},
                    TextCase{0x00000A0B, "000A0B"}, TextCase{0x00123456, "123456"},
                    TextCase{0x00ABCDEF, "ABCDEF"}, TextCase{0x00FFFFFF, "FFFFFF"},
                    TextCase{0x01000000, "1000000"}, TextCase{kUnsetCustomColor, "FFFFFFFF"}));

// `slotA` is what slot 0 must read from `lines`; each row varies the lines alone.
struct ReadCase {
    CustomColorLines lines;
    std::uint32_t slotA;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    for (const auto& line : c.lines) *os << "[" << line << "] ";
    *os << std::hex << std::uppercase << "-> 0x" << c.slotA;
}

class CustomColorValueTable : public testing::TestWithParam<ReadCase> {};

TEST_P(CustomColorValueTable, ReadsSlotA) {
    EXPECT_EQ(CustomColorValue(GetParam().lines, 0), GetParam().slotA);
}

// Bad input never raises here, it reads as unset. The digits must follow "=" directly, with no
// prefix, sign or spaces, and may be fewer than six: "A0B" is 0xA0B. The limit is 32 significant
// bits, so nine digits pass in "000000001" but not in "100000000".
INSTANTIATE_TEST_SUITE_P(
    Table, CustomColorValueTable,
    testing::Values(
        ReadCase{{"ColorA=0000FF"}, 0x000000FF}, ReadCase{{"ColorA=000000"}, 0},
        ReadCase{{"ColorA=FFFFFF"}, 0x00FFFFFF}, ReadCase{{"ColorA=ffffff"}, 0x00FFFFFF},
        ReadCase{{"ColorA=FFFFFFFF"}, kUnsetCustomColor}, ReadCase{{"ColorA=A0B"}, 0xA0B},
        ReadCase{{"ColorA=000000001"}, 1},                  // leading zeros don't count
        ReadCase{{"colora=00FF00"}, 0xFF00},                // names match regardless of case
        ReadCase{{}, kUnsetCustomColor},                    // no line
        ReadCase{{"ColorA="}, kUnsetCustomColor},           // empty value
        ReadCase{{"ColorB=0000FF"}, kUnsetCustomColor},     // another slot's line
        ReadCase{{"ColorAB=0000FF"}, kUnsetCustomColor},    // a longer name
        ReadCase{{"ColorA"}, kUnsetCustomColor},            // no "="
        ReadCase{{"ColorA=100000000"}, kUnsetCustomColor},  // nine digits
        ReadCase{{"ColorA=12G456"}, kUnsetCustomColor},
        ReadCase{{"ColorA= 0000FF"}, kUnsetCustomColor},
        ReadCase{{"ColorA=0000FF "}, kUnsetCustomColor}, ReadCase{{"ColorA=-1"}, kUnsetCustomColor},
        ReadCase{{"ColorA=$FF"}, kUnsetCustomColor}, ReadCase{{"ColorA=0x00FF"}, kUnsetCustomColor},
        ReadCase{{"ColorA=FF=00"}, kUnsetCustomColor},
        ReadCase{{"Other=1", "ColorA=00FF00", "ColorA=0000FF"}, 0xFF00}));  // the first line counts

// The lines are out of slot order and slot 1 has none, so a lookup by position instead of by name
// would fail.
TEST(CustomColorValue, FindsEachSlotByItsOwnName) {
    const CustomColorLines lines{"ColorP=00000F", "ColorC=00000C", "ColorA=00000A"};
    EXPECT_EQ(CustomColorValue(lines, 0), 0xAu);
    EXPECT_EQ(CustomColorValue(lines, 1), kUnsetCustomColor);
    EXPECT_EQ(CustomColorValue(lines, 2), 0xCu);
    EXPECT_EQ(CustomColorValue(lines, 15), 0xFu);
}

TEST(SetCustomColorValue, ReplacesTheFirstLineOfThatNameOrAddsOne) {
    struct Case {
        const char* what;
        CustomColorLines before;
        int slot;
        std::uint32_t value;
        std::vector<std::string> after;
    };
    // Lines of other names keep their text and place, and a replaced line stays where it was. The
    // "junk" row shows that a line is matched by its name alone; a value that can't be read must
    // not lead to a second ColorA line.
    const Case cases[] = {
        {"replaced in place",
         {"ColorB=000001", "ColorC=000002", "Other=3"},
         2,
         0x00FFFFFF,
         {"ColorB=000001", "ColorC=FFFFFF", "Other=3"}},
        {"added at the end",
         {"ColorB=000001"},
         0,
         kUnsetCustomColor,
         {"ColorB=000001", "ColorA=FFFFFFFF"}},
        {"malformed line replaced", {"ColorA=junk"}, 0, 0x000000FF, {"ColorA=0000FF"}},
    };
    for (const Case& c : cases) {
        // SetCustomColorValue changes the list it is given, so each case works on a copy.
        CustomColorLines lines = c.before;
        SetCustomColorValue(lines, c.slot, c.value);
        EXPECT_EQ(lines, c.after) << c.what;
    }
}

TEST(WriteCustomColors, WritesAllSixteenSlotsInOrder) {
    CustomColorArray colors;
    // Unset slots are written as well, so fourteen of the sixteen expected lines hold "FFFFFFFF".
    // Slot 15 is 0, which is black and must stay distinct from unset.
    colors.fill(kUnsetCustomColor);
    colors[0] = 0x000000FF;
    colors[15] = 0;
    CustomColorLines lines;
    WriteCustomColors(lines, colors);
    EXPECT_THAT(
        lines,
        ElementsAre("ColorA=0000FF", "ColorB=FFFFFFFF", "ColorC=FFFFFFFF", "ColorD=FFFFFFFF",
                    "ColorE=FFFFFFFF", "ColorF=FFFFFFFF", "ColorG=FFFFFFFF", "ColorH=FFFFFFFF",
                    "ColorI=FFFFFFFF", "ColorJ=FFFFFFFF", "ColorK=FFFFFFFF", "ColorL=FFFFFFFF",
                    "ColorM=FFFFFFFF", "ColorN=FFFFFFFF", "ColorO=FFFFFFFF", "ColorP=000000"));
}

TEST(ReadCustomColors, GivesBackWhatWasWritten) {
    const CustomColorArray colors{0x000000FF, kUnsetCustomColor, 0x00FFFFFF, 0,
                                  0x00123456, 0x00000A0B,        0x00FF0000, 0x0000FF00,
                                  0x00808080, kUnsetCustomColor, 1,          0x00FFFFFE,
                                  0x00FEFFFF, 0x00010101,        0x007F7F7F, kUnsetCustomColor};
    // The unrelated line must survive both writes: 1 line plus 16 slots gives the 17 checked
    // below.
    CustomColorLines lines{"Unrelated=xyz"};
    WriteCustomColors(lines, colors);
    EXPECT_EQ(ReadCustomColors(lines), colors);
    EXPECT_EQ(lines.size(), 17u);
    WriteCustomColors(lines, colors);
    EXPECT_EQ(lines.size(), 17u) << "a second write replaces, it doesn't add";
}

TEST(ReadCustomColors, AnEmptyListIsSixteenUnsetSlots) {
    // The expected array is filled explicitly because a zeroed one would mean sixteen black slots.
    CustomColorArray unset;
    unset.fill(kUnsetCustomColor);
    EXPECT_EQ(ReadCustomColors({}), unset);
}

}  // namespace
}  // namespace tessaline
