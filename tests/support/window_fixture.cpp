// SPDX-License-Identifier: MIT
#include "tests/support/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace tessaline::test {

// Drives widgets through Qt's own event paths and reads colours back from rendered pixels. Menus
// and dialogs may block their caller in a nested event loop, so timers started beforehand find the
// open popup or dialog and act on it from inside that loop. The fixture starts its timer,
// redirects error reports and only then shows the window.
QColor shownColor(QWidget& control) {
    const QImage image = control.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

void retype(QLineEdit& box, const QString& text) {
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string sends no keys, which would leave the old text selected but in place.
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Delete);
    else
        QTest::keyClicks(&box, text);
}

void pasteOver(QLineEdit& box, const QString& text) {
    box.setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

void withContextMenu(QWidget* widget, const std::function<void(QMenu&)>& use,
                     QContextMenuEvent::Reason reason) {
    bool used = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || used) return;
        // Set before the call, since `use` may run the event loop and let the timer fire again.
        used = true;
        use(*menu);
        if (menu->isVisible()) menu->close();
    });
    poll.start(10);
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(reason, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);  // a modal menu returns once closed
    EXPECT_TRUE(QTest::qWaitFor([&] { return used; }, 5000)) << "no menu";
}

void WindowFixture::SetUp() {
    QObject::connect(&m_dialogAnswerer, &QTimer::timeout, [this] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isActiveWindow()) {  // as a user, once it has opened
            // Called on every tick that finds the dialog active, so an `answer` that leaves it
            // open runs again.
            if (answer)
                answer(*dialog);
            else
                dialog->reject();
        }
    });
    m_dialogAnswerer.start(20);
    window.setErrorReport([this](const std::exception& e) { reports.push_back(e.what()); });
    window.show();
    window.activateWindow();
    // Key and focus tests need an active window, so setup fails here otherwise.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

}  // namespace tessaline::test
