// SPDX-License-Identifier: MIT
#include "ui/contrast/figure_box.h"

#include <QContextMenuEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tessaline {

FigureBox::FigureBox(const QString& objectName, const QString& accessibleName, QWidget* parent)
    : QLineEdit(parent) {
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setReadOnly(true);
    setFrame(false);
    // Not a place to type: the box looks like the window around it.
    QPalette colors = palette();
    colors.setColor(QPalette::Base, colors.color(QPalette::Window));
    setPalette(colors);
    setFocusPolicy(Qt::StrongFocus);
}

void FigureBox::setFigure(const QString& text) {
    if (text != this->text()) setText(text);
}

void FigureBox::makeRoomFor(const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, fontMetrics().horizontalAdvance(text));
    // As QLineEdit sizes itself: the text, the 2 pixels Qt keeps at either
    // side of it and the margins, inside what the style draws around them.
    constexpr int kSideMargin = 2;
    const QMargins margins = textMargins();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize text(widest + 2 * kSideMargin + margins.left() + margins.right(),
                     sizeHint().height());
    setMinimumWidth(style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width());
}

void FigureBox::contextMenuEvent(QContextMenuEvent* event) {
    event->ignore();
}

}  // namespace tessaline
