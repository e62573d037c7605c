// SPDX-License-Identifier: MIT
#include "picker/color_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "picker/errors.h"

namespace tessaline {
namespace {

// A colour as the texts write it, 0xRRGGBB, turned into the picker's
// 0x00BBGGRR independently of the code under test.
TColor rgb(std::uint32_t value) {
    return (value >> 16 & 0xFF) | (value & 0xFF00) | (value & 0xFF) << 16;
}

struct TextCase {
    std::string text;
    std::optional<TColor> color;  // nullopt: refused
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

const std::optional<TColor> kRefused;

class ColorText : public testing::TestWithParam<TextCase> {};

TEST_P(ColorText, ReadsTheColourOrRefusesIt) {
    const TextCase& c = GetParam();
    EXPECT_EQ(parseColorText(c.text), c.color);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColorText,
    testing::Values(
        // #RGB and #RRGGBB, any case.
        TextCase{"#336699", rgb(0x336699)}, TextCase{"#abcdef", rgb(0xABCDEF)},
        TextCase{"#AbCdEf", rgb(0xABCDEF)}, TextCase{"#000000", rgb(0)},
        TextCase{"#FFFFFF", rgb(0xFFFFFF)}, TextCase{"#369", rgb(0x336699)},
        TextCase{"#fA0", rgb(0xFFAA00)},
        // Surrounding blanks of any kind are trimmed.
        TextCase{"  #336699  ", rgb(0x336699)}, TextCase{"#336699\n", rgb(0x336699)},
        TextCase{"\t\r\n red \n", rgb(0xFF0000)},
        // rgb(R, G, B) with blanks around each number.
        TextCase{"rgb(51, 102, 153)", rgb(0x336699)}, TextCase{"rgb(51,102,153)", rgb(0x336699)},
        TextCase{"rgb( 0 , 0 , 0 )", rgb(0)}, TextCase{"rgb(255,255,255)", rgb(0xFFFFFF)},
        TextCase{"RGB(1, 2, 3)", rgb(0x010203)}, TextCase{"rgb(007, 0010, 0)", rgb(0x070A00)},
        TextCase{" rgb(\t1,2 ,3\t) ", rgb(0x010203)},
        // The SVG/CSS names in any case, CSS4's rebeccapurple included.
        TextCase{"cornflowerblue", rgb(0x6495ED)}, TextCase{"CornflowerBlue", rgb(0x6495ED)},
        TextCase{"CORNFLOWERBLUE", rgb(0x6495ED)}, TextCase{"rebeccapurple", rgb(0x663399)},
        TextCase{"RebeccaPurple", rgb(0x663399)}, TextCase{"aliceblue", rgb(0xF0F8FF)},
        TextCase{"yellowgreen", rgb(0x9ACD32)}, TextCase{"grey", rgb(0x808080)},
        TextCase{"gray", rgb(0x808080)}, TextCase{"lightgoldenrodyellow", rgb(0xFAFAD2)},
        // Alpha has no place in the picker.
        TextCase{"#80336699", kRefused}, TextCase{"#33669980", kRefused},
        TextCase{"#FF336699", kRefused}, TextCase{"transparent", kRefused},
        TextCase{"TRANSPARENT", kRefused}, TextCase{"#3369", kRefused},
        TextCase{"rgba(1, 2, 3, 1)", kRefused},
        // Neither form.
        TextCase{"", kRefused}, TextCase{"   ", kRefused}, TextCase{"hello", kRefused},
        TextCase{"#12345", kRefused}, TextCase{"#1234567", kRefused}, TextCase{"#", kRefused},
        TextCase{"#12", kRefused}, TextCase{"#33669G", kRefused}, TextCase{"336699", kRefused},
        TextCase{"# 336699", kRefused}, TextCase{"#336699;", kRefused},
        TextCase{"#123456789", kRefused}, TextCase{"#123456789ABC", kRefused},
        TextCase{"##336699", kRefused}, TextCase{"red blue", kRefused},
        TextCase{"cornflower blue", kRefused}, TextCase{"rebecca purple", kRefused},
        TextCase{"lightgoldenrodyellowx", kRefused}, TextCase{"re", kRefused},
        TextCase{"redd", kRefused}, TextCase{"\xC3\xA9t\xC3\xA9", kRefused},
        // rgb() out of range, or not its form.
        TextCase{"rgb(1, 2, 300)", kRefused}, TextCase{"rgb(256, 0, 0)", kRefused},
        TextCase{"rgb(-1, 0, 0)", kRefused}, TextCase{"rgb(+1, 0, 0)", kRefused},
        TextCase{"rgb(1, 2)", kRefused}, TextCase{"rgb(1, 2, 3, 4)", kRefused},
        TextCase{"rgb(1 2 3)", kRefused}, TextCase{"rgb(1,,2,3)", kRefused},
        TextCase{"rgb(1, 2, 3", kRefused}, TextCase{"rgb(1, 2, 3))", kRefused},
        TextCase{"rgb (1, 2, 3)", kRefused}, TextCase{"rgb(1.0, 2, 3)", kRefused},
        TextCase{"rgb(10%, 2, 3)", kRefused}, TextCase{"rgb(1, 2, 3)x", kRefused},
        TextCase{"rgb(,,)", kRefused}, TextCase{"rgb(", kRefused},
        TextCase{"rgb(99999999999999999999, 0, 0)", kRefused},
        TextCase{"rgb(0000000000000000000000000000001, 0, 0)", rgb(0x010000)}));

TEST(ColorText, AFailureQuotesTheWholeTextUnchanged) {
    for (const std::string& text :
         std::vector<std::string>{"hello", "", "  #12345 ", "transparent", "rgb(1, 2, 300)",
                                  std::string(1 << 20, 'x')}) {
        try {
            colorFromText(text);
            ADD_FAILURE() << "no failure for '" << text.substr(0, 20) << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.message(), "'" + text + "' is not a valid colour value");
        }
    }
    EXPECT_EQ(colorFromText(" cornflowerblue "), rgb(0x6495ED));
}

TEST(ColorText, APlainHexTextIsExactlyHashAndSixDigits) {
    EXPECT_EQ(plainHexColor("#336699"), rgb(0x336699));
    EXPECT_EQ(plainHexColor("#FF8000"), rgb(0xFF8000));
    for (const char* text : {"#369", " #336699", "#336699 ", "#12C1000", "#0100FFFFFFFB", "red",
                             "rgb(1, 2, 3)", "", "#33669G"})
        EXPECT_EQ(plainHexColor(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tessaline
