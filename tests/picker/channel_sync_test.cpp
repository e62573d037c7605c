// SPDX-License-Identifier: MIT
#include "picker/channel_sync.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/picker/fake_controls.h"

namespace tessaline {
namespace {

using fake::colorText;
using fake::FakePicker;
using Strings = std::vector<std::string>;

// The hex text of three channels within 0..255, written independently of
// the picker's own formatting.
std::string hexText(int red, int green, int blue) {
    // Eight bytes hold '#', six digits and the terminating zero. A value above 255 would need more
    // digits and be cut off, so expected texts with wider numbers are spelled out in their tables
    // instead.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", red, green, blue);
    return text;
}

// The message a report must carry, with the box's text quoted as it stands: blanks are kept, and
// an empty box gives a pair of quotes with nothing between.
std::string invalid(const std::string& text) {
    return "'" + text + "' is not a valid integer value";
}

// How each channel's names and colours differ; the handlers are three copies
// of one rule and each copy must be wired to its own controls.
struct ChannelCase {
    // The name is also the key to the log: "txt", "sb" and "Change" are joined to it to form the
    // control and handler names expected there.
    Channel channel;
    std::string name;  // "Red"
    int shift;         // of the channel's byte in a TColor

    // The colour with this channel alone set, the others zero: green at 200 gives 0xC8 << 8, which
    // is 0x0000C800. It serves for the channel's own swatch, and for the combined one as long as
    // the other two boxes read 0.
    TColor color(int value) const { return static_cast<TColor>(value) << shift; }
    std::string hex(int value) const {
        return hexText(channel == Channel::Red ? value : 0, channel == Channel::Green ? value : 0,
                       channel == Channel::Blue ? value : 0);
    }
};

// GoogleTest finds PrintTo through the argument's namespace and uses it to show the parameter in
// messages; without it a struct like this is printed as raw bytes.
void PrintTo(const ChannelCase& c, std::ostream* os) {
    *os << c.name;
}

const ChannelCase kRed{Channel::Red, "Red", 0};
const ChannelCase kGreen{Channel::Green, "Green", 8};
const ChannelCase kBlue{Channel::Blue, "Blue", 16};

// GoogleTest appends this to the test's name, so it must be unique within the suite and made of
// letters, digits and underscores.
std::string channelName(const testing::TestParamInfo<ChannelCase>& info) {
    return info.param.name;
}

TEST(ChannelSync, DraggingTheRedThumbShowsEveryPosition) {
    FakePicker picker;
    // Starts at 1 because the bar already stands at 0, and a move to the present position would
    // run no handler. ASSERT ends the test at the first wrong position instead of repeating the
    // failure for each later one.
    for (int position = 1; position <= 128; ++position) {
        picker.moveBar(Channel::Red, position);
        ASSERT_EQ(picker.red.value.shown(), std::to_string(position));
        ASSERT_EQ(picker.red.swatch.color(), static_cast<TColor>(position));
        ASSERT_EQ(picker.combined.color(), static_cast<TColor>(position));
        ASSERT_EQ(picker.hexValue.caption(), hexText(position, 0, 0));
    }
    EXPECT_EQ(picker.red.value.shown(), "128");
    EXPECT_EQ(picker.red.swatch.color(), 0x00000080u);
    EXPECT_EQ(picker.combined.color(), 0x00000080u);
    EXPECT_EQ(picker.hexValue.caption(), "#800000");
    EXPECT_EQ(picker.green.value.shown(), "0");
    EXPECT_EQ(picker.blue.value.shown(), "0");
    EXPECT_EQ(picker.green.swatch.color(), 0u);
    EXPECT_EQ(picker.blue.swatch.color(), 0u);
    EXPECT_TRUE(picker.reports().empty());
}

class BarMove : public testing::TestWithParam<ChannelCase> {};

// The whole exchange of one bar move, step by step: the box is written (its
// edit handler reads it and finds the bar in place), read back for the
// channel swatch, then the boxes are read blue, green, red for the combined
// swatch and red, green, blue for the hex text, which comes last.
TEST_P(BarMove, WritesItsBoxThenRepaintsInOrder) {
    const ChannelCase& c = GetParam();
    FakePicker picker;
    picker.moveBar(c.channel, 200);
    const std::string box = "txt" + c.name;
    // The whole log is compared, so a surplus read or write fails as well as a missing one. Of the
    // two reads of the own box, the first is made by the edit handler nested inside the write, the
    // second by the scroll handler once that write has returned. For green the colour is
    // 0x0000C800 and the caption "#00C800".
    EXPECT_EQ(picker.log.entries(),
              (Strings{"position sb" + c.name + " 200", "handler sb" + c.name + "Change",
                       "text " + box + " 200", "handler txt" + c.name + "Change", "read " + box,
                       "read " + box, "color " + box + "Col " + colorText(c.color(200)),
                       "read txtBlue", "read txtGreen", "read txtRed",
                       "color txtRGBCol " + colorText(c.color(200)), "read txtRed", "read txtGreen",
                       "read txtBlue", "caption lblHexValue " + c.hex(200)}));
    EXPECT_TRUE(picker.reports().empty());
}

INSTANTIATE_TEST_SUITE_P(Channels, BarMove, testing::Values(kRed, kGreen, kBlue), channelName);

// Handler chains on the red channel: the exchange between a bar and its box
// always ends, at most three handler calls deep.
struct ChainCase {
    std::string name;
    int barAt;  // the red bar, and its box, before the action
    std::function<void(FakePicker&)> action;
    // Names in the order the handlers were entered; depth counts how many were active at once, and
    // is 0 when the action changed nothing.
    Strings handlers;
    int depth;
};

void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class HandlerChain : public testing::TestWithParam<ChainCase> {};

TEST_P(HandlerChain, EndsAfterAtMostThreeCalls) {
    const ChainCase& c = GetParam();
    FakePicker picker;
    picker.moveBar(Channel::Red, c.barAt);
    // Drops what the setup caused. Moving the bar to 255 runs two handlers itself, while the steps
    // beyond an end expect an empty list and a depth of 0.
    picker.forget();
    c.action(picker);
    EXPECT_EQ(picker.handlerCalls(), c.handlers);
    EXPECT_EQ(picker.maxDepth(), c.depth);
}

// With the bar at 30, "300" clamps to 255 and moves the bar; the scroll handler writes "255" into
// the box; the edit handler runs again, finds the bar already at 255 and stops: three calls, each
// inside the one before. "2555" also clamps to 255, but there the bar is in place from the start,
// so one call is enough. A step to 256 or -1 stays at the end, and pasting the same text is no
// change, so neither runs a handler.
INSTANTIATE_TEST_SUITE_P(
    Table, HandlerChain,
    testing::Values(
        ChainCase{"BarMove",
                  0,
                  [](FakePicker& p) { p.moveBar(Channel::Red, 128); },
                  {"sbRedChange", "txtRedChange"},
                  2},
        ChainCase{"TextThatMovesTheBar",
                  30,
                  [](FakePicker& p) { p.edit(Channel::Red, "300"); },
                  {"txtRedChange", "sbRedChange", "txtRedChange"},
                  3},
        ChainCase{"TextAtTheBarsPosition",
                  255,
                  [](FakePicker& p) { p.edit(Channel::Red, "2555"); },
                  {"txtRedChange"},
                  1},
        ChainCase{"InvalidText",
                  100,
                  [](FakePicker& p) { p.edit(Channel::Red, "-"); },
                  {"txtRedChange"},
                  1},
        ChainCase{
            "StepBeyondTheEnd", 255, [](FakePicker& p) { p.moveBar(Channel::Red, 256); }, {}, 0},
        ChainCase{
            "StepBeyondTheStart", 0, [](FakePicker& p) { p.moveBar(Channel::Red, -1); }, {}, 0},
        ChainCase{
            "PasteOfTheSameText", 255, [](FakePicker& p) { p.edit(Channel::Red, "255"); }, {}, 0}),
    [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

// A new text whose value, clamped, differs from the bar moves the bar; the
// box then shows the bar's decimal text and everything is repainted.
struct ClampCase {
    // Must differ from the expected position; otherwise the text would stay as typed and the box
    // would not show the bar's decimal text.
    int barAt;
    std::string text;
    int position;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << "bar " << c.barAt << ", text '" << c.text << "'";
}

// Combine pairs each channel with each clamp case, so a handler wired to another channel's control
// fails under its own channel's parameter.
class TextMovesTheBar : public testing::TestWithParam<std::tuple<ChannelCase, ClampCase>> {};

TEST_P(TextMovesTheBar, ToTheClampedValue) {
    const auto& [c, clamp] = GetParam();
    FakePicker picker;
    picker.moveBar(c.channel, clamp.barAt);
    picker.edit(c.channel, clamp.text);
    const fake::FakeChannel& own = picker.channel(c.channel);
    EXPECT_EQ(own.bar.position(), clamp.position);
    EXPECT_EQ(own.value.shown(), std::to_string(clamp.position));
    EXPECT_EQ(own.swatch.color(), c.color(clamp.position));
    // Equal to the channel's own colour because the other two boxes still hold 0.
    EXPECT_EQ(picker.combined.color(), c.color(clamp.position));
    EXPECT_EQ(picker.hexValue.caption(), c.hex(clamp.position));
    EXPECT_TRUE(picker.reports().empty());
}

// "$" and "x" both introduce hexadecimal, and leading spaces are accepted: "  x1f" is 31. The two
// decimal extremes are the ends of the 32-bit range and must be clamped, not refused. "$FFFFFFFF"
// fills all 32 bits and reads as -1, so it takes the bar from 255 down to 0 and not up.
INSTANTIATE_TEST_SUITE_P(
    Table, TextMovesTheBar,
    testing::Combine(testing::Values(kRed, kGreen, kBlue),
                     testing::Values(ClampCase{30, "300", 255}, ClampCase{100, "-5", 0},
                                     ClampCase{0, "$FF", 255}, ClampCase{0, "007", 7},
                                     ClampCase{0, "  x1f", 31}, ClampCase{200, "-2147483648", 0},
                                     ClampCase{0, "2147483647", 255},
                                     ClampCase{255, "$FFFFFFFF", 0})));

// A new text whose clamped value is where the bar already is: the box keeps
// the user's text and nothing is recomputed.
struct KeepCase {
    // Must be the clamped value of the text, as 255 is for "2555"; with another position the bar
    // would move and the text would be replaced.
    int barAt;
    std::string text;
};

void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << "bar " << c.barAt << ", text '" << c.text << "'";
}

class TextAtTheBarsPosition : public testing::TestWithParam<KeepCase> {};

TEST_P(TextAtTheBarsPosition, StaysAsTypedAndNothingIsRepainted) {
    const KeepCase& c = GetParam();
    FakePicker picker;
    picker.moveBar(Channel::Green, c.barAt);
    picker.forget();
    picker.edit(Channel::Green, c.text);
    EXPECT_EQ(picker.green.value.shown(), c.text);
    EXPECT_EQ(picker.green.bar.position(), c.barAt);
    // The single call shows that the edit did reach the handler, so the zero counts below mean
    // that it chose to repaint nothing, not that it never ran.
    EXPECT_EQ(picker.handlerCalls(), Strings{"txtGreenChange"});
    EXPECT_EQ(picker.log.count("color "), 0);
    EXPECT_EQ(picker.log.count("caption "), 0);
    EXPECT_TRUE(picker.reports().empty());
}

// None of these texts is the bar's own decimal text, so each edit is a real change. "05", "-0" and
// "$10" lie within the range but are spelled differently; "$FFFFFFFF" reads as -1 and clamps to 0.
INSTANTIATE_TEST_SUITE_P(Table, TextAtTheBarsPosition,
                         testing::Values(KeepCase{255, "2555"}, KeepCase{255, "300"},
                                         KeepCase{0, "-5"}, KeepCase{5, "05"}, KeepCase{0, "-0"},
                                         KeepCase{16, "$10"}, KeepCase{0, "$FFFFFFFF"}));

TEST(ChannelSync, TypingFurtherDigitsAfterTheBarReachedTheEndKeepsThem) {
    FakePicker picker;
    picker.moveBar(Channel::Red, 30);
    picker.typeOver(Channel::Red, "300");
    EXPECT_EQ(picker.red.value.shown(), "255");
    EXPECT_EQ(picker.hexValue.caption(), "#FF0000");
    // Stands for one more 5 typed after the 255 now in the box. 2555 clamps to 255, where the bar
    // already is, so no scroll handler runs to write "255" back.
    picker.edit(Channel::Red, "2555");
    EXPECT_EQ(picker.red.value.shown(), "2555");
    EXPECT_EQ(picker.red.bar.position(), 255);
    EXPECT_EQ(picker.red.swatch.color(), 0x000000FFu);
    EXPECT_TRUE(picker.reports().empty());
}

// A box whose text differs from its bar is read as it is by the other
// channels' handlers: its low byte for the combined swatch, all its hex
// digits for the hex text.
struct ForeignTextCase {
    // The channel left with a text unlike its bar. The text must clamp to barAt: otherwise the
    // edit would move the bar, and the scroll handler would overwrite the text before the other
    // channel reads it.
    ChannelCase odd;
    int barAt;
    std::string text;
    ChannelCase moved;
    // Must not be 0, the position the moved bar starts from, or its scroll handler would not run
    // and nothing would be repainted.
    int movedTo;
    TColor combined;
    std::string hex;
};

void PrintTo(const ForeignTextCase& c, std::ostream* os) {
    *os << c.odd.name << " '" << c.text << "', " << c.moved.name << " moves";
}

class OtherChannelsRead : public testing::TestWithParam<ForeignTextCase> {};

TEST_P(OtherChannelsRead, TheTextNotTheBar) {
    const ForeignTextCase& c = GetParam();
    FakePicker picker;
    picker.moveBar(c.odd.channel, c.barAt);
    picker.edit(c.odd.channel, c.text);
    picker.moveBar(c.moved.channel, c.movedTo);
    EXPECT_EQ(picker.combined.color(), c.combined);
    EXPECT_EQ(picker.hexValue.caption(), c.hex);
    EXPECT_EQ(picker.channel(c.odd.channel).value.shown(), c.text);
    EXPECT_EQ(picker.channel(c.odd.channel).bar.position(), c.barAt);
    // The odd channel's swatch keeps the colour of its last bar move: neither its own edit nor
    // another channel's handler repaints it.
    EXPECT_EQ(picker.channel(c.odd.channel).swatch.color(), c.odd.color(c.barAt));
    EXPECT_TRUE(picker.reports().empty());
}

// 300 is 0x12C: its low byte 2C goes into the red byte of 0x0000102C, while the hex text takes all
// three digits, "12C", then "10" and "00". -5 is 0xFFFFFFFB in 32 bits, which gives FB in the
// swatch and eight digits in the text. "$100" has a low byte of 0, so red vanishes from the
// combined swatch although the hex text still begins with "100".
INSTANTIATE_TEST_SUITE_P(
    Table, OtherChannelsRead,
    testing::Values(ForeignTextCase{kRed, 255, "300", kGreen, 16, 0x0000102Cu, "#12C1000"},
                    ForeignTextCase{kGreen, 0, "-5", kBlue, 1, 0x0001FB00u, "#00FFFFFFFB01"},
                    ForeignTextCase{kRed, 0, "-5", kGreen, 1, 0x000001FBu, "#FFFFFFFB0100"},
                    ForeignTextCase{kBlue, 255, "2555", kRed, 1, 0x00FB0001u, "#01009FB"},
                    ForeignTextCase{kRed, 255, "$100", kBlue, 2, 0x00020000u, "#1000002"}));

TEST(ChannelSync, MinusFiveIsReportedAfterTheSignThenClamped) {
    FakePicker picker;
    picker.moveBar(Channel::Blue, 100);
    picker.forget();
    // Typing -5 passes through a lone minus sign, which is no integer yet: it is reported, and bar
    // and box stay as they were.
    picker.edit(Channel::Blue, "-");
    EXPECT_EQ(picker.reportMessages(), Strings{invalid("-")});
    EXPECT_EQ(picker.blue.bar.position(), 100);
    EXPECT_EQ(picker.blue.value.shown(), "-");
    EXPECT_EQ(picker.log.count("color "), 0);
    picker.edit(Channel::Blue, "-5");
    // Still the report of the lone sign, as nothing was forgotten in between; "-5" adds none. It
    // reads as a valid number, clamps to 0 and moves the bar from 100, which also replaces the
    // text.
    EXPECT_EQ(picker.reports().size(), 1u);
    EXPECT_EQ(picker.blue.bar.position(), 0);
    EXPECT_EQ(picker.blue.value.shown(), "0");
    EXPECT_EQ(picker.hexValue.caption(), "#000000");
}

// An invalid text in a box: its edit handler reports it and changes nothing
// else; the text stays until the user changes it or the bar moves.
class InvalidText : public testing::TestWithParam<std::string> {};

TEST_P(InvalidText, IsReportedAndChangesNothing) {
    const std::string& text = GetParam();
    FakePicker picker;
    picker.moveBar(Channel::Green, 40);
    picker.forget();
    picker.edit(Channel::Green, text);
    // ASSERT, because the next lines index the first report and need it to exist.
    ASSERT_EQ(picker.reports().size(), 1u);
    EXPECT_EQ(picker.reports()[0].className, "EConvertError");
    EXPECT_EQ(picker.reports()[0].message, invalid(text));
    // The handler ends at its failed read: no "position", "color" or "caption" entry may follow.
    EXPECT_EQ(picker.log.entries(),
              (Strings{"text txtGreen " + text, "handler txtGreenChange", "read txtGreen"}));
    EXPECT_EQ(picker.green.value.shown(), text);
    EXPECT_EQ(picker.green.bar.position(), 40);

    // Moving the bar is the way out of the invalid state. The scroll handler writes "41" over the
    // bad text before it reads any box, so the repaint succeeds and the report count stays at 1.
    // 41 is 0x29.
    picker.moveBar(Channel::Green, 41);
    EXPECT_EQ(picker.green.value.shown(), "41");
    EXPECT_EQ(picker.hexValue.caption(), "#002900");
    EXPECT_EQ(picker.reports().size(), 1u);
}

// Blanks are accepted in front only as spaces: "\t12" and the trailing space of "12 " are refused.
// "$" has no digits, "2147483648" is one past the largest 32-bit integer and "$100000000" needs a
// 33rd bit. With no name function given, GoogleTest numbers these cases, as the texts could not
// serve as test names.
INSTANTIATE_TEST_SUITE_P(Table, InvalidText,
                         testing::Values("", "abc", "-", "12 ", "\t12", "$", "1.0", "2147483648",
                                         "$100000000"));

TEST(ChannelSync, AnEmptiedBoxStopsTheOtherBarsRepaintingUntilItsOwnBarMoves) {
    FakePicker picker;
    picker.moveBar(Channel::Red, 5);
    picker.edit(Channel::Green, "");
    ASSERT_EQ(picker.reportMessages(), Strings{"'' is not a valid integer value"});

    // Each move first writes its own box and swatch, then fails on reading the empty green box.
    // That is one report per move, three with the one from emptying the box, and the combined
    // swatch and hex text still show the red 5.
    picker.moveBar(Channel::Red, 10);
    picker.moveBar(Channel::Blue, 20);
    EXPECT_EQ(picker.reportMessages(), Strings(3, invalid("")));
    EXPECT_EQ(picker.red.value.shown(), "10");
    EXPECT_EQ(picker.red.swatch.color(), 0x0000000Au);
    EXPECT_EQ(picker.blue.value.shown(), "20");
    EXPECT_EQ(picker.blue.swatch.color(), 0x00140000u);
    EXPECT_EQ(picker.combined.color(), 0x00000005u);
    EXPECT_EQ(picker.hexValue.caption(), "#050000");

    // Green's own move puts a valid text in the empty box before the boxes are read. The repaint
    // then also catches up on the two earlier moves: red 10, green 3 and blue 20 make 0x0014030A.
    picker.moveBar(Channel::Green, 3);
    EXPECT_EQ(picker.green.value.shown(), "3");
    EXPECT_EQ(picker.combined.color(), 0x0014030Au);
    EXPECT_EQ(picker.hexValue.caption(), "#0A0314");
    picker.moveBar(Channel::Red, 11);
    EXPECT_EQ(picker.hexValue.caption(), "#0B0314");
    EXPECT_EQ(picker.reports().size(), 3u);
}

// A bar moves while other boxes hold invalid texts: the first invalid text in
// the order blue, green, red is reported. The bar, its box and its swatch
// keep their new state; the combined swatch and the hex text keep the old.
struct FailureCase {
    std::string name;
    // Entered in this order. It must not include the moved channel, whose bar move would overwrite
    // the invalid text.
    std::vector<std::pair<Channel, std::string>> invalidTexts;
    ChannelCase moved;
    // The one text the report must name, even when two boxes are invalid.
    std::string quoted;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailingBarMove : public testing::TestWithParam<FailureCase> {};

TEST_P(FailingBarMove, ReportsTheFirstInvalidTextAndKeepsWhatWasWritten) {
    const FailureCase& c = GetParam();
    FakePicker picker;
    // Three different values, so that the old colour 0x00030201 and the old text "#010203" can't
    // be mistaken for a repaint with 77 or for swapped channels.
    picker.moveBar(Channel::Red, 1);
    picker.moveBar(Channel::Green, 2);
    picker.moveBar(Channel::Blue, 3);
    for (const auto& [channel, text] : c.invalidTexts) picker.edit(channel, text);
    // Each invalid text is reported once when it is entered; these reports are then forgotten, so
    // that only the bar move's own report is compared.
    ASSERT_EQ(picker.reports().size(), c.invalidTexts.size());
    picker.forget();

    picker.moveBar(c.moved.channel, 77);
    EXPECT_EQ(picker.reportMessages(), Strings{invalid(c.quoted)});
    const fake::FakeChannel& own = picker.channel(c.moved.channel);
    EXPECT_EQ(own.bar.position(), 77);
    EXPECT_EQ(own.value.shown(), "77");
    EXPECT_EQ(own.swatch.color(), c.moved.color(77));
    EXPECT_EQ(picker.combined.color(), 0x00030201u);
    EXPECT_EQ(picker.hexValue.caption(), "#010203");
    // The values alone would not tell an untouched control from one written again with its old
    // value; the empty counts do.
    EXPECT_EQ(picker.log.count("color txtRGBCol"), 0);
    EXPECT_EQ(picker.log.count("caption "), 0);
    for (const auto& [channel, text] : c.invalidTexts)
        EXPECT_EQ(picker.channel(channel).value.shown(), text);
}

// The combined swatch is computed before the hex text and reads blue, green, red. The first bad
// text ends the handler, so the hex text's red-first order never decides: with "r" in red and "g"
// in green, "g" is reported. " 1 " is invalid for its trailing space.
INSTANTIATE_TEST_SUITE_P(
    Table, FailingBarMove,
    testing::Values(
        FailureCase{"BlueBeforeGreen", {{Channel::Green, "abc"}, {Channel::Blue, "q"}}, kRed, "q"},
        FailureCase{"GreenBeforeRed", {{Channel::Red, "r"}, {Channel::Green, "g"}}, kBlue, "g"},
        FailureCase{"BlueBeforeRed", {{Channel::Red, "r"}, {Channel::Blue, ""}}, kGreen, ""},
        FailureCase{"GreenAlone", {{Channel::Green, "1.0"}}, kRed, "1.0"},
        FailureCase{"RedAlone", {{Channel::Red, " 1 "}}, kBlue, " 1 "}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(ChannelSync, AValidTextMovesItsBarEvenWhenAnotherBoxIsInvalid) {
    FakePicker picker;
    picker.edit(Channel::Green, "abc");
    picker.forget();
    picker.edit(Channel::Red, "300");
    EXPECT_EQ(picker.reportMessages(), Strings{invalid("abc")});
    // All three handlers run although green is invalid. The edit handlers read just the red box,
    // so the bar moves to 255 and the box gets its text; the scroll handler paints the red swatch
    // and then fails at green while reading for the combined swatch. That gives one report, and
    // the combined colour stays at its initial 0.
    EXPECT_EQ(picker.handlerCalls(), (Strings{"txtRedChange", "sbRedChange", "txtRedChange"}));
    EXPECT_EQ(picker.red.bar.position(), 255);
    EXPECT_EQ(picker.red.value.shown(), "255");
    EXPECT_EQ(picker.red.swatch.color(), 0x000000FFu);
    EXPECT_EQ(picker.combined.color(), 0u);
    EXPECT_EQ(picker.hexValue.caption(), "#000000");
    EXPECT_EQ(picker.log.count("color txtRGBCol"), 0);
}

}  // namespace
}  // namespace tessaline
