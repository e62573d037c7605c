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
#include "picker/errors.h"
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

const QString kColorFormat = QStringLiteral("application/x-color");
const QString kTextFormat = QStringLiteral("text/plain");
const QString kUtf8TextFormat = QStringLiteral("text/plain;charset=utf-8");

// What a paste or a drop takes from data: its colour where that is opaque,
// else its text; neither where it offers neither or gives nothing.
struct Carried {
    std::optional<TColor> color;
    std::optional<std::string> text;  // UTF-8, never empty
};

// Every question to another program's clipboard may wait five seconds for
// an owner that never answers, and Qt asks again which formats it has at
// every question while it has no answer. So the formats are asked for once,
// and only what is used is fetched, one format at a time; a fetch that
// brings nothing ends the reading, so that such an owner costs one wait.
Carried carriedBy(const QMimeData* data) {
    if (data == nullptr) return {};
    const QStringList formats = data->formats();
    if (formats.contains(kColorFormat)) {
        const QColor color = qvariant_cast<QColor>(data->colorData());
        if (!color.isValid()) return {};
        // The picker has no alpha: a colour that is not opaque is no colour
        // to it, as "#AARRGGBB" is not; the text may still be one.
        if (color.alpha() == 255) return {fromQColor(color), std::nullopt};
    }
    // Qt names an X owner's UTF8_STRING "text/plain"; a Wayland owner may
    // offer only the form with its charset.
    for (const QString& format : {kTextFormat, kUtf8TextFormat}) {
        if (!formats.contains(format)) continue;
        const QByteArray text = data->data(format);
        if (text.isEmpty()) return {};
        return {std::nullopt, text.toStdString()};
    }
    return {};
}

}  // namespace

QString colorHexText(const QColor& color) {
    return QString::fromStdString(HexValueFromColor(fromQColor(color)));
}

std::unique_ptr<QMimeData> colorMimeData(const QString& text, TColor color) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    data->setColorData(toQColor(color));
    return data;
}

std::unique_ptr<QMimeData> colorMimeData(const QString& text) {
    if (const auto color = plainHexColor(text.toStdString())) return colorMimeData(text, *color);
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

void copyColorText(const QString& text) {
    QGuiApplication::clipboard()->setMimeData(colorMimeData(text).release());
}

void copyColorText(const QString& text, TColor color) {
    QGuiApplication::clipboard()->setMimeData(colorMimeData(text, color).release());
}

std::optional<TColor> mimeDataColor(const QMimeData* data) {
    const Carried carried = carriedBy(data);
    if (carried.color) return carried.color;
    if (carried.text) return parseColorText(*carried.text);
    return std::nullopt;
}

TColor colorFromMimeData(const QMimeData* data) {
    const Carried carried = carriedBy(data);
    if (carried.color) return *carried.color;
    if (carried.text) return colorFromText(*carried.text);
    throw EConvertError(
        "tessaline::ColorTransfer",
        QT_TRANSLATE_NOOP("tessaline::ColorTransfer", "The clipboard holds no colour"),
        std::string());
}

TColor colorFromClipboard() {
    return colorFromMimeData(QGuiApplication::clipboard()->mimeData());
}

void dragColor(QWidget& source, const QColor& color) {
    auto* drag = new QDrag(&source);
    drag->setMimeData(colorMimeData(colorHexText(color), fromQColor(color)).release());
    drag->setPixmap(colorPicture(color, source.devicePixelRatioF()));
    drag->exec(Qt::CopyAction);
}

}  // namespace tessaline
