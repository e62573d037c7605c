// SPDX-License-Identifier: MIT
// TJPEGImage and the picture-kind registry: loading records, decoding the
// strips with real libjpeg, the palette path, and damaged or hostile records.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QtEndian>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
// jerror.h gives libjpeg's message numbers.
#include <jerror.h>

#include "strip_test_support.h"
#include "ui/strips/graphic_errors.h"
#include "ui/strips/jpeg_image.h"
#include "ui/strips/picture_kinds.h"

namespace {

using tessaline::EInvalidGraphic;
using tessaline::EJPEG;
using tessaline::TJPEGImage;

// Reads a whole record and hands the picture over under its real type. The cast comes before
// release(), so when it fails the exception leaves the object with its first owner, which frees
// it.
std::unique_ptr<TJPEGImage> loadJpeg(const QByteArray& record) {
    std::unique_ptr<tessaline::Graphic> graphic = tessaline::readPictureRecord(record);
    auto* jpeg = dynamic_cast<TJPEGImage*>(graphic.get());
    if (!jpeg) throw std::runtime_error("not a TJPEGImage");
    graphic.release();
    return std::unique_ptr<TJPEGImage>(jpeg);
}

// Depths handed to bitmap(): the first gives RGB888, the second an indexed image.
constexpr int kTrueColor = 24;
constexpr int kPaletteDisplay = 8;

TEST(PictureKinds, TJPEGImageIsTheOneKind) {
    const tessaline::PictureKind* kind = tessaline::findPictureKind("TJPEGImage");
    ASSERT_NE(kind, nullptr);
    // The object made by create() lives until the end of this statement, which is long enough for
    // the cast to look at it.
    EXPECT_NE(dynamic_cast<TJPEGImage*>(kind->create().get()), nullptr);
}

// A different case, a trailing space, a shortened name and an empty name must each give null, not
// the nearest match.
TEST(PictureKinds, LookupIsByExactName) {
    for (const char* name : {"tjpegimage", "TJPEGImage ", "TJPEG", "TJpegImage", ""}) {
        EXPECT_EQ(tessaline::findPictureKind(name), nullptr) << name;
    }
}

// ---- The strips, decoded ----

using tessaline::strips::Channel;
using tessaline::strips::Strip;

// Blue leaves the switch and is served by the last return, so the function has a value to return
// on every path.
int channelOf(QRgb pixel, Channel channel) {
    switch (channel) {
        case Channel::Red:
            return qRed(pixel);
        case Channel::Green:
            return qGreen(pixel);
        case Channel::Blue:
            break;
    }
    return qBlue(pixel);
}

// Checked independently of the encoder's integer rounding.
int idealRamp(int x) {
    // The last of 304 columns is 303, so that is the divisor: column 0 gives 0, column 152 gives
    // 127.92, rounded to 128, and column 303 gives 255.
    return static_cast<int>(std::lround(255.0 * x / 303));
}

// Runs its tests once per strip. Each test gets a newly loaded picture, so none starts with a
// bitmap that another test decoded.
class StripDecodeTest : public testing::TestWithParam<Strip> {
protected:
    void SetUp() override { picture = loadJpeg(strip_test::stripRecord(GetParam().name)); }
    std::unique_ptr<TJPEGImage> picture;
};

TEST_P(StripDecodeTest, LoadingReadsHeadersWithoutDecoding) {
    const long long before = TJPEGImage::decodeCount();
    // A second picture is loaded because the fixture's was loaded in SetUp, before the counter was
    // read; a decode during that load would go unseen.
    auto fresh = loadJpeg(strip_test::stripRecord(GetParam().name));
    EXPECT_EQ(fresh->width(), 304);
    EXPECT_EQ(fresh->height(), 10);
    EXPECT_FALSE(fresh->decodeTried());
    EXPECT_EQ(TJPEGImage::decodeCount(), before);
}

TEST_P(StripDecodeTest, DecodesOnceAndKeepsTheBitmap) {
    const long long before = TJPEGImage::decodeCount();
    const QImage first = picture->bitmap(kTrueColor);
    // QImage compares pixels here, so this shows that the contents are stable; the counter below
    // shows that they were not decoded again.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(picture->bitmap(kTrueColor), first);
    EXPECT_EQ(TJPEGImage::decodeCount(), before + 1);
    EXPECT_EQ(first.size(), QSize(304, 10));
    EXPECT_EQ(first.format(), QImage::Format_RGB888);
}

TEST_P(StripDecodeTest, RowsCarryOnlyHorizontalDetail) {
    const QImage image = picture->bitmap(kTrueColor);
    // JPEG codes blocks of 8 x 8 pixels. Rows 0-7 come from one row of blocks and rows 8 and 9
    // from the next, so rows are compared within a block row and not across its border.
    for (int y = 1; y < 8; ++y) {
        for (int x = 0; x < 304; ++x)
            ASSERT_EQ(image.pixel(x, y), image.pixel(x, 0)) << x << "," << y;
    }
    for (int x = 0; x < 304; ++x) ASSERT_EQ(image.pixel(x, 9), image.pixel(x, 8)) << x;
}

// Tolerances are those of the original pictures, which carry compression
// noise of the same kind: at most 8 levels in the main channel around the
// ideal ramp and at most 7 in the other two.
TEST_P(StripDecodeTest, IsARampOfItsChannelFromBlackToFull) {
    const QImage image = picture->bitmap(kTrueColor);
    const Channel channel = GetParam().channel;
    // The two other channels are held to their limit in all ten rows, including row 9, which a box
    // does not show.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 304; ++x) {
            const QRgb pixel = image.pixel(x, y);
            for (const Channel other : {Channel::Red, Channel::Green, Channel::Blue}) {
                if (other != channel) {
                    ASSERT_LE(channelOf(pixel, other), 7)
                        << "channel " << static_cast<int>(other) << " at " << x << "," << y;
                }
            }
        }
    }
    for (int y = 0; y < 8; ++y) {
        // The black end may reach 6, which is tighter than the 8 levels the ramp check below
        // allows.
        EXPECT_LE(channelOf(image.pixel(0, y), channel), 6) << "left end, row " << y;
        EXPECT_GE(channelOf(image.pixel(303, y), channel), 245) << "right end, row " << y;
    }
    // Rows 0-8 are the ones a box shows.
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 304; ++x) {
            ASSERT_NEAR(channelOf(image.pixel(x, y), channel), idealRamp(x), 8) << x << "," << y;
        }
    }
}

TEST_P(StripDecodeTest, RisesLinearly) {
    const QImage image = picture->bitmap(kTrueColor);
    const Channel channel = GetParam().channel;
    // Least-squares line through rows 0-8. The ideal ramp is 255/303 = 0.842
    // per column from 0; the originals fit 0.832-0.839 with offsets 1.3-2.4.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 304; ++x) {
            const double v = channelOf(image.pixel(x, y), channel);
            // Ends at 9 x 304 = 2736 samples, each weighing the same.
            n += 1;
            sx += x;
            sy += v;
            sxx += double(x) * x;
            sxy += x * v;
        }
    }
    // The usual closed form of a least-squares fit. The divisor cannot be zero, because x takes
    // 304 different values.
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double offset = (sy - slope * sx) / n;
    // Accepts slopes from 0.828 to 0.848, which includes the ideal 0.842, and offsets from -1 to
    // 4. A ramp that is bent or shifted as a whole can pass the pixel tolerance and still fail
    // here.
    EXPECT_NEAR(slope, 0.838, 0.01);
    EXPECT_NEAR(offset, 1.5, 2.5);
}

TEST_P(StripDecodeTest, PaletteDisplayGetsAtMost236Colors) {
    auto paletted = std::make_unique<TJPEGImage>();
    // Needs a picture of its own, made from the same JFIF bytes: a picture keeps the format of its
    // first decode, and the fixture's is used for the true-colour side of the comparison.
    paletted->loadFromJfif(picture->jfifData());
    const QImage image = paletted->bitmap(kPaletteDisplay);
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), 236);
    // A palette of a single colour would also meet the upper limit, so it is ruled out.
    EXPECT_GT(image.colorCount(), 1);
    // Still the same ramp: dithering moves single pixels, so compare the
    // means of 8 x 8 blocks.
    const QImage rgb = picture->bitmap(kTrueColor);
    const Channel channel = GetParam().channel;
    // 304 columns make 38 whole blocks, so no column is left over.
    for (int bx = 0; bx < 304; bx += 8) {
        double difference = 0;
        for (int y = 0; y < 8; ++y) {
            for (int x = bx; x < bx + 8; ++x) {
                // Differences keep their sign, so that a pixel dithered up cancels one dithered
                // down and the mean shows just a real shift in colour.
                difference +=
                    channelOf(image.pixel(x, y), channel) - channelOf(rgb.pixel(x, y), channel);
            }
        }
        // A block has 64 pixels, so a mean within 3 means that the summed difference is at most
        // 192 either way.
        EXPECT_NEAR(difference / 64, 0, 3) << "block at column " << bx;
    }
}

INSTANTIATE_TEST_SUITE_P(Strips, StripDecodeTest, testing::ValuesIn(tessaline::strips::kStrips),
                         [](const testing::TestParamInfo<Strip>& info) {
                             // The strip's name becomes part of the test's name. GoogleTest needs
                             // these to be unique and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(DisplayDepth, PaletteOnlyAtEightBitsOrLess) {
    const QByteArray jfif = strip_test::jfifOf(strip_test::stripRecord("imgGreen"));
    struct Case {
        int depth;
        QImage::Format format;
    };
    // The change of format lies between 8 and 15, so both neighbours of that border are in the
    // list.
    for (const Case c : {Case{1, QImage::Format_Indexed8}, Case{4, QImage::Format_Indexed8},
                         Case{8, QImage::Format_Indexed8}, Case{15, QImage::Format_RGB888},
                         Case{16, QImage::Format_RGB888}, Case{24, QImage::Format_RGB888},
                         Case{32, QImage::Format_RGB888}}) {
        // A new picture for each depth, since the first decode settles the format for later calls.
        TJPEGImage picture;
        picture.loadFromJfif(jfif);
        EXPECT_EQ(picture.bitmap(c.depth).format(), c.format) << "depth " << c.depth;
    }
}

TEST(DisplayDepth, ThePictureKeepsTheDepthOfItsFirstDecode) {
    auto picture = loadJpeg(strip_test::stripRecord("imgRed"));
    EXPECT_EQ(picture->bitmap(kPaletteDisplay).format(), QImage::Format_Indexed8);
    // Asking for 24 bits after an 8-bit decode still gives the indexed bitmap. Callers must
    // therefore look at the format they get and not assume it from the depth they passed.
    EXPECT_EQ(picture->bitmap(kTrueColor).format(), QImage::Format_Indexed8);
}

// ---- Damaged and hostile records ----

QByteArray withByte(QByteArray bytes, qsizetype at, int value) {
    // The array came in by value, so the caller's bytes stay unchanged. The index must lie inside
    // the array.
    bytes[at] = static_cast<char>(value);
    return bytes;
}

// The strip's JFIF data with its frame header's height and width replaced.
QByteArray withFrameSize(const QByteArray& jfif, int width, int height) {
    // The segment's offset is that of its marker. Adding 4 skips the two marker bytes and the two
    // length bytes and lands on the sample precision, with height at +1 and width at +3.
    const qsizetype sof = strip_test::segment(strip_test::headerSegments(jfif), 0xC0).offset + 4;
    QByteArray out = jfif;
    // JPEG stores these sizes with the high byte first: a height of 2049, or 0x0801, becomes 08
    // and then 01.
    out[sof + 1] = static_cast<char>(height >> 8);
    out[sof + 2] = static_cast<char>(height & 0xFF);
    out[sof + 3] = static_cast<char>(width >> 8);
    out[sof + 4] = static_cast<char>(width & 0xFF);
    return out;
}

QByteArray withN(QByteArray record, quint32 n) {
    // N is the record's 32-bit length of the JPEG data, low byte first, unlike the sizes inside
    // the JPEG data. The record must reach past these four bytes.
    qToLittleEndian<quint32>(n, record.data() + tessaline::picture_record::kJpegLengthOffset);
    return record;
}

// A small progressive JPEG whose last scan is repeated until it has `scans` scans.
QByteArray progressiveWithScans(int scans) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error manager must be in place before jpeg_create_compress, which can already report
    // through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // A null buffer with size 0 makes jpeg_mem_dest allocate one itself. The caller owns that
    // buffer afterwards and has to free it.
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = 16;
    cinfo.image_height = 16;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it is set first. The progressive script in turn
    // replaces what the defaults set up, so it comes after them.
    jpeg_set_defaults(&cinfo);
    jpeg_simple_progression(&cinfo);
    // The script's length is the number of scans the encoder will write, which is needed later to
    // work out how many copies to add.
    const int ownScans = cinfo.num_scans;
    jpeg_start_compress(&cinfo, TRUE);
    std::array<JSAMPLE, 16 * 3> row{};
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    // Copies the bytes, so the encoder's buffer can be freed below.
    QByteArray jfif(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&cinfo);
    std::free(out);

    // Coded data puts a zero byte after each 0xFF, so this pair cannot turn up inside a scan, and
    // the last match is the real start of the last scan.
    const qsizetype lastScan = jfif.lastIndexOf("\xFF\xDA");
    // The final two bytes are the end-of-image marker. They are left out of both the scan and the
    // start of the result, and put back once after the copies.
    const QByteArray scan = jfif.mid(lastScan, jfif.size() - 2 - lastScan);
    QByteArray result = jfif.left(jfif.size() - 2);
    // Adds the difference: with 10 scans of its own and 501 wanted, 491 copies follow. A request
    // below the picture's own number adds nothing and does not remove scans.
    for (int i = ownScans; i < scans; ++i) result += scan;
    return result + QByteArray("\xFF\xD9", 2);
}

// Loading reads the headers, while faults that show up in the scans come out at the first bitmap()
// call.
enum class Stage { Load, Decode };

// One way of damaging a record. `make` gets a good record and returns the bad one, and the other
// fields say where it must be refused and with what.
struct HostileCase {
    const char* what;
    std::function<QByteArray(const QByteArray& record)> make;
    Stage stage;            // where it is refused
    const char* className;  // of the exception
    std::string message;    // its message, or the start of it
};

// The number comes from libjpeg's own header, so the expected texts follow the library that the
// test is built with.
std::string jpegError(int code) {
    return "JPEG error #" + std::to_string(code);
}

const std::vector<HostileCase>& hostileCases() {
    using strip_test::jfifOf;
    using strip_test::recordOf;
    // The edits rely on the record's layout: a length byte, the 10 letters of the class name, four
    // bytes of N, then the JPEG data from offset 15. So mid(11) drops the class name, left(13)
    // stops inside N, and an N of size - 14 claims one byte more than the size - 15 that are
    // there.
    static const std::vector<HostileCase> cases = {
        {"empty record", [](const QByteArray&) { return QByteArray(); }, Stage::Load,
         "EInvalidGraphic", "picture record is empty"},
        {"class name past the end", [](const QByteArray& r) { return withByte(r.left(8), 0, 255); },
         Stage::Load, "EInvalidGraphic", "picture record ends early"},
        {"other class", [](const QByteArray& r) { return QByteArray("\x07TBitmap") + r.mid(11); },
         Stage::Load, "EInvalidGraphic", "unknown picture kind 'TBitmap'"},
        {"class name in lower case",
         [](const QByteArray& r) { return QByteArray("\x0Atjpegimage") + r.mid(11); }, Stage::Load,
         "EInvalidGraphic", "unknown picture kind 'tjpegimage'"},
        {"class name with a control byte", [](const QByteArray& r) { return withByte(r, 10, 1); },
         Stage::Load, "EInvalidGraphic", "unknown picture kind 'TJPEGImag\\x01'"},
        {"record ends inside N", [](const QByteArray& r) { return r.left(13); }, Stage::Load,
         "EInvalidGraphic", "picture record ends early"},
        {"N of 4 GiB", [](const QByteArray& r) { return withN(r, 0xFFFFFFFFu); }, Stage::Load,
         "EInvalidGraphic", "JPEG data of 4294967295 bytes runs past the end"},
        {"N one past the end",
         [](const QByteArray& r) { return withN(r, static_cast<quint32>(r.size() - 14)); },
         Stage::Load, "EInvalidGraphic", "JPEG data of"},
        {"record cut short", [](const QByteArray& r) { return r.left(r.size() - 100); },
         Stage::Load, "EInvalidGraphic", "JPEG data of"},
        {"bytes after the picture", [](const QByteArray& r) { return r + QByteArray(1, '\0'); },
         Stage::Load, "EInvalidGraphic", "picture record has 1 bytes after its picture"},
        {"no JPEG data", [](const QByteArray&) { return recordOf(QByteArray()); }, Stage::Load,
         "EJPEG", jpegError(JERR_INPUT_EMPTY)},
        {"not JPEG", [](const QByteArray&) { return recordOf("GIF89a, not a JPEG file"); },
         Stage::Load, "EJPEG", jpegError(JERR_NO_SOI)},
        {"headers cut before the frame",
         [](const QByteArray& r) {
             const QByteArray jfif = jfifOf(r);
             // Cutting at the frame header's marker keeps the segments before it intact, so the
             // data simply ends before any picture is announced.
             return recordOf(
                 jfif.left(strip_test::segment(strip_test::headerSegments(jfif), 0xC0).offset));
         },
         Stage::Load, "EJPEG", jpegError(JERR_NO_IMAGE)},
        {"12-bit samples",
         [](const QByteArray& r) {
             const QByteArray jfif = jfifOf(r);
             const qsizetype sof =
                 strip_test::segment(strip_test::headerSegments(jfif), 0xC0).offset + 4;
             // The first byte after the length is the sample precision.
             return recordOf(withByte(jfif, sof, 12));
         },
         Stage::Load, "EJPEG", jpegError(JERR_BAD_PRECISION)},
        {"zero width",
         [](const QByteArray& r) { return recordOf(withFrameSize(jfifOf(r), 0, 10)); }, Stage::Load,
         "EJPEG", jpegError(JERR_EMPTY_IMAGE)},
        {"frame of 65500 x 65500",
         [](const QByteArray& r) { return recordOf(withFrameSize(jfifOf(r), 65500, 65500)); },
         Stage::Load, "EInvalidGraphic", "JPEG picture of 65500 x 65500 pixels is too large"},
        {"frame one row over the limit",
         [](const QByteArray& r) { return recordOf(withFrameSize(jfifOf(r), 2048, 2049)); },
         Stage::Load, "EInvalidGraphic", "JPEG picture of 2048 x 2049 pixels is too large"},
        {"scan names an undefined Huffman table",
         [](const QByteArray& r) {
             const QByteArray jfif = jfifOf(r);
             const qsizetype sos =
                 strip_test::segment(strip_test::headerSegments(jfif), 0xDA).offset + 4;
             // After the component count come pairs of component id and table numbers, so +4 is
             // the second component's tables. 0x22 names table 2 for both DC and AC. The headers
             // still parse, and the undefined table is missed when decoding starts.
             return recordOf(withByte(jfif, sos + 4, 0x22));  // component 2: tables 2
         },
         Stage::Decode, "EJPEG", jpegError(JERR_NO_HUFF_TABLE)},
        {"progressive data with endless scans",
         [](const QByteArray&) {
             // One scan over the limit, the smallest number that must be refused.
             return recordOf(progressiveWithScans(TJPEGImage::kMaxScans + 1));
         },
         Stage::Decode, "EInvalidGraphic", "JPEG data has more than 500 scans"},
    };
    return cases;
}

TEST(HostileRecords, AreRefusedWithAClearError) {
    const QByteArray good = strip_test::stripRecord("imgRed");
    for (const HostileCase& c : hostileCases()) {
        SCOPED_TRACE(c.what);
        const QByteArray record = c.make(good);
        // Declared outside the try block so that the handler can see how far things got: still
        // null when loading threw, set when the decode did.
        std::unique_ptr<tessaline::Graphic> picture;
        try {
            picture = tessaline::readPictureRecord(record);
            if (c.stage == Stage::Decode) static_cast<TJPEGImage&>(*picture).bitmap(kTrueColor);
            ADD_FAILURE() << "accepted";
        } catch (const tessaline::Exception& e) {
            EXPECT_EQ(c.stage == Stage::Load, picture == nullptr);
            EXPECT_STREQ(e.className(), c.className);
            // Compares the start alone, so a case may leave out the part of the message that
            // depends on the record's size.
            EXPECT_EQ(e.message().substr(0, c.message.size()), c.message) << e.message();
        }
    }
}

// Limits that are not reached must not refuse good pictures.
TEST(HostileRecords, LimitsLeaveRoomForOrdinaryPictures) {
    const QByteArray jfif = strip_test::jfifOf(strip_test::stripRecord("imgRed"));
    TJPEGImage atPixelLimit;
    // 2048 x 2048 is the largest size tried that passes, one row less than the refused case. It is
    // loaded and not decoded, because the scan holds data for just 304 x 10 pixels.
    EXPECT_NO_THROW(atPixelLimit.loadFromJfif(withFrameSize(jfif, 2048, 2048)));
    TJPEGImage atScanLimit;
    atScanLimit.loadFromJfif(progressiveWithScans(TJPEGImage::kMaxScans));
    EXPECT_EQ(atScanLimit.bitmap(kTrueColor).size(), QSize(16, 16));
}

// libjpeg reports coded data that ends early only as a warning and pads the
// rest of the picture; that decodes to a full-size picture without an error.
TEST(HostileRecords, TruncatedScanDecodesPadded) {
    const QByteArray jfif = strip_test::jfifOf(strip_test::stripRecord("imgBlue"));
    const qsizetype start = strip_test::entropyStart(jfif);
    TJPEGImage picture;
    // Keeps 20 bytes of coded data and drops the rest together with the end-of-image marker.
    picture.loadFromJfif(jfif.left(start + 20));
    EXPECT_EQ(picture.bitmap(kTrueColor).size(), QSize(304, 10));
    // Blocks after the end of the data are left empty: mid-grey.
    EXPECT_EQ(picture.bitmap(kTrueColor).pixel(303, 9), qRgb(128, 128, 128));
}

TEST(FailedDecode, IsReportedOnceAndNotRetried) {
    const QByteArray jfif = strip_test::jfifOf(strip_test::stripRecord("imgGreen"));
    const qsizetype sos = strip_test::segment(strip_test::headerSegments(jfif), 0xDA).offset + 4;
    TJPEGImage picture;
    // Spoils the scan header, not the frame, so that loading succeeds and the error waits for the
    // first draw.
    picture.loadFromJfif(withByte(jfif, sos + 2, 0x33));  // component 1: tables 3
    QImage target(305, 9, QImage::Format_RGB32);
    // A plain grey target shows up anything that a failed draw might have painted.
    target.fill(Qt::gray);
    const long long before = TJPEGImage::decodeCount();
    QPainter painter(&target);
    try {
        picture.draw(painter, QPoint(0, 0), kTrueColor);
        ADD_FAILURE() << "drawn";
    } catch (const EJPEG& e) {
        EXPECT_EQ(e.message(), jpegError(JERR_NO_HUFF_TABLE));
        EXPECT_EQ(e.messageCode(), JERR_NO_HUFF_TABLE);
    }
    // The second draw must neither throw nor paint. A box is painted again and again, and one bad
    // picture would otherwise raise its error at each paint.
    EXPECT_NO_THROW(picture.draw(painter, QPoint(0, 0), kTrueColor));
    painter.end();
    // A failed attempt counts as a decode too, so one more, not two, shows that nothing was
    // retried.
    EXPECT_EQ(TJPEGImage::decodeCount(), before + 1);
    EXPECT_TRUE(picture.bitmap(kTrueColor).isNull());
    EXPECT_EQ(target.pixel(100, 4), QColor(Qt::gray).rgb());
}

}  // namespace
