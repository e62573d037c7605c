// SPDX-License-Identifier: MIT
#include "tests/support/clipped_texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWidget>

#include "ui/contrast/figure_box.h"

namespace tessaline::test {

// Finds captions too wide for their controls, by comparing measured text width with the room the
// control leaves. clippedTexts searches the whole widget tree below the window, one control type
// at a time, and passes each width and room to one shared check that collects the misfits. Widths
// come from the control's own font and rooms from its size and style at the time of the call, so
// the window must have its final layout first. describe then turns the list into text for a
// message.
int mnemonicTextWidth(const QWidget& widget, const QString& text) {
    // The flag leaves the access key's ampersand out of the width: "&Red" measures as "Red".
    return widget.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

namespace {

// The room a line edit gives its text: inside its frame, less the margin
// Qt keeps at either side of the text (2 pixels).
int textRoom(const QLineEdit& box) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    // A frameless box reports no line width, so the style has no frame to take off its room.
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    // Contents 60 pixels wide without text margins leave 56.
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

}  // namespace

std::vector<ClippedText> clippedTexts(const QWidget& window) {
    std::vector<ClippedText> clipped;
    const auto check = [&](const QWidget& control, int textWidth, int room) {
        // An exact fit passes: 56 in 56 is fine, 57 is listed.
        if (textWidth > room)
            clipped.push_back({control.objectName().toStdString(), textWidth, room});
    };
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        // The style keeps a margin of 8 pixels at either side of the title.
        check(*group, mnemonicTextWidth(*group, group->title()), group->width() - 2 * 8);
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        check(*button, mnemonicTextWidth(*button, button->text()), contents.width());
    }
    // Label text is measured as a single line, with any ampersand counted.
    for (const QLabel* label : window.findChildren<QLabel*>())
        check(*label, label->fontMetrics().horizontalAdvance(label->text()),
              label->contentsRect().width());
    for (const FigureBox* figure : window.findChildren<FigureBox*>())
        check(*figure, figure->fontMetrics().horizontalAdvance(figure->text()), textRoom(*figure));
    return clipped;
}

std::string describe(const std::vector<ClippedText>& clipped) {
    std::string text;
    // An empty list gives an empty string; the last entry keeps its separator.
    for (const ClippedText& c : clipped)
        text += c.control + ": " + std::to_string(c.textWidth) + " px in " +
                std::to_string(c.room) + " px; ";
    return text;
}

}  // namespace tessaline::test
