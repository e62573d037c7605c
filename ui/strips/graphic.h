// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QPoint>
#include <cstdint>

class QPainter;

namespace tessaline {

// Reads the fields of a picture record in order and refuses to read past its
// end, so a damaged length can never make a picture read foreign memory.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView record) : m_rest(record) {}

    std::uint8_t readByte();
    std::uint32_t readUInt32();  // little-endian
    QByteArrayView readBytes(qsizetype count);
    qsizetype remaining() const { return m_rest.size(); }

private:
    QByteArrayView m_rest;
};

// A picture that an image box can hold: read from its part of a picture
// record and drawn at its own size.
class Graphic {
public:
    virtual ~Graphic() = default;

    // Reads the picture's own fields, which follow the class name.
    virtual void readData(RecordReader& reader) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws the picture for a display of `displayDepth` bits per pixel. Not
    // const: a picture may decode itself on its first draw.
    virtual void draw(QPainter& painter, const QPoint& topLeft, int displayDepth) = 0;
};

}  // namespace tessaline
