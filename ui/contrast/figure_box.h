// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace tessaline {

// A figure of the contrast window: read-only text that Tab reaches, read by
// assistive technology as its name ("Contrast ratio") and its text
// ("5.36:1"), whole, as the main window's boxes are read. Its context menu
// is the window's, which copies the report.
class FigureBox : public QLineEdit {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "EditableText")
public:
    FigureBox(const QString& objectName, const QString& accessibleName, QWidget* parent);

    // Writes the text when it differs, so an unchanged figure tells
    // assistive technology nothing.
    void setFigure(const QString& text);

    // Keeps the box wide enough for the widest of the texts it can show, so
    // that no figure is cut off and the window keeps its width as the
    // figures change; the texts change with the language.
    void makeRoomFor(const QStringList& texts);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace tessaline
