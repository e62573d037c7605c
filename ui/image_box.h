#pragma once

#include <QByteArrayView>
#include <QString>
#include <QWidget>
#include <memory>

#include "ui/graphic.h"

namespace tessaline {

// A strip under a scroll bar: holds one picture, read from a picture record
// named in the window description, and paints it at its own size from the box's
// top-left corner, clipped to the box. The box is not opaque: where the picture
// does not reach, the parent's face shows. It takes no input.
class ImageBox : public QWidget {
    Q_OBJECT
    // The Qt resource holding the box's picture record, e.g. ":/strips/imgRed".
    Q_PROPERTY(QString pictureData READ pictureData WRITE setPictureData)

public:
    explicit ImageBox(QWidget* parent = nullptr);
    ~ImageBox() override;

    QString pictureData() const { return m_pictureData; }
    // Reads the record from the resource and loads it; throws if it cannot.
    void setPictureData(const QString& resource);
    void loadPictureRecord(QByteArrayView record);
    Graphic* picture() const { return m_picture.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_pictureData;
    std::unique_ptr<Graphic> m_picture;
};

}  // namespace tessaline
