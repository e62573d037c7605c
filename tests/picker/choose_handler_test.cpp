// SPDX-License-Identifier: MIT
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

// Logs every call the handler makes, in order, so that order is testable.
class CallLog {
public:
    // One list shared by the dialog, the swatch and the label, so the order of calls between
    // different objects shows too; a list per object would lose it.
    std::vector<std::string> calls;
};

class FakeDialog : public ColorDialog {
public:
    // The log is kept by reference and must outlive the fake.
    FakeDialog(CallLog& log, bool answer, TColor color)
        : m_log(log), m_answer(answer), m_color(color) {}

    bool Execute() override {
        m_log.calls.push_back("Execute");
        return m_answer;
    }
    TColor Color() const override {
        // Allowed in a const method because the member is a reference: const covers the reference,
        // not the log it refers to. Logging the read lets a test prove that a cancelled dialog is
        // never asked for its colour.
        m_log.calls.push_back("Color");
        return m_color;
    }
    // Changes the next outcome, so that one dialog can be confirmed first and cancelled later
    // within a test.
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
        // The digits come without leading zeros and in TColor's order, blue, green, red:
        // 0x00000A0B is logged as "A0B", while the label's text for the same colour is "#0B0A00".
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
    // Declared before the fakes because members are constructed in this order and both fakes take
    // a reference to it.
    CallLog log;
    FakeSwatch txtWinPalCol{log};
    FakeLabel lblHexValue{log};
};

using testing::ElementsAre;

// The colour is read only after Execute has returned true. Red is the low byte of a TColor, so
// 0x000000FF becomes "#FF0000" in the label.
TEST_F(ChooseHandler, PaintsTheSwatchThenWritesTheLabelOnOk) {
    FakeDialog dlgColor(log, true, 0x000000FF);
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    EXPECT_THAT(log.calls, ElementsAre("Execute", "Color", "swatch FF", "label #FF0000"));
}

TEST_F(ChooseHandler, ChangesNothingWhenCancelled) {
    FakeDialog dlgColor(log, false, 0x000000FF);
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    // A single entry: after a cancel the handler neither reads the colour nor writes to a control.
    EXPECT_THAT(log.calls, ElementsAre("Execute"));
}

TEST_F(ChooseHandler, WritesTheLabelAgainWhenTheSameColorIsConfirmedAgain) {
    FakeDialog dlgColor(log, true, 0x00123456);
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    // With this write in between, a handler that skipped a colour equal to its last one would
    // leave "#0A0B0C" standing. Both confirmations must write: 0x00123456 has red 56, green 34 and
    // blue 12, hence "#563412".
    lblHexValue.setCaption("#0A0B0C");  // the channel route wrote in between
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    EXPECT_THAT(log.calls,
                ElementsAre("Execute", "Color", "swatch 123456", "label #563412", "label #0A0B0C",
                            "Execute", "Color", "swatch 123456", "label #563412"));
}

TEST_F(ChooseHandler, ACancelAfterAChoiceLeavesTheChoiceShown) {
    FakeDialog dlgColor(log, true, 0x00000A0B);
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    // The dialog now holds white but is cancelled. The second click may add just "Execute" to the
    // log, so the swatch and label written by the first click remain.
    dlgColor.answer(false, 0x00FFFFFF);
    cmdChooseClick(dlgColor, txtWinPalCol, lblHexValue);
    EXPECT_THAT(log.calls,
                ElementsAre("Execute", "Color", "swatch A0B", "label #0B0A00", "Execute"));
}

}  // namespace
}  // namespace tessaline
