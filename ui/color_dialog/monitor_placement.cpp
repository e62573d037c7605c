// SPDX-License-Identifier: MIT
#include "ui/color_dialog/monitor_placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "picker/dialog_placement.h"

namespace tessaline {

MonitorPlacement::MonitorPlacement(QWidget& dialog, const QRect& monitor, const QSize& frameGuess)
    : QObject(&dialog), m_dialog(dialog), m_monitor(monitor) {
    // The move of a window not yet created is what Qt asks the window
    // manager to apply to the frame, so the dialog is not created first.
    place(frameGuess);
    dialog.installEventFilter(this);
}

bool MonitorPlacement::eventFilter(QObject*, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    const QWindow* window = m_dialog.windowHandle();
    if (!window || window->frameMargins().isNull()) return false;  // not framed yet
    // Only the first report counts: later moves are the user's. Showing
    // still adjusts the position to the frame after these events, so the
    // dialog is placed again only once that is done.
    m_dialog.removeEventFilter(this);
    QMetaObject::invokeMethod(this, &MonitorPlacement::settle, Qt::QueuedConnection);
    return false;
}

void MonitorPlacement::place(const QSize& frameSize) {
    m_frameSize = frameSize;
    const DialogOrigin origin =
        PlaceDialog({m_monitor.x(), m_monitor.y(), m_monitor.width(), m_monitor.height()},
                    frameSize.width(), frameSize.height());
    // A window's move() places its frame's top-left corner.
    m_dialog.move(origin.x, origin.y);
}

void MonitorPlacement::settle() {
    const QSize frameSize = m_dialog.frameGeometry().size();
    if (frameSize != m_frameSize) place(frameSize);
}

}  // namespace tessaline
