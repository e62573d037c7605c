// SPDX-License-Identifier: MIT
#include "ui/contrast/figure_box.h"

#include <QContextMenuEvent>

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

void FigureBox::contextMenuEvent(QContextMenuEvent* event) {
    event->ignore();
}

}  // namespace tessaline
