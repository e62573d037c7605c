// SPDX-License-Identifier: MIT
#include "picker/color_names.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "picker/color_spaces.h"
#include "picker/color_text.h"
#include "picker/named_colors.h"

namespace tessaline {
namespace {

double squaredDistance(const Oklab& x, const Oklab& y) {
    const double dl = x.lightness - y.lightness, da = x.a - y.a, db = x.b - y.b;
    return dl * dl + da * da + db * db;
}

// The cone responses before their cube roots. Each is a sum of the linear
// channels with positive weights, so it grows with every channel.
struct Cones {
    double l, m, s;
};

Cones conesOf(int red, int green, int blue) {
    const double r = linearOfChannel(red), g = linearOfChannel(green), b = linearOfChannel(blue);
    return {0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b,
            0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b,
            0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b};
}

Cones cubeRoots(const Cones& c) {
    return {std::cbrt(c.l), std::cbrt(c.m), std::cbrt(c.s)};
}

// One OKLab axis: its weights for the cube roots of l, m and s.
struct Axis {
    double l, m, s;

    double at(const Cones& roots) const { return l * roots.l + m * roots.m + s * roots.s; }
    // The least and the greatest value the axis takes over a box of cube
    // roots, each root between its value in `low` and in `high`.
    double least(const Cones& low, const Cones& high) const {
        return at({l > 0 ? low.l : high.l, m > 0 ? low.m : high.m, s > 0 ? low.s : high.s});
    }
    double greatest(const Cones& low, const Cones& high) const {
        return at({l > 0 ? high.l : low.l, m > 0 ? high.m : low.m, s > 0 ? high.s : low.s});
    }
};

constexpr Axis kLightness{0.2104542553, 0.7936177850, -0.0040720468};
constexpr Axis kGreenRed{1.9779984951, -2.4285922050, 0.4505937099};
constexpr Axis kBlueYellow{0.0259040371, 0.7827717662, -0.8086757660};

Oklab labOf(int red, int green, int blue) {
    const Cones roots = cubeRoots(conesOf(red, green, blue));
    return {kLightness.at(roots), kGreenRed.at(roots), kBlueYellow.at(roots)};
}

// A named colour, under the one name that stands for it.
struct Entry {
    std::string_view name;
    std::uint32_t rgb;  // 0xRRGGBB
    Oklab lab;
};

std::uint32_t rgbOf(TColor color) {
    return static_cast<std::uint32_t>(redOf(color)) << 16 |
           static_cast<std::uint32_t>(greenOf(color)) << 8 |
           static_cast<std::uint32_t>(blueOf(color));
}

// Every colour of the list once, under its later name, in alphabetical order.
std::vector<Entry> makeEntries() {
    std::vector<Entry> entries;
    for (const NamedColor& named : namedColors()) {
        const auto same = std::ranges::find(entries, named.rgb, &Entry::rgb);
        if (same != entries.end()) {
            // The list is sorted by name, so this name comes later.
            same->name = named.name;
            continue;
        }
        const int r = static_cast<int>(named.rgb >> 16 & 0xFF);
        const int g = static_cast<int>(named.rgb >> 8 & 0xFF);
        const int b = static_cast<int>(named.rgb & 0xFF);
        entries.push_back({named.name, named.rgb, labOf(r, g, b)});
    }
    std::ranges::sort(entries, {}, &Entry::name);
    return entries;
}

const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = makeEntries();
    return all;
}

// Searching all the names for every colour would be slow; so the RGB cube is
// cut into cells of 8 x 8 x 8 colours, and each cell keeps the few names that
// can be nearest to a colour inside it. A cell's colours lie in a box in
// OKLab, found from its darkest and lightest corners (the cone responses grow
// with every channel); a name can be nearest to a colour in the box only if
// its least distance to the box is no more than some name's greatest distance
// to it. The candidates keep the entries' order, so ties fall as they would
// in a search of every name. A cell finds its candidates when first asked,
// so naming a few colours costs a few cells, not the whole cube.
class CandidateGrid {
public:
    const Entry& nearest(int red, int green, int blue) {
        const Oklab lab = labOf(red, green, blue);
        const std::uint8_t* candidate =
            candidatesOf(red >> kCellBits, green >> kCellBits, blue >> kCellBits);
        // Plain pointers: this runs for every colour named, so even an
        // unoptimised build should not pay for a call per element.
        const std::uint8_t* const end = candidate + 1 + *candidate;
        const Entry* all = entries().data();
        const Entry* best = nullptr;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (++candidate; candidate != end; ++candidate) {
            const Entry& entry = all[*candidate];
            const double distance = squaredDistance(lab, entry.lab);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = &entry;
            }
        }
        return *best;
    }

private:
    static constexpr int kCellBits = 3;
    static constexpr std::size_t kCellsPerChannel = 256 >> kCellBits;
    static constexpr std::uint32_t kUnknown = std::numeric_limits<std::uint32_t>::max();

    // The cell's count of candidates, followed by their entry indices.
    const std::uint8_t* candidatesOf(int r, int g, int b) {
        const std::size_t cell =
            (static_cast<std::size_t>(r) * kCellsPerChannel + static_cast<std::size_t>(g)) *
                kCellsPerChannel +
            static_cast<std::size_t>(b);
        if (m_start[cell] == kUnknown) {
            m_start[cell] = static_cast<std::uint32_t>(m_candidates.size());
            addCandidates(r, g, b);
        }
        return m_candidates.data() + m_start[cell];
    }

    struct Range {
        double least, greatest;

        // Squared distance from x to the nearest and to the farthest end.
        double nearestSquared(double x) const {
            const double d = x < least ? least - x : (x > greatest ? x - greatest : 0.0);
            return d * d;
        }
        double farthestSquared(double x) const {
            const double d = std::max(x - least, greatest - x);
            return d * d;
        }
    };

    void addCandidates(int r, int g, int b) {
        constexpr int last = (1 << kCellBits) - 1;
        const Cones low = cubeRoots(conesOf(r << kCellBits, g << kCellBits, b << kCellBits));
        const Cones high = cubeRoots(
            conesOf((r << kCellBits) + last, (g << kCellBits) + last, (b << kCellBits) + last));
        // A margin far above rounding error and far below any distance that
        // matters keeps the box around every colour the cell holds.
        constexpr double margin = 1e-9;
        const std::array<Range, 3> box{{
            {kLightness.least(low, high) - margin, kLightness.greatest(low, high) + margin},
            {kGreenRed.least(low, high) - margin, kGreenRed.greatest(low, high) + margin},
            {kBlueYellow.least(low, high) - margin, kBlueYellow.greatest(low, high) + margin},
        }};
        const auto least = [&box](const Oklab& x) {
            return box[0].nearestSquared(x.lightness) + box[1].nearestSquared(x.a) +
                   box[2].nearestSquared(x.b);
        };
        const auto greatest = [&box](const Oklab& x) {
            return box[0].farthestSquared(x.lightness) + box[1].farthestSquared(x.a) +
                   box[2].farthestSquared(x.b);
        };
        const std::vector<Entry>& all = entries();
        double bound = std::numeric_limits<double>::infinity();
        for (const Entry& entry : all) bound = std::min(bound, greatest(entry.lab));
        const std::size_t countAt = m_candidates.size();
        m_candidates.push_back(0);
        // The list has fewer than 256 names, so an index and a count fit a byte.
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (least(all[i].lab) <= bound) {
                m_candidates.push_back(static_cast<std::uint8_t>(i));
                ++m_candidates[countAt];
            }
        }
    }

    std::vector<std::uint32_t> m_start = std::vector<std::uint32_t>(
        kCellsPerChannel * kCellsPerChannel * kCellsPerChannel, kUnknown);
    std::vector<std::uint8_t> m_candidates;
};

}  // namespace

ColorNameMatch nearestColorName(TColor color) {
    // One grid for each thread, which fills its cells as it meets them.
    thread_local CandidateGrid grid;
    // A named colour is nearest to itself, at no distance at all.
    const Entry& nearest = grid.nearest(redOf(color), greenOf(color), blueOf(color));
    return {nearest.name, nearest.rgb == rgbOf(color)};
}

std::string colorName(TColor color) {
    const ColorNameMatch match = nearestColorName(color);
    if (match.exact) return std::string(match.name);
    std::string text(kNearColorName);
    return text.replace(text.find("%1"), 2, match.name);
}

std::string hexTextWithName(std::string_view hexText, std::string_view separator) {
    std::string text(hexText);
    if (const auto color = plainHexColor(hexText)) text.append(separator).append(colorName(*color));
    return text;
}

}  // namespace tessaline
