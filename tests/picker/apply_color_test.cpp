// SPDX-License-Identifier: MIT
#include "picker/apply_color.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "picker/choose_handler.h"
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
    // The handlers' three repaints, then the route's own of the colour whole.
    EXPECT_EQ(picker.log.only("caption "),
              (Strings{"caption lblHexValue #330000", "caption lblHexValue #336600",
                       "caption lblHexValue #336699", "caption lblHexValue #336699"}));
    const Strings& entries = picker.log.entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(Strings(entries.end() - 2, entries.end()),
              (Strings{"color txtRGBCol 0x00996633", "caption lblHexValue #336699"}));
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

// --- Whatever the window showed, it shows the colour that came in ----------

// A colour dialog that confirms its colour at once.
class ConfirmingDialog : public ColorDialog {
public:
    explicit ConfirmingDialog(TColor color) : m_color(color) {}
    bool Execute() override { return true; }
    TColor Color() const override { return m_color; }

private:
    TColor m_color;
};

struct StartingState {
    std::string name;
    // What the user did before the colour came in.
    std::function<void(FakePicker&, fake::FakeSwatch& txtWinPalCol)> actions;
};

void PrintTo(const StartingState& state, std::ostream* os) {
    *os << state.name;
}

// The colour the bars stand at: one that moves no bar when it comes in, so
// that no handler repaints anything.
TColor barsColor(FakePicker& picker) {
    return MakeColor(picker.red.bar.position(), picker.green.bar.position(),
                     picker.blue.bar.position());
}

class ApplyColorFromAnyState : public testing::TestWithParam<StartingState> {
protected:
    void expectShows(TColor color) {
        const auto channels = {std::pair{&picker.red, redOf(color)},
                               std::pair{&picker.green, greenOf(color)},
                               std::pair{&picker.blue, blueOf(color)}};
        for (const auto& [channel, value] : channels) {
            EXPECT_EQ(channel->value.shown(), ChannelToText(value));
            EXPECT_EQ(channel->bar.position(), value);
        }
        EXPECT_EQ(picker.red.swatch.color(), MakeColor(redOf(color), 0, 0));
        EXPECT_EQ(picker.green.swatch.color(), MakeColor(0, greenOf(color), 0));
        EXPECT_EQ(picker.blue.swatch.color(), MakeColor(0, 0, blueOf(color)));
        EXPECT_EQ(fake::colorText(picker.combined.color()), fake::colorText(color));
        EXPECT_EQ(picker.hexValue.caption(), HexValueFromColor(color));
        EXPECT_TRUE(picker.reports().empty());
    }

    FakePicker picker;
    fake::FakeSwatch txtWinPalCol{"txtWinPalCol", nullptr};
};

TEST_P(ApplyColorFromAnyState, ShowsTheColourOfTheBarsWhenNoBarMoves) {
    GetParam().actions(picker, txtWinPalCol);
    const TColor chosen = txtWinPalCol.color();
    const TColor color = barsColor(picker);
    picker.forget();
    paste(picker, color);
    expectShows(color);
    EXPECT_EQ(txtWinPalCol.color(), chosen);  // the chosen colour's swatch is not the route's
}

// Again and again from the same state, each colour moving some bars.
TEST_P(ApplyColorFromAnyState, ShowsAnyOtherColour) {
    for (const TColor color : {k336699, TColor{0x000001FF}, TColor{0}, TColor{0x00FFFFFF}}) {
        GetParam().actions(picker, txtWinPalCol);
        picker.forget();
        paste(picker, color);
        expectShows(color);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ApplyColorFromAnyState,
    testing::Values(StartingState{"start", [](FakePicker&, fake::FakeSwatch&) {}},
                    // End on the red bar, a 5 typed after its 255, one step of the green
                    // bar: the hex text reads "#9FB0100", the combined swatch 2555's low byte.
                    StartingState{"typed2555ThenGreenStepped",
                                  [](FakePicker& picker, fake::FakeSwatch&) {
                                      picker.moveBar(Channel::Red, 255);
                                      picker.edit(Channel::Red, "2555");
                                      picker.moveBar(Channel::Green,
                                                     picker.green.bar.position() + 1);
                                  }},
                    StartingState{"typed300ThenGreenMoved",
                                  [](FakePicker& picker, fake::FakeSwatch&) {
                                      picker.moveBar(Channel::Red, 255);
                                      picker.edit(Channel::Red, "300");
                                      picker.moveBar(Channel::Green, 16);
                                  }},
                    StartingState{"typedMinus5ThenBlueMoved",
                                  [](FakePicker& picker, fake::FakeSwatch&) {
                                      picker.moveBar(Channel::Green, 0);
                                      picker.edit(Channel::Green, "-5");
                                      picker.moveBar(Channel::Blue, 1);
                                  }},
                    StartingState{"leadingZeroTyped",
                                  [](FakePicker& picker, fake::FakeSwatch&) {
                                      picker.moveBar(Channel::Blue, 5);
                                      picker.edit(Channel::Blue, "05");
                                  }},
                    StartingState{"invalidTexts",
                                  [](FakePicker& picker, fake::FakeSwatch&) {
                                      picker.moveBar(Channel::Green, 10);
                                      picker.edit(Channel::Green, "abc");
                                      picker.edit(Channel::Blue, "");
                                  }},
                    // The hex text holds the colour chosen in the dialog.
                    StartingState{"colourChosen",
                                  [](FakePicker& picker, fake::FakeSwatch& txtWinPalCol) {
                                      ConfirmingDialog dialog(0x00123456);
                                      cmdChooseClick(dialog, txtWinPalCol, picker.hexValue);
                                  }}),
    [](const testing::TestParamInfo<StartingState>& info) { return info.param.name; });

// The case as a user meets it, step by step.
TEST(ApplyColor, APasteAfterATypedValueTheBarIgnoredShowsThePastedColour) {
    FakePicker picker;
    picker.moveBar(Channel::Red, 255);                 // End on the red bar
    picker.edit(Channel::Red, "2555");                 // a 5 typed at the end of its box
    picker.moveBar(Channel::Green, 1);                 // one step of the green bar
    ASSERT_EQ(picker.hexValue.caption(), "#9FB0100");  // 2555 is 0x9FB
    ASSERT_EQ(picker.combined.color(), 0x000001FBu);   // its low byte, 251
    paste(picker, 0x000001FF);                         // #FF0100
    EXPECT_EQ(picker.red.value.shown(), "255");
    EXPECT_EQ(picker.combined.color(), 0x000001FFu);
    EXPECT_EQ(picker.hexValue.caption(), "#FF0100");
}

}  // namespace
}  // namespace tessaline
