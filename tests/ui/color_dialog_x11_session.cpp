// SPDX-License-Identifier: MIT
// Runs on an X11 server, with or without a window manager: a red window and
// the owner, then the colour dialog component's dialog. Once the dialog is
// framed (or at once without a window manager) it prints where its frame is
// and where it belongs on the owner's monitor ("frame x,y wxh client wxh
// expected x,y"). Then it starts Qt's "Pick Screen Color", puts the pointer
// on the red window, confirms the pick with Enter and the dialog with OK, and
// prints the component's Color ("picking 1 confirmed 1 chosen 0000FF").
#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "picker/dialog_placement.h"
#include "ui/color_dialog/color_dialog.h"

namespace {

void waitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

bool framed(const QWidget& window) {
    return window.windowHandle() && !window.windowHandle()->frameMargins().isNull();
}

void printPlacement(const QWidget& dialog, const QScreen& screen) {
    const QRect frame = dialog.frameGeometry();
    const QRect monitor = screen.geometry();
    const auto origin =
        tessaline::PlaceDialog({monitor.x(), monitor.y(), monitor.width(), monitor.height()},
                               frame.width(), frame.height());
    std::printf("frame %d,%d %dx%d client %dx%d expected %d,%d\n", frame.x(), frame.y(),
                frame.width(), frame.height(), dialog.width(), dialog.height(), origin.x, origin.y);
}

void pickRedAndConfirm(QColorDialog& dialog, bool& picking) {
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("&Pick Screen Color")) {
            button->click();
            picking = true;
        }
    }
    QCursor::setPos(100, 100);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTimer::singleShot(30000, &app, [] { std::exit(2); });  // never hang a test run
    QWidget red;
    red.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    red.setGeometry(0, 0, 200, 200);
    red.setAutoFillBackground(true);
    red.setPalette(QPalette(QColor(255, 0, 0)));
    red.show();
    QWidget owner;
    owner.setGeometry(300, 300, 300, 200);
    owner.show();
    auto* dlgColor = new tessaline::TColorDialog(&owner);

    // The red must be on the screen, and a window manager, if any, must have
    // framed the owner before the dialog opens.
    waitFor([&] { return red.windowHandle()->isExposed() && owner.windowHandle()->isExposed(); });
    const bool managed = app.arguments().contains(QStringLiteral("--managed"));
    if (managed) waitFor([&] { return framed(owner); });
    red.repaint();
    QGuiApplication::sync();

    bool picking = false;
    QTimer::singleShot(0, &app, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (managed) {
            waitFor([&] { return framed(*dialog); });
            // Let the placement settle with the frame it was given.
            QDeadlineTimer settle(300);
            while (!settle.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        printPlacement(*dialog, *owner.screen());
        pickRedAndConfirm(*dialog, picking);
    });
    const bool confirmed = dlgColor->Execute();
    std::printf("picking %d confirmed %d chosen %06X\n", picking, confirmed, dlgColor->Color());
    return 0;
}
