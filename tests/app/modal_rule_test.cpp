// SPDX-License-Identifier: MIT
// One modal window at a time, and none of the window's handlers while it is
// open: in-process, with the program's own error report and colour dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "picker/color_values.h"
#include "picker_session.h"
#include "tests/support/window_fixture.h"
#include "ui/controls/hex_label.h"
#include "ui/pick/screen_picker.h"
#include "ui/tfrm_main.h"

namespace tessaline::test {
namespace {

// Answers each colour dialog once it shows: runs `whileOpen` in it, then
// cancels it. Counts the dialogs it saw.
class DialogCanceller {
public:
    explicit DialogCanceller(std::function<void()> whileOpen = {})
        : m_whileOpen(std::move(whileOpen)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            m_timer.stop();
            ++m_seen;
            if (m_whileOpen) m_whileOpen();
            dialog->reject();
            m_timer.start();
        });
        m_timer.start(10);
    }

    int seen() const { return m_seen; }

private:
    std::function<void()> m_whileOpen;
    QTimer m_timer;
    int m_seen = 0;
};

TEST(ModalRule, NoHandlerOfTheWindowRunsWhileTheErrorBoxIsOpen) {
    DialogCanceller dialogs;
    bool visibleUnderTheBox = false;
    BoxCloser closer([&](QMessageBox&) {
        TfrmMain& window = *app().frmMain();
        control<QPushButton>(window, "cmdChoose").click();
        control<QPushButton>(window, "cmdExit").click();
        visibleUnderTheBox = window.isVisible();
    });
    bool visibleAfter = false;
    const int exitCode = runPicker({
        [](TfrmMain& window) { QTest::keyClicks(&control<QLineEdit>(window, "txtRed"), "q"); },
        [&](TfrmMain& window) { visibleAfter = window.isVisible(); },
    });
    EXPECT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(dialogs.seen(), 0);
    EXPECT_TRUE(visibleUnderTheBox);
    EXPECT_TRUE(visibleAfter);
    EXPECT_EQ(exitCode, 0);
}

// The dialog takes the mouse as the error box does: an arrow of a bar held
// when it opens stops repeating, and the bar and its box still agree.
TEST(ModalRule, AHeldArrowStopsWhenTheColourDialogOpens) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    QScrollBar* sbRed = nullptr;
    int atOpen = -1;
    int afterAWhile = -1;
    DialogCanceller dialogs([&] {
        atOpen = sbRed->value();
        QTest::qWait(600);  // longer than the first auto-repeat delay
        afterAWhile = sbRed->value();
    });
    // The right arrow of a bar, 16 pixels wide at its right end.
    const auto rightArrow = [](QScrollBar& bar) {
        return QPoint(bar.width() - 8, bar.height() / 2);
    };
    runPicker({
        [&](TfrmMain& window) {
            sbRed = &control<QScrollBar>(window, "sbRed");
            QTest::mousePress(sbRed, Qt::LeftButton, {}, rightArrow(*sbRed));
            QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
        },
        [&](TfrmMain& window) {
            QTRY_COMPARE_WITH_TIMEOUT(dialogs.seen(), 1, 5000);
            EXPECT_EQ(afterAWhile, atOpen);
            QTest::mouseRelease(sbRed, Qt::LeftButton, {}, rightArrow(*sbRed));
            EXPECT_EQ(control<QLineEdit>(window, "txtRed").text(), QString::number(sbRed->value()));
        },
    });
    EXPECT_GE(atOpen, 1);
}

// A pick through the desktop portal leaves the window free: the colour
// dialog or the error box may be open when the desktop answers. The answer
// waits for the modal window to close, then counts as if it came then.
TEST(ModalRule, APickThatEndsUnderAModalWindowTakesEffectOnceItCloses) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    const auto picker = [] { return app().frmMain()->findChild<ScreenPicker*>(); };
    const auto hexText = [] {
        return app().frmMain()->findChild<HexLabel*>(QStringLiteral("lblHexValue"))->text();
    };
    QString hexUnderTheDialog;
    DialogCanceller dialogs([&] {
        emit picker()->picked(MakeColor(0x33, 0x66, 0x99));
        hexUnderTheDialog = hexText();
    });
    QString hexUnderTheBox;
    BoxCloser closer([&](QMessageBox& box) {
        if (box.text().contains(QLatin1String("first"))) {
            emit picker()->picked(MakeColor(0x12, 0x34, 0x56));
            emit picker()->failed(QStringLiteral("The second pick failed"));
            hexUnderTheBox = hexText();
        }
    });
    QString hexAfterTheDialog;
    QString hexAfterTheBox;
    runPicker({
        [](TfrmMain& window) { QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier); },
        [&](TfrmMain&) {
            QTRY_COMPARE_WITH_TIMEOUT(dialogs.seen(), 1, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(hexText(), QStringLiteral("#336699"), 5000);
            hexAfterTheDialog = hexText();
        },
        [](TfrmMain&) {
            emit app().frmMain()->findChild<ScreenPicker*>()->failed("The first pick failed");
        },
        [&](TfrmMain&) {
            QTRY_COMPARE_WITH_TIMEOUT(closer.seen().size(), 2u, 5000);
            hexAfterTheBox = hexText();
        },
    });
    EXPECT_NE(hexUnderTheDialog, QStringLiteral("#336699"));
    EXPECT_EQ(hexAfterTheDialog, QStringLiteral("#336699"));
    EXPECT_EQ(hexUnderTheBox, QStringLiteral("#336699"));
    ASSERT_EQ(closer.seen().size(), 2u);
    EXPECT_EQ(closer.seen()[0].text, QStringLiteral("The first pick failed."));
    EXPECT_EQ(closer.seen()[1].text, QStringLiteral("The second pick failed."));
    EXPECT_EQ(hexAfterTheBox, QStringLiteral("#123456"));
}

}  // namespace
}  // namespace tessaline::test
