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
    // Shifts bind tighter than &, and & tighter than |, so the outer bytes swap places and green
    // stays put. 0x3366CC gives 0x33, 0x6600 and 0xCC0000, together 0xCC6633. Bits above the low
    // 24 are masked away, so the top byte of the result is zero.
    return (value >> 16 & 0xFF) | (value & 0xFF00) | (value & 0xFF) << 16;
}

// One row of the tables below, filled by position in braces: the text first, then what the parser
// must answer. Swapping or inserting a field breaks the rows, since they name no members.
struct TextCase {
    // Passed to the parser byte for byte, with its blanks, line ends and non-ASCII bytes; the row
    // "\xC3\xA9t\xC3\xA9" is UTF-8. The rows build it from string literals, so a NUL inside a
    // literal would end the text there.
    std::string text;
    // Most rows give a figure through rgb(), which owes nothing to the parser. A few call
    // parseColorText on another spelling instead, such as hsl(1e308deg 100% 50%) against
    // hwb(1e308deg 0% 0%). Those rows state that two spellings agree, not which colour they give,
    // and two refusals would count as agreement too.
    std::optional<TColor> color;  // nullopt: refused
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase; elsewhere the rows would be printed as raw bytes. The quotes tell the empty text from
// one of blanks. The colour is left out because a failed EXPECT_EQ prints both sides itself.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << "'" << c.text << "'";
}

// An optional without a value, which is not the same as black: "#000000" expects rgb(0), an
// optional holding 0, and the two compare unequal. A parser that answered 0 for a text it can't
// read would therefore fail the refused rows.
const std::optional<TColor> kRefused;

// Holds no state of its own; it only carries the row to the test. Both tables instantiate it,
// under the suite names Table/ColorText and CssColor4/ColorText. The plain TESTs further down can
// share the bare name ColorText because of those prefixes, and a test filter has to allow for
// them.
class ColorText : public testing::TestWithParam<TextCase> {};

// Runs once for each row of both tables, as a separate test, so one wrong row doesn't hide the
// rest. A refusal has to come back as an empty optional here: an exception out of parseColorText
// would fail the row even where kRefused is expected.
TEST_P(ColorText, ReadsTheColourOrRefusesIt) {
    const TextCase& c = GetParam();
    // Compares two optionals: equal when both are empty or both hold the same colour. A colour
    // where a refusal is due fails just as a refusal where a colour is due.
    EXPECT_EQ(parseColorText(c.text), c.color);
}

// Several rows guard a boundary. In "#369" each digit doubles, to 33 66 99. Leading zeros don't
// mean octal: 0010 is ten, hence 0x0A. Thirty zeros before a 1 still read as 1, while twenty nines
// are refused, so the value counts and not the number of digits. "re", "redd" and
// "lightgoldenrodyellowx" catch a match on part of a name. GoogleTest numbers the rows by
// position, so a row inserted in the middle renumbers the ones after it.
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
        TextCase{"rgba(1, 2, 3, 0.5)", kRefused},
        // Neither form.
        TextCase{"", kRefused}, TextCase{"   ", kRefused}, TextCase{"hello", kRefused},
        TextCase{"#12345", kRefused}, TextCase{"#1234567", kRefused}, TextCase{"#", kRefused},
        TextCase{"#12", kRefused}, TextCase{"#33669G", kRefused}, TextCase{"33669G", kRefused},
        TextCase{"# 336699", kRefused}, TextCase{"#336699;", kRefused},
        TextCase{"#123456789", kRefused}, TextCase{"#123456789ABC", kRefused},
        TextCase{"##336699", kRefused}, TextCase{"red blue", kRefused},
        TextCase{"cornflower blue", kRefused}, TextCase{"rebecca purple", kRefused},
        TextCase{"lightgoldenrodyellowx", kRefused}, TextCase{"re", kRefused},
        TextCase{"redd", kRefused}, TextCase{"\xC3\xA9t\xC3\xA9", kRefused},
        // rgb() out of range, or not its form.
        TextCase{"rgb(1, 2, 300)", kRefused}, TextCase{"rgb(256, 0, 0)", kRefused},
        TextCase{"rgb(-1, 0, 0)", kRefused}, TextCase{"rgb(+1, 0, 0)", rgb(0x010000)},
        TextCase{"rgb(1, 2)", kRefused}, TextCase{"rgb(1, 2, 3, 4)", kRefused},
        TextCase{"rgb(1 2, 3)", kRefused}, TextCase{"rgb(1,,2,3)", kRefused},
        TextCase{"rgb(1, 2, 3", kRefused}, TextCase{"rgb(1, 2, 3))", kRefused},
        TextCase{"rgb (1, 2, 3)", kRefused}, TextCase{"rgb(1.0, 2, 3)", rgb(0x010203)},
        TextCase{"rgb(10%, 2, 3)", kRefused}, TextCase{"rgb(1, 2, 3)x", kRefused},
        TextCase{"rgb(,,)", kRefused}, TextCase{"rgb(", kRefused},
        TextCase{"rgb(99999999999999999999, 0, 0)", kRefused},
        TextCase{"rgb(0000000000000000000000000000001, 0, 0)", rgb(0x010000)}));

// CSS Color 4's forms, as CSS reads them, and the picker's own rules: no
// alpha but full opacity, no channel outside its range in rgb(), hsl() and
// hwb().
INSTANTIATE_TEST_SUITE_P(
    CssColor4, ColorText,
    testing::Values(
        // Hexadecimal with an opaque alpha, bare, and as a literal.
        TextCase{"#3366CCFF", rgb(0x3366CC)}, TextCase{"#3366ccff", rgb(0x3366CC)},
        TextCase{"#36CF", rgb(0x3366CC)}, TextCase{"#36cf", rgb(0x3366CC)},
        TextCase{"#3366CC80", kRefused}, TextCase{"#3366CC00", kRefused},
        TextCase{"#3366CCFE", kRefused}, TextCase{"#36C8", kRefused}, TextCase{"#36C0", kRefused},
        TextCase{"3366CC", rgb(0x3366CC)}, TextCase{"3366cc", rgb(0x3366CC)},
        TextCase{"0x3366CC", rgb(0x3366CC)}, TextCase{"0X3366cc", rgb(0x3366CC)},
        TextCase{"0x336", kRefused}, TextCase{"0x3366CCFF", kRefused},
        TextCase{"x3366CC", kRefused}, TextCase{"$3366CC", kRefused},
        TextCase{"0x 3366CC", kRefused}, TextCase{"33 66 CC", kRefused},
        TextCase{"3366C", kRefused}, TextCase{"3366CCF", kRefused}, TextCase{"0x", kRefused},
        // rgb() and rgba(): the space syntax, percentages, an opaque alpha.
        TextCase{"rgb(51 102 204)", rgb(0x3366CC)}, TextCase{"rgb( 51\t102  204 )", rgb(0x3366CC)},
        TextCase{"rgb(20% 40% 80%)", rgb(0x3366CC)}, TextCase{"rgb(20%, 40%, 80%)", rgb(0x3366CC)},
        TextCase{"rgb(20%40%80%)", rgb(0x3366CC)}, TextCase{"rgb(20% 102 80%)", rgb(0x3366CC)},
        TextCase{"rgba(51, 102, 204, 1)", rgb(0x3366CC)},
        TextCase{"rgba(51, 102, 204, 100%)", rgb(0x3366CC)},
        TextCase{"rgb(51, 102, 204, 1.0)", rgb(0x3366CC)},
        TextCase{"rgb(51 102 204 / 1)", rgb(0x3366CC)},
        TextCase{"rgb(51 102 204/100%)", rgb(0x3366CC)},
        TextCase{"RGBA(51 102 204 / 1e0)", rgb(0x3366CC)},
        TextCase{"rgb(none 102 204)", rgb(0x0066CC)}, TextCase{"rgb(NONE none none)", rgb(0)},
        TextCase{"rgb(5.1e1, 1.02E2, +204)", rgb(0x3366CC)},
        // Rounding to the nearest channel, a half up.
        TextCase{"rgb(50%, 50%, 50%)", rgb(0x808080)}, TextCase{"rgb(127.5 0 0)", rgb(0x800000)},
        TextCase{"rgb(127.49 .5 .49)", rgb(0x7F0100)},
        TextCase{"rgb(0.2% 99.9% 100%)", rgb(0x01FFFF)},
        // Translucent, out of range, or not the syntax.
        TextCase{"rgb(51 102 204 / 0.5)", kRefused}, TextCase{"rgb(51 102 204 / 50%)", kRefused},
        TextCase{"rgba(51, 102, 204, 0.999)", kRefused},
        TextCase{"rgba(51, 102, 204, 0)", kRefused}, TextCase{"rgb(51 102 204 / none)", kRefused},
        TextCase{"rgb(51 102 204 / 1.5)", kRefused}, TextCase{"rgb(51, 102 204)", kRefused},
        TextCase{"rgb(20%, 102, 80%)", kRefused}, TextCase{"rgb(none, 102, 204)", kRefused},
        TextCase{"rgb(51 102)", kRefused}, TextCase{"rgb(51 102 204 204)", kRefused},
        TextCase{"rgb(51 102 204 /)", kRefused}, TextCase{"rgb(51 102 204 / 1 / 1)", kRefused},
        TextCase{"rgb(51, 102, 204 / 1)", kRefused}, TextCase{"rgb(51 102 204, 1)", kRefused},
        TextCase{"rgb(51deg 102 204)", kRefused}, TextCase{"rgb(256 0 0)", kRefused},
        TextCase{"rgb(101% 0% 0%)", kRefused}, TextCase{"rgb(-1 0 0)", kRefused},
        TextCase{"rgb(1e999, 0, 0)", kRefused}, TextCase{"rgb(1e 2 3)", kRefused},
        TextCase{"rgb(1. 2 3)", kRefused}, TextCase{"rgb(inf 2 3)", kRefused},
        TextCase{"rgb(nan 2 3)", kRefused}, TextCase{"rgb(0x10 2 3)", kRefused},
        TextCase{"rgb(1 2 3))", kRefused},
        // hsl() and hsla(), hues in every unit.
        TextCase{"hsl(220, 60%, 50%)", rgb(0x3366CC)}, TextCase{"hsl(220 60% 50%)", rgb(0x3366CC)},
        TextCase{"hsl(220deg 60% 50%)", rgb(0x3366CC)}, TextCase{"hsl(220 60 50)", rgb(0x3366CC)},
        TextCase{"hsla(220, 60%, 50%, 1)", rgb(0x3366CC)},
        TextCase{"hsl(220 60% 50% / 100%)", rgb(0x3366CC)},
        TextCase{"HSL(120DEG 100% 25%)", rgb(0x008000)},
        TextCase{"hsl(0, 100%, 50%)", rgb(0xFF0000)},
        TextCase{"hsl(360, 100%, 50%)", rgb(0xFF0000)},
        TextCase{"hsl(-180, 100%, 50%)", rgb(0x00FFFF)},
        TextCase{"hsl(540 100% 50%)", rgb(0x00FFFF)},
        TextCase{"hsl(0.5turn 100% 50%)", rgb(0x00FFFF)},
        TextCase{"hsl(200grad 100% 50%)", rgb(0x00FFFF)},
        TextCase{"hsl(3.14159265rad 100% 50%)", rgb(0x00FFFF)},
        TextCase{"hsl(none 0% 50%)", rgb(0x808080)}, TextCase{"hsl(17 0% 100%)", rgb(0xFFFFFF)},
        // Hues of any size: whole turns come off before the unit is applied,
        // so 1e308 turns (a whole number) are 0 degrees; radians whose
        // degrees no double holds are refused.
        TextCase{"hsl(1e308turn 100% 50%)", rgb(0xFF0000)},
        TextCase{"hsl(-1e308turn 100% 50%)", rgb(0xFF0000)},
        TextCase{"hsl(1e308turn 50% 50%)", rgb(0xBF4040)},
        TextCase{"hsl(2.5turn 100% 50%)", rgb(0x00FFFF)},
        TextCase{"hsl(-1.5turn 100% 50%)", rgb(0x00FFFF)},
        TextCase{"hsl(4e20grad 100% 50%)", rgb(0xFF0000)},
        TextCase{"hsl(600grad 100% 50%)", rgb(0x00FFFF)},
        TextCase{"hsl(1e308deg 100% 50%)", parseColorText("hwb(1e308deg 0% 0%)")},
        TextCase{"hsl(1e307rad 100% 50%)", kRefused}, TextCase{"hsl(-1e307rad 0% 50%)", kRefused},
        TextCase{"hsl(1e306rad 100% 50%)", parseColorText("hwb(1e306rad 0% 0%)")},
        TextCase{"hsl(220, 60, 50)", kRefused}, TextCase{"hsl(220, 60%, 50%, 0.5)", kRefused},
        TextCase{"hsl(220 60% 50% / 0)", kRefused}, TextCase{"hsl(220 160% 50%)", kRefused},
        TextCase{"hsl(220 60% -1%)", kRefused}, TextCase{"hsl(none, 60%, 50%)", kRefused},
        TextCase{"hsl(220px 60% 50%)", kRefused}, TextCase{"hsl(220 60% 50%, 1)", kRefused},
        // hwb(): the space syntax only.
        TextCase{"hwb(220 20% 20%)", rgb(0x3366CC)}, TextCase{"hwb(220deg 20 20)", rgb(0x3366CC)},
        TextCase{"hwb(0 0% 0%)", rgb(0xFF0000)}, TextCase{"hwb(0 60% 60%)", rgb(0x808080)},
        TextCase{"hwb(none 100% 0%)", rgb(0xFFFFFF)}, TextCase{"hwb(120 0% 0% / 1)", rgb(0x00FF00)},
        TextCase{"hwb(1e308turn 0% 0%)", rgb(0xFF0000)}, TextCase{"hwb(1e307rad 0% 0%)", kRefused},
        TextCase{"hwb(220, 20%, 20%)", kRefused}, TextCase{"hwb(220 20% 20% / 0.5)", kRefused},
        TextCase{"hwba(220 20% 20%)", kRefused}, TextCase{"hwb(220 120% 20%)", kRefused},
        // color(srgb …).
        TextCase{"color(srgb 0.2 0.4 0.8)", rgb(0x3366CC)},
        TextCase{"COLOR(SRGB 20% 40% 80%)", rgb(0x3366CC)},
        TextCase{"color( srgb 0.2 0.4 0.8 / 1 )", rgb(0x3366CC)},
        TextCase{"color(srgb none 0.4 0.8)", rgb(0x0066CC)},
        TextCase{"color(display-p3 1 0 0)", kRefused}, TextCase{"color(srgb 0.2 0.4)", kRefused},
        TextCase{"color(srgb 0.2, 0.4, 0.8)", kRefused},
        TextCase{"color(srgb 0.2 0.4 0.8 / 0.5)", kRefused},
        TextCase{"color(0.2 0.4 0.8)", kRefused}, TextCase{"color(srgb 1e200 0 0)", kRefused},
        TextCase{"color(srgb)", kRefused}, TextCase{"color()", kRefused},
        // oklab() and oklch(), against the published values of the sRGB
        // primaries: lightness 100% is 1, a, b and chroma 100% are 0.4.
        TextCase{"oklch(62.8% 0.2577 29.23)", rgb(0xFF0000)},
        TextCase{"oklch(0.628 0.2577 29.23)", rgb(0xFF0000)},
        TextCase{"oklch(62.8% 64.425% 29.23deg)", rgb(0xFF0000)},
        TextCase{"oklch(86.64% 0.2948 142.5)", rgb(0x00FF00)},
        TextCase{"oklch(45.2% 0.313 264.05)", rgb(0x0000FF)},
        TextCase{"oklch(45.2% 0.313 -95.95)", rgb(0x0000FF)},
        TextCase{"oklch(45.2% 0.313 4.60857rad)", rgb(0x0000FF)},
        TextCase{"oklab(62.8% 0.2249 0.1258)", rgb(0xFF0000)},
        TextCase{"oklab(0.628 56.225% 31.45%)", rgb(0xFF0000)},
        TextCase{"OKLAB(62.8% 0.2249 0.1258 / 1)", rgb(0xFF0000)},
        TextCase{"oklch(100% 0 0)", rgb(0xFFFFFF)}, TextCase{"oklch(0% 0 0)", rgb(0)},
        TextCase{"oklch(1 0 0)", rgb(0xFFFFFF)}, TextCase{"oklch(none none none)", rgb(0)},
        TextCase{"oklab(1 0 0)", rgb(0xFFFFFF)},
        // Lightness beyond 0..100% is black or white; a negative chroma is 0.
        TextCase{"oklch(120% 0.1 30)", rgb(0xFFFFFF)}, TextCase{"oklch(-5% 0.1 30)", rgb(0)},
        TextCase{"oklch(62.8% -0.1 29.23)", parseColorText("oklch(62.8% 0 0)")},
        TextCase{"oklch(60% 0.15 1e308turn)", parseColorText("oklch(60% 0.15 0)")},
        TextCase{"oklch(60% 0.15 1e307rad)", kRefused},
        TextCase{"oklch(62.8% 0.2577 29.23 / 0.5)", kRefused},
        TextCase{"oklch(62.8%, 0.2577, 29.23)", kRefused},
        TextCase{"oklch(62.8% 0.2577)", kRefused},
        TextCase{"oklab(62.8% 0.2249 0.1258deg)", kRefused},
        TextCase{"oklch(62.8% 0.2577 29.23px)", kRefused},
        // Three channels.
        TextCase{"51, 102, 204", rgb(0x3366CC)}, TextCase{"51,102,204", rgb(0x3366CC)},
        TextCase{" 0 , 0 , 0 ", rgb(0)}, TextCase{"255, 255, 255", rgb(0xFFFFFF)},
        TextCase{"51 102 204", kRefused}, TextCase{"51, 102", kRefused},
        TextCase{"51, 102, 204, 1", kRefused}, TextCase{"51, 102, 256", kRefused},
        TextCase{"20%, 40%, 80%", kRefused}, TextCase{"51, 102, none", kRefused}));

// colorFromText is the throwing counterpart of parseColorText: a text that can't be read ends in
// an EConvertError whose message carries the text.
TEST(ColorText, AFailureQuotesTheWholeTextUnchanged) {
    // The list lives until the loop ends, so the reference stays valid. "  #12345 " must come back
    // with its blanks, although reading trims them. The last text is 1 << 20, or 1,048,576,
    // letters long, so a message built in a fixed buffer or cut short would show.
    for (const std::string& text :
         std::vector<std::string>{"hello", "", "  #12345 ", "transparent", "rgb(1, 2, 300)",
                                  std::string(1 << 20, 'x')}) {
        // Only EConvertError is caught. An exception of another type leaves the loop and fails the
        // whole test, and the remaining texts are not tried.
        try {
            // The result is dropped because the call is expected to throw; coming back from it at
            // all is the failure.
            colorFromText(text);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // test, so the other texts still run. The cut to 20 characters keeps the
            // million-letter text out of the log, and substr accepts shorter texts, the empty one
            // included.
            ADD_FAILURE() << "no failure for '" << text.substr(0, 20) << "'";
        } catch (const EConvertError& error) {
            // The whole message is compared, not just a part. For "rgb(1, 2, 300)" it quotes the
            // full text rather than the channel that is out of range, and for the empty text it
            // starts with two quotes and nothing between them.
            EXPECT_EQ(error.message(), "'" + text + "' is not a valid colour value");
        }
    }
    // The other side of the same function: a readable text returns its colour without throwing,
    // and here the surrounding blanks are ignored.
    EXPECT_EQ(colorFromText(" cornflowerblue "), rgb(0x6495ED));
}

// plainHexColor is far narrower than parseColorText: it trims nothing and takes no short form,
// name or function.
TEST(ColorText, APlainHexTextIsExactlyHashAndSixDigits) {
    EXPECT_EQ(plainHexColor("#336699"), rgb(0x336699));
    // Its three bytes all differ, so a result with red and blue left unswapped would be noticed:
    // the expected value is 0x0080FF.
    EXPECT_EQ(plainHexColor("#FF8000"), rgb(0xFF8000));
    // Five of these are readable colours to parseColorText: "#369", the two with a blank, "red"
    // and "rgb(1, 2, 3)". The others fail on length, with seven or twelve digits or no text at
    // all, or on a digit: "#33669G" has the right length but ends in G. The text is added to the
    // failure message because the loop goes on after a mismatch.
    for (const char* text : {"#369", " #336699", "#336699 ", "#12C1000", "#0100FFFFFFFB", "red",
                             "rgb(1, 2, 3)", "", "#33669G"})
        EXPECT_EQ(plainHexColor(text), std::nullopt) << text;
}

}  // namespace
}  // namespace tessaline
