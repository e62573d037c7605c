// SPDX-License-Identifier: MIT
// Fuzzes what an image box does with the record in a window description:
// reading the picture record, then decoding its JPEG data in colour and with a
// palette and drawing it into a box-sized target, as the first paint would.
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ui/strips/graphic_errors.h"
#include "ui/strips/jpeg_image.h"
#include "ui/strips/picture_kinds.h"

namespace {

// A broken invariant is a finding: stop here so the fuzzer keeps the input.
void require(bool holds) {
    if (!holds) __builtin_trap();
}

void decodeAndDraw(tessaline::TJPEGImage& picture, int displayDepth) {
    const QImage* image = nullptr;
    try {
        image = &picture.bitmap(displayDepth);
    } catch (const tessaline::Exception&) {
        require(picture.bitmap(displayDepth).isNull());
        return;
    }
    require(image->width() == picture.width() && image->height() == picture.height());
    if (image->format() == QImage::Format_Indexed8) {
        require(image->colorCount() <= tessaline::TJPEGImage::kPaletteColors);
        for (int y = 0; y < image->height(); ++y) {
            const uchar* row = image->constScanLine(y);
            for (int x = 0; x < image->width(); ++x) require(row[x] < image->colorCount());
        }
    }
    QImage box(305, 9, QImage::Format_RGB32);
    box.fill(Qt::gray);
    QPainter painter(&box);
    picture.draw(painter, QPoint(0, 0), displayDepth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<tessaline::Graphic> graphic;
    try {
        graphic = tessaline::readPictureRecord(
            QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const tessaline::Exception&) {
        return 0;
    }
    // TJPEGImage is the only kind there is.
    auto& picture = dynamic_cast<tessaline::TJPEGImage&>(*graphic);
    require(picture.width() > 0 && picture.height() > 0);
    require(static_cast<long long>(picture.width()) * picture.height() <=
            tessaline::TJPEGImage::kMaxPixels);
    constexpr int kTrueColor = 24;
    decodeAndDraw(picture, kTrueColor);

    tessaline::TJPEGImage paletted;
    paletted.loadFromJfif(picture.jfifData());
    decodeAndDraw(paletted, tessaline::TJPEGImage::kPaletteDepth);
    return 0;
}
