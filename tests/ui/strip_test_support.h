// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/strips/picture_record.h"
#include "ui/strips/strip_table.h"

// Reading and taking apart the gradient-strip picture records in tests.
namespace strip_test {

constexpr auto kRecordHeader = static_cast<qsizetype>(tessaline::picture_record::kJpegDataOffset);

inline QByteArray stripRecord(std::string_view name) {
    const std::string path = std::string(tessaline::strips::kResourcePrefix) + std::string(name);
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no resource for a strip");
    return file.readAll();
}

inline QByteArray jfifOf(const QByteArray& record) {
    return record.mid(kRecordHeader);
}

inline QByteArray recordOf(const QByteArray& jfif) {
    const std::string record = tessaline::picture_record::jpegRecord(
        std::string_view(jfif.constData(), static_cast<std::size_t>(jfif.size())));
    return QByteArray(record.data(), static_cast<qsizetype>(record.size()));
}

// One header segment of a JFIF file.
struct Segment {
    std::uint8_t marker;
    qsizetype offset;    // of the 0xFF that starts the segment
    QByteArray payload;  // after the length field
};

inline int byteAt(const QByteArray& bytes, qsizetype i) {
    return static_cast<std::uint8_t>(bytes.at(i));
}

// The segments after SOI up to and including the first SOS.
inline std::vector<Segment> headerSegments(const QByteArray& jfif) {
    std::vector<Segment> segments;
    qsizetype at = 2;
    while (at + 4 <= jfif.size() && byteAt(jfif, at) == 0xFF) {
        const auto marker = static_cast<std::uint8_t>(byteAt(jfif, at + 1));
        const int length = (byteAt(jfif, at + 2) << 8) | byteAt(jfif, at + 3);
        segments.push_back({marker, at, jfif.mid(at + 4, length - 2)});
        at += 2 + length;
        if (marker == 0xDA) break;
    }
    return segments;
}

inline Segment segment(const std::vector<Segment>& segments, std::uint8_t marker) {
    for (const Segment& s : segments) {
        if (s.marker == marker) return s;
    }
    throw std::runtime_error("no such segment");
}

// Where the entropy-coded data begins: right after the first SOS segment.
inline qsizetype entropyStart(const QByteArray& jfif) {
    const Segment sos = segment(headerSegments(jfif), 0xDA);
    return sos.offset + 4 + sos.payload.size();
}

}  // namespace strip_test

namespace tessaline::strips {

// Names a strip in test output.
inline void PrintTo(const Strip& strip, std::ostream* out) {
    *out << strip.name;
}

}  // namespace tessaline::strips
