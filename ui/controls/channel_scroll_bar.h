// SPDX-License-Identifier: MIT
#pragma once

#include <QScrollBar>

#include "picker/controls.h"

namespace tessaline {

// A channel's horizontal bar, 0..255, as the channel handlers see it: one
// step per key, arrow or track click, moving the way the arrows point.
class ChannelScrollBar : public QScrollBar, public ScrollBar {
    Q_OBJECT
public:
    explicit ChannelScrollBar(QWidget* parent = nullptr);

    int position() const override { return value(); }
    // QScrollBar::setValue already clamps and signals only on a change.
    void setPosition(int position) override { setValue(position); }

protected:
    // A horizontal QScrollBar maps Left to "increase" by default; ours moves
    // the way the arrows point, and Page keys step like the arrows.
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tessaline
