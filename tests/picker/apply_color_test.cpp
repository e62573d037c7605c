// SPDX-License-Identifier: MIT
#include "picker/apply_color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/picker/fake_controls.h"

namespace tessaline {
namespace {

using fake::FakePicker;
using Strings = std::vector<std::string>;

constexpr TColor k336699 = 0x00996633;  // red 0x33, green 0x66, blue 0x99

void paste(FakePicker& picker, TColor color) {
    picker.deliver([&] { applyColor(picker.controls(), color); });
}

// From the start state every box holds a valid text: the three boxes are
// written red, green, blue, and each write runs the ordinary exchange, as
// typing the three values would.
TEST(ApplyColor, WritesRedGreenBlueAndEachRunsItsChannelsExchange) {
    FakePicker picker;
    paste(picker, k336699);
    EXPECT_EQ(picker.log.only("text "),
              (Strings{"text txtRed 51", "text txtGreen 102", "text txtBlue 153"}));
    EXPECT_EQ(picker.handlerCalls(), (Strings{"txtRedChange", "sbRedChange", "txtGreenChange",
                                              "sbGreenChange", "txtBlueChange", "sbBlueChange"}));
    EXPECT_EQ(picker.log.only("caption "),
              (Strings{"caption lblHexValue #330000", "caption lblHexValue #336600",
                       "caption lblHexValue #336699"}));
    EXPECT_EQ(picker.red.bar.position(), 51);
    EXPECT_EQ(picker.green.bar.position(), 102);
    EXPECT_EQ(picker.blue.bar.position(), 153);
    EXPECT_EQ(picker.red.swatch.color(), 0x00000033u);
    EXPECT_EQ(picker.green.swatch.color(), 0x00006600u);
    EXPECT_EQ(picker.blue.swatch.color(), 0x00990000u);
    EXPECT_EQ(picker.combined.color(), k336699);
    EXPECT_EQ(picker.hexValue.caption(), "#336699");
    EXPECT_TRUE(picker.reports().empty());
    EXPECT_LE(picker.maxDepth(), 2);
}

// A box whose text is no integer first gets its bar's decimal text back, so
// the scroll handlers that follow read only valid texts: no report.
TEST(ApplyColor, FirstGivesBoxesWithoutAnIntegerTheirBarsTextBack) {
    FakePicker picker;
    picker.moveBar(Channel::Green, 10);
    picker.moveBar(Channel::Blue, 20);
    picker.edit(Channel::Green, "abc");
    picker.edit(Channel::Blue, "");
    picker.forget();

    paste(picker, k336699);
    EXPECT_EQ(picker.log.only("text "),
              (Strings{"text txtGreen 10", "text txtBlue 20", "text txtRed 51", "text txtGreen 102",
                       "text txtBlue 153"}));
    // The restoring writes find their bars in place: only their edit handlers run.
    EXPECT_EQ(picker.handlerCalls(),
              (Strings{"txtGreenChange", "txtBlueChange", "txtRedChange", "sbRedChange",
                       "txtGreenChange", "sbGreenChange", "txtBlueChange", "sbBlueChange"}));
    EXPECT_TRUE(picker.reports().empty());
    EXPECT_EQ(picker.combined.color(), k336699);
    EXPECT_EQ(picker.hexValue.caption(), "#336699");
}

// Valid texts that differ from their bars are left as they are: the new
// values are written over them as typing would, with the same outcome.
TEST(ApplyColor, LeavesValidTextsToBeWrittenOver) {
    FakePicker picker;
    picker.moveBar(Channel::Red, 255);
    picker.edit(Channel::Red, "300");
    picker.moveBar(Channel::Blue, 7);
    picker.edit(Channel::Blue, "0007");
    picker.forget();

    paste(picker, k336699);
    EXPECT_EQ(picker.log.only("text "),
              (Strings{"text txtRed 51", "text txtGreen 102", "text txtBlue 153"}));
    EXPECT_EQ(picker.combined.color(), k336699);
    EXPECT_EQ(picker.hexValue.caption(), "#336699");
    EXPECT_TRUE(picker.reports().empty());
}

// Exactly as typing: a value already in its box and bar writes nothing, and
// a box whose text differs but whose bar is in place moves nothing.
TEST(ApplyColor, WritesOnlyWhatDiffersAsTypingWould) {
    FakePicker picker;
    picker.moveBar(Channel::Red, 0x33);
    picker.moveBar(Channel::Blue, 0x99);
    picker.edit(Channel::Blue, "$99");  // the bar is in place: the text stays
    picker.forget();

    paste(picker, k336699);
    EXPECT_EQ(picker.log.only("text "), (Strings{"text txtGreen 102", "text txtBlue 153"}));
    EXPECT_EQ(picker.handlerCalls(), (Strings{"txtGreenChange", "sbGreenChange", "txtBlueChange"}));
    EXPECT_EQ(picker.combined.color(), k336699);
    EXPECT_EQ(picker.hexValue.caption(), "#336699");
}

}  // namespace
}  // namespace tessaline
