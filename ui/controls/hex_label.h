// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <string>

#include "picker/controls.h"

namespace tessaline {

// The label that shows the hex text, as the handlers see it. Its text can
// be selected with the mouse and copied from its context menu, and its tip
// shows the whole text, which can be wider than the label, with the name of
// its colour.
class HexLabel : public QLabel, public Label {
    Q_OBJECT
public:
    explicit HexLabel(QWidget* parent = nullptr);

    void setCaption(const std::string& caption) override;

signals:
    // Every write of the hex text, a change or not: the end of every route
    // that sets a colour.
    void captionWritten(const QString& caption);

protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace tessaline
