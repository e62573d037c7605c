// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "picker/controls.h"

// The contract the handlers rely on (picker/controls.h), as one table of
// writes for a bar and one for a value box, with what each write must leave
// and raise. The fake controls and the real Qt ones run through the same
// rows, so the handler tests on the fakes say something of the window.
namespace tessaline::contract {

// A bar of the window's range, 0 to 255, that starts at 0.
struct BarWrite {
    int written;
    int position;  // after the write, clamped into the range
    bool raises;   // one change event, before the write returns
};

inline const std::vector<BarWrite>& barWrites() {
    static const std::vector<BarWrite> rows = {
        {0, 0, false},    {300, 255, true},   {255, 255, false},   {256, 255, false},
        {-7, 0, true},    {0, 0, false},      {1, 1, true},        {1, 1, false},
        {254, 254, true}, {INT_MIN, 0, true}, {INT_MAX, 255, true}};
    return rows;
}

// `changes` holds the position the bar had at each of its change events, as
// the caller's handler of the event records it. Each row is checked as soon
// as its write returns: an event that comes late, twice or for no change
// fails it.
inline void expectBarKeepsTheContract(ScrollBar& bar, const std::vector<int>& changes) {
    ASSERT_EQ(bar.position(), 0);
    for (const BarWrite& row : barWrites()) {
        const std::size_t before = changes.size();
        bar.setPosition(row.written);
        EXPECT_EQ(bar.position(), row.position) << "after writing " << row.written;
        ASSERT_EQ(changes.size() - before, row.raises ? 1u : 0u)
            << "change events for writing " << row.written;
        if (row.raises) {
            EXPECT_EQ(changes.back(), row.position) << "writing " << row.written;
        }
    }
}

// A value box that starts with "0". A step is a handler's write, or a user's
// action that leaves the box holding the text (a paste over the whole text).
struct EditStep {
    bool byUser;
    std::string text;  // UTF-8
    bool raises;       // one change event, before the step returns
};

inline const std::vector<EditStep>& editSteps() {
    static const std::vector<EditStep> rows = {
        {false, "0", false},
        {true, "12", true},
        {true, "12", false},  // a paste over the same text
        {false, "12", false},
        {false, "", true},
        {false, " ", true},
        {true, " ", false},
        {false, "caf\xC3\xA9 \xE2\x82\xAC", true},  // the UTF-8 text kept whole
        {false, "caf\xC3\xA9 \xE2\x82\xAC", false},
        {true, std::string(40000, '7'), true},  // longer than Qt's default limit
        {false, "-2147483649", true},
    };
    return rows;
}

// `changes` holds the box's text at each of its change events; `userEdit`
// does a step by the user.
inline void expectEditBoxKeepsTheContract(EditBox& box, const std::vector<std::string>& changes,
                                          const std::function<void(const std::string&)>& userEdit) {
    ASSERT_EQ(box.valueText(), "0");
    for (const EditStep& row : editSteps()) {
        const std::string shown = row.text.substr(0, 20);
        const std::size_t before = changes.size();
        if (row.byUser)
            userEdit(row.text);
        else
            box.setValueText(row.text);
        EXPECT_EQ(box.valueText(), row.text) << "after '" << shown << "'";
        ASSERT_EQ(changes.size() - before, row.raises ? 1u : 0u)
            << "change events for '" << shown << "'" << (row.byUser ? " by the user" : "");
        if (row.raises) {
            EXPECT_EQ(changes.back(), row.text) << "'" << shown << "'";
        }
    }
}

}  // namespace tessaline::contract
