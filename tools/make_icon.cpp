// SPDX-License-Identifier: MIT
// Builds the application icon from its pixel table: a 32 x 32, 16-colour
// .ico for the Windows resource script, and PNGs for the desktop, enlarged
// pixel for pixel.
//   make_icon PIXELS.txt ICON.ico PNG_PREFIX SIZE...
// writes ICON.ico and PNG_PREFIX_SIZE.png for each SIZE (a multiple of 32).
#include <QImage>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 32;
constexpr int kLeft = 5;
constexpr int kTop = 6;
constexpr int kWidth = 22;
constexpr int kHeight = 20;
constexpr int kColorRowBytes = kSide / 2;  // 4 bits a pixel
constexpr int kMaskRowBytes = kSide / 8;   // 1 bit a pixel, rows already 4-byte aligned

// The standard 16-colour palette as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// A palette index for every pixel of the icon, or -1 where it is transparent.
using Pixels = std::array<std::array<int, kSide>, kSide>;

Pixels readPixels(const char* path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(std::string("cannot read ") + path);
    Pixels pixels;
    for (auto& row : pixels) row.fill(-1);
    int rows = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        if (rows == kHeight) throw std::runtime_error("more than 20 rows of pixels");
        if (line.size() != kWidth)
            throw std::runtime_error("row " + std::to_string(rows + 1) + " is not 22 pixels");
        for (int x = 0; x < kWidth; ++x) {
            const auto digit = static_cast<unsigned char>(line[x]);
            if (!std::isxdigit(digit))
                throw std::runtime_error("row " + std::to_string(rows + 1) +
                                         " holds a character that is no palette index");
            const int index = std::stoi(std::string(1, line[x]), nullptr, 16);
            pixels[kTop + rows][kLeft + x] = index;
        }
        ++rows;
    }
    if (rows != kHeight) throw std::runtime_error("fewer than 20 rows of pixels");
    return pixels;
}

void put16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// ICONDIR, one ICONDIRENTRY, then the image: BITMAPINFOHEADER (height
// doubled for colour bits and mask), palette, colour bits and AND mask, both
// bottom-up.
std::vector<unsigned char> icoFile(const Pixels& pixels) {
    constexpr std::uint32_t headerBytes = 40;
    constexpr std::uint32_t paletteBytes = 16 * 4;
    constexpr std::uint32_t colorBytes = kColorRowBytes * kSide;
    constexpr std::uint32_t maskBytes = kMaskRowBytes * kSide;
    constexpr std::uint32_t imageBytes = headerBytes + paletteBytes + colorBytes + maskBytes;
    constexpr std::uint32_t imageOffset = 6 + 16;

    std::vector<unsigned char> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon
    put16(out, 1);  // one image
    out.push_back(kSide);
    out.push_back(kSide);
    out.push_back(16);  // colours
    out.push_back(0);   // reserved
    put16(out, 1);      // planes
    put16(out, 4);      // bits a pixel
    put32(out, imageBytes);
    put32(out, imageOffset);

    put32(out, headerBytes);
    put32(out, kSide);
    put32(out, 2 * kSide);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);  // no compression
    put32(out, colorBytes + maskBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    for (const std::uint32_t rgb : kPalette) {
        out.push_back(rgb & 0xFF);
        out.push_back((rgb >> 8) & 0xFF);
        out.push_back((rgb >> 16) & 0xFF);
        out.push_back(0);
    }
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; x += 2) {
            const int left = std::max(pixels[y][x], 0);
            const int right = std::max(pixels[y][x + 1], 0);
            out.push_back(static_cast<unsigned char>(left << 4 | right));
        }
    }
    for (int y = kSide - 1; y >= 0; --y) {
        for (int x = 0; x < kSide; x += 8) {
            unsigned char bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (pixels[y][x + bit] < 0) bits |= 0x80 >> bit;
            out.push_back(bits);
        }
    }
    if (out.size() != imageOffset + imageBytes) throw std::logic_error("icon size");
    return out;
}

QImage imageOf(const Pixels& pixels) {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int index = pixels[y][x];
            image.setPixel(x, y, index < 0 ? 0u : 0xFF000000u | kPalette[index]);
        }
    return image;
}

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: make_icon PIXELS.txt ICON.ico PNG_PREFIX SIZE...\n", stderr);
        return 2;
    }
    try {
        const Pixels pixels = readPixels(argv[1]);
        writeFile(argv[2], icoFile(pixels));
        const QImage image = imageOf(pixels);
        for (int arg = 4; arg < argc; ++arg) {
            const int size = std::stoi(argv[arg]);
            if (size <= 0 || size % kSide != 0)
                throw std::runtime_error("a size must be a multiple of 32");
            const std::string path = std::string(argv[3]) + "_" + argv[arg] + ".png";
            // Whole multiples with nearest-neighbour sampling keep the pixels crisp.
            if (!image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .save(QString::fromStdString(path), "PNG"))
                throw std::runtime_error("cannot write " + path);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
