#pragma once

#include <QByteArray>
#include <QImage>

#include "ui/graphic.h"

namespace tessaline {

// A JPEG picture as an image box holds it: the compressed bytes and what their
// headers say, decoded with libjpeg on the first draw and kept decoded, so the
// bytes are decoded at most once.
class TJPEGImage : public Graphic {
public:
    // On displays of this depth or less a picture decodes to a palette of its own.
    static constexpr int kPaletteDepth = 8;
    static constexpr int kPaletteColours = 236;
    // Larger frames are refused before anything is allocated for them.
    static constexpr long long kMaxPixels = 4LL * 1024 * 1024;
    // Progressive data can repeat scans without end; each one costs a pass over the picture.
    static constexpr int kMaxScans = 500;

    explicit TJPEGImage(int displayDepth = TJPEGImage::displayDepth());

    // The screen's bits per pixel, as read at start-up; new pictures decode for it.
    static void setDisplayDepth(int bitsPerPixel);
    static int displayDepth();
    // Decodes started by all pictures so far.
    static long long decodeCount();

    // Reads N, then the N bytes of JFIF data.
    void readData(RecordReader& reader) override;
    // Keeps the bytes and reads their headers; decodes nothing.
    void loadFromJfif(const QByteArray& jfif);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    bool grayscale() const { return m_grayscale; }
    bool multipleScans() const { return m_multipleScans; }
    const QByteArray& jfifData() const { return m_data; }

    // The decoded picture, decoding it on the first call. A picture whose
    // decoding failed is not tried again and stays empty.
    const QImage& bitmap();
    bool decodeTried() const { return m_decodeTried; }
    void draw(QPainter& painter, const QPoint& topLeft) override;

private:
    QImage decode() const;

    int m_displayDepth;
    QByteArray m_data;
    int m_width = 0;
    int m_height = 0;
    bool m_grayscale = false;
    bool m_multipleScans = false;
    bool m_loaded = false;
    bool m_decodeTried = false;
    QImage m_bitmap;
};

}  // namespace tessaline
