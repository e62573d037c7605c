// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <memory>
#include <string_view>

#include "ui/strips/graphic.h"

namespace tessaline {

// One kind of picture that a picture record may name: its class name and how
// to make an empty picture of it.
struct PictureKind {
    std::string_view className;
    std::unique_ptr<Graphic> (*create)();
};

// The kind a record names. Only an exact match of a known class name counts;
// the program knows one kind, "TJPEGImage".
const PictureKind* findPictureKind(std::string_view className);

// Reads a picture record (ui/strips/picture_record.h): the class name's length
// and the name, then the picture's own fields, which must end exactly where
// the record ends.
std::unique_ptr<Graphic> readPictureRecord(QByteArrayView record);

}  // namespace tessaline
