// SPDX-License-Identifier: MIT
#include "picker/color_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "picker/errors.h"

namespace tessaline {
namespace {

// Checks the conversions between channel numbers, their text, packed colours and hex labels.
// ChannelFromText runs over two tables, one of texts that have a value and one of texts that must
// raise EConvertError, while the other functions are called directly with literal results. Round
// trips and comparisons then tie the functions together: ChannelFromText must undo ChannelToText,
// and HexValueFromColor on a packed colour must agree with HexValueText on the separate channels.
// Parsing is held to the 32-bit integer range, not to 0 to 255, so out-of-range channels reach the
// other functions and their results are pinned here too.
struct ValidText {
    std::string text;
    std::int32_t value;
};

class ChannelFromTextValid : public testing::TestWithParam<ValidText> {};

TEST_P(ChannelFromTextValid, GivesTheValue) {
    EXPECT_EQ(ChannelFromText(GetParam().text), GetParam().value) << "text: " << GetParam().text;
}

// Decimal text must fit a signed 32-bit integer, but hex text may fill all 32 bits and is then
// read as two's complement, so "$FFFFFFFF" is -1 and "$80000000" is INT32_MIN. Leading zeros don't
// count towards either limit, and "012" is decimal 12, not octal 10. Spaces are accepted in front
// only.
INSTANTIATE_TEST_SUITE_P(
    Table, ChannelFromTextValid,
    testing::Values(ValidText{"0", 0}, ValidText{"255", 255}, ValidText{"300", 300},
                    ValidText{"012", 12}, ValidText{"0012", 12}, ValidText{"  12", 12},
                    ValidText{"+5", 5}, ValidText{"-5", -5}, ValidText{"-0", 0},
                    ValidText{"-05", -5}, ValidText{"$FF", 255}, ValidText{"$ff", 255},
                    ValidText{"x1f", 31}, ValidText{"X1F", 31}, ValidText{"0x1F", 31},
                    ValidText{"0X1f", 31}, ValidText{" $10", 16}, ValidText{"$FFFFFFFF", -1},
                    ValidText{"$80000000", INT32_MIN}, ValidText{"$7FFFFFFF", INT32_MAX},
                    ValidText{"$0FFFFFFFF", -1}, ValidText{"$000000000000001", 1},
                    ValidText{"2147483647", INT32_MAX}, ValidText{"-2147483648", INT32_MIN},
                    ValidText{"0000000000002147483647", INT32_MAX},
                    ValidText{"-00000000000002147483648", INT32_MIN}, ValidText{"0x0", 0}));

class ChannelFromTextInvalid : public testing::TestWithParam<std::string> {};

TEST_P(ChannelFromTextInvalid, RaisesWithTheWholeTextQuoted) {
    const std::string& text = GetParam();
    // FAIL() leaves the test when no exception comes. Only EConvertError is caught, so an
    // exception of an unrelated type also fails the test.
    try {
        ChannelFromText(text);
        FAIL() << "accepted: " << text;
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid integer value");
        EXPECT_STREQ(error.className(), "EConvertError");
    }
}

// A sign can't be combined with a hex prefix, and decimal gets no wrap-around: "4294967295" is
// refused although "$FFFFFFFF" is read. The literals with \x escapes are split before digits
// because a hex escape would otherwise swallow the digits after it. The text with an embedded NUL
// is built with its length, 3, since a plain C string would end after the "1".
INSTANTIATE_TEST_SUITE_P(
    Table, ChannelFromTextInvalid,
    testing::Values("", " ", "   ", "12 ", "\t12", "1 2", "+-5", "--5", "- 5", "-", "+", "$", "x",
                    "0x", "-$FF", "-0x10", "+$10", "$-1", "$100000000", "2147483648", "-2147483649",
                    "4294967295", "1e3", "1.0", "12abc", "0b101", "00x10", "abc", "$ FF", "0x 1",
                    "\xC2\xA0"
                    "12",
                    "1\xE2\x80\x8B", "99999999999999999999", std::string("1\0002", 3), "\xFF",
                    "$FFFFFFFFF", "Ox10", "0xx10", "$$1"));

TEST(ChannelFromText, QuotesAVeryLongTextWhole) {
    const std::string text = "1" + std::string(100000, '0');
    try {
        ChannelFromText(text);
        FAIL();
    } catch (const EConvertError& error) {
        // The 31 extra characters are the two quotes and the 29 of " is not a valid integer
        // value", so a shortened quotation would show up in the size.
        EXPECT_EQ(error.message().size(), text.size() + 31);
    }
}

TEST(ChannelFromText, RoundTripsEveryDecimalText) {
    // The counter is 64 bits wide because the last step goes past INT32_MAX, which would overflow
    // a 32-bit one. In steps of 65521 the last value reached is 2147483423, so the loop below adds
    // the upper limit and the values around zero.
    for (std::int64_t v = INT32_MIN; v <= INT32_MAX; v += 65521) {
        const auto value = static_cast<std::int32_t>(v);
        ASSERT_EQ(ChannelFromText(ChannelToText(value)), value);
    }
    for (std::int32_t v : {INT32_MIN, -1, 0, 1, 255, INT32_MAX})
        EXPECT_EQ(ChannelFromText(ChannelToText(v)), v);
}

TEST(ChannelToText, WritesPlainDecimal) {
    EXPECT_EQ(ChannelToText(0), "0");
    EXPECT_EQ(ChannelToText(255), "255");
    EXPECT_EQ(ChannelToText(-5), "-5");
    EXPECT_EQ(ChannelToText(INT32_MIN), "-2147483648");
    EXPECT_EQ(ChannelToText(INT32_MAX), "2147483647");
}

// Red sits in the lowest byte, green in the next and blue in the third, with the top byte zero.
// Channels are cut, not clamped: 300 is 0x12C and leaves 0x2C, -5 leaves 0xFB, and 256 leaves 0.
TEST(MakeColor, KeepsTheLowByteOfEachChannel) {
    EXPECT_EQ(MakeColor(255, 128, 0), 0x000080FFu);
    EXPECT_EQ(MakeColor(255, 300, 0), 0x00002CFFu);
    EXPECT_EQ(MakeColor(0, -5, 0), 0x0000FB00u);
    EXPECT_EQ(MakeColor(-1, -1, -1), 0x00FFFFFFu);
    EXPECT_EQ(MakeColor(0, 0, 256), 0u);
    EXPECT_EQ(MakeColor(INT32_MIN, INT32_MAX, 0x12345678), 0x0078FF00u);
}

TEST(HexDigits, WritesUnsignedUpperCaseWithoutLeadingZeros) {
    // Negative values are written as their 32-bit two's complement pattern, without a minus sign:
    // -256 gives "FFFFFF00".
    const std::pair<std::int32_t, const char*> cases[] = {{0, "0"},
                                                          {15, "F"},
                                                          {16, "10"},
                                                          {255, "FF"},
                                                          {300, "12C"},
                                                          {16744512, "FF8040"},
                                                          {INT32_MAX, "7FFFFFFF"},
                                                          {-256, "FFFFFF00"},
                                                          {INT32_MIN, "80000000"},
                                                          {-1, "FFFFFFFF"},
                                                          {-5, "FFFFFFFB"}};
    for (const auto& [value, digits] : cases) EXPECT_EQ(HexDigits(value), digits) << value;
}

// Two digits are a minimum width. A wider value keeps all its digits, so 256 gives "100" and not
// "00".
TEST(ChannelHex, PadsToTwoDigitsOnly) {
    EXPECT_EQ(ChannelHex(0), "00");
    EXPECT_EQ(ChannelHex(15), "0F");
    EXPECT_EQ(ChannelHex(255), "FF");
    EXPECT_EQ(ChannelHex(256), "100");
    EXPECT_EQ(ChannelHex(300), "12C");
    EXPECT_EQ(ChannelHex(-1), "FFFFFFFF");
}

TEST(HexValueText, JoinsTheThreeChannels) {
    EXPECT_EQ(HexValueText(0, 0, 0), "#000000");
    EXPECT_EQ(HexValueText(255, 128, 0), "#FF8000");
    EXPECT_EQ(HexValueText(10, 11, 12), "#0A0B0C");
    EXPECT_EQ(HexValueText(15, 16, 255), "#0F10FF");
    EXPECT_EQ(HexValueText(255, 255, 255), "#FFFFFF");
    // Unlike MakeColor, this route doesn't cut a channel to its low byte: "FF", "12C" and "00" are
    // simply joined, and the label grows to seven digits. The two routes can therefore be compared
    // only for channels from 0 to 255.
    EXPECT_EQ(HexValueText(255, 300, 0), "#FF12C00");
    EXPECT_EQ(HexValueText(0, -5, 0), "#00FFFFFFFB00");
    EXPECT_EQ(HexValueText(-1, -1, -1), "#FFFFFFFFFFFFFFFFFFFFFFFF");
}

TEST(HexNumber, ReadsUpToThirtyTwoSignificantBits) {
    EXPECT_EQ(hexNumber("0"), 0u);
    EXPECT_EQ(hexNumber("aF"), 0xAFu);
    EXPECT_EQ(hexNumber("FFFFFFFF"), 0xFFFFFFFFu);
    EXPECT_EQ(hexNumber("0000000000FFFFFFFF"), 0xFFFFFFFFu);
    // Refusal is an empty optional here, not an exception. No spaces, signs or prefix are
    // accepted, so a caller must strip them first.
    for (const char* refused : {"", "100000000", "12G", " 1", "1 ", "-1", "0x1"})
        EXPECT_EQ(hexNumber(refused), std::nullopt) << "'" << refused << "'";
}

TEST(HexDigitsPadded, PadsShortDigitsOnly) {
    EXPECT_EQ(HexDigitsPadded(0, 6), "000000");
    EXPECT_EQ(HexDigitsPadded(0xA0B, 6), "000A0B");
    EXPECT_EQ(HexDigitsPadded(0x123456, 6), "123456");
    EXPECT_EQ(HexDigitsPadded(-1, 6), "FFFFFFFF");
    EXPECT_EQ(HexDigitsPadded(5, 0), "5");
}

struct HexCase {
    TColor color;
    std::string text;
};

// GoogleTest finds this overload through the namespace of HexCase and uses it to show the
// parameter; without it a failure would print the struct as raw bytes.
void PrintTo(const HexCase& c, std::ostream* os) {
    *os << std::hex << std::uppercase << "0x" << c.color << " -> " << c.text;
}

class HexValueFromColorTable : public testing::TestWithParam<HexCase> {};

TEST_P(HexValueFromColorTable, GivesRedGreenBlue) {
    EXPECT_EQ(HexValueFromColor(GetParam().color), GetParam().text);
}

// The text runs red, green, blue while the number holds red lowest, so the byte pairs come out
// reversed: 0x00123456 gives "#563412".
INSTANTIATE_TEST_SUITE_P(
    Table, HexValueFromColorTable,
    testing::Values(HexCase{0x000000FF, "#FF0000"}, HexCase{0x0000FF00, "#00FF00"},
                    HexCase{0x00FF0000, "#0000FF"}, HexCase{0x00000000, "#000000"},
                    HexCase{0x00FFFFFF, "#FFFFFF"}, HexCase{0x00000A0B, "#0B0A00"},
                    HexCase{0x00123456, "#563412"}, HexCase{0x0000000F, "#0F0000"},
                    HexCase{0x000F0000, "#00000F"}, HexCase{0x00100000, "#000010"},
                    HexCase{0x00000001, "#010000"}, HexCase{0x00ABCDEF, "#EFCDAB"}));

// Both routes into the hex label must write the same text for a colour.
TEST(HexValueFromColor, EqualsHexValueTextOfTheChannels) {
    // These values lie where the hex text changes form: 9 to 10 goes from a digit to a letter, 15
    // to 16 from one digit to two. All 1728 combinations are tried.
    const std::vector<std::int32_t> edges{0, 1, 9, 10, 15, 16, 17, 127, 128, 160, 254, 255};
    for (auto r : edges)
        for (auto g : edges)
            for (auto b : edges)
                ASSERT_EQ(HexValueFromColor(MakeColor(r, g, b)), HexValueText(r, g, b))
                    << r << "," << g << "," << b;

    // A fixed seed repeats the same sequence on each run, so a failing colour can be reproduced.
    std::mt19937 random(20240601);
    // The upper bound keeps the top byte zero, since only the three channel bytes are compared.
    std::uniform_int_distribution<std::uint32_t> plain(0, 0x00FFFFFF);
    for (int i = 0; i < 200000; ++i) {
        const TColor c = plain(random);
        ASSERT_EQ(HexValueFromColor(c), HexValueText(redOf(c), greenOf(c), blueOf(c)))
            << std::hex << c;
    }
}

}  // namespace
}  // namespace tessaline
