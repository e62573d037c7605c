#include "ui/strips/picture_kinds.h"

#include <array>
#include <string>

#include "ui/strips/graphic_errors.h"
#include "ui/strips/jpeg_image.h"
#include "ui/strips/picture_record.h"

namespace tessaline {

namespace {

const std::array<PictureKind, 1> kKinds = {{
    {picture_record::kJpegClassName,
     [] { return std::unique_ptr<Graphic>(std::make_unique<TJPEGImage>()); }},
}};

// A class name fit for an error message: bytes outside printable ASCII as \xNN.
std::string printable(QByteArrayView name) {
    std::string text;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
    }
    return text;
}

}  // namespace

const PictureKind* findPictureKind(std::string_view className) {
    for (const PictureKind& kind : kKinds)
        if (kind.className == className) return &kind;
    return nullptr;
}

std::unique_ptr<Graphic> readPictureRecord(QByteArrayView record) {
    if (record.isEmpty()) throw EInvalidGraphic("picture record is empty");
    RecordReader reader(record);
    const QByteArrayView name = reader.readBytes(reader.readByte());
    const PictureKind* kind =
        findPictureKind(std::string_view(name.data(), static_cast<std::size_t>(name.size())));
    if (!kind) throw EInvalidGraphic("unknown picture kind '" + printable(name) + "'");
    std::unique_ptr<Graphic> picture = kind->create();
    picture->readData(reader);
    if (reader.remaining() != 0) {
        throw EInvalidGraphic("picture record has " + std::to_string(reader.remaining()) +
                              " bytes after its picture");
    }
    return picture;
}

}  // namespace tessaline
