// SPDX-License-Identifier: MIT
#include "picker/ascii_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaline {
namespace {

// '@' and '[' are the neighbours of the range 'A' to 'Z', so an off-by-one bound fails here.
// '\xC4' is a letter in Latin-1 but must pass through unchanged, also where char is signed and the
// byte is negative.
TEST(AsciiLower, LowersAsciiLettersOnly) {
    EXPECT_EQ(asciiLower('A'), 'a');
    EXPECT_EQ(asciiLower('Z'), 'z');
    EXPECT_EQ(asciiLower('a'), 'a');
    EXPECT_EQ(asciiLower('@'), '@');  // just before 'A'
    EXPECT_EQ(asciiLower('['), '[');  // just after 'Z'
    EXPECT_EQ(asciiLower('\xC4'), '\xC4');
}

TEST(IsAsciiBlank, TakesTheSixAsciiBlanksOnly) {
    // int(c) puts the byte's number in the failure message, since a control character would not be
    // readable there.
    for (const char c : {' ', '\t', '\n', '\r', '\f', '\v'}) EXPECT_TRUE(isAsciiBlank(c)) << int(c);
    for (const char c : {'\0', 'a', '\x1F', '\x85', '\xA0'})
        EXPECT_FALSE(isAsciiBlank(c)) << int(c);
}

TEST(EqualsIgnoringAsciiCase, ComparesLettersWithoutCase) {
    EXPECT_TRUE(equalsIgnoringAsciiCase("ColorA", "colora"));
    EXPECT_TRUE(equalsIgnoringAsciiCase("", ""));
    EXPECT_FALSE(equalsIgnoringAsciiCase("ColorA", "ColorB"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("Color", "ColorA"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("@", "`"));  // 0x40 and 0x60 are no letters
}

TEST(PrintableAscii, EscapesEveryByteOutsidePrintableAscii) {
    EXPECT_EQ(printableAscii("TJPEGImage"), "TJPEGImage");
    // The length 3 is needed: built from the literal alone, the string would end at the zero byte
    // and hold just "a".
    EXPECT_EQ(printableAscii(std::string("a\0b", 3)), "a\\x00b");
    EXPECT_EQ(printableAscii("\x1F \x7E\x7F\xFF"), "\\x1F ~\\x7F\\xFF");
    EXPECT_EQ(printableAscii(""), "");
}

}  // namespace
}  // namespace tessaline
