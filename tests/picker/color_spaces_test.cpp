// SPDX-License-Identifier: MIT
#include "picker/color_spaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace tessaline {
namespace {

double distance(const Oklab& one, const Oklab& two) {
    return std::sqrt(std::pow(one.lightness - two.lightness, 2) + std::pow(one.a - two.a, 2) +
                     std::pow(one.b - two.b, 2));
}

// How far a colour lies from the chroma-reduced versions of `wanted`:
// the OKLCh colours of its lightness and hue with any chroma up to its own.
double distanceFromChromaLine(TColor color, const Oklch& wanted) {
    const Oklab shown = oklabOf(color);
    double nearest = INFINITY;
    for (double chroma = 0; chroma <= wanted.chroma; chroma += 0.0005)
        nearest = std::min(nearest,
                           distance(shown, oklabOf(Oklch{wanted.lightness, chroma, wanted.hue})));
    return nearest;
}

// Per-channel clipping of an OKLCh colour, what gamut mapping is not.
TColor clippedChannels(const Oklch& oklch) {
    const Oklab lab = oklabOf(oklch);
    // Björn Ottosson's inverse matrices, then each linear channel clipped.
    const double l = std::pow(lab.lightness + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3);
    const double m = std::pow(lab.lightness - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3);
    const double s = std::pow(lab.lightness - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3);
    const auto encoded = [](double linear) {
        linear = std::clamp(linear, 0.0, 1.0);
        return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    };
    return colorOfSrgb(Srgb{encoded(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
                            encoded(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
                            encoded(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)});
}

// CSS gamut mapping keeps lightness and hue and lowers the chroma until
// clipping moves the colour less than a just noticeable difference (0.02):
// the colour shown lies that close to the line of lower chromas, up to the
// rounding of its channels. Clipping each channel lands far from it.
TEST(GamutMapping, LowersChromaInsteadOfClippingChannels) {
    constexpr double kJnd = 0.02;
    constexpr double kRounding = 0.004;  // half a channel step, generously, in OKLab
    struct Case {
        Oklch wanted;
        bool clippingLandsFar;
    };
    for (const auto& [wanted, clippingLandsFar] :
         {Case{{0.7, 0.4, 30}, true}, Case{{0.5, 0.35, 145}, true}, Case{{0.9, 0.3, 250}, true},
          Case{{0.3, 0.3, 300}, true}, Case{{0.4, 0.5, 200}, true},
          Case{{0.628, 0.4, 29.23}, false}, Case{{0.95, 0.2, 100}, false}}) {
        const TColor mapped = colorOfOklab(oklabOf(wanted));
        EXPECT_LE(distanceFromChromaLine(mapped, wanted), kJnd + kRounding)
            << wanted.lightness << " " << wanted.chroma << " " << wanted.hue;
        EXPECT_NEAR(oklabOf(mapped).lightness, wanted.lightness, kJnd + kRounding);
        if (clippingLandsFar) {
            EXPECT_GT(distanceFromChromaLine(clippedChannels(wanted), wanted), 2 * kJnd)
                << wanted.lightness << " " << wanted.chroma << " " << wanted.hue;
        }
    }
}

TEST(GamutMapping, LightnessAtOrBeyondItsEndsIsWhiteOrBlack) {
    EXPECT_EQ(colorOfOklab(Oklab{1, 0.2, -0.1}), 0x00FFFFFFu);
    EXPECT_EQ(colorOfOklab(Oklab{1.5, 0, 0}), 0x00FFFFFFu);
    EXPECT_EQ(colorOfOklab(Oklab{0, 0.2, -0.1}), 0u);
    EXPECT_EQ(colorOfOklab(Oklab{-0.5, 0, 0}), 0u);
}

TEST(GamutMapping, AChromaFarBeyondAnyGamutEndsAsNearby) {
    const TColor near = colorOfOklab(oklabOf(Oklch{0.7, 0.9, 30}));
    for (const double chroma : {5.0, 1e6, 1e300})
        EXPECT_EQ(colorOfOklab(oklabOf(Oklch{0.7, chroma, 30})), near) << chroma;
}

// An sRGB value beyond 0..1 is brought in by the same mapping, through OKLab.
TEST(GamutMapping, SrgbBeyondItsRangeIsMappedNotClipped) {
    const Srgb beyond{1.2, 0, 0};
    const Oklch wanted = oklchOf(oklabOf(beyond));
    const TColor mapped = colorOfSrgb(beyond);
    EXPECT_NE(mapped, 0x000000FFu);  // not clipped to red
    EXPECT_LE(distanceFromChromaLine(mapped, wanted), 0.024);
}

// Every colour inside the gamut comes back exactly from its OKLab values.
TEST(ColorSpaces, EveryColourComesBackFromItsOklabAndItsHsl) {
    for (TColor color = 0; color < 0x01000000; color += 0x010101 * 3 + 0x2000) {
        EXPECT_EQ(colorOfOklab(oklabOf(color)), color) << std::hex << color;
        EXPECT_EQ(roundedColor(srgbOf(hslOf(color))), color) << std::hex << color;
    }
}

TEST(ColorSpaces, GreysHaveNoChromaNorHue) {
    for (int v = 0; v < 256; ++v) {
        const TColor grey = MakeColor(v, v, v);
        const Oklch oklch = oklchOf(oklabOf(grey));
        EXPECT_EQ(oklch.chroma, 0) << v;
        EXPECT_EQ(oklch.hue, 0) << v;
        const Hsl hsl = hslOf(grey);
        EXPECT_EQ(hsl.saturation, 0) << v;
        EXPECT_EQ(hsl.hue, 0) << v;
    }
}

TEST(ColorSpaces, HslHuesLieBelow360AndWrapWhenRead) {
    EXPECT_EQ(hslOf(0x000000FF).hue, 0);                         // pure red
    EXPECT_NEAR(hslOf(0x000100FF).hue, 360 - 60.0 / 255, 1e-9);  // red with a trace of blue
    for (const double hue : {0.0, 360.0, 720.0, -360.0})
        EXPECT_EQ(roundedColor(srgbOf(Hsl{hue, 1, 0.5})), 0x000000FFu) << hue;
}

TEST(ColorSpaces, HwbOfWhitenessAndBlacknessBeyondOneIsTheirGrey) {
    EXPECT_EQ(roundedColor(srgbOfHwb(0, 0.6, 0.6)), 0x00808080u);
    EXPECT_EQ(roundedColor(srgbOfHwb(90, 0.75, 0.25)), 0x00BFBFBFu);
    EXPECT_EQ(roundedColor(srgbOfHwb(220, 0.2, 0.2)), 0x00CC6633u);
}

// oklabNames is a quicker colorOfOklab(...) == color that also wants no
// gamut mapping: a value it accepts always reads as the colour.
TEST(ColorSpaces, WhatOklabNamesAcceptsReadsAsTheColour) {
    std::mt19937 random(20);
    std::uniform_real_distribution<double> nudge(-0.001, 0.001);
    int named = 0;
    for (int i = 0; i < 200000; ++i) {
        const TColor color = random() & 0x00FFFFFF;
        const Oklab exact = oklabOf(color);
        const Oklab near{exact.lightness + nudge(random), exact.a + nudge(random),
                         exact.b + nudge(random)};
        if (!oklabNames(near, color)) continue;
        ++named;
        EXPECT_EQ(colorOfOklab(near), color) << std::hex << color;
    }
    EXPECT_GT(named, 10000);  // the check is not vacuous
    EXPECT_TRUE(oklabNames(oklabOf(0x00CC6633), 0x00CC6633));
    // Chroma 0.3 reads as red only through gamut mapping: it names a redder red.
    EXPECT_EQ(colorOfOklab(oklabOf(Oklch{0.628, 0.3, 29.23})), 0x000000FFu);
    EXPECT_FALSE(oklabNames(oklabOf(Oklch{0.628, 0.3, 29.23}), 0x000000FF));
    EXPECT_TRUE(oklabNames(oklabOf(Oklch{0.628, 0.2577, 29.23}), 0x000000FF));
}

}  // namespace
}  // namespace tessaline
