// SPDX-License-Identifier: MIT
// The built application icon: the .ico read back field by field and pixel by
// pixel against the pixel table, and the desktop PNGs against the .ico.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kSide = 32;

std::vector<unsigned char> readBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned u16(const std::vector<unsigned char>& b, std::size_t at) {
    return b.at(at) | b.at(at + 1) << 8;
}

std::uint32_t u32(const std::vector<unsigned char>& b, std::size_t at) {
    return u16(b, at) | static_cast<std::uint32_t>(u16(b, at + 2)) << 16;
}

// The icon's 22 x 20 pixels, written out here rather than read from the table
// the icon is built from, so a changed pixel there shows: one palette index
// (hexadecimal) a pixel, row 6 of the icon first, column 5 at the left.
constexpr std::array<std::string_view, 20> kRows = {
    "8888888888888888888888", "8F0CCCCCCCCCCCCCC0F0F0", "8000000000000000000000",
    "8F7F7F7F7F7F7F7F7F7F70", "87F7F0000000000000F7F0", "8F7F709990BBB0CCC07F70",
    "87F7F09990BBB0CCC0F7F0", "8F7F709990BBB0CCC07F70", "87F7F0000000000000F7F0",
    "8F7F708880FFF000007F70", "87F7F08880FFF00000F7F0", "8F7F708880FFF000007F70",
    "87F7F0000000000000F7F0", "8F7F70AAA0EEE0DDD07F70", "87F7F0AAA0EEE0DDD0F7F0",
    "8F7F70AAA0EEE0DDD07F70", "87F7F0000000000000F7F0", "8F7F7F7F7F7F7F7F7F7F70",
    "87F7F7F7F7F7F7F7F7F7F0", "8000000000000000000000",
};

// The whole 32 x 32 icon: a palette index a pixel, -1 where it is transparent.
using Table = std::array<std::array<int, kSide>, kSide>;

Table expectedTable() {
    Table table;
    for (auto& row : table) row.fill(-1);
    for (std::size_t y = 0; y < kRows.size(); ++y)
        for (std::size_t x = 0; x < kRows[y].size(); ++x)
            table.at(6 + y).at(5 + x) = std::stoi(std::string(1, kRows[y][x]), nullptr, 16);
    return table;
}

// The standard 16-colour palette, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

class Icon : public testing::Test {
protected:
    std::vector<unsigned char> ico = readBytes(TESSALINE_ICON_FILE);
    Table table = expectedTable();
};

TEST_F(Icon, IsOneThirtyTwoPixelSixteenColorImage) {
    ASSERT_EQ(ico.size(), 6u + 16u + 744u);
    EXPECT_EQ(u16(ico, 0), 0u);  // reserved
    EXPECT_EQ(u16(ico, 2), 1u);  // an icon, not a cursor
    EXPECT_EQ(u16(ico, 4), 1u);  // one image
    EXPECT_EQ(ico[6], kSide);
    EXPECT_EQ(ico[7], kSide);
    EXPECT_EQ(ico[8], 16);
    EXPECT_EQ(ico[9], 0);
    EXPECT_EQ(u16(ico, 10), 1u);  // planes
    EXPECT_EQ(u16(ico, 12), 4u);  // bits a pixel
    EXPECT_EQ(u32(ico, 14), 744u);
    EXPECT_EQ(u32(ico, 18), 22u);

    const std::size_t header = 22;
    EXPECT_EQ(u32(ico, header), 40u);
    EXPECT_EQ(u32(ico, header + 4), 32u);
    EXPECT_EQ(u32(ico, header + 8), 64u);  // colour bits and mask
    EXPECT_EQ(u16(ico, header + 12), 1u);
    EXPECT_EQ(u16(ico, header + 14), 4u);
    EXPECT_EQ(u32(ico, header + 16), 0u);  // uncompressed
    for (int i = 0; i < 16; ++i) {
        const std::size_t at = header + 40 + 4 * i;
        const std::uint32_t rgb = ico[at + 2] << 16 | ico[at + 1] << 8 | ico[at];
        EXPECT_EQ(rgb, kPalette[i]) << "palette entry " << i;
        EXPECT_EQ(ico[at + 3], 0) << "palette entry " << i;
    }
}

TEST_F(Icon, EveryPixelIsTheTables) {
    ASSERT_EQ(ico.size(), 766u);
    const std::size_t color = 22 + 40 + 64;
    const std::size_t mask = color + 512;
    for (int y = 0; y < kSide; ++y) {
        const int row = kSide - 1 - y;  // stored bottom-up
        for (int x = 0; x < kSide; ++x) {
            const unsigned char pair = ico[color + row * 16 + x / 2];
            const int index = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
            const bool transparent = (ico[mask + row * 4 + x / 8] >> (7 - x % 8)) & 1;
            const int expected = table[y][x];
            EXPECT_EQ(transparent, expected < 0) << "mask at " << x << "," << y;
            EXPECT_EQ(index, std::max(expected, 0)) << "colour at " << x << "," << y;
            const bool inside = x >= 5 && x <= 26 && y >= 6 && y <= 25;
            EXPECT_EQ(inside, !transparent) << x << "," << y;
        }
    }
}

// The picture the table describes: edges, title row, and the nine squares.
TEST_F(Icon, TableShowsTheWindowWithNineColorSquares) {
    for (int x = 5; x <= 26; ++x) EXPECT_EQ(table[6][x], 8) << "grey top edge at " << x;
    for (int y = 6; y <= 25; ++y) EXPECT_EQ(table[y][5], 8) << "grey left edge at " << y;
    for (int x = 6; x <= 26; ++x) EXPECT_EQ(table[25][x], 0) << "black bottom edge at " << x;
    for (int y = 7; y <= 25; ++y) EXPECT_EQ(table[y][26], 0) << "black right edge at " << y;
    const int title[] = {15, 0,  12, 12, 12, 12, 12, 12, 12, 12,
                         12, 12, 12, 12, 12, 12, 0,  15, 0,  15};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(table[7][6 + i], title[i]) << "title row at " << i;
    const int squares[3][3] = {{9, 11, 12}, {8, 15, 0}, {10, 14, 13}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx)
                    EXPECT_EQ(table[11 + 4 * row + dy][11 + 4 * col + dx], squares[row][col])
                        << "square " << row << "," << col;
}

QImage expectedImage(const Table& table) {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            image.setPixel(x, y, table[y][x] < 0 ? 0u : 0xFF000000u | kPalette[table[y][x]]);
    return image;
}

// Qt's own .ico reader, an independent reading of the same file.
TEST_F(Icon, ReadsTheSameWithQt) {
    const QImage read = QImage(QStringLiteral(TESSALINE_ICON_FILE));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), expectedImage(table));
}

TEST_F(Icon, DesktopPngsEnlargeItPixelForPixel) {
    const QImage small = expectedImage(table);
    for (const int size : {32, 64, 128, 256}) {
        const QImage png = QImage(QStringLiteral(TESSALINE_ICON_PNG_PREFIX "_%1.png").arg(size))
                               .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(png.size(), QSize(size, size));
        const int scale = size / kSide;
        int wrong = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (png.pixel(x, y) != small.pixel(x / scale, y / scale)) ++wrong;
        EXPECT_EQ(wrong, 0) << size;
    }
}

}  // namespace
