// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QString>
#include <memory>
#include <optional>

#include "picker/color_values.h"

class QMimeData;
class QWidget;

namespace tessaline {

// Colours on the clipboard and in drags, as the window and its swatches hand
// them out and take them in. The colour texts themselves are the picker's
// (picker/color_text.h); this is where they meet Qt's clipboard and drags.

// "#RRGGBB" of a colour.
QString colorHexText(const QColor& color);

// The data that carries a colour text: the text, and the colour itself
// (application/x-color) wherever the text is a plain "#RRGGBB", so that
// colour-aware programs take it as a colour.
std::unique_ptr<QMimeData> colorMimeData(const QString& text);

// The data that carries a text written for a known colour: the text, and
// that colour as colour data, whatever form the text has.
std::unique_ptr<QMimeData> colorMimeData(const QString& text, TColor color);

// Puts a colour text on the clipboard, as colorMimeData gives it.
void copyColorText(const QString& text);
void copyColorText(const QString& text, TColor color);

// The colour that data carries: its colour data when that is an opaque
// colour, else its text read as a colour text. nullopt when it carries none,
// or no data at all.
std::optional<TColor> mimeDataColor(const QMimeData* data);

// As mimeDataColor, but a failure raises EConvertError quoting the text,
// the empty text for data that has none (an empty clipboard, an image).
TColor colorFromMimeData(const QMimeData* data);

// The colour on the clipboard, as colorFromMimeData reads it.
TColor colorFromClipboard();

// Drags a colour out of `source`: its colour data and "#RRGGBB" text, with a
// small picture of the colour under the pointer. Returns when the drag ends.
void dragColor(QWidget& source, const QColor& color);

}  // namespace tessaline
