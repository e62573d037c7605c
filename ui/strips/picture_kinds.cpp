// SPDX-License-Identifier: MIT
#include "ui/strips/picture_kinds.h"

#include <array>
#include <string>

#include "picker/ascii_text.h"
#include "ui/strips/graphic_errors.h"
#include "ui/strips/jpeg_image.h"
#include "ui/strips/picture_record.h"

namespace tessaline {

namespace {

// Turns a stored picture record into a Graphic: the class name read from the record picks a row of
// this table, the row's function makes an empty picture, and that picture then reads its own
// fields from the same reader.
const std::array<PictureKind, 1> kKinds = {{
    {picture_record::kJpegClassName,
     [] { return std::unique_ptr<Graphic>(std::make_unique<TJPEGImage>()); }},
}};

}  // namespace

const PictureKind* findPictureKind(std::string_view className) {
    for (const PictureKind& kind : kKinds)
        if (kind.className == className) return &kind;
    return nullptr;
}

std::unique_ptr<Graphic> readPictureRecord(QByteArrayView record) {
    if (record.isEmpty()) throw EInvalidGraphic("picture record is empty");
    RecordReader reader(record);
    // For "TJPEGImage" the length byte is 10, so the reader stands at offset 11, on N, when
    // readData takes over.
    const QByteArrayView name = reader.readBytes(reader.readByte());
    const std::string_view className(name.data(), static_cast<std::size_t>(name.size()));
    const PictureKind* kind = findPictureKind(className);
    if (!kind) throw EInvalidGraphic("unknown picture kind '" + printableAscii(className) + "'");
    std::unique_ptr<Graphic> picture = kind->create();
    picture->readData(reader);
    // Leftover bytes mean the record's inner lengths disagree with its size, so the picture is
    // discarded.
    if (reader.remaining() != 0) {
        throw EInvalidGraphic("picture record has " + std::to_string(reader.remaining()) +
                              " bytes after its picture");
    }
    return picture;
}

}  // namespace tessaline
