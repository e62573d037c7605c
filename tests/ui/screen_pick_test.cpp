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
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"
#include "ui/pick/loupe.h"
#include "ui/pick/pick_input.h"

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

// The keys of a pick, the same wherever the program picks itself.
TEST(PickInput, KeysMoveTakeAndCancel) {
    using Action = PickInput::Action;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        PickInput::Meaning meaning;
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, {Action::Move, {-1, 0}}},
        {Qt::Key_Right, Qt::NoModifier, {Action::Move, {1, 0}}},
        {Qt::Key_Up, Qt::NoModifier, {Action::Move, {0, -1}}},
        {Qt::Key_Down, Qt::NoModifier, {Action::Move, {0, 1}}},
        {Qt::Key_Left, Qt::ShiftModifier, {Action::Move, {-10, 0}}},
        {Qt::Key_Right, Qt::ShiftModifier, {Action::Move, {10, 0}}},
        {Qt::Key_Up, Qt::ShiftModifier, {Action::Move, {0, -10}}},
        {Qt::Key_Down, Qt::ShiftModifier | Qt::KeypadModifier, {Action::Move, {0, 10}}},
        {Qt::Key_Return, Qt::NoModifier, {Action::Take, {}}},
        {Qt::Key_Enter, Qt::KeypadModifier, {Action::Take, {}}},
        {Qt::Key_Space, Qt::NoModifier, {Action::Take, {}}},
        {Qt::Key_Escape, Qt::NoModifier, {Action::Cancel, {}}},
        {Qt::Key_X, Qt::AltModifier, {Action::Drop, {}}},
        {Qt::Key_Tab, Qt::NoModifier, {Action::Drop, {}}},
        {Qt::Key_Shift, Qt::ShiftModifier, {Action::Drop, {}}},
    };
    for (const Case& c : cases) {
        PickInput input;
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        const PickInput::Meaning meaning = input.read(press);
        EXPECT_EQ(meaning.action, c.meaning.action) << QKeySequence(c.key).toString().toStdString();
        EXPECT_EQ(meaning.step, c.meaning.step) << QKeySequence(c.key).toString().toStdString();
        // The release of a key and every shortcut are the pick's too.
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers);
        EXPECT_EQ(input.read(release).action, Action::Drop);
        QKeyEvent override(QEvent::ShortcutOverride, c.key, c.modifiers);
        override.ignore();
        EXPECT_EQ(input.read(override).action, Action::Drop);
        EXPECT_TRUE(override.isAccepted()) << "a window's shortcut would take the key";
    }
}

// A click acts on the release of the button pressed during the pick: left
// takes, right cancels; a release whose press came before the pick (the
// click on "Pick from Screen") does nothing. The same whether the buttons
// come as Qt's events or straight from the system.
TEST(PickInput, TheReleaseOfAButtonPressedDuringThePickActs) {
    using Action = PickInput::Action;
    {
        PickInput input;
        EXPECT_EQ(input.button(Qt::LeftButton, false).action, Action::Drop);  // held before
        EXPECT_EQ(input.button(Qt::LeftButton, true).action, Action::Drop);
        EXPECT_EQ(input.button(Qt::LeftButton, false).action, Action::Take);
        EXPECT_EQ(input.button(Qt::RightButton, true).action, Action::Drop);
        EXPECT_EQ(input.button(Qt::RightButton, false).action, Action::Cancel);
        EXPECT_EQ(input.button(Qt::MiddleButton, true).action, Action::Drop);
        EXPECT_EQ(input.button(Qt::MiddleButton, false).action, Action::Drop);
        // Left pressed, then right pressed: only the right one's release acts.
        input.button(Qt::LeftButton, true);
        input.button(Qt::RightButton, true);
        EXPECT_EQ(input.button(Qt::LeftButton, false).action, Action::Drop);
        EXPECT_EQ(input.button(Qt::RightButton, false).action, Action::Cancel);
    }
    {
        PickInput input;
        const QPointF at(3, 4);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        EXPECT_EQ(input.read(move).action, Action::Follow);
        EXPECT_EQ(input.read(press).action, Action::Drop);
        EXPECT_EQ(input.read(release).action, Action::Take);
        QEvent paint(QEvent::Paint);
        EXPECT_EQ(input.read(paint).action, Action::PassOn);
        // Any other input is dropped: it reaches no window.
        QWheelEvent wheel(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        EXPECT_EQ(input.read(wheel).action, Action::Drop);
    }
}

}  // namespace
}  // namespace tessaline
