// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace tessaline {

// Puts a dialog's outer frame where PlaceDialog wants it on a monitor. The
// frame is a guess until the platform reports the dialog's own (an X11 window
// manager does so only after the dialog is mapped); once it has, the dialog
// is placed again if the guess was wrong. Owned by the dialog, so it lives as
// long as the dialog.
class MonitorPlacement : public QObject {
    Q_OBJECT
public:
    MonitorPlacement(QWidget& dialog, const QRect& monitor, const QSize& frameGuess);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const QSize& frameSize);
    void settle();

    QWidget& m_dialog;
    const QRect m_monitor;
    QSize m_frameSize;
};

}  // namespace tessaline
