// SPDX-License-Identifier: MIT
// How a pick from the screen starts in the window: Ctrl+Shift+P wherever the
// focus is, and "Pick from Screen" at the end of the context menus; never
// while a modal window is open. On the offscreen platform there is no
// screen to pick from, so a pick that starts ends at once in the error
// report, saying that this desktop offers no colour picking: that report is
// how these tests see a pick start. The picks themselves are tested on real
// displays (tests/e2e/pick_e2e.sh, portal_e2e.sh, portal_pick_test.cpp).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"
#include "ui/pick/loupe.h"

namespace tessaline {
namespace {

using test::withContextMenu;

const std::string kNoPicking = "This desktop offers no colour picking from the screen";

class ScreenPickTest : public test::WindowFixture {
protected:
    QAction* pickAction() const {
        return window.findChild<QAction*>(QStringLiteral("actPickFromScreen"));
    }

    // Whether a pick started (and, here, ended in the report) once the loop
    // has run: a pick never ends before the call that started it returns.
    bool pickStarted() {
        QTest::qWait(50);
        return reports == std::vector<std::string>{kNoPicking};
    }

    std::vector<QWidget*> controlsWithMenus() const {
        return {ui().txtRedCol, ui().txtGreenCol,  ui().txtBlueCol,
                ui().txtRGBCol, ui().txtWinPalCol, ui().lblHexValue};
    }
};

TEST_F(ScreenPickTest, TheWindowHasPickFromScreenOnCtrlShiftP) {
    QAction* pick = pickAction();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->text(), "Pick from Screen");
    EXPECT_EQ(pick->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    EXPECT_EQ(pick->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(window.actions().contains(pick));
}

TEST_F(ScreenPickTest, CtrlShiftPStartsAPickWhereverTheFocusIs) {
    for (QWidget* focus : std::vector<QWidget*>{ui().txtRed, ui().txtBlue, ui().sbGreen,
                                                ui().txtRGBCol, ui().cmdChoose, ui().cmdExit}) {
        reports.clear();
        focus->setFocus();
        ASSERT_TRUE(focus->hasFocus()) << focus->objectName().toStdString();
        QTest::keyClick(focus, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(pickStarted()) << focus->objectName().toStdString();
        EXPECT_TRUE(window.isVisible());
    }
    // A value box keeps the key from its text.
    EXPECT_EQ(ui().txtBlue->text(), "0");
}

TEST_F(ScreenPickTest, EachContextMenuEndsWithPickFromScreenAfterASeparator) {
    for (QWidget* control : controlsWithMenus()) {
        const std::string name = control->objectName().toStdString();
        withContextMenu(control, [&](QMenu& menu) {
            const QList<QAction*> actions = menu.actions();
            ASSERT_GE(actions.size(), 3) << name;
            EXPECT_EQ(actions.back(), pickAction()) << name;
            EXPECT_TRUE(actions[actions.size() - 2]->isSeparator()) << name;
            EXPECT_FALSE(actions.front()->isSeparator()) << name;
            // The menu shows the key beside the item.
            EXPECT_TRUE(actions.back()->isShortcutVisibleInContextMenu()) << name;
            EXPECT_EQ(actions.back()->shortcut().toString(QKeySequence::NativeText),
                      "Ctrl+Shift+P");
        });
    }
}

TEST_F(ScreenPickTest, PickFromScreenInAContextMenuStartsAPick) {
    for (QWidget* control : controlsWithMenus()) {
        reports.clear();
        withContextMenu(control, [](QMenu& menu) {
            // Chosen as a user chooses it: the menu closes, then it acts.
            menu.setActiveAction(menu.actions().back());
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        EXPECT_TRUE(pickStarted()) << control->objectName().toStdString();
    }
}

// Qt keeps the key from the window under the dialog; a shortcut matched
// before the window manager moved the focus would still come through, so
// the window refuses the pick itself. (A pick started then would end in the
// report once the dialog has closed.)
TEST_F(ScreenPickTest, NoPickStartsWhileTheColourDialogIsOpen) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    bool triedUnderTheDialog = false;
    answer = [&](QColorDialog& dialog) {
        pickAction()->trigger();
        QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        triedUnderTheDialog = true;
        dialog.reject();
    };
    ui().cmdChoose->click();
    ASSERT_TRUE(triedUnderTheDialog);
    QTest::qWait(50);
    EXPECT_TRUE(reports.empty()) << reports.front();
    // Once it has closed, the key works again.
    QTest::keyClick(ui().sbRed, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(pickStarted());
}

// The loupe draws each screen pixel as a block of 8 x 8, the middle one in
// a frame that stands out from it, whatever its colour.
TEST(Loupe, EnlargesEachPixelAndFramesTheMiddleOne) {
    for (const QColor middle : {QColor(Qt::white), QColor(Qt::black), QColor(0x12, 0x80, 0xFE)}) {
        QImage pixels(Loupe::kSpan, Loupe::kSpan, QImage::Format_RGB32);
        for (int y = 0; y < Loupe::kSpan; ++y)
            for (int x = 0; x < Loupe::kSpan; ++x)
                pixels.setPixelColor(x, y, QColor(x * 20, y * 20, 7));
        pixels.setPixelColor(Loupe::kReach, Loupe::kReach, middle);
        Loupe loupe;
        loupe.showPixels(pixels);
        EXPECT_EQ(loupe.centreColor(), middle);
        const QImage shown = loupe.grab().toImage();
        // Past the one-pixel border, block (x, y) covers 8 x 8 pixels.
        const auto at = [&](int cellX, int cellY, int dx, int dy) {
            return shown.pixelColor(1 + cellX * Loupe::kZoom + dx, 1 + cellY * Loupe::kZoom + dy);
        };
        for (const auto& [x, y] : {std::pair{0, 0}, {3, 9}, {10, 10}, {2, 6}}) {
            for (const auto& [dx, dy] : {std::pair{0, 0}, {7, 7}, {3, 4}})
                EXPECT_EQ(at(x, y, dx, dy), pixels.pixelColor(x, y)) << x << "," << y;
        }
        const int mid = Loupe::kReach;
        EXPECT_EQ(at(mid, mid, 3, 3), middle);  // its colour inside the frame
        const QColor frame = at(mid, mid, 0, 3);
        const QColor ring = at(mid, mid, -1, 3);
        EXPECT_NE(frame, middle);
        EXPECT_NE(ring, frame);  // the second ring shows on any colour around
        EXPECT_TRUE(frame == QColor(Qt::black) || frame == QColor(Qt::white));
    }
}

}  // namespace
}  // namespace tessaline
