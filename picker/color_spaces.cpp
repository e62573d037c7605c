// SPDX-License-Identifier: MIT
#include "picker/color_spaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tessaline {
namespace {

// sRGB with the transfer function undone: light in proportion, where the
// OKLab matrices apply.
struct LinearRgb {
    double red;
    double green;
    double blue;
};

constexpr double kDegrees = 180.0 / std::numbers::pi;

// The sRGB transfer function and its inverse, extended to values outside
// 0..1 by symmetry, as CSS extends them.
double linearOf(double encoded) {
    const double magnitude = std::abs(encoded);
    const double linear =
        magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, encoded);
}

// The linear values of the 256 channel values, and the bounds of the
// linear values that round to each: bound v + 1 is the linear value whose
// encoded value is v + 0.5 of 255. A linear value rounds to the channel
// whose bounds hold it, exactly as rounding its encoded value would, without
// computing that power. The outer bounds lie half a step beyond 0 and 255.
struct ChannelTables {
    std::array<double, 256> linear;
    std::array<double, 257> bounds;

    ChannelTables() {
        for (int v = 0; v < 256; ++v) linear[v] = linearOf(v / 255.0);
        for (int v = -1; v < 256; ++v) bounds[v + 1] = linearOf((v + 0.5) / 255.0);
    }
};

// Made before main() runs, so that the many reads need no check whether it
// is there yet.
const ChannelTables kTables;

const ChannelTables& tables() {
    return kTables;
}

// A linear value inside 0..1 to its channel: a half rounds up.
int channelOfLinear(double linear) {
    const auto& bounds = tables().bounds;
    return static_cast<int>(std::upper_bound(bounds.begin() + 1, bounds.end() - 1, linear) -
                            (bounds.begin() + 1));
}

// Whether a linear value lies within half a step of `channel`.
bool roundsTo(double linear, int channel) {
    const auto& bounds = tables().bounds;
    return bounds[channel] <= linear && linear < bounds[channel + 1];
}

bool inGamut(const LinearRgb& rgb) {
    return rgb.red >= 0 && rgb.red <= 1 && rgb.green >= 0 && rgb.green <= 1 && rgb.blue >= 0 &&
           rgb.blue <= 1;
}

LinearRgb clipped(const LinearRgb& rgb) {
    return {std::clamp(rgb.red, 0.0, 1.0), std::clamp(rgb.green, 0.0, 1.0),
            std::clamp(rgb.blue, 0.0, 1.0)};
}

TColor colorOfLinear(const LinearRgb& rgb) {
    return MakeColor(channelOfLinear(rgb.red), channelOfLinear(rgb.green),
                     channelOfLinear(rgb.blue));
}

// Björn Ottosson's matrices between linear sRGB and OKLab, through the cone
// responses LMS.
Oklab oklabOf(const LinearRgb& rgb) {
    const double l =
        std::cbrt(0.4122214708 * rgb.red + 0.5363325363 * rgb.green + 0.0514459929 * rgb.blue);
    const double m =
        std::cbrt(0.2119034982 * rgb.red + 0.6806995451 * rgb.green + 0.1073969566 * rgb.blue);
    const double s =
        std::cbrt(0.0883024619 * rgb.red + 0.2817188376 * rgb.green + 0.6299787005 * rgb.blue);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

LinearRgb linearOf(const Oklab& lab) {
    const double l = lab.lightness + 0.3963377774 * lab.a + 0.2158037573 * lab.b;
    const double m = lab.lightness - 0.1055613458 * lab.a - 0.0638541728 * lab.b;
    const double s = lab.lightness - 0.0894841775 * lab.a - 1.2914855480 * lab.b;
    const double l3 = l * l * l;
    const double m3 = m * m * m;
    const double s3 = s * s * s;
    return {4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3,
            -1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3,
            -0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3};
}

double deltaEOK(const Oklab& one, const Oklab& two) {
    const double dl = one.lightness - two.lightness, da = one.a - two.a, db = one.b - two.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

// CSS Color 4's gamut mapping of a colour whose lightness is inside 0..1 but
// whose linear sRGB is not: the chroma is searched for the most colourful
// value whose clipped colour lies within a just noticeable difference of it.
LinearRgb gamutMapped(const Oklch& origin) {
    constexpr double kJnd = 0.02;
    constexpr double kEpsilon = 0.0001;
    Oklch current = origin;
    LinearRgb clip = clipped(linearOf(oklabOf(current)));
    if (deltaEOK(oklabOf(clip), oklabOf(current)) < kJnd) return clip;
    // No sRGB colour has a chroma near 1; searching from there rather than
    // from a far larger one ends at the same place, and always ends.
    constexpr double kHighestChroma = 1;
    double min = 0;
    double max = std::min(origin.chroma, kHighestChroma);
    bool minInGamut = true;
    while (max - min > kEpsilon) {
        const double chroma = (min + max) / 2;
        current.chroma = chroma;
        const LinearRgb linear = linearOf(oklabOf(current));
        if (minInGamut && inGamut(linear)) {
            min = chroma;
            continue;
        }
        clip = clipped(linear);
        const double e = deltaEOK(oklabOf(clip), oklabOf(current));
        if (e < kJnd) {
            if (kJnd - e < kEpsilon) return clip;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clip;
}

constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kBlack = 0;

}  // namespace

double linearOfChannel(int channel) {
    return tables().linear[static_cast<std::size_t>(channel)];
}

int channelOf(double encoded) {
    // floor(), without the library call it costs where the processor has no
    // rounding instruction: truncation, one lower for negative values.
    const double scaled = encoded * 255 + 0.5;
    const int truncated = static_cast<int>(scaled);
    return scaled < truncated ? truncated - 1 : truncated;
}

TColor roundedColor(const Srgb& srgb) {
    return MakeColor(channelOf(srgb.red), channelOf(srgb.green), channelOf(srgb.blue));
}

TColor colorOfSrgb(const Srgb& srgb) {
    const auto inside = [](double v) { return v >= 0 && v <= 1; };
    if (inside(srgb.red) && inside(srgb.green) && inside(srgb.blue)) return roundedColor(srgb);
    return colorOfOklab(oklabOf(srgb));
}

Oklab oklabOf(const Srgb& srgb) {
    return oklabOf(LinearRgb{linearOf(srgb.red), linearOf(srgb.green), linearOf(srgb.blue)});
}

Srgb srgbOf(const Hsl& hsl) {
    double hue = hsl.hue;
    if (hue < 0 || hue >= 360) {
        hue = std::fmod(hue, 360.0);
        if (hue < 0) hue += 360;
    }
    const double a = hsl.saturation * std::min(hsl.lightness, 1 - hsl.lightness);
    const auto f = [&](double n) {
        // n + hue / 30 lies in 0..24, where subtracting 12 is exactly fmod.
        double k = n + hue / 30;
        if (k >= 12) k -= 12;
        return hsl.lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

Srgb srgbOfHwb(double hue, double whiteness, double blackness) {
    if (whiteness + blackness >= 1) {
        const double grey = whiteness / (whiteness + blackness);
        return {grey, grey, grey};
    }
    const Srgb pure = srgbOf(Hsl{hue, 1, 0.5});
    const double scale = 1 - whiteness - blackness;
    return {pure.red * scale + whiteness, pure.green * scale + whiteness,
            pure.blue * scale + whiteness};
}

HueDirection directionOf(double hue) {
    const double radians = hue / kDegrees;
    return {std::cos(radians), std::sin(radians)};
}

Oklab oklabOf(double lightness, double chroma, const HueDirection& direction) {
    return {lightness, chroma * direction.cos, chroma * direction.sin};
}

Oklab oklabOf(const Oklch& oklch) {
    return oklabOf(oklch.lightness, oklch.chroma, directionOf(oklch.hue));
}

Oklch oklchOf(const Oklab& oklab) {
    double hue = std::atan2(oklab.b, oklab.a) * kDegrees;
    if (hue < 0) hue += 360;
    // A chroma too large to square is far outside every gamut, where
    // infinity serves as well.
    return {oklab.lightness, std::sqrt(oklab.a * oklab.a + oklab.b * oklab.b), hue};
}

TColor colorOfOklab(const Oklab& oklab) {
    if (oklab.lightness >= 1) return kWhite;
    if (oklab.lightness <= 0) return kBlack;
    const LinearRgb linear = linearOf(oklab);
    if (inGamut(linear)) return colorOfLinear(linear);
    return colorOfLinear(gamutMapped(oklchOf(oklab)));
}

Hsl hslOf(TColor color) {
    const int red = redOf(color), green = greenOf(color), blue = blueOf(color);
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    const double lightness = (max + min) / 510.0;
    if (max == min) return {0, 0, lightness};
    const double range = max - min;
    const double saturation = range / 255.0 / (1 - std::abs(2 * lightness - 1));
    double hue = max == red     ? (green - blue) / range
                 : max == green ? (blue - red) / range + 2
                                : (red - green) / range + 4;
    hue *= 60;
    if (hue < 0) hue += 360;
    return {hue, saturation, lightness};
}

Oklab oklabOf(TColor color) {
    Oklab lab = oklabOf(LinearRgb{linearOfChannel(redOf(color)), linearOfChannel(greenOf(color)),
                                  linearOfChannel(blueOf(color))});
    // The matrices leave a grey a trace of colour; a grey has none.
    if (redOf(color) == greenOf(color) && greenOf(color) == blueOf(color)) lab.a = lab.b = 0;
    return lab;
}

bool oklabNames(const Oklab& oklab, TColor color) {
    const LinearRgb linear = linearOf(oklab);
    if (!roundsTo(linear.red, redOf(color)) || !roundsTo(linear.green, greenOf(color)) ||
        !roundsTo(linear.blue, blueOf(color)))
        return false;
    // Inside the gamut the value is read by rounding, as the bounds say;
    // outside it, or at its black and white ends, the reading decides.
    if (oklab.lightness > 0 && oklab.lightness < 1 && inGamut(linear)) return true;
    return colorOfOklab(oklab) == color;
}

}  // namespace tessaline
