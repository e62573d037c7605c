// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

#include "ui/strips/graphic.h"

namespace tessaline {

// A JPEG picture as an image box holds it: the compressed bytes and what their
// headers say, decoded with libjpeg on the first draw and kept decoded, so the
// bytes are decoded at most once.
class TJPEGImage : public Graphic {
public:
    // On displays of this depth or less a picture decodes to a palette of its own.
    static constexpr int kPaletteDepth = 8;
    static constexpr int kPaletteColors = 236;
    // Larger frames are refused before anything is allocated for them.
    static constexpr long long kMaxPixels = 4LL * 1024 * 1024;
    // Progressive data can repeat scans without end; each one costs a pass over the picture.
    static constexpr int kMaxScans = 500;

    // Decodes started by all pictures so far.
    static long long decodeCount();

    // Reads N, then the N bytes of JFIF data.
    void readData(RecordReader& reader) override;
    // Keeps the bytes and reads their headers; decodes nothing.
    void loadFromJfif(const QByteArray& jfif);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    const QByteArray& jfifData() const { return m_data; }

    // The decoded picture, decoding it for a display of `displayDepth` bits
    // per pixel on the first call; later calls give that same picture. A
    // picture whose decoding failed is not tried again and stays empty.
    const QImage& bitmap(int displayDepth);
    bool decodeTried() const { return m_decodeTried; }
    void draw(QPainter& painter, const QPoint& topLeft, int displayDepth) override;

private:
    QImage decode(int displayDepth) const;

    QByteArray m_data;
    int m_width = 0;
    int m_height = 0;
    bool m_loaded = false;
    bool m_decodeTried = false;
    QImage m_bitmap;
};

}  // namespace tessaline
