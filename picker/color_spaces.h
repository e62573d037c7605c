// SPDX-License-Identifier: MIT
#pragma once

#include "picker/color_values.h"

namespace tessaline {

// The colour spaces the CSS colour texts name, and the way from each to the
// picker's 8-bit sRGB channels. Values are CSS's own: sRGB channels and HSL
// saturation and lightness as fractions (1 is 255 or 100%), hues in degrees,
// OKLab and OKLCh as CSS writes them without percentages.

// sRGB as rgb() and color(srgb …) give it: gamma-encoded, 0..1 inside the gamut.
struct Srgb {
    double red;
    double green;
    double blue;
};

struct Hsl {
    double hue;
    double saturation;
    double lightness;
};

struct Oklab {
    double lightness;
    double a;
    double b;
};

struct Oklch {
    double lightness;
    double chroma;
    double hue;
};

// A channel of 0..255 from an encoded value of 0..1: rounded to the nearest,
// a half up, as CSS rounds.
int channelOf(double encoded);

// A channel of 0..255 as linear light, where the OKLab matrices apply.
double linearOfChannel(int channel);

// The channels of an sRGB value that lies inside the gamut but for rounding
// errors (HSL and HWB give no other), each rounded.
TColor roundedColor(const Srgb& srgb);

// The channels of an sRGB value inside the gamut, each rounded; a value
// outside it is first brought inside by CSS gamut mapping.
TColor colorOfSrgb(const Srgb& srgb);

Srgb srgbOf(const Hsl& hsl);
// HWB as CSS reads it: whiteness and blackness adding up to 1 or more give
// the grey of their ratio.
Srgb srgbOfHwb(double hue, double whiteness, double blackness);

Oklab oklabOf(const Oklch& oklch);

// A hue's direction in the a-b plane of OKLab, kept to turn many chromas
// of one hue to OKLab without working out the angle each time.
struct HueDirection {
    double cos;
    double sin;
};
HueDirection directionOf(double hue);
// The same as oklabOf(Oklch{lightness, chroma, hue}), to the last bit.
Oklab oklabOf(double lightness, double chroma, const HueDirection& direction);
// Through linear light, the transfer function extended to values outside
// 0..1 as CSS extends it.
Oklab oklabOf(const Srgb& srgb);
Oklch oklchOf(const Oklab& oklab);

// The colour an OKLab value names, brought inside sRGB by CSS Color 4's
// gamut mapping: a binary search that lowers the OKLCh chroma until clipping
// the colour moves it less than a just noticeable difference (deltaEOK 0.02).
// Lightness of 1 or more is white, 0 or less black. The values must be finite.
TColor colorOfOklab(const Oklab& oklab);

// The exact values of a picker colour in the other spaces. A grey has
// saturation or chroma 0, and then hue 0.
Hsl hslOf(TColor color);
Oklab oklabOf(TColor color);

// Whether an OKLab value names `color` faithfully: it reads as the colour
// (colorOfOklab), and without needing gamut mapping to: its sRGB channels
// lie within half a step of the colour's, on either side, also beyond 0 and
// 255.
bool oklabNames(const Oklab& oklab, TColor color);

}  // namespace tessaline
