// Runs on a bare X11 server: a red window, the colour dialog component opened
// over it, Qt's "Pick Screen Color" started, the pointer moved onto the red
// window and the pick confirmed with Enter, then OK. Prints the component's
// Color afterwards as "chosen <6 hex digits>".
#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "ui/colour_dialog.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget red;
    red.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    red.setGeometry(0, 0, 200, 200);
    red.setAutoFillBackground(true);
    red.setPalette(QPalette(QColor(255, 0, 0)));
    red.show();
    QWidget owner;
    owner.setGeometry(300, 300, 300, 200);
    owner.show();
    auto* dlgColor = new tessaline::ColorDialogComponent(&owner);

    // The red must be on the screen before anything is picked.
    QDeadlineTimer deadline(10000);
    while (!red.windowHandle()->isExposed() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    red.repaint();
    QGuiApplication::sync();

    bool picking = false;
    QTimer::singleShot(0, &app, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        for (auto* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("&Pick Screen Color")) {
                button->click();
                picking = true;
            }
        }
        QCursor::setPos(100, 100);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(dialog, &press);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QTimer::singleShot(20000, &app, [] { std::exit(2); });  // never hang a test run
    const bool confirmed = dlgColor->Execute();
    std::printf("picking %d confirmed %d chosen %06X\n", picking, confirmed, dlgColor->Color());
    return 0;
}
