// SPDX-License-Identifier: MIT
#include "ui/strips/image_box.h"

#include <QFile>
#include <QMetaObject>
#include <QPainter>
#include <exception>

#include "ui/strips/graphic_errors.h"
#include "ui/strips/picture_kinds.h"

namespace tessaline {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Left clear on purpose: an opaque box would hide the parent's face in the
    // column that the picture does not cover.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
}

ImageBox::~ImageBox() = default;

void ImageBox::setPictureResource(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EInvalidGraphic("cannot read the picture record " + resource.toStdString());
    }
    loadPictureRecord(file.readAll());
    m_pictureResource = resource;
}

void ImageBox::loadPictureRecord(QByteArrayView record) {
    m_picture = readPictureRecord(record);
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (!m_picture) return;
    // The painter is clipped to the box, so picture rows and columns beyond it
    // stay hidden. The box's depth is that of the screen it is on.
    QPainter painter(this);
    // Right to left a bar's 0 is at its right end: the strip shades the other
    // way with it, mirrored about the box, as Qt mirrors the groove.
    if (isRightToLeft()) {
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    try {
        m_picture->draw(painter, QPoint(0, 0), depth());
    } catch (...) {
        reportAfterPaint(std::current_exception());
    }
}

// Qt's painting is not built for an exception going through it, and a modal
// box opened inside a paint would run its loop there. The strip stays empty
// (a picture that failed is not decoded again, so this happens once) and the
// failure goes to the error report from an event of its own.
void ImageBox::reportAfterPaint(std::exception_ptr failure) {
    QMetaObject::invokeMethod(
        this, [failure] { std::rethrow_exception(failure); }, Qt::QueuedConnection);
}

}  // namespace tessaline
