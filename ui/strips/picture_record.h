// SPDX-License-Identifier: MIT
#pragma once

// The layout of a picture record, the form in which the window description
// stores a picture. Shared by the strip encoder (tools/strip_gen), the
// program, which reads records, and the tests. Integers are little-endian.
//
//   offset  size  field
//   0       1     L, the length of the class name
//   1       L     the class name in ASCII, naming the picture kind
//   1 + L   ...   the picture's own fields; for a "TJPEGImage":
//                   4  N, unsigned 32-bit, the length of the JFIF data
//                   N  the JFIF data, from SOI to EOI
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaline::picture_record {

inline constexpr std::string_view kJpegClassName = "TJPEGImage";
// Where a JPEG record's N lies, and where its JFIF data begins.
inline constexpr std::size_t kJpegLengthOffset = 1 + kJpegClassName.size();
inline constexpr std::size_t kJpegDataOffset = kJpegLengthOffset + 4;

// A "TJPEGImage" record holding the JFIF data, as bytes in a string.
inline std::string jpegRecord(std::string_view jfif) {
    std::string record;
    record.reserve(kJpegDataOffset + jfif.size());
    record += static_cast<char>(kJpegClassName.size());
    record += kJpegClassName;
    const auto n = static_cast<std::uint32_t>(jfif.size());
    for (int shift = 0; shift < 32; shift += 8) record += static_cast<char>(n >> shift & 0xFFu);
    record += jfif;
    return record;
}

}  // namespace tessaline::picture_record
