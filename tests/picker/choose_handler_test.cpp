#include "picker/choose_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tessaline {
namespace {

struct HexCase {
    TColor color;
    std::string text;
};

void PrintTo(const HexCase& c, std::ostream* os) {
    *os << std::hex << std::uppercase << "0x" << c.color << " -> " << c.text;
}

class HexValueFromColorTable : public testing::TestWithParam<HexCase> {};

TEST_P(HexValueFromColorTable, GivesRedGreenBlue) {
    EXPECT_EQ(HexValueFromColor(GetParam().color), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HexValueFromColorTable,
    testing::Values(HexCase{0x000000FF, "#FF0000"}, HexCase{0x0000FF00, "#00FF00"},
                    HexCase{0x00FF0000, "#0000FF"}, HexCase{0x00000000, "#000000"},
                    HexCase{0x00FFFFFF, "#FFFFFF"}, HexCase{0x00000A0B, "#0B0A00"},
                    HexCase{0x00123456, "#563412"}, HexCase{0x0000000F, "#0F0000"},
                    HexCase{0x000F0000, "#00000F"}, HexCase{0x00100000, "#000010"},
                    HexCase{0x00000001, "#010000"}, HexCase{0x00ABCDEF, "#EFCDAB"}));

std::int32_t red(TColor c) {
    return static_cast<std::int32_t>(c & 0xFFu);
}
std::int32_t green(TColor c) {
    return static_cast<std::int32_t>(c >> 8 & 0xFFu);
}
std::int32_t blue(TColor c) {
    return static_cast<std::int32_t>(c >> 16 & 0xFFu);
}

// Both routes into the hex label must write the same text for a colour.
TEST(HexValueFromColor, EqualsHexValueTextOfTheChannels) {
    const std::vector<std::int32_t> edges{0, 1, 9, 10, 15, 16, 17, 127, 128, 160, 254, 255};
    for (auto r : edges)
        for (auto g : edges)
            for (auto b : edges)
                ASSERT_EQ(HexValueFromColor(MakeColor(r, g, b)), HexValueText(r, g, b))
                    << r << "," << g << "," << b;

    std::mt19937 random(20240601);
    std::uniform_int_distribution<std::uint32_t> plain(0, 0x00FFFFFF);
    for (int i = 0; i < 200000; ++i) {
        const TColor c = plain(random);
        ASSERT_EQ(HexValueFromColor(c), HexValueText(red(c), green(c), blue(c))) << std::hex << c;
    }
}

// Logs every call the handler makes, in order, so that order is testable.
class CallLog {
public:
    std::vector<std::string> calls;
};

class FakeDialog : public ColorDialog {
public:
    FakeDialog(CallLog& log, bool answer, TColor color)
        : m_log(log), m_answer(answer), m_color(color) {}

    bool Execute() override {
        m_log.calls.push_back("Execute");
        return m_answer;
    }
    TColor Color() const override {
        m_log.calls.push_back("Color");
        return m_color;
    }
    void answer(bool answer, TColor color) {
        m_answer = answer;
        m_color = color;
    }

private:
    CallLog& m_log;
    bool m_answer;
    TColor m_color;
};

class FakeSwatch : public Swatch {
public:
    explicit FakeSwatch(CallLog& log) : m_log(log) {}
    void setColor(TColor color) override {
        m_log.calls.push_back("swatch " + HexDigits(static_cast<std::int32_t>(color)));
    }

private:
    CallLog& m_log;
};

class FakeLabel : public Label {
public:
    explicit FakeLabel(CallLog& log) : m_log(log) {}
    void setCaption(const std::string& caption) override {
        m_log.calls.push_back("label " + caption);
    }

private:
    CallLog& m_log;
};

class ChooseHandler : public testing::Test {
protected:
    CallLog log;
    FakeSwatch txtWinPalCol{log};
    FakeLabel lblHexValue{log};
};

using testing::ElementsAre;

TEST_F(ChooseHandler, PaintsTheSwatchThenWritesTheLabelOnOk) {
    FakeDialog dlgColor(log, true, 0x000000FF);
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    EXPECT_THAT(log.calls, ElementsAre("Execute", "Color", "swatch FF", "label #FF0000"));
}

TEST_F(ChooseHandler, ChangesNothingWhenCancelled) {
    FakeDialog dlgColor(log, false, 0x000000FF);
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    EXPECT_THAT(log.calls, ElementsAre("Execute"));
}

TEST_F(ChooseHandler, WritesTheLabelAgainWhenTheSameColorIsConfirmedAgain) {
    FakeDialog dlgColor(log, true, 0x00123456);
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    lblHexValue.setCaption("#0A0B0C");  // the channel route wrote in between
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    EXPECT_THAT(log.calls,
                ElementsAre("Execute", "Color", "swatch 123456", "label #563412", "label #0A0B0C",
                            "Execute", "Color", "swatch 123456", "label #563412"));
}

TEST_F(ChooseHandler, ACancelAfterAChoiceLeavesTheChoiceShown) {
    FakeDialog dlgColor(log, true, 0x00000A0B);
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    dlgColor.answer(false, 0x00FFFFFF);
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    EXPECT_THAT(log.calls,
                ElementsAre("Execute", "Color", "swatch A0B", "label #0B0A00", "Execute"));
}

}  // namespace
}  // namespace tessaline
