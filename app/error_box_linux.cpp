// SPDX-License-Identifier: MIT
// The error boxes on Linux: Qt's message box, application-modal, which keeps
// input from every other window of the program while it is open.
#include <QMessageBox>
#include <QPointer>
#include <memory>

#include "app/error_box.h"

namespace tessaline {

void runErrorBox(const QString& caption, const QString& message, QWidget* owner) {
    // The owner deletes the box if it goes first.
    const QPointer<QMessageBox> box = makeErrorBox(caption, message, owner);
    box->exec();
    delete box.data();
}

void runStartupFailureBox(const QString& text) {
    const std::unique_ptr<QMessageBox> box(
        makeErrorBox(QStringLiteral("Application Error"), text, nullptr));
    box->exec();
}

void useQtErrorBoxes() {
    // Qt's box is the only one here.
}

}  // namespace tessaline
