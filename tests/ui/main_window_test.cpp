// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"
#include "ui/strips/jpeg_image.h"

namespace tessaline {
namespace {

using test::pasteOver;
using test::retype;
using test::shownColor;

// Most tests here reach a control through `ui()`, act on it as a user would and then read back
// texts, bar positions and painted colours. `reports` collects the messages the window raises.
// `answer`, where a test sets it, is run with the colour dialog once that is open.
class MainWindowTest : public test::WindowFixture {
protected:
    // The search goes through nested children too, so a control inside a group box is found by its
    // name alone. An unknown name gives null, which the caller has to rule out before using the
    // result.
    QWidget* widget(const char* name) const { return window.findChild<QWidget*>(name); }
};

// One row of the layout table. `geometry` is x, y, width and height in the coordinates of the
// parent, not of the window, so a row means nothing without its `parent`.
struct Placement {
    const char* name;
    const char* parent;
    QRect geometry;
};

TEST_F(MainWindowTest, EveryControlStandsAtItsPlace) {
    // Positions add up through the parents: imgRed at (24, 32) inside grpRGBPicker at (8, 8)
    // stands at (32, 40) in the window. Moving a group box therefore changes one row here and
    // leaves those of its children alone.
    const Placement table[] = {
        {"grpRGBPicker", "frmMain", {8, 8, 425, 137}},
        {"imgRed", "grpRGBPicker", {24, 32, 305, 9}},
        {"imgGreen", "grpRGBPicker", {24, 64, 305, 9}},
        {"imgBlue", "grpRGBPicker", {24, 96, 305, 9}},
        {"sbRed", "grpRGBPicker", {8, 16, 337, 16}},
        {"sbGreen", "grpRGBPicker", {8, 48, 337, 16}},
        {"sbBlue", "grpRGBPicker", {8, 80, 337, 16}},
        {"txtRed", "grpRGBPicker", {376, 16, 41, 21}},
        {"txtGreen", "grpRGBPicker", {376, 48, 41, 21}},
        {"txtBlue", "grpRGBPicker", {376, 80, 41, 21}},
        {"txtRedCol", "grpRGBPicker", {352, 16, 17, 21}},
        {"txtGreenCol", "grpRGBPicker", {352, 48, 17, 21}},
        {"txtBlueCol", "grpRGBPicker", {352, 80, 17, 21}},
        {"txtRGBCol", "grpRGBPicker", {8, 112, 409, 21}},
        {"grpWinPal", "frmMain", {8, 152, 185, 49}},
        {"cmdChoose", "grpWinPal", {8, 16, 97, 25}},
        {"txtWinPalCol", "grpWinPal", {112, 16, 65, 21}},
        {"cmdExit", "frmMain", {336, 176, 97, 25}},
        {"grpHexValue", "frmMain", {200, 152, 129, 49}},
        {"lblHexValue", "grpHexValue", {8, 16, 113, 17}},
    };
    EXPECT_EQ(window.size(), QSize(438, 207));
    // Equal limits are what make the window fixed in size; the size checked above is then the one
    // it keeps.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.pos(), QPoint(192, 130));
    EXPECT_EQ(window.windowTitle(), "Tessaline Color Picker");
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    for (const Placement& p : table) {
        QWidget* control = widget(p.name);
        // A missing control ends the test here, since the lines below dereference the pointer. The
        // other checks go on, so one run lists all the controls that are out of place.
        ASSERT_NE(control, nullptr) << p.name;
        EXPECT_EQ(control->parentWidget()->objectName(), p.parent) << p.name;
        EXPECT_EQ(control->geometry(), p.geometry) << p.name;
    }
}

TEST_F(MainWindowTest, OpensInTheStoredStateWithTheFocusOnTheRedBar) {
    for (QScrollBar* bar : {ui().sbRed, ui().sbGreen, ui().sbBlue}) {
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 255);
        EXPECT_EQ(bar->singleStep(), 1);
        // A page is as small as a step. The key and track-click tests below rely on this: PageDown
        // or a click beside the handle moves the bar by 1.
        EXPECT_EQ(bar->pageStep(), 1);
    }
    for (QLineEdit* box : {ui().txtRed, ui().txtGreen, ui().txtBlue}) EXPECT_EQ(box->text(), "0");
    for (QWidget* swatch : {ui().txtRedCol, ui().txtGreenCol, ui().txtBlueCol, ui().txtRGBCol})
        EXPECT_EQ(shownColor(*swatch), QColor(Qt::black)) << swatch->objectName().toStdString();
    // The palette swatch starts in the plain base colour of a text field, not in black like the
    // other four, although the hex text already reads #000000.
    EXPECT_EQ(shownColor(*ui().txtWinPalCol), window.palette().color(QPalette::Base));
    EXPECT_EQ(ui().lblHexValue->text(), "#000000");
    EXPECT_EQ(ui().cmdChoose->text(), "&Choose");
    EXPECT_EQ(ui().cmdExit->text(), "E&xit");
    EXPECT_EQ(QApplication::focusWidget(), ui().sbRed);
    EXPECT_TRUE(reports.empty());
}

// The walk starts from sbRed, which has the focus when the window opens. Each key goes to the
// control focused at that moment, so one wrong stop shifts the checks that follow it.
TEST_F(MainWindowTest, TabCyclesThroughTheThirteenStopsBothWays) {
    const std::vector<QString> order = {"sbRed",      "sbGreen",   "sbBlue",    "txtRed",
                                        "txtGreen",   "txtBlue",   "txtRedCol", "txtGreenCol",
                                        "txtBlueCol", "txtRGBCol", "cmdChoose", "txtWinPalCol",
                                        "cmdExit"};
    for (size_t i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The remainder closes the circle: the 13th Tab gives 13 % 13 = 0, which is sbRed again.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i % order.size()]);
    }
    for (size_t i = order.size(); i > 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Going back from sbRed, the first step wraps to order[12], cmdExit, and the thirteenth
        // ends on order[0], sbRed.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[i - 1]);
    }
}

TEST_F(MainWindowTest, BarKeysStepByOneAndJumpToTheEnds) {
    struct Step {
        Qt::Key key;
        int expected;
    };
    // The steps build on each other, each expected value starting from the one before. Left at 0
    // and Right at 255 check that the bar stops at its ends instead of wrapping round.
    const Step steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 2},  {Qt::Key_PageDown, 3},
                          {Qt::Key_Left, 2},  {Qt::Key_Up, 1},    {Qt::Key_PageUp, 0},
                          {Qt::Key_Left, 0},  {Qt::Key_End, 255}, {Qt::Key_Right, 255},
                          {Qt::Key_Home, 0}};
    QScrollBar* bar = ui().sbGreen;
    bar->setFocus();
    for (const Step& step : steps) {
        QTest::keyClick(bar, step.key);
        EXPECT_EQ(bar->value(), step.expected) << QKeySequence(step.key).toString().toStdString();
        EXPECT_EQ(ui().txtGreen->text(), QString::number(step.expected));
    }
}

// Only the bars are moved here; boxes, swatches and hex text have to follow by themselves. In the
// hex text 128 is 80 and 15 is padded to 0F, while the untouched green stays 00.
TEST_F(MainWindowTest, MovingABarRepaintsItsSwatchTheCombinedColorAndTheHexText) {
    ui().sbRed->setValue(128);
    ui().sbBlue->setValue(15);
    EXPECT_EQ(ui().txtRed->text(), "128");
    EXPECT_EQ(shownColor(*ui().txtRedCol), QColor(128, 0, 0));
    EXPECT_EQ(shownColor(*ui().txtBlueCol), QColor(0, 0, 15));
    EXPECT_EQ(shownColor(*ui().txtRGBCol), QColor(128, 0, 15));
    EXPECT_EQ(ui().lblHexValue->text(), "#80000F");
}

TEST_F(MainWindowTest, ATrackClickMovesTheBarByOne) {
    QScrollBar* bar = ui().sbBlue;
    // With the bar at 0 its handle is at the left end, so x = 200 lies on the bare track and the
    // click counts as one page step. A bar that jumped to the pointer would end far above 1.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(200, bar->height() / 2));
    EXPECT_EQ(bar->value(), 1);
}

// A box gets its text rewritten only when its bar really moves. "300" is clamped to 255 and moves
// the bar from 30, so the box then reads "255". The next digit makes "2555", which clamps to the
// same 255; the bar has nothing to announce and the typed text stays.
TEST_F(MainWindowTest, TypedValuesMoveTheBarAndClamp) {
    retype(*ui().txtRed, "30");
    EXPECT_EQ(ui().sbRed->value(), 30);
    QTest::keyClicks(ui().txtRed, "0");  // "300"
    EXPECT_EQ(ui().sbRed->value(), 255);
    EXPECT_EQ(ui().txtRed->text(), "255");
    EXPECT_TRUE(ui().lblHexValue->text().startsWith("#FF"));
    EXPECT_EQ(shownColor(*ui().txtRedCol), QColor(255, 0, 0));
    QTest::keyClicks(ui().txtRed, "5");  // "2555": the bar is already there
    EXPECT_EQ(ui().txtRed->text(), "2555");
    // A leading dollar sign marks a hexadecimal number, so $FF is read as 255. The green bar moves
    // from 0, and the box is rewritten in decimal.
    pasteOver(*ui().txtGreen, "$FF");
    EXPECT_EQ(ui().sbGreen->value(), 255);
    EXPECT_EQ(ui().txtGreen->text(), "255");
    EXPECT_TRUE(reports.empty());
}

TEST_F(MainWindowTest, TypingAMinusReportsItThenTheNumberClampsToZero) {
    // Starting away from 0 matters twice: the lone minus must leave the bar at 100, and "-5" must
    // then move it, which is what rewrites the box to "0".
    ui().sbBlue->setValue(100);
    retype(*ui().txtBlue, "-");
    EXPECT_EQ(reports, std::vector<std::string>{"'-' is not a valid integer value"});
    EXPECT_EQ(ui().sbBlue->value(), 100);
    QTest::keyClicks(ui().txtBlue, "5");
    EXPECT_EQ(ui().sbBlue->value(), 0);
    EXPECT_EQ(ui().txtBlue->text(), "0");
    retype(*ui().txtBlue, "-5");  // the bar is at 0 already: the text stays
    EXPECT_EQ(ui().txtBlue->text(), "-5");
    ui().sbRed->setValue(1);
    // The hex text is made from the numbers in the boxes, not from the clamped bars. Red gives 01,
    // green 00, and -5 as a 32-bit two's complement number gives FFFFFFFB, so blue alone takes
    // eight digits.
    EXPECT_EQ(ui().lblHexValue->text(), "#0100FFFFFFFB");
    // The swatch takes just the lowest byte of each number: FB from FFFFFFFB, which is 251.
    EXPECT_EQ(shownColor(*ui().txtRGBCol), QColor(1, 0, 251));
}

TEST_F(MainWindowTest, AnInvalidTextIsReportedAndKept) {
    ui().sbBlue->setValue(100);
    pasteOver(*ui().txtBlue, "12a");
    // At least one report is required and the last one is compared; how many the paste raises on
    // its way to "12a" is left open.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), "'12a' is not a valid integer value");
    EXPECT_EQ(ui().txtBlue->text(), "12a");
    EXPECT_EQ(ui().sbBlue->value(), 100);
    // The report must not take the focus away, so the user can go on correcting the text where it
    // stands.
    EXPECT_EQ(QApplication::focusWidget(), ui().txtBlue);

    reports.clear();
    retype(*ui().txtGreen, "");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "'' is not a valid integer value");
    reports.clear();
    ui().sbRed->setValue(7);  // the other channel reads the empty box
    EXPECT_EQ(ui().txtRed->text(), "7");
    // Green is empty and blue holds "12a" when red moves, yet there is a single report and it
    // names the blue text. Red's own box has been updated all the same.
    EXPECT_EQ(reports, std::vector<std::string>{"'12a' is not a valid integer value"});
}

// Qt's line edits keep 32767 characters unless told otherwise; a value box
// has no limit of its own and reads the whole of a paste.
TEST_F(MainWindowTest, ALongPasteIsReadWhole) {
    // Cut at 32767 characters the paste would be nothing but zeros and leave the bar at 0.
    // Reaching 5 shows that the last character was read; the leading zeros do not count.
    const QString zeros(40000, u'0');
    pasteOver(*ui().txtRed, zeros + "5");
    EXPECT_EQ(ui().sbRed->value(), 5);
    EXPECT_EQ(ui().lblHexValue->text(), "#050000");
    EXPECT_TRUE(reports.empty());

    // The same idea with a bad last character: a shortened text would be a valid zero and raise no
    // report. The message must also quote all 40001 characters.
    pasteOver(*ui().txtGreen, zeros + "a");
    EXPECT_EQ(ui().txtGreen->text().size(), 40001);
    ASSERT_EQ(reports.size(), 1u);
    std::string expected = "'";
    expected += zeros.toStdString();
    expected += "a' is not a valid integer value";
    EXPECT_EQ(reports[0], expected);
}

TEST_F(MainWindowTest, PastingTheSameTextOverItselfRaisesNothing) {
    // The bar is put at 255 first so that "300", clamped to 255, does not move it. Otherwise the
    // box would be rewritten to "255" and the second paste would no longer be of the same text.
    ui().sbRed->setValue(255);
    pasteOver(*ui().txtRed, "300");
    EXPECT_EQ(ui().txtRed->text(), "300");
    // Both spies are set up after the first paste, so they count the second one alone.
    QSignalSpy changes(ui().txtRed, &ChannelEdit::change);
    QSignalSpy qtChanges(ui().txtRed, &QLineEdit::textChanged);
    pasteOver(*ui().txtRed, "300");
    EXPECT_EQ(qtChanges.count(), 1);  // Qt itself reports the paste...
    EXPECT_EQ(changes.count(), 0);    // ...the box does not: nothing changed
    ui().sbGreen->setValue(16);
    // 300 is 12C in hexadecimal and is not cut to two digits; 16 gives 10 and 0 gives 00. In the
    // swatch red keeps the low byte 2C, which is 44.
    EXPECT_EQ(ui().lblHexValue->text(), "#12C1000");
    EXPECT_EQ(shownColor(*ui().txtRGBCol), QColor(44, 16, 0));
}

TEST_F(MainWindowTest, ReadOnlyBoxesIgnoreTyping) {
    for (QLineEdit* swatch :
         {static_cast<QLineEdit*>(ui().txtRedCol), static_cast<QLineEdit*>(ui().txtWinPalCol)}) {
        swatch->setFocus();
        QTest::keyClicks(swatch, "12x");
        EXPECT_TRUE(swatch->text().isEmpty());
        EXPECT_TRUE(window.isVisible());  // "x" is no access key in a box
    }
}

// A plain letter works as an access key while a bar has the focus, but is ordinary text in an edit
// box. Choose is tried before Exit because Exit closes the window.
TEST_F(MainWindowTest, AccessLettersClickTheButtons) {
    QSignalSpy exits(ui().cmdExit, &QPushButton::clicked);
    QSignalSpy chooses(ui().cmdChoose, &QPushButton::clicked);

    ui().txtRed->setFocus();
    QTest::keyClicks(ui().txtRed, "x");
    EXPECT_EQ(ui().txtRed->text(), "0x");
    EXPECT_EQ(exits.count(), 0);

    // Each click has run, the dialog's whole modal run included, by the time
    // the key press has been handled: nothing is left to fire later.
    ui().sbRed->setFocus();
    QTest::keyClick(ui().sbRed, Qt::Key_C);
    EXPECT_EQ(chooses.count(), 1);
    QTest::keyClick(ui().sbRed, Qt::Key_X, Qt::ShiftModifier);
    EXPECT_EQ(exits.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, AltXClosesFromAnEditBox) {
    QSignalSpy exits(ui().cmdExit, &QPushButton::clicked);
    ui().txtGreen->setFocus();
    QTest::keyClick(ui().txtGreen, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(exits.count(), 1);
    EXPECT_FALSE(window.isVisible());
    // The letter must not reach the box as text: with Alt held it is an access key even here,
    // unlike the plain "x" in the test above.
    EXPECT_EQ(ui().txtGreen->text(), "0");
}

// While the colour dialog is open no handler of the window runs, however a
// click reaches its buttons: no Exit under the dialog, no second dialog.
TEST_F(MainWindowTest, NoHandlerOfTheWindowRunsWhileTheDialogIsOpen) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    int openings = 0;
    bool secondDialog = false;
    bool visibleInside = false;
    // A second dialog would open over the first and wait for an answer.
    QTimer secondDialogCloser;
    secondDialogCloser.setSingleShot(true);
    QObject::connect(&secondDialogCloser, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            secondDialog = true;
            dialog->reject();
        }
    });
    // This runs inside the modal run that the first click started. The clicks on both buttons are
    // made from here by `click()`, which passes by the blocking of mouse and keyboard input, so
    // the window itself must hold its handlers back.
    answer = [&](QColorDialog& dialog) {
        if (++openings == 1) {
            // The timer is a way out for the failing case only. If the click is ignored it returns
            // at once, no event loop runs in between and the timer cannot fire. If a second dialog
            // opens and waits, its own loop lets the timer close it after 500 ms.
            secondDialogCloser.start(500);
            ui().cmdChoose->click();
            // The closer takes whatever colour dialog is active, so it must be stopped before the
            // first dialog's loop goes on; left running, it could reject that one and report a
            // second dialog that never was.
            secondDialogCloser.stop();
            ui().cmdExit->click();
            // Visibility is noted while the dialog is still open, to tell an Exit that was ignored
            // from one that hid the window under it.
            visibleInside = window.isVisible();
        }
        // Rejecting ends the modal run; until then the outer click on cmdChoose does not return.
        dialog.reject();
    };
    ui().cmdChoose->click();
    EXPECT_EQ(openings, 1);
    EXPECT_FALSE(secondDialog);
    EXPECT_TRUE(visibleInside);
    EXPECT_TRUE(window.isVisible());

    ui().cmdExit->click();  // with the dialog gone, Exit works again
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, FocusedButtonsClickOnEnterAndSpaceAndArrowAmongSiblings) {
    QSignalSpy chooses(ui().cmdChoose, &QPushButton::clicked);
    ui().cmdChoose->setFocus();
    QTest::keyClick(ui().cmdChoose, Qt::Key_Return);
    QTest::keyClick(ui().cmdChoose, Qt::Key_Space);
    EXPECT_EQ(chooses.count(), 2);
    // The offscreen platform does not hand activation back after a modal
    // dialog as a window manager does; the X11 end-to-end test covers that.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), ui().cmdChoose);

    QTest::keyClick(ui().cmdChoose, Qt::Key_Right);
    // cmdChoose and txtWinPalCol are the two controls of their group box, so a step forward and a
    // step back both lead to the other one.
    EXPECT_EQ(QApplication::focusWidget(), ui().txtWinPalCol);
    ui().cmdChoose->setFocus();
    QTest::keyClick(ui().cmdChoose, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), ui().txtWinPalCol);

    ui().cmdExit->setFocus();  // no sibling of the Exit button takes the focus
    QTest::keyClick(ui().cmdExit, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), ui().cmdExit);
    // Escape is not a way to close this window, even with the Exit button focused.
    QTest::keyClick(ui().cmdExit, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowTest, StripsShadeTheirChannelUnderEachBarAndLeaveTheFaceColorAround) {
    const QColor face = ui().grpRGBPicker->palette().color(QPalette::Window);
    struct Strip {
        QWidget* box;
        // The getter of the strip's own colour part, so that one loop can read red from the red
        // strip and blue from the blue one.
        int (QColor::*channel)() const;
    };
    const Strip strips[] = {{ui().imgRed, &QColor::red},
                            {ui().imgGreen, &QColor::green},
                            {ui().imgBlue, &QColor::blue}};
    // The whole group is grabbed, not each strip, because the pixels beside and below the strips
    // are checked as well. Geometry can then be used directly as pixel positions, as long as one
    // widget unit is one pixel.
    const QImage group = ui().grpRGBPicker->grab().toImage();
    for (const Strip& strip : strips) {
        const QRect box = strip.box->geometry();
        const QColor left = group.pixelColor(box.left(), box.top());
        // The box is 305 wide but its shading ends at offset 303. `right()` is left + 304, the one
        // column checked below to show the face colour. The bounds 6 and 245 leave room for the
        // small errors of JPEG compression at the two ends.
        const QColor right = group.pixelColor(box.left() + 303, box.top() + 8);
        EXPECT_LE((left.*strip.channel)(), 6) << strip.box->objectName().toStdString();
        EXPECT_GE((right.*strip.channel)(), 245) << strip.box->objectName().toStdString();
        for (int y = box.top(); y <= box.bottom(); ++y)
            EXPECT_EQ(group.pixelColor(box.right(), y), face) << "last column, row " << y;
        for (int x = box.left(); x <= box.right(); ++x)
            ASSERT_EQ(group.pixelColor(x, box.bottom() + 1), face) << "row below, column " << x;
    }
}

TEST_F(MainWindowTest, StripsStayAsTheyAreAndAreDecodedOnceWhateverHappens) {
    // A window of its own, so that every decode it causes is counted here:
    // the fixture's window has painted, and so decoded, once grabbed.
    window.grab();
    const long long before = TJPEGImage::decodeCount();
    TfrmMain fresh;
    const test::WindowControls controls(fresh);
    fresh.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fresh));
    const QImage first = controls.grpRGBPicker->grab().toImage();
    EXPECT_EQ(TJPEGImage::decodeCount() - before, 3);  // one per strip

    // Only the strips are cut out for comparison, since bars, boxes and swatches in the same group
    // do change below.
    const auto strip = [](const QImage& group, QWidget* box) {
        return group.copy(box->geometry());
    };
    controls.sbRed->setValue(200);
    pasteOver(*controls.txtGreen, "77");
    controls.sbBlue->setFocus();
    QTest::keyClick(controls.sbBlue, Qt::Key_End);
    // Hiding and showing makes the window paint anew; `repaint` does so at once and
    // `processEvents` delivers what was queued. None of it may cause another decode.
    for (int i = 0; i < 5; ++i) {
        fresh.hide();
        fresh.show();
        fresh.repaint();
        QApplication::processEvents();
    }
    const QImage after = controls.grpRGBPicker->grab().toImage();
    for (QWidget* box :
         {static_cast<QWidget*>(controls.imgRed), static_cast<QWidget*>(controls.imgGreen),
          static_cast<QWidget*>(controls.imgBlue)})
        EXPECT_EQ(strip(after, box), strip(first, box)) << box->objectName().toStdString();
    EXPECT_EQ(TJPEGImage::decodeCount() - before, 3);
}

// The hex text has two sources, the chosen colour and the three channels, and shows whichever
// changed last. The swatches stay apart: each keeps the colour of its own source.
TEST_F(MainWindowTest, AChosenColorShowsInItsSwatchAndTheHexTextOnly) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    ui().sbGreen->setValue(16);
    answer = [](QColorDialog& dialog) {
        // Three different bytes show up a mixed order: with red and blue exchanged the text would
        // read #123456.
        dialog.setCurrentColor(QColor(0x56, 0x34, 0x12));
        dialog.accept();
    };
    QTest::mouseClick(ui().cmdChoose, Qt::LeftButton);
    EXPECT_EQ(shownColor(*ui().txtWinPalCol), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(ui().lblHexValue->text(), "#563412");
    EXPECT_EQ(shownColor(*ui().txtRGBCol), QColor(0, 16, 0));
    EXPECT_EQ(ui().sbGreen->value(), 16);

    answer = nullptr;  // cancelled: nothing changes
    QTest::mouseClick(ui().cmdChoose, Qt::LeftButton);
    EXPECT_EQ(ui().lblHexValue->text(), "#563412");
    ui().sbRed->setValue(1);  // the channels take the hex text back
    EXPECT_EQ(ui().lblHexValue->text(), "#011000");
    EXPECT_EQ(shownColor(*ui().txtWinPalCol), QColor(0x56, 0x34, 0x12));
    EXPECT_TRUE(reports.empty());
}

// A swatch with the focus shows it whatever its colour, keeping its size and
// its colour: a user tabbing through the window never loses track of it.
TEST_F(MainWindowTest, AFocusedReadOnlyBoxShowsItsFocusOnAnyColor) {
    // The two mid greys are the hard cases: inverting 0x80 gives 0x7F, a mark nobody could see.
    // Pure red, with a luminance of about 76, is too close to black for the threshold of 100
    // below, so it needs a light mark.
    const QColor colors[] = {
        Qt::black, Qt::white, QColor(0x80, 0x80, 0x80), QColor(0x7F, 0x7F, 0x7F), Qt::red,
        Qt::blue,  Qt::yellow};
    const auto luminance = [](const QColor& c) {
        return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
    };
    for (SwatchEdit* swatch :
         {ui().txtRedCol, ui().txtGreenCol, ui().txtBlueCol, ui().txtRGBCol, ui().txtWinPalCol}) {
        const QSize size = swatch->size();
        for (const QColor& color : colors) {
            const std::string what =
                swatch->objectName().toStdString() + " on " + color.name().toStdString();
            swatch->setBackground(color);
            // The focus goes elsewhere first, so that the first picture really is the unfocused
            // one and `setFocus` below makes a change.
            ui().sbRed->setFocus();
            const QImage unfocused = swatch->grab().toImage();
            swatch->setFocus();
            ASSERT_TRUE(swatch->hasFocus()) << what;
            const QImage focused = swatch->grab().toImage();
            ASSERT_EQ(focused.size(), unfocused.size()) << what;
            EXPECT_EQ(swatch->size(), size) << what;
            // The mark must leave the middle alone, where the user reads the colour.
            EXPECT_EQ(focused.pixelColor(focused.width() / 2, focused.height() / 2), color) << what;

            // Pixels that changed with the focus and stand out from the colour.
            int standingOut = 0;
            for (int y = 0; y < focused.height(); ++y)
                for (int x = 0; x < focused.width(); ++x) {
                    const QColor seen = focused.pixelColor(x, y);
                    // Both conditions are needed. A border that contrasts with the colour at all
                    // times does not count, as it says nothing about the focus; nor does a pixel
                    // that changes too faintly to notice. Black and white are each at least 127
                    // away from the mid greys, so a suitable mark can reach 100.
                    if (seen != unfocused.pixelColor(x, y) &&
                        std::abs(luminance(seen) - luminance(color)) >= 100)
                        ++standingOut;
                }
            EXPECT_GE(standingOut, 16) << what;
        }
    }
}

// A group box's etched frame begins half the text height less one pixel
// below its top, where its caption's middle is.
TEST_F(MainWindowTest, GroupBoxFramesRunAtHalfTheTextHeightLessOne) {
    const int textHeight = QFontMetrics(window.font()).height();
    // The expected row depends on the font, so the height is pinned first: 13 / 2 - 1 is row 5.
    // Another font would fail here and not as a misplaced frame.
    ASSERT_EQ(textHeight, 13);
    for (QGroupBox* group : {ui().grpRGBPicker, ui().grpWinPal, ui().grpHexValue}) {
        const QImage image = group->grab().toImage();
        const QColor face = group->palette().color(QPalette::Window);
        const int column = image.width() - 4;  // clear of the caption
        // Stays -1 if the column holds nothing but the face colour, so a group box without a frame
        // fails the comparison below.
        int top = -1;
        for (int y = 0; y < image.height() && top < 0; ++y)
            if (image.pixelColor(column, y) != face) top = y;
        EXPECT_EQ(top, textHeight / 2 - 1) << group->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, ControlsHaveSpokenNames) {
    EXPECT_EQ(ui().sbRed->accessibleName(), "Red");
    EXPECT_EQ(ui().txtGreen->accessibleName(), "Green value");
    EXPECT_EQ(ui().txtBlueCol->accessibleName(), "Blue colour");
    EXPECT_EQ(ui().txtRGBCol->accessibleName(), "Combined colour");
    EXPECT_EQ(ui().txtWinPalCol->accessibleName(), "Chosen colour");
    ui().sbRed->setValue(255);
    // The name tells which swatch it is and stays put, while the description carries the colour
    // and has to follow the bars.
    EXPECT_EQ(ui().txtRGBCol->accessibleDescription(), "#FF0000");
}

}  // namespace
}  // namespace tessaline
