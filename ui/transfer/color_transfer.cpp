// SPDX-License-Identifier: MIT
#include "ui/transfer/color_transfer.h"

#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "picker/color_text.h"
#include "picker/color_values.h"
#include "ui/controls/qt_color.h"

namespace tessaline {
namespace {

// The drag picture's side in device-independent pixels. It hangs below and
// right of the pointer (the hot spot is its corner), so it hides nothing of
// the place the colour is dropped on.
constexpr int kDragPictureSide = 20;

QPixmap colorPicture(const QColor& color, qreal pixelRatio) {
    const int side = qRound(kDragPictureSide * pixelRatio);
    QPixmap picture(side, side);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    // A dark frame keeps a light colour visible over a light background.
    painter.fillRect(QRectF(0, 0, kDragPictureSide, kDragPictureSide), Qt::black);
    painter.fillRect(QRectF(1, 1, kDragPictureSide - 2, kDragPictureSide - 2), color.rgb());
    return picture;
}

std::optional<TColor> colorDataOf(const QMimeData& data) {
    if (!data.hasColor()) return std::nullopt;
    const QColor color = qvariant_cast<QColor>(data.colorData());
    // The picker has no alpha: a colour that is not opaque is no colour to
    // it, as "#AARRGGBB" is not.
    if (!color.isValid() || color.alpha() != 255) return std::nullopt;
    return fromQColor(color);
}

std::string textOf(const QMimeData* data) {
    return data && data->hasText() ? data->text().toStdString() : std::string();
}

}  // namespace

QString colorHexText(const QColor& color) {
    return QString::fromStdString(HexValueFromColor(fromQColor(color)));
}

std::unique_ptr<QMimeData> colorMimeData(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    if (const auto color = plainHexColor(text.toStdString())) data->setColorData(toQColor(*color));
    return data;
}

std::unique_ptr<QMimeData> colorMimeData(const QString& text, TColor color) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    data->setColorData(toQColor(color));
    return data;
}

void copyColorText(const QString& text) {
    QGuiApplication::clipboard()->setMimeData(colorMimeData(text).release());
}

void copyColorText(const QString& text, TColor color) {
    QGuiApplication::clipboard()->setMimeData(colorMimeData(text, color).release());
}

std::optional<TColor> mimeDataColor(const QMimeData* data) {
    if (!data) return std::nullopt;
    if (const auto color = colorDataOf(*data)) return color;
    if (!data->hasText()) return std::nullopt;
    return parseColorText(textOf(data));
}

TColor colorFromMimeData(const QMimeData* data) {
    if (data)
        if (const auto color = colorDataOf(*data)) return *color;
    return colorFromText(textOf(data));
}

TColor colorFromClipboard() {
    return colorFromMimeData(QGuiApplication::clipboard()->mimeData());
}

void dragColor(QWidget& source, const QColor& color) {
    auto* drag = new QDrag(&source);
    drag->setMimeData(colorMimeData(colorHexText(color)).release());
    drag->setPixmap(colorPicture(color, source.devicePixelRatioF()));
    drag->exec(Qt::CopyAction);
}

}  // namespace tessaline
