// SPDX-License-Identifier: MIT
// Every text "Copy As" offers, for every one of the 16,777,216 colours, reads
// back as that colour. The colours are checked in shards, each a test of its
// own, so that ctest runs them side by side.
#include <gtest/gtest.h>

#include <string_view>

#include "picker/color_forms.h"
#include "picker/color_text.h"

namespace tessaline {
namespace {

constexpr int kShards = 16;
constexpr TColor kColorsPerShard = 0x01000000 / kShards;

// Whether a number of the text has more than one decimal.
bool hasTwoDecimals(std::string_view text) {
    for (std::size_t point = text.find('.'); point != std::string_view::npos;
         point = text.find('.', point + 1))
        if (point + 2 < text.size() && text[point + 2] >= '0' && text[point + 2] <= '9')
            return true;
    return false;
}

class EveryColour : public testing::TestWithParam<int> {};

// Failures are counted, and only the first few reported: a fault would
// otherwise report itself millions of times.
TEST_P(EveryColour, EachFormReadsBackAndHslNeedsOneDecimalAtMost) {
    constexpr int kReported = 10;
    int failures = 0;
    const TColor first = static_cast<TColor>(GetParam()) * kColorsPerShard;
    for (TColor color = first; color < first + kColorsPerShard; ++color) {
        const auto texts = colorFormTexts(color);
        for (const std::string& text : texts) {
            if (parseColorText(text) == color) continue;
            if (++failures <= kReported)
                ADD_FAILURE() << "'" << text << "' does not read back as "
                              << HexValueFromColor(color);
        }
        if (hasTwoDecimals(texts[5]) && ++failures <= kReported)
            ADD_FAILURE() << "'" << texts[5] << "' has a number with two decimals";
    }
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryColour, testing::Range(0, kShards));

}  // namespace
}  // namespace tessaline
