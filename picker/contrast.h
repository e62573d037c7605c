// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "picker/color_values.h"

namespace tessaline {

// How readable one colour is on another: the WCAG 2.x contrast ratio and its
// verdicts, APCA's lightness contrast for information, and the nearest
// colour of the text's hue and chroma that reaches a ratio.

// WCAG 2.x relative luminance of an sRGB colour, 0 for black to 1 for white.
double relativeLuminance(TColor color);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 to 21, the same either
// way round.
double contrastRatio(TColor one, TColor two);

// The five WCAG thresholds a ratio is judged by.
enum class ContrastLevel { AaNormal, AaLarge, AaaNormal, AaaLarge, NonText };

struct ContrastCriterion {
    ContrastLevel level;
    std::string_view label;  // "AA normal text", ...
    double minimum;          // the ratio that passes, itself included
};

// AA normal text 4.5, AA large text 3, AAA normal text 7, AAA large text 4.5
// and non-text (user interface components and graphics) 3, in that order.
const std::array<ContrastCriterion, 5>& contrastCriteria();

double minimumRatio(ContrastLevel level);

// Judged on the ratio as computed, never on a rounded one.
bool passes(double ratio, ContrastLevel level);

// The ratio's hundredths as shown: cut, never rounded up, so that no shown
// figure reaches a threshold that the ratio itself misses. 4.499 gives 449.
int shownHundredths(double ratio);

// "4.49:1": two decimals of shownHundredths.
std::string ratioText(double ratio);

// APCA-W3 0.1.9 (the 0.0.98G-4g constants) lightness contrast Lc of text on
// a background, signed as APCA signs it: positive for dark text on a light
// background, negative for light text on a dark one, 0 below its low clip.
double apcaContrast(TColor text, TColor background);

// "68.4", "-68.5": Lc to one decimal, as shown.
std::string apcaText(double lc);

// The colour nearest to `text` that reaches `target` against `background`:
// the text colour's OKLCh hue and chroma kept, its lightness moved the
// shorter way that reaches the target, each lightness brought inside sRGB
// by CSS gamut mapping as a pasted OKLCh colour is. The text colour itself
// where it passes already; nullopt where neither way reaches the target.
std::optional<TColor> nearestPassingColor(TColor text, TColor background, double target);

// The lightness steps the search walks, from the text colour's lightness
// out to 0 and 1; both ends are tried.
inline constexpr double kLightnessStep = 1.0 / 2048;

// "#3366CC on #FFFFFF: 5.36:1, AA pass, AAA fail (normal text); APCA Lc 68.4"
std::string contrastReport(TColor text, TColor background);

}  // namespace tessaline
