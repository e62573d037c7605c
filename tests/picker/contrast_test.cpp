// SPDX-License-Identifier: MIT
#include "picker/contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "picker/color_spaces.h"

namespace tessaline {
namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kBlack = 0x000000;

// #RRGGBB written as the picker's 0x00BBGGRR.
constexpr TColor rgb(std::uint32_t hex) {
    return (hex >> 16 & 0xFF) | (hex & 0xFF00) | (hex & 0xFF) << 16;
}

// Pairs worked out by hand from the WCAG definitions, and figures that
// WCAG's own examples and the usual checkers publish.
TEST(ContrastRatio, MatchesWorkedAndPublishedPairs) {
    struct Case {
        std::uint32_t text, background;
        double ratio;
        const char* shown;
    };
    for (const auto& [text, background, ratio, shown] : {
             Case{0x000000, 0xFFFFFF, 21.0, "21.00:1"}, Case{0xFFFFFF, 0x000000, 21.0, "21.00:1"},
             Case{0x3366CC, 0x3366CC, 1.0, "1.00:1"},
             Case{0x777777, 0xFFFFFF, 4.4781, "4.47:1"},  // just under AA
             Case{0x767676, 0xFFFFFF, 4.5422, "4.54:1"},  // the lightest grey that passes
             Case{0x0000FF, 0xFFFFFF, 8.5925, "8.59:1"},
             Case{0xFF0000, 0xFFFFFF, 3.9985, "3.99:1"},  // shown 4.00:1 where rounded
             Case{0x3366CC, 0xFFFFFF, 5.3664, "5.36:1"},
             Case{0x595959, 0x000000, 2.9980, "2.99:1"},  // just under 3
         }) {
        const double got = contrastRatio(rgb(text), rgb(background));
        EXPECT_NEAR(got, ratio, 0.0001) << std::hex << text << " on " << background;
        EXPECT_EQ(ratioText(got), shown) << std::hex << text << " on " << background;
        EXPECT_DOUBLE_EQ(got, contrastRatio(rgb(background), rgb(text)));
    }
}

TEST(ContrastVerdicts, TakeEachThresholdFromTheUnroundedRatio) {
    const double justUnder45 = std::nextafter(4.5, 0.0);
    const double justUnder3 = std::nextafter(3.0, 0.0);
    struct Case {
        double ratio;
        bool aaNormal, aaLarge, aaaNormal, aaaLarge, nonText;
        const char* shown;
    };
    for (const auto& c : {
             Case{1.0, false, false, false, false, false, "1.00:1"},
             Case{justUnder3, false, false, false, false, false, "2.99:1"},
             Case{3.0, false, true, false, false, true, "3.00:1"},
             Case{4.499, false, true, false, false, true, "4.49:1"},
             Case{justUnder45, false, true, false, false, true, "4.49:1"},
             Case{4.5, true, true, false, true, true, "4.50:1"},
             Case{std::nextafter(7.0, 0.0), true, true, false, true, true, "6.99:1"},
             Case{7.0, true, true, true, true, true, "7.00:1"},
             Case{21.0, true, true, true, true, true, "21.00:1"},
         }) {
        EXPECT_EQ(passes(c.ratio, ContrastLevel::AaNormal), c.aaNormal) << c.ratio;
        EXPECT_EQ(passes(c.ratio, ContrastLevel::AaLarge), c.aaLarge) << c.ratio;
        EXPECT_EQ(passes(c.ratio, ContrastLevel::AaaNormal), c.aaaNormal) << c.ratio;
        EXPECT_EQ(passes(c.ratio, ContrastLevel::AaaLarge), c.aaaLarge) << c.ratio;
        EXPECT_EQ(passes(c.ratio, ContrastLevel::NonText), c.nonText) << c.ratio;
        EXPECT_EQ(ratioText(c.ratio), c.shown) << c.ratio;
    }
    // The labels the window and the report use, in the window's order.
    std::vector<std::string> labels;
    for (const auto& criterion : contrastCriteria()) labels.emplace_back(criterion.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"AA normal text", "AA large text",
                                                "AAA normal text", "AAA large text", "Non-text"}));
}

// No shown figure reads as a pass that the ratio itself misses, and none
// shows less than the ratio by a hundredth or more: for every pair of greys,
// many random pairs, the doubles just under each hundredth and those around
// each threshold.
TEST(ContrastDisplay, NeverRoundsUpIntoAPass) {
    std::vector<double> ratios;
    for (int one = 0; one < 256; ++one)
        for (int two = 0; two < 256; ++two)
            ratios.push_back(contrastRatio(MakeColor(one, one, one), MakeColor(two, two, two)));
    std::mt19937 random(30);
    std::uniform_int_distribution<TColor> anyColor(0, 0xFFFFFF);
    for (int i = 0; i < 100000; ++i)
        ratios.push_back(contrastRatio(anyColor(random), anyColor(random)));
    // Just under each hundredth: times 100 in doubles, some (1.3399999999999999)
    // come out whole.
    for (int hundredths = 100; hundredths <= 2100; ++hundredths)
        ratios.push_back(std::nextafter(hundredths / 100.0, 0.0));
    for (double threshold : {3.0, 4.5, 7.0}) {
        double below = threshold, above = threshold;
        for (int i = 0; i < 64; ++i) {
            ratios.push_back(below = std::nextafter(below, 0.0));
            ratios.push_back(above = std::nextafter(above, 100.0));
        }
    }
    for (double ratio : ratios) {
        const int hundredths = shownHundredths(ratio);
        const double shown = hundredths / 100.0;
        ASSERT_LE(shown, ratio) << ratio;
        ASSERT_GT((hundredths + 1) / 100.0, ratio) << ratio;
        for (const auto& criterion : contrastCriteria())
            ASSERT_FALSE(passes(shown, criterion.level) && !passes(ratio, criterion.level))
                << ratioText(ratio) << " for " << ratio;
        char text[32];
        std::snprintf(text, sizeof text, "%d.%02d:1", hundredths / 100, hundredths % 100);
        ASSERT_EQ(ratioText(ratio), text);
    }
}

// The test values published with APCA-W3 0.1.9 (its README and its tests),
// text first, background second, with no rounding.
TEST(ApcaContrast, MatchesThePublishedTestValues) {
    struct Case {
        std::uint32_t text, background;
        double lc;
    };
    for (const auto& [text, background, lc] : {
             Case{0x888888, 0xFFFFFF, 63.056469930209424},
             Case{0xFFFFFF, 0x888888, -68.54146436644962},
             Case{0x000000, 0xAAAAAA, 58.146262578561334},
             Case{0xAAAAAA, 0x000000, -56.24113336839742},
             Case{0x112233, 0xDDEEFF, 91.66830811481631},
             Case{0xDDEEFF, 0x112233, -93.06770049484275},
             Case{0x112233, 0x444444, 8.32326136957393},
             Case{0x444444, 0x112233, -7.526878460278154},
             Case{0x000000, 0xFFFFFF, 106.04067321268862},
             Case{0xFFFFFF, 0x000000, -107.88473318309848},
             // Below the low clip, and alike: no contrast at all.
             Case{0x112233, 0x223344, 0.0},
             Case{0x3366CC, 0x3366CC, 0.0},
         })
        EXPECT_NEAR(apcaContrast(rgb(text), rgb(background)), lc, 1e-9)
            << std::hex << text << " on " << background;
    EXPECT_EQ(apcaText(63.056469930209424), "63.1");
    EXPECT_EQ(apcaText(-68.54146436644962), "-68.5");
    EXPECT_EQ(apcaText(0.0), "0.0");
}

// Both figures for many random pairs against tests/picker/contrast_oracle.py,
// a transcription of the published formulas written apart from this code.
TEST(ContrastOracle, AgreesForManyRandomPairs) {
#ifdef _WIN32
    GTEST_SKIP() << "the oracle is the build machine's python3, which a Windows program cannot "
                    "start; the Linux build runs it on the same code";
#endif
    const std::string command =
        std::string("'") + TESSALINE_PYTHON + "' '" + TESSALINE_CONTRAST_ORACLE + "' 30 20000";
    std::unique_ptr<FILE, int (*)(FILE*)> oracle(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(oracle, nullptr) << command;
    std::string output;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, oracle.get()))
        output.append(buffer, read);
    ASSERT_EQ(pclose(oracle.release()), 0) << command;
    std::istringstream lines(output);
    std::string text, background;
    double ratio = 0, lc = 0;
    int compared = 0;
    while (lines >> text >> background >> ratio >> lc) {
        const TColor t = rgb(std::stoul(text, nullptr, 16));
        const TColor b = rgb(std::stoul(background, nullptr, 16));
        ASSERT_NEAR(contrastRatio(t, b), ratio, 1e-12 * ratio) << text << " on " << background;
        ASSERT_NEAR(apcaContrast(t, b), lc, 1e-9) << text << " on " << background;
        ++compared;
    }
    EXPECT_EQ(compared, 20000);
}

// One line of the nearest colour's search: the colours of the text's hue
// and chroma at its lightness and every step lighter and darker, walked here
// by brute force over the whole line.
struct LinePoint {
    double change;
    double lightness;
    TColor color;
};

std::vector<LinePoint> lineOf(TColor text) {
    const Oklch start = oklchOf(oklabOf(text));
    std::vector<LinePoint> points;
    for (int step = 0;; ++step) {
        const double change = step * kLightnessStep;
        const double lighter = std::min(start.lightness + change, 1.0);
        const double darker = std::max(start.lightness - change, 0.0);
        for (double lightness : {lighter, darker})
            points.push_back({change, lightness,
                              colorOfOklab(oklabOf(Oklch{lightness, start.chroma, start.hue}))});
        if (lighter >= 1 && darker <= 0) break;
    }
    return points;
}

// How far a colour lies from the chroma-lowered colours of one lightness
// and hue: what CSS gamut mapping keeps within its just noticeable difference.
double distanceFromChromaLine(TColor color, double lightness, const Oklch& start) {
    const Oklab shown = oklabOf(color);
    double nearest = INFINITY;
    for (double chroma = 0; chroma <= start.chroma + 0.00025; chroma += 0.0005) {
        const Oklab onLine = oklabOf(Oklch{lightness, chroma, start.hue});
        nearest = std::min(nearest, std::hypot(shown.lightness - onLine.lightness,
                                               shown.a - onLine.a, shown.b - onLine.b));
    }
    return nearest;
}

// How far rounding to 8-bit channels can move a colour in OKLab, at most:
// half a step of each channel, at that colour. Near black a step is long
// (#000100 lies 0.06 from black), elsewhere a few thousandths.
double roundingAt(TColor color) {
    const Oklab here = oklabOf(color);
    const int channels[3] = {redOf(color), greenOf(color), blueOf(color)};
    double rounding = 0;
    for (int which = 0; which < 3; ++which) {
        double step = 0;
        for (int delta : {-1, 1}) {
            int moved[3] = {channels[0], channels[1], channels[2]};
            moved[which] += delta;
            if (moved[which] < 0 || moved[which] > 255) continue;
            const Oklab there = oklabOf(MakeColor(moved[0], moved[1], moved[2]));
            step = std::max(step, std::hypot(here.lightness - there.lightness, here.a - there.a,
                                             here.b - there.b));
        }
        rounding += step / 2;
    }
    return rounding;
}

TEST(NearestPassingColor, IsTheSmallestLightnessChangeThatPasses) {
    constexpr double kJnd = 0.02;
    const std::vector<std::uint32_t> texts{0x3366CC, 0x0000FF, 0xFF7F50, 0x00FF00,
                                           0x808080, 0xFFFF00, 0x000000, 0xFFFFFF,
                                           0x123456, 0xC0C0C0, 0x7F007F, 0xE0115F};
    int found = 0, none = 0, already = 0;
    for (const std::uint32_t textHex : texts) {
        const TColor text = rgb(textHex);
        const Oklch start = oklchOf(oklabOf(text));
        const std::vector<LinePoint> line = lineOf(text);
        for (int r = 0; r <= 255; r += 51)
            for (int g = 0; g <= 255; g += 51)
                for (int b = 0; b <= 255; b += 51) {
                    const TColor background = MakeColor(r, g, b);
                    for (double target : {4.5, 7.0}) {
                        const std::string where = HexValueFromColor(text) + " on " +
                                                  HexValueFromColor(background) + " for " +
                                                  std::to_string(target);
                        const LinePoint* best = nullptr;
                        for (const LinePoint& point : line)
                            if (contrastRatio(point.color, background) >= target &&
                                (!best || point.change < best->change))
                                best = &point;
                        const auto nearest = nearestPassingColor(text, background, target);
                        if (contrastRatio(text, background) >= target) {
                            ASSERT_EQ(nearest, text) << where;
                            ++already;
                            continue;
                        }
                        if (!best) {
                            ASSERT_EQ(nearest, std::nullopt) << where;
                            ++none;
                            continue;
                        }
                        ASSERT_TRUE(nearest.has_value()) << where;
                        ASSERT_GE(contrastRatio(*nearest, background), target) << where;
                        // One of the colours at the smallest change that passes.
                        bool atSmallestChange = false;
                        for (const LinePoint& point : line)
                            if (point.change == best->change && point.color == *nearest &&
                                distanceFromChromaLine(point.color, point.lightness, start) <=
                                    kJnd + roundingAt(point.color))
                                atSmallestChange = true;
                        ASSERT_TRUE(atSmallestChange)
                            << where << ": " << HexValueFromColor(*nearest);
                        ++found;
                    }
                }
    }
    // The grid meets all three outcomes.
    EXPECT_GT(found, 100);
    EXPECT_GT(none, 10);
    EXPECT_GT(already, 100);
}

TEST(NearestPassingColor, SaysWhenNoColourOfTheLineReachesTheTarget) {
    // Against a middle grey even white and black stay under 7.
    EXPECT_LT(contrastRatio(kWhite, rgb(0x777777)), 7);
    EXPECT_LT(contrastRatio(kBlack, rgb(0x777777)), 7);
    EXPECT_EQ(nearestPassingColor(rgb(0x3366CC), rgb(0x777777), 7), std::nullopt);
    EXPECT_EQ(nearestPassingColor(rgb(0x808080), rgb(0x777777), 7), std::nullopt);
    // AA is always within reach: white or black gives at least 4.58.
    EXPECT_NE(nearestPassingColor(rgb(0x808080), rgb(0x777777), 4.5), std::nullopt);
}

TEST(ContrastReport, IsOneLineOfTheFigures) {
    EXPECT_EQ(contrastReport(rgb(0x3366CC), kWhite),
              "#3366CC on #FFFFFF: 5.36:1, AA pass, AAA fail (normal text); APCA Lc 76.3");
    EXPECT_EQ(contrastReport(kWhite, rgb(0x3366CC)),
              "#FFFFFF on #3366CC: 5.36:1, AA pass, AAA fail (normal text); APCA Lc " +
                  apcaText(apcaContrast(kWhite, rgb(0x3366CC))));
    EXPECT_EQ(contrastReport(rgb(0x777777), kWhite),
              "#777777 on #FFFFFF: 4.47:1, AA fail, AAA fail (normal text); APCA Lc 71.1");
    EXPECT_EQ(contrastReport(kBlack, kWhite),
              "#000000 on #FFFFFF: 21.00:1, AA pass, AAA pass (normal text); APCA Lc 106.0");
}

}  // namespace
}  // namespace tessaline
