#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>

#include "ui/graphic.h"

namespace tessaline {

// One kind of picture that a picture record may name.
struct PictureKind {
    QString className;
    QStringList extensions;
    QString description;
    std::function<std::unique_ptr<Graphic>()> create;
};

// The registered picture kinds. A record names its kind by class name, and
// only an exact match of a registered name can be loaded.
class PictureKinds {
public:
    // Adds a kind, or replaces the one with the same class name.
    static void add(PictureKind kind);
    static const PictureKind* find(QStringView className);
    static qsizetype count();
};

// Registers the program's picture kinds (TJPEGImage) and fixes the display
// depth that pictures decode for. Called once at start, before any window
// exists; calling it again changes nothing but the depth.
void registerPictureKinds(int displayDepth);
// The same with the depth of the primary screen.
void registerPictureKinds();

// Reads a picture record: the class name's length and the name, then the
// picture's own fields, which must end exactly where the record ends.
std::unique_ptr<Graphic> readPictureRecord(QByteArrayView record);

}  // namespace tessaline
