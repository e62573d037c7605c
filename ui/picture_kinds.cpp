/*
 * Turns a picture record into a picture object through a process-wide table of kinds keyed by
 * class name. Registration has to fill the table before the first record is read. Reading then
 * takes the name from the front of the record, has the matching kind create an empty picture, and
 * passes that picture the same reader to continue from. A failure on the way throws, so the caller
 * gets a fully read picture or none.
 */
#include "ui/picture_kinds.h"

#include <QGuiApplication>
#include <QScreen>
#include <map>
#include <string>

#include "ui/graphic_errors.h"
#include "ui/jpeg_image.h"

namespace tessaline {

namespace {

// Built on the first call, so the table exists whenever it is first needed.
std::map<QString, PictureKind>& registry() {
    static std::map<QString, PictureKind> kinds;
    return kinds;
}

// A class name fit for an error message: bytes outside printable ASCII as \xNN.
std::string printable(QByteArrayView name) {
    std::string text;
    for (const char c : name) {
        // Plain char may be signed; a negative value would break the range test and the index into
        // the digits. Byte 0xE9 comes out as \xE9.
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

void PictureKinds::add(PictureKind kind) {
    // Copied first, because the kind is moved from in the next call and the key must not refer
    // into it.
    const QString name = kind.className;
    registry().insert_or_assign(name, std::move(kind));
}

const PictureKind* PictureKinds::find(QStringView className) {
    const auto it = registry().find(className.toString());
    return it == registry().end() ? nullptr : &it->second;
}

qsizetype PictureKinds::count() {
    return static_cast<qsizetype>(registry().size());
}

void registerPictureKinds(int displayDepth) {
    // Stands before the early return so that a repeated call still sets the depth.
    TJPEGImage::setDisplayDepth(displayDepth);
    if (PictureKinds::find(u"TJPEGImage")) return;
    PictureKinds::add({QStringLiteral("TJPEGImage"),
                       {QStringLiteral("jpeg"), QStringLiteral("jpg")},
                       QStringLiteral("JPEG Image File"),
                       [] { return std::make_unique<TJPEGImage>(); }});
}

void registerPictureKinds() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the current depth is handed back.
    registerPictureKinds(screen ? screen->depth() : TJPEGImage::displayDepth());
}

std::unique_ptr<Graphic> readPictureRecord(QByteArrayView record) {
    if (record.isEmpty()) throw EInvalidGraphic("picture record is empty");
    RecordReader reader(record);
    // One length byte limits the name to 255 bytes; for TJPEGImage it is 10.
    const QByteArrayView name = reader.readBytes(reader.readByte());
    // Latin-1 gives each byte its own character, so different byte names never become equal.
    const PictureKind* kind = PictureKinds::find(QString::fromLatin1(name));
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
