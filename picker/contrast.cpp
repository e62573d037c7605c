// SPDX-License-Identifier: MIT
#include "picker/contrast.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "picker/color_spaces.h"

namespace tessaline {
namespace {

// WCAG's weights of linear red, green and blue in luminance (ITU-R BT.709).
double luminanceOf(double red, double green, double blue) {
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

// APCA-W3 0.1.9: its own simple power curve for screen luminance, and the
// constants of its 0.0.98G-4g contrast prediction.
namespace apca {
constexpr double kMainTrc = 2.4;
constexpr double kRedWeight = 0.2126729;
constexpr double kGreenWeight = 0.7151522;
constexpr double kBlueWeight = 0.0721750;
constexpr double kNormalBackground = 0.56;
constexpr double kNormalText = 0.57;
constexpr double kReverseText = 0.62;
constexpr double kReverseBackground = 0.65;
constexpr double kBlackThreshold = 0.022;
constexpr double kBlackClamp = 1.414;
constexpr double kScale = 1.14;  // both polarities
constexpr double kOffset = 0.027;
constexpr double kLowClip = 0.1;
constexpr double kDeltaYMin = 0.0005;

double screenLuminance(TColor color) {
    const auto channel = [](int value) { return std::pow(value / 255.0, kMainTrc); };
    return kRedWeight * channel(redOf(color)) + kGreenWeight * channel(greenOf(color)) +
           kBlueWeight * channel(blueOf(color));
}

// The soft clamp that lifts near-black luminances, where displays flare.
double softClamped(double y) {
    return y > kBlackThreshold ? y : y + std::pow(kBlackThreshold - y, kBlackClamp);
}
}  // namespace apca

// With a decimal point whatever the C library's locale: the program's
// application object sets the user's, where printf writes a comma.
std::string fixedText(double value, int decimals) {
    char text[32];
    const auto end =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    return std::string(text, end.ptr);
}

}  // namespace

double relativeLuminance(TColor color) {
    // linearOfChannel is sRGB's own transfer function (threshold 0.04045;
    // WCAG 2.0 wrote 0.03928, which no 8-bit channel lies between).
    return luminanceOf(linearOfChannel(redOf(color)), linearOfChannel(greenOf(color)),
                       linearOfChannel(blueOf(color)));
}

double contrastRatio(TColor one, TColor two) {
    const double a = relativeLuminance(one), b = relativeLuminance(two);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

const std::array<ContrastCriterion, 5>& contrastCriteria() {
    static const std::array<ContrastCriterion, 5> criteria{{
        {ContrastLevel::AaNormal, "AA normal text", 4.5},
        {ContrastLevel::AaLarge, "AA large text", 3},
        {ContrastLevel::AaaNormal, "AAA normal text", 7},
        {ContrastLevel::AaaLarge, "AAA large text", 4.5},
        {ContrastLevel::NonText, "Non-text", 3},
    }};
    return criteria;
}

double minimumRatio(ContrastLevel level) {
    for (const auto& criterion : contrastCriteria())
        if (criterion.level == level) return criterion.minimum;
    return INFINITY;
}

bool passes(double ratio, ContrastLevel level) {
    return ratio >= minimumRatio(level);
}

// ratio * 100 can round up to a whole number the ratio does not reach
// (1.3399999999999999 * 100 is 134 in doubles), so the cut is checked
// against the ratio itself, both ways.
int shownHundredths(double ratio) {
    auto hundredths = static_cast<int>(std::floor(ratio * 100));
    while (hundredths / 100.0 > ratio) --hundredths;
    while ((hundredths + 1) / 100.0 <= ratio) ++hundredths;
    return hundredths;
}

std::string ratioText(double ratio) {
    const int hundredths = shownHundredths(ratio);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d:1", hundredths / 100, hundredths % 100);
    return text;
}

double apcaContrast(TColor text, TColor background) {
    using namespace apca;
    const double textY = softClamped(screenLuminance(text));
    const double backgroundY = softClamped(screenLuminance(background));
    if (std::abs(backgroundY - textY) < kDeltaYMin) return 0;
    if (backgroundY > textY) {
        const double sapc =
            (std::pow(backgroundY, kNormalBackground) - std::pow(textY, kNormalText)) * kScale;
        return sapc < kLowClip ? 0 : (sapc - kOffset) * 100;
    }
    const double sapc =
        (std::pow(backgroundY, kReverseBackground) - std::pow(textY, kReverseText)) * kScale;
    return sapc > -kLowClip ? 0 : (sapc + kOffset) * 100;
}

std::string apcaText(double lc) {
    // A figure that shows as zero shows without a sign.
    if (std::abs(lc) < 0.05) return "0.0";
    return fixedText(lc, 1);
}

std::optional<TColor> nearestPassingColor(TColor text, TColor background, double target) {
    const auto reaches = [&](TColor color) { return contrastRatio(color, background) >= target; };
    if (reaches(text)) return text;
    const Oklch start = oklchOf(oklabOf(text));
    const HueDirection hue = directionOf(start.hue);
    // colorOfOklab gives white from lightness 1 up and black from 0 down:
    // each way ends at its end, tried once.
    const auto colorAt = [&](double lightness) {
        return colorOfOklab(oklabOf(lightness, start.chroma, hue));
    };
    bool lighterOpen = true, darkerOpen = true;
    for (int step = 1; lighterOpen || darkerOpen; ++step) {
        const double change = step * kLightnessStep;
        std::optional<TColor> found;
        if (lighterOpen) {
            const double lightness = std::min(start.lightness + change, 1.0);
            const TColor lighter = colorAt(lightness);
            if (reaches(lighter)) found = lighter;
            lighterOpen = lightness < 1;
        }
        if (darkerOpen) {
            const double lightness = std::max(start.lightness - change, 0.0);
            const TColor darker = colorAt(lightness);
            // Equally near both ways: the one of the higher ratio.
            if (reaches(darker) &&
                (!found || contrastRatio(darker, background) > contrastRatio(*found, background)))
                found = darker;
            darkerOpen = lightness > 0;
        }
        if (found) return found;
    }
    return std::nullopt;
}

std::string contrastReport(TColor text, TColor background) {
    const double ratio = contrastRatio(text, background);
    const auto verdict = [&](ContrastLevel level) {
        return passes(ratio, level) ? "pass" : "fail";
    };
    return HexValueFromColor(text) + " on " + HexValueFromColor(background) + ": " +
           ratioText(ratio) + ", AA " + verdict(ContrastLevel::AaNormal) + ", AAA " +
           verdict(ContrastLevel::AaaNormal) + " (normal text); APCA Lc " +
           apcaText(apcaContrast(text, background));
}

}  // namespace tessaline
