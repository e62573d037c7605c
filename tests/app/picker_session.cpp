// SPDX-License-Identifier: MIT
#include "picker_session.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "ui/tfrm_main.h"

namespace tessaline::test {

Application& app() {
    return *static_cast<Application*>(QCoreApplication::instance());
}

namespace {

// A user acts on the window only when no box is open; a box's own loop
// dispatches the program's events too, so a step that comes up meanwhile
// waits for the box to go.
void playFrom(TfrmMain& window, const std::vector<Step>& steps, std::size_t next) {
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(10, &window, [&window, &steps, next] { playFrom(window, steps, next); });
        return;
    }
    if (next == steps.size()) {
        if (window.isVisible()) window.close();
        return;
    }
    steps[next](window);
    QTimer::singleShot(0, &window, [&window, &steps, next] { playFrom(window, steps, next + 1); });
}

}  // namespace

int runPicker(const std::vector<Step>& steps, WindowReady ready) {
    // A loop that never ends would hang the suite: end it, failing, instead.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "the picker's loop was still running after 30 s";
        QCoreApplication::exit(99);
    });
    watchdog.start(30000);

    return app().run([&steps, ready] {
        auto window = std::make_unique<TfrmMain>();
        QTimer::singleShot(0, window.get(), [window = window.get(), &steps, ready] {
            if (ready == WindowReady::Active)
                EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            else
                EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
            playFrom(*window, steps, 0);
        });
        return window;
    });
}

BoxCloser::BoxCloser(std::function<void(QMessageBox&)> whileOpen)
    : m_whileOpen(std::move(whileOpen)) {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

void BoxCloser::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    m_timer.stop();  // whileOpen may wait; no second look at the same box meanwhile

    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.detailedText = box->detailedText();
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->objectName() == QLatin1String("qt_msgbox_label")) {
            seen.labelText = label->text();
            seen.labelFormat = label->textFormat();
        }
    }
    seen.icon = box->icon();
    seen.standardButtons = box->standardButtons();
    seen.buttonCount = static_cast<int>(box->buttons().size());
    seen.modality = box->windowModality();
    seen.owner = box->parentWidget();
    seen.frame = box->frameGeometry();
    seen.screenArea = box->screen()->availableGeometry();
    seen.screenName = box->screen()->name();

    if (m_whileOpen) m_whileOpen(*box);
    m_seen.push_back(seen);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    m_timer.start();
}

}  // namespace tessaline::test
