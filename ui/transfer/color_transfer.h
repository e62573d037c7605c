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
// or no data at all. It asks the data's owner which formats it has once and
// fetches one format at a time, stopping at one that brings nothing, so an
// owner that never answers costs one of Qt's waits, not several.
std::optional<TColor> mimeDataColor(const QMimeData* data);

// As mimeDataColor, for a paste: a text that is no colour raises
// EConvertError quoting it, and data with no colour and no text (an empty
// clipboard, an image, an owner that gave nothing) raises EConvertError
// "The clipboard holds no colour".
TColor colorFromMimeData(const QMimeData* data);

// The colour on the clipboard, as colorFromMimeData reads it.
TColor colorFromClipboard();

// Drags a colour out of `source`: its colour data and "#RRGGBB" text, with a
// small picture of the colour under the pointer. Returns when the drag ends.
void dragColor(QWidget& source, const QColor& color);

}  // namespace tessaline
