// SPDX-License-Identifier: MIT
// The three picture records that the build encodes: their record fields and
// the layout of their JFIF data, segment by segment.
#include <gtest/gtest.h>

#include <QtEndian>
#include <array>
#include <cstdio>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "strip_test_support.h"

namespace {

using strip_test::byteAt;
using strip_test::Segment;

using tessaline::strips::Strip;

// N of the original pictures, for a size comparison.
int documentedN(const Strip& strip) {
    // Names other than imgRed and imgGreen fall through to 814. RecordHoldsClassNameAndLength
    // allows 10 percent either way, so for 843 a length from 759 to 927 passes.
    return strip.name == "imgRed" ? 843 : strip.name == "imgGreen" ? 866 : 814;
}

// Runs each TEST_P once per strip. SetUp reads the record afresh for each test and derives the
// JFIF bytes and then the header segments from it, so the order of its three steps matters.
class StripRecordTest : public testing::TestWithParam<Strip> {
protected:
    void SetUp() override {
        record = strip_test::stripRecord(GetParam().name);
        jfif = strip_test::jfifOf(record);
        // Parsing stops after the SOS segment, so coded data never appears as a segment.
        segments = strip_test::headerSegments(jfif);
    }
    QByteArray record;
    QByteArray jfif;
    std::vector<Segment> segments;
};

// Natural-order index of each zigzag position, as DQT segments store tables.
std::array<int, 64> zigzagOrder() {
    std::array<int, 64> order{};
    int i = 0;
    // Each sum is one anti-diagonal, where row + col is constant. Odd sums walk downwards and even
    // sums upwards, which gives 0, 1, 8, 16, 9, 2 as the first entries.
    for (int sum = 0; sum < 15; ++sum) {
        for (int k = 0; k <= sum; ++k) {
            const int row = sum % 2 ? k : sum - k;
            const int col = sum - row;
            // From sum 8 on, the diagonals reach outside the 8 x 8 block. Skipping those cells
            // without advancing i leaves exactly 64 entries.
            if (row < 8 && col < 8) order[i++] = row * 8 + col;
        }
    }
    return order;
}

// libjpeg's own copies of the standard tables: at quality 50 its quantisation
// tables are exactly Annex K.1 and K.2; its default Huffman tables are Annex K.3.
struct StandardTables {
    std::array<std::array<unsigned, 64>, 2> quant{};
    std::array<JHUFF_TBL, 4> huffman{};  // DC0, DC1, AC0, AC1
};

StandardTables standardTables() {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error handler must be in place before jpeg_create_compress, which may already report
    // errors through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // jpeg_set_defaults reads the input colour space, so it has to be set first. The defaults also
    // install the Huffman tables copied below.
    cinfo.in_color_space = JCS_RGB;
    cinfo.input_components = 3;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 50, TRUE);
    StandardTables tables;
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < 64; ++i) tables.quant[t][i] = cinfo.quant_tbl_ptrs[t]->quantval[i];
    }
    // The tables are copied by value because jpeg_destroy_compress frees the memory that these
    // pointers refer to.
    tables.huffman = {*cinfo.dc_huff_tbl_ptrs[0], *cinfo.dc_huff_tbl_ptrs[1],
                      *cinfo.ac_huff_tbl_ptrs[0], *cinfo.ac_huff_tbl_ptrs[1]};
    jpeg_destroy_compress(&cinfo);
    return tables;
}

TEST_P(StripRecordTest, RecordHoldsClassNameAndLength) {
    // Fatal on failure, because the reads below need the whole record header to be there.
    ASSERT_GE(record.size(), strip_test::kRecordHeader);
    // Written out here rather than taken from the layout header, which the
    // records were made with.
    EXPECT_EQ(byteAt(record, 0), 10);
    EXPECT_EQ(record.mid(1, 10), QByteArray("TJPEGImage"));
    // The length is a 32-bit little-endian number at bytes 11 to 14, after the name's length byte
    // and its 10 characters. The offset is unaligned, which qFromLittleEndian can read.
    const quint32 n = qFromLittleEndian<quint32>(record.constData() + 11);
    EXPECT_EQ(n, static_cast<quint32>(record.size() - strip_test::kRecordHeader));
    // Encoded with the same parameters, the size stays near the original's.
    EXPECT_NEAR(static_cast<double>(n), documentedN(GetParam()), documentedN(GetParam()) * 0.1);
}

TEST_P(StripRecordTest, SegmentsComeInOrderWithTheirSizes) {
    ASSERT_EQ(jfif.left(2), QByteArray("\xFF\xD8"));
    struct Expected {
        std::uint8_t marker;
        int length;  // the length field: payload + 2
    };
    // Lengths follow from the contents: DQT is 2 + 2 * 65 = 132, and DHT is 2 + 2 * (17 + 12) + 2
    // * (17 + 162) = 418.
    const std::vector<Expected> expected = {{0xE0, 16},  {0xFE, 31}, {0xDB, 132},
                                            {0xC4, 418}, {0xC0, 17}, {0xDA, 12}};
    // Must be fatal, since the loop indexes segments by the expected count.
    ASSERT_EQ(segments.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(segments[i].marker, expected[i].marker) << "segment " << i;
        // The payload holds the bytes really present, so a segment cut short by the end of the
        // data fails here even if its length field is right.
        EXPECT_EQ(segments[i].payload.size() + 2, expected[i].length) << "segment " << i;
    }
}

TEST_P(StripRecordTest, HeaderIs642BytesAndScanEndsAtEoi) {
    const qsizetype start = strip_test::entropyStart(jfif);
    ASSERT_EQ(jfif.right(2), QByteArray("\xFF\xD9"));
    const qsizetype entropy = jfif.size() - 2 - start;
    // SOI and EOI take 2 bytes each, and the six segments take their lengths plus 2 marker bytes
    // each: 2 + (626 + 12) + 2 = 642. The coded data therefore starts at offset 640.
    EXPECT_EQ(jfif.size() - entropy, 642);
    // One scan without restart intervals: no marker inside the coded data,
    // only stuffed 0xFF 0x00 pairs.
    for (qsizetype i = start; i < jfif.size() - 2; ++i) {
        if (byteAt(jfif, i) == 0xFF) {
            // For the last coded byte, i + 1 is the 0xFF of EOI, so a lone 0xFF at the end of the
            // scan fails too.
            ASSERT_EQ(byteAt(jfif, i + 1), 0x00) << "marker inside the scan at " << i;
            ++i;
        }
    }
}

TEST_P(StripRecordTest, App0IsJfif101At200Dpi) {
    const QByteArray app0 = strip_test::segment(segments, 0xE0).payload;
    // The explicit length 14 is needed because the text contains zero bytes. After the version
    // 1.01 come unit 1 (dots per inch), 0x00C8 = 200 for both densities, and an empty thumbnail.
    const QByteArray expected("JFIF\0\x01\x01\x01\x00\xC8\x00\xC8\x00\x00", 14);
    EXPECT_EQ(app0, expected);
}

TEST_P(StripRecordTest, CommentIs29BytesOfText) {
    const QByteArray comment = strip_test::segment(segments, 0xFE).payload;
    EXPECT_EQ(comment.size(), 29);
    EXPECT_TRUE(comment.startsWith("Tessaline"));
}

TEST_P(StripRecordTest, QuantisationTablesAreAnnexKScaledBy102Over100) {
    const QByteArray dqt = strip_test::segment(segments, 0xDB).payload;
    ASSERT_EQ(dqt.size(), 130);
    const StandardTables standard = standardTables();
    const std::array<int, 64> zigzag = zigzagOrder();
    for (int t = 0; t < 2; ++t) {
        // Each table takes 65 bytes: one for precision and table number, then 64 entries.
        // Precision 0 in the high four bits makes the first byte equal to t.
        const qsizetype base = t * 65;
        EXPECT_EQ(byteAt(dqt, base), t) << "8-bit entries, table " << t;
        for (int i = 0; i < 64; ++i) {
            // The file stores entries in zigzag order while libjpeg's quantval is in natural
            // order, so position 2 in the file is compared with natural index 8.
            const unsigned natural = zigzag[i];
            EXPECT_EQ(static_cast<unsigned>(byteAt(dqt, base + 1 + i)),
                      standard.quant[t][natural] * 102 / 100)
                << "table " << t << ", natural index " << natural;
        }
    }
    // The fraction is dropped, not rounded: luminance entries at natural indexes.
    struct Entry {
        int natural;
        int value;
    };
    std::array<int, 64> luminance{};
    for (int i = 0; i < 64; ++i) luminance[zigzag[i]] = byteAt(dqt, 1 + i);
    // Index 48 shows the difference: 49 * 102 / 100 is 49.98, which gives 49 where rounding would
    // give 50. Likewise 99 at index 63 becomes 100, not 101.
    for (const Entry e : {Entry{0, 16}, Entry{48, 49}, Entry{6, 52}, Entry{63, 100}, Entry{61, 102},
                          Entry{53, 123}}) {
        EXPECT_EQ(luminance[e.natural], e.value) << "natural index " << e.natural;
    }
}

TEST_P(StripRecordTest, HuffmanTablesAreAnnexK3InOrderDc0Dc1Ac0Ac1) {
    const QByteArray dht = strip_test::segment(segments, 0xC4).payload;
    const StandardTables standard = standardTables();
    // The high four bits give the class, 0 for DC and 1 for AC, and the low four bits the table
    // number.
    const std::array<int, 4> classAndId = {0x00, 0x01, 0x10, 0x11};
    qsizetype at = 0;
    for (int t = 0; t < 4; ++t) {
        // The class byte and 16 counts occupy 17 bytes, and at least one value must follow.
        // Checking first keeps the reads below inside the payload.
        ASSERT_LT(at + 17, dht.size());
        EXPECT_EQ(byteAt(dht, at), classAndId[t]) << "table " << t;
        int count = 0;
        for (int len = 1; len <= 16; ++len) {
            // libjpeg leaves bits[0] unused, so the count for code length len sits at index len on
            // both sides.
            EXPECT_EQ(byteAt(dht, at + len), standard.huffman[t].bits[len])
                << "table " << t << ", code length " << len;
            count += byteAt(dht, at + len);
        }
        // The counts add up to the number of values, which must fit before they are read.
        ASSERT_LE(at + 17 + count, dht.size());
        for (int v = 0; v < count; ++v) {
            EXPECT_EQ(byteAt(dht, at + 17 + v), standard.huffman[t].huffval[v])
                << "table " << t << ", value " << v;
        }
        at += 17 + count;
    }
    // The four tables must fill the payload exactly, 416 bytes, with nothing left over.
    EXPECT_EQ(at, dht.size());
}

TEST_P(StripRecordTest, FrameIsBaseline304x10WithoutSubsampling) {
    const QByteArray sof = strip_test::segment(segments, 0xC0).payload;
    // 8-bit samples, height 0x000A = 10, width 0x0130 = 304, three components. Each component has
    // sampling 0x11, that is 1 x 1; the first uses quantisation table 0 and the others table 1.
    const QByteArray expected(
        "\x08\x00\x0A\x01\x30\x03"
        "\x01\x11\x00"
        "\x02\x11\x01"
        "\x03\x11\x01",
        15);
    EXPECT_EQ(sof, expected);
}

TEST_P(StripRecordTest, OneInterleavedScanOverAllComponents) {
    const QByteArray sos = strip_test::segment(segments, 0xDA).payload;
    // Component 1 uses DC and AC table 0, and components 2 and 3 use table 1 for both. The last
    // three bytes cover coefficients 0 to 63 in one pass, as baseline requires.
    const QByteArray expected("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10);
    EXPECT_EQ(sos, expected);
}

TEST(StripRecordsTogether, AgreeUpToTheirCodedData) {
    const QByteArray red = strip_test::jfifOf(strip_test::stripRecord("imgRed"));
    for (const char* name : {"imgGreen", "imgBlue"}) {
        const QByteArray other = strip_test::jfifOf(strip_test::stripRecord(name));
        // 640 is the 642 bytes of fixed layout less the 2 of EOI, so this compares SOI and the
        // header segments.
        EXPECT_EQ(other.left(640), red.left(640)) << name;
        EXPECT_NE(other.mid(640), red.mid(640)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, StripRecordTest, testing::ValuesIn(tessaline::strips::kStrips),
                         [](const testing::TestParamInfo<Strip>& info) {
                             // The strip's name becomes the test name's suffix, so it must be
                             // unique and contain just characters that GoogleTest accepts in
                             // names.
                             return std::string(info.param.name);
                         });

}  // namespace
