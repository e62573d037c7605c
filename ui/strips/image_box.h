// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QWidget>
#include <exception>
#include <memory>

#include "ui/strips/graphic.h"

namespace tessaline {

// A strip under a scroll bar: holds one picture, read from a picture record
// named in the window description, and paints it at its own size from the box's
// top-left corner, clipped to the box. The box is not opaque: where the picture
// does not reach, the parent's face shows. A picture that fails to decode
// leaves the box empty, and its failure goes to the error report once the
// paint is over. It takes no input.
class ImageBox : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Graphic")
    // The Qt resource holding the box's picture record, e.g. ":/strips/imgRed".
    Q_PROPERTY(QString pictureResource READ pictureResource WRITE setPictureResource)

public:
    explicit ImageBox(QWidget* parent = nullptr);
    ~ImageBox() override;

    QString pictureResource() const { return m_pictureResource; }
    // Reads the record from the resource and loads it; throws if it cannot.
    void setPictureResource(const QString& resource);
    void loadPictureRecord(QByteArrayView record);
    Graphic* picture() const { return m_picture.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reportAfterPaint(std::exception_ptr failure);

    QString m_pictureResource;
    std::unique_ptr<Graphic> m_picture;
};

}  // namespace tessaline
