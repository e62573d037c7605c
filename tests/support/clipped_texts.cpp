// SPDX-License-Identifier: MIT
#include "tests/support/clipped_texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace tessaline::test {

int mnemonicTextWidth(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

std::vector<ClippedText> clippedTexts(const QWidget& window) {
    std::vector<ClippedText> clipped;
    const auto check = [&](const QWidget& control, int textWidth, int room) {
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
    for (const QLabel* label : window.findChildren<QLabel*>())
        check(*label, label->fontMetrics().horizontalAdvance(label->text()),
              label->contentsRect().width());
    return clipped;
}

std::string describe(const std::vector<ClippedText>& clipped) {
    std::string text;
    for (const ClippedText& c : clipped)
        text += c.control + ": " + std::to_string(c.textWidth) + " px in " +
                std::to_string(c.room) + " px; ";
    return text;
}

}  // namespace tessaline::test
