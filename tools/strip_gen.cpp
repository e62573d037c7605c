// SPDX-License-Identifier: MIT
// Build-time generator of the three gradient-strip picture records (imgRed,
// imgGreen, imgBlue): a 304 x 10 ramp per channel, encoded with libjpeg as a
// baseline JFIF file whose header is laid out as one DQT and one DHT segment
// before the frame header, then wrapped in a TJPEGImage picture record.
//
//   strip_gen <output directory>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "ui/strips/picture_record.h"
#include "ui/strips/strip_table.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using tessaline::strips::kHeight;
using tessaline::strips::kWidth;

constexpr char kComment[] = "Tessaline strip generator 1.0";
static_assert(sizeof kComment - 1 == 29, "the comment segment carries 29 bytes of text");

// Tables K.1 (luminance) and K.2 (chrominance) of the JPEG standard, in natural order.
constexpr std::array<unsigned, 64> kLuminance = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<unsigned, 64> kChrominance = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// The strips' tables: every entry scaled by 102/100, the fraction dropped.
// libjpeg's own quality scaling rounds instead, so it cannot give these.
std::array<unsigned, 64> scaledTable(const std::array<unsigned, 64>& table) {
    std::array<unsigned, 64> scaled{};
    for (std::size_t i = 0; i < table.size(); ++i) scaled[i] = table[i] * 102 / 100;
    return scaled;
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

void libjpegError(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    std::cerr << "strip_gen: libjpeg: " << text << '\n';
    std::exit(EXIT_FAILURE);
}

// libjpeg's compression steps, numbered as in its own example (example.c).
Bytes encodeRamp(tessaline::strips::Channel channel) {
    // Step 1: allocate and initialise the compression object, after its
    // error handler.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    err.error_exit = libjpegError;
    jpeg_create_compress(&cinfo);

    // Step 2: specify the data destination, memory that libjpeg allocates.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);

    // Step 3: set the parameters for compression.
    cinfo.image_width = kWidth;
    cinfo.image_height = kHeight;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 1;
    cinfo.density_unit = 1;
    cinfo.X_density = 200;
    cinfo.Y_density = 200;
    cinfo.optimize_coding = FALSE;  // the standard Huffman tables of Annex K.3
    cinfo.dct_method = JDCT_ISLOW;
    const auto luminance = scaledTable(kLuminance);
    const auto chrominance = scaledTable(kChrominance);
    jpeg_add_quant_table(&cinfo, 0, luminance.data(), 100, TRUE);
    jpeg_add_quant_table(&cinfo, 1, chrominance.data(), 100, TRUE);

    // Step 4: start the compressor; the comment follows the headers it writes.
    jpeg_start_compress(&cinfo, TRUE);
    jpeg_write_marker(&cinfo, JPEG_COM, reinterpret_cast<const JOCTET*>(kComment),
                      sizeof kComment - 1);

    // Step 5: write the scanlines; every row of a strip is the same ramp.
    std::array<JSAMPLE, kWidth * 3> row{};
    const auto offset = static_cast<std::size_t>(channel);
    for (std::size_t x = 0; x < kWidth; ++x)
        row[x * 3 + offset] =
            static_cast<JSAMPLE>(tessaline::strips::rampValue(static_cast<int>(x)));
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }

    // Step 6: finish the compression, which writes the EOI marker.
    jpeg_finish_compress(&cinfo);
    Bytes jfif(out, out + outSize);

    // Step 7: release the compression object and its output.
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return jfif;
}

// One marker segment: its marker byte and the payload after the length field.
struct Segment {
    std::uint8_t marker;
    Bytes payload;
};

// Everything but the entropy-coded data: SOI 2, APP0 18, COM 33, DQT 134,
// DHT 420, SOF0 19, SOS 14, EOI 2.
constexpr std::size_t kHeaderBytes = 642;

constexpr std::uint8_t kSOI = 0xD8, kEOI = 0xD9, kSOS = 0xDA, kDQT = 0xDB, kDHT = 0xC4,
                       kSOF0 = 0xC0, kAPP0 = 0xE0, kCOM = 0xFE;

// Splits libjpeg's output into its header segments and the entropy-coded data
// (everything from the end of the SOS segment up to the EOI marker).
void splitJfif(const Bytes& jfif, std::vector<Segment>& segments, Bytes& entropy) {
    if (jfif.size() < 4 || jfif[0] != 0xFF || jfif[1] != kSOI) fail("output lacks SOI");
    if (jfif[jfif.size() - 2] != 0xFF || jfif.back() != kEOI) fail("output lacks a final EOI");
    std::size_t at = 2;
    for (;;) {
        if (at + 4 > jfif.size() || jfif[at] != 0xFF) fail("unexpected bytes between segments");
        const std::uint8_t marker = jfif[at + 1];
        const std::size_t length = (jfif[at + 2] << 8) | jfif[at + 3];
        if (length < 2 || at + 2 + length > jfif.size()) fail("segment runs past the end");
        segments.push_back({marker, Bytes(jfif.begin() + at + 4, jfif.begin() + at + 2 + length)});
        at += 2 + length;
        if (marker == kSOS) break;
    }
    entropy.assign(jfif.begin() + at, jfif.end() - 2);
}

// libjpeg writes one DQT per table and one DHT per table after the frame
// header, in the order DC0, AC0, DC1, AC1. Moving the tables into one DQT and
// one DHT (DC0, DC1, AC0, AC1) ahead of the frame header changes no byte of
// the tables and none of the coded data.
Bytes rewriteHeader(const Bytes& jfif) {
    std::vector<Segment> segments;
    Bytes entropy;
    splitJfif(jfif, segments, entropy);

    const Segment *app0 = nullptr, *com = nullptr, *sof0 = nullptr, *sos = nullptr;
    Bytes quantTables;
    std::vector<Bytes> huffmanTables;
    for (const Segment& s : segments) {
        switch (s.marker) {
            case kAPP0:
                app0 = &s;
                break;
            case kCOM:
                com = &s;
                break;
            case kSOF0:
                sof0 = &s;
                break;
            case kSOS:
                sos = &s;
                break;
            case kDQT:
                quantTables.insert(quantTables.end(), s.payload.begin(), s.payload.end());
                break;
            case kDHT: {
                // A DHT payload may hold several tables: class/id, 16 counts, the values.
                std::size_t at = 0;
                while (at < s.payload.size()) {
                    if (at + 17 > s.payload.size()) fail("short Huffman table");
                    std::size_t count = 0;
                    for (int i = 1; i <= 16; ++i) count += s.payload[at + i];
                    if (at + 17 + count > s.payload.size()) fail("short Huffman table");
                    huffmanTables.emplace_back(s.payload.begin() + at,
                                               s.payload.begin() + at + 17 + count);
                    at += 17 + count;
                }
                break;
            }
            default:
                fail("unexpected marker in libjpeg's output");
        }
    }
    if (!app0 || !com || !sof0 || !sos) fail("libjpeg's output lacks a header segment");
    if (quantTables.size() != 2 * 65) fail("expected two 8-bit quantisation tables");
    if (huffmanTables.size() != 4) fail("expected four Huffman tables");
    // Class (DC 0x0_, AC 0x1_) first, then table number: DC0, DC1, AC0, AC1.
    std::stable_sort(huffmanTables.begin(), huffmanTables.end(),
                     [](const Bytes& a, const Bytes& b) { return a[0] < b[0]; });
    Bytes huffman;
    for (const Bytes& t : huffmanTables) huffman.insert(huffman.end(), t.begin(), t.end());

    Bytes out = {0xFF, kSOI};
    auto put = [&out](std::uint8_t marker, const Bytes& payload) {
        const std::size_t length = payload.size() + 2;
        out.insert(out.end(), {0xFF, marker, static_cast<std::uint8_t>(length >> 8),
                               static_cast<std::uint8_t>(length & 0xFF)});
        out.insert(out.end(), payload.begin(), payload.end());
    };
    put(kAPP0, app0->payload);
    put(kCOM, com->payload);
    put(kDQT, quantTables);
    put(kDHT, huffman);
    put(kSOF0, sof0->payload);
    put(kSOS, sos->payload);
    out.insert(out.end(), entropy.begin(), entropy.end());
    out.insert(out.end(), {0xFF, kEOI});
    if (out.size() - entropy.size() != kHeaderBytes) fail("unexpected header length");
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: strip_gen <output directory>\n";
        return EXIT_FAILURE;
    }
    try {
        for (const tessaline::strips::Strip& strip : tessaline::strips::kStrips) {
            const Bytes jfif = rewriteHeader(encodeRamp(strip.channel));
            const std::string record = tessaline::picture_record::jpegRecord(
                std::string_view(reinterpret_cast<const char*>(jfif.data()), jfif.size()));
            const std::string path = std::string(argv[1]) + "/" + std::string(strip.name);
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(record.data(), static_cast<std::streamsize>(record.size()));
            if (!file.flush()) fail("cannot write " + path);
            std::cout << strip.name << ": N = " << jfif.size() << '\n';
        }
    } catch (const std::exception& e) {
        std::cerr << "strip_gen: " << e.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
