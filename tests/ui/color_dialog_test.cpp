// SPDX-License-Identifier: MIT
#include "ui/color_dialog/color_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "picker/dialog_placement.h"

namespace tessaline {
namespace {

using testing::ElementsAre;

// What an opening of the dialog offers: its current colour and Qt's 16
// custom slots.
struct Offered {
    // QColor::rgb() sets alpha to FF, as qRgb() does, so the two compare directly. Red is in the
    // third byte here, whereas a TColor has it in the lowest.
    QRgb current;
    std::array<QRgb, 16> custom;
};

constexpr QRgb kWhite = 0xFFFFFFFF;  // qRgb(255, 255, 255): how Qt shows an empty slot

Offered offeredBy(const QColorDialog& dialog) {
    // The custom slots are static in QColorDialog and shared by the whole program, so they must be
    // read while the opening under test is still running. Read later, they need not show what was
    // offered.
    Offered offered{dialog.currentColor().rgb(), {}};
    for (int slot = 0; slot < 16; ++slot)
        offered.custom[static_cast<std::size_t>(slot)] = QColorDialog::customColor(slot).rgb();
    return offered;
}

std::array<QRgb, 16> allEmpty() {
    std::array<QRgb, 16> empty;
    empty.fill(kWhite);
    return empty;
}

QPushButton* dialogButton(QColorDialog& dialog, QDialogButtonBox::StandardButton which) {
    return dialog.findChild<QDialogButtonBox*>()->button(which);
}

void clickOk(QColorDialog& dialog) {
    QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
}

void clickCancel(QColorDialog& dialog) {
    QTest::mouseClick(dialogButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
}

// Qt's "Add to Custom Colors" fills the slots in turn, from slot 0 in a new
// dialog.
void addToCustomColors(QColorDialog& dialog, const QColor& color) {
    // The button adds the current colour, so that has to be set first. It also stays current
    // afterwards, and a test that wants another result must set it again.
    dialog.setCurrentColor(color);
    for (auto* button : dialog.findChildren<QPushButton*>()) {
        // The ampersand marks the shortcut key and is part of the text that Qt returns.
        if (button->text() == QStringLiteral("&Add to Custom Colors")) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // Reached when the loop found no match, since a click returns at once.
    ADD_FAILURE() << "no Add to Custom Colors button";
}

// The HTML box: the one line edit that shows a "#rrggbb" text (the spin boxes
// have line edits of their own).
QLineEdit* htmlBox(QColorDialog& dialog) {
    for (auto* edit : dialog.findChildren<QLineEdit*>())
        if (edit->text().startsWith(QLatin1Char('#'))) return edit;
    return nullptr;
}

// Types a colour into the dialog's HTML box and presses Enter, as a user would.
void typeAndConfirm(QColorDialog& dialog, const QString& html) {
    QLineEdit* edit = htmlBox(dialog);
    // A failed ASSERT leaves this function but not the dialog. The five-second timer in execute
    // then closes it, so the test fails instead of hanging.
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // With the old text selected, the first key typed replaces it. Otherwise the new digits would
    // be mixed with the old colour.
    edit->selectAll();
    QTest::keyClicks(edit, html);
    // The line edit lets Enter through to the dialog, whose default button then confirms.
    QTest::keyClick(edit, Qt::Key_Return);
}

// Shows a window of the test's own beside the owner and makes it active.
bool showActive(QWidget& window) {
    // The owner covers x from 100 to 499, so a window starting at 600 does not overlap it.
    window.setGeometry(600, 100, 200, 100);
    window.show();
    window.activateWindow();
    // Activation happens later, through the event loop. The result is false if it does not come in
    // time, and callers assert on it before going on.
    return QTest::qWaitForWindowActive(&window);
}

// Each test gets a fresh owner and component, but Qt's custom slots outlive both. What one test
// leaves in them is still there for the next one in the same process.
class ColorDialogTest : public testing::Test {
protected:
    void SetUp() override {
        owner.setWindowTitle(QStringLiteral("owner"));
        owner.setGeometry(100, 100, 400, 300);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    // Runs Execute while `drive` works the open dialog.
    bool execute(const std::function<void(QColorDialog&)>& drive) {
        QObject scope;  // ends the timer if Execute returns without a dialog
        bool driven = false;
        QTimer::singleShot(0, &scope, [&] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                // Not open, or not modal: end whatever is open so Execute returns.
                for (auto* window : QApplication::topLevelWidgets())
                    if (auto* open = qobject_cast<QColorDialog*>(window); open && open->isVisible())
                        open->reject();
                return;
            }
            // A `drive` that forgets to close the dialog would block the run forever. The timer
            // belongs to the dialog, so it goes when the dialog is destroyed. A `drive` that waits
            // must stay below these five seconds.
            QTimer::singleShot(5000, dialog, [dialog] {
                ADD_FAILURE() << "the dialog was left open";
                dialog->reject();
            });
            driven = true;
            drive(*dialog);
        });
        const bool answer = dlgColor->Execute();
        // Without this check, a false answer from an Execute that opened nothing would look like a
        // cancelled dialog.
        EXPECT_TRUE(driven) << "no modal colour dialog was open";
        return answer;
    }

    // Runs Execute, notes what the opening offered, then ends it with `end`.
    Offered offeredThenEnd(const std::function<void(QColorDialog&)>& end = clickCancel) {
        // Zeroed, so that if no dialog opens the result differs from black and from an empty slot,
        // which both have alpha FF.
        Offered offered{};
        execute([&](QColorDialog& dialog) {
            offered = offeredBy(dialog);
            end(dialog);
        });
        return offered;
    }

    QWidget owner;
    // Declared after `owner`, which its initialiser uses. The owner deletes it, so the fixture
    // does not.
    TColorDialog* dlgColor = new TColorDialog(&owner);
};

TEST_F(ColorDialogTest, FirstOpeningOffersBlackAndSixteenEmptySlots) {
    // Whatever another dialog left in Qt's shared slots is not offered.
    QColorDialog::setCustomColor(3, QColor(Qt::red));
    const Offered offered = offeredThenEnd();
    EXPECT_EQ(offered.current, qRgb(0, 0, 0));
    EXPECT_EQ(offered.custom, allEmpty());
}

// The bytes are in the order blue, green, red: #123456 has red 12, green 34 and blue 56, which
// gives 0x00563412. The three pure colours show one byte at a time.
TEST_F(ColorDialogTest, TheChosenColorIsTheResultWithRedInTheLowByte) {
    struct Choice {
        const char* how;
        std::function<void(QColorDialog&)> choose;
        TColor expected;
    };
    // The colour is captured by value because the returned function is called long after this one
    // has ended.
    const auto picked = [](QColor color) {
        return [color](QColorDialog& dialog) {
            dialog.setCurrentColor(color);
            clickOk(dialog);
        };
    };
    const Choice choices[] = {
        {"typed #123456", [](QColorDialog& dialog) { typeAndConfirm(dialog, "#123456"); },
         0x00563412u},
        {"pure red", picked(QColor(255, 0, 0)), 0x000000FFu},
        {"pure green", picked(QColor(0, 255, 0)), 0x0000FF00u},
        {"pure blue", picked(QColor(0, 0, 255)), 0x00FF0000u},
    };
    // The choices share one component, so each opening starts from the colour chosen before it and
    // must replace it.
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.how);
        EXPECT_TRUE(execute(choice.choose));
        EXPECT_EQ(dlgColor->Color(), choice.expected);
    }
}

// Confirming without touching anything still fills the list, which a cancelled opening does not.
// Eight digits, FFFFFFFF, stand for an unset slot; a white one is written with six, FFFFFF.
TEST_F(ColorDialogTest, OkWritesAllSixteenSlots) {
    EXPECT_TRUE(execute(clickOk));
    EXPECT_EQ(dlgColor->Color(), 0u);
    EXPECT_THAT(
        dlgColor->CustomColors(),
        ElementsAre("ColorA=FFFFFFFF", "ColorB=FFFFFFFF", "ColorC=FFFFFFFF", "ColorD=FFFFFFFF",
                    "ColorE=FFFFFFFF", "ColorF=FFFFFFFF", "ColorG=FFFFFFFF", "ColorH=FFFFFFFF",
                    "ColorI=FFFFFFFF", "ColorJ=FFFFFFFF", "ColorK=FFFFFFFF", "ColorL=FFFFFFFF",
                    "ColorM=FFFFFFFF", "ColorN=FFFFFFFF", "ColorO=FFFFFFFF", "ColorP=FFFFFFFF"));
}

TEST_F(ColorDialogTest, TheSecondOpeningOffersTheFirstChoice) {
    ASSERT_TRUE(execute([](QColorDialog& dialog) { typeAndConfirm(dialog, "#A0B1C2"); }));
    EXPECT_EQ(offeredThenEnd().current, qRgb(0xA0, 0xB1, 0xC2));
    // The opening in between was cancelled, so the colour is still the first choice: A0, B1, C2
    // read from the low byte up.
    EXPECT_EQ(dlgColor->Color(), 0x00C2B1A0u);
}

// `name` becomes part of the test's name, so it may hold nothing but letters, digits and
// underscores.
struct Ending {
    const char* name;
    std::function<void(QColorDialog&)> end;
};

// googletest finds this overload by the argument's type and prints the name instead of the raw
// bytes.
void PrintTo(const Ending& ending, std::ostream* os) {
    *os << ending.name;
}

class EveryOtherEnd : public ColorDialogTest, public testing::WithParamInterface<Ending> {};

// Both kinds of state start with values that differ from the defaults, so a reset would be noticed
// as well as a change. The opening then changes the current colour and slot 0 before it ends.
TEST_P(EveryOtherEnd, ChangesNothing) {
    dlgColor->setColor(0x00ABCDEF);
    dlgColor->setCustomColors({"ColorA=0000FF"});
    EXPECT_FALSE(execute([](QColorDialog& dialog) {
        addToCustomColors(dialog, QColor(0x10, 0x20, 0x30));
        dialog.setCurrentColor(QColor(0x40, 0x50, 0x60));
        GetParam().end(dialog);
    }));
    EXPECT_EQ(dlgColor->Color(), 0x00ABCDEFu);
    // Still one line: an opening that is not confirmed does not even fill in the fifteen missing
    // slots.
    EXPECT_THAT(dlgColor->CustomColors(), ElementsAre("ColorA=0000FF"));

    const Offered next = offeredThenEnd();
    // 0x00ABCDEF has EF in its low byte, so red is EF, green CD and blue AB.
    EXPECT_EQ(next.current, qRgb(0xEF, 0xCD, 0xAB));
    auto expected = allEmpty();
    // "0000FF" in a line is red, since lines put blue first as well.
    expected[0] = qRgb(255, 0, 0);
    EXPECT_EQ(next.custom, expected) << "the slot added in the ended opening is back as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EveryOtherEnd,
    testing::Values(Ending{"CancelButton", clickCancel},
                    Ending{"EscapeKey",
                           [](QColorDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
                    Ending{"CloseBox", [](QColorDialog& dialog) { dialog.close(); }}),
    [](const testing::TestParamInfo<Ending>& info) { return info.param.name; });

TEST_F(ColorDialogTest, CustomColorsOfAConfirmedOpeningAreOfferedNextTime) {
    ASSERT_TRUE(execute([](QColorDialog& dialog) {
        addToCustomColors(dialog, QColor(0x10, 0x20, 0x30));
        addToCustomColors(dialog, QColor(0x40, 0x50, 0x60));
        clickOk(dialog);
    }));
    const auto& lines = dlgColor->CustomColors();
    ASSERT_EQ(lines.size(), 16u);
    // Red 10, green 20 and blue 30 are written from blue to red: 302010.
    EXPECT_EQ(lines[0], "ColorA=302010");
    EXPECT_EQ(lines[1], "ColorB=605040");
    EXPECT_EQ(lines[2], "ColorC=FFFFFFFF");

    QColorDialog::setCustomColor(5, QColor(Qt::green));  // left behind by someone else
    auto expected = allEmpty();
    expected[0] = qRgb(0x10, 0x20, 0x30);
    expected[1] = qRgb(0x40, 0x50, 0x60);
    // Slot 5 must come back white: each opening loads the slots from the component's lines and not
    // from what Qt's shared ones happen to hold.
    EXPECT_EQ(offeredThenEnd().custom, expected);
}

TEST_F(ColorDialogTest, CustomColorsOfACancelledOpeningAreLost) {
    EXPECT_FALSE(execute([](QColorDialog& dialog) {
        addToCustomColors(dialog, QColor(0x10, 0x20, 0x30));
        clickCancel(dialog);
    }));
    // The component began without lines and has none now, so cancelling differs from confirming,
    // which would have written sixteen.
    EXPECT_TRUE(dlgColor->CustomColors().empty());
    EXPECT_EQ(offeredThenEnd().custom, allEmpty());
}

// Qt shows an unset slot and a white one alike; each must come back as it was.
TEST_F(ColorDialogTest, ARealWhiteSlotStaysWhiteAndAnUnsetOneStaysUnset) {
    // ColorB is left out on purpose: slot 1 is unset, while slot 0 is really white. Qt reports
    // FFFFFFFF for both.
    dlgColor->setCustomColors({"ColorA=FFFFFF", "ColorC=0000FF"});
    Offered offered{};
    ASSERT_TRUE(execute([&](QColorDialog& dialog) {
        offered = offeredBy(dialog);
        clickOk(dialog);
    }));
    auto expected = allEmpty();
    // The letter decides the slot, not the position in the list: ColorC is the second line but
    // goes to slot 2.
    expected[2] = qRgb(255, 0, 0);
    EXPECT_EQ(offered.custom, expected);
    const auto& lines = dlgColor->CustomColors();
    EXPECT_EQ(lines[0], "ColorA=FFFFFF");
    EXPECT_EQ(lines[1], "ColorC=0000FF");
    // Lines that were there keep their places, and the missing ones follow. ColorB therefore comes
    // third, after ColorA and ColorC.
    EXPECT_EQ(lines[2], "ColorB=FFFFFFFF");

    // Round after round.
    ASSERT_TRUE(execute(clickOk));
    EXPECT_EQ(dlgColor->CustomColors()[0], "ColorA=FFFFFF");
    EXPECT_EQ(dlgColor->CustomColors()[2], "ColorB=FFFFFFFF");
}

TEST_F(ColorDialogTest, ChangedSlotsTakeTheNewColorWhiteIncluded) {
    dlgColor->setCustomColors({"ColorA=FFFFFF", "ColorB=00FF00"});
    ASSERT_TRUE(execute([](QColorDialog& dialog) {
        addToCustomColors(dialog, QColor(0, 0, 255));      // over the white slot 0
        addToCustomColors(dialog, QColor(255, 255, 255));  // over the green slot 1
        addToCustomColors(dialog, QColor(1, 2, 3));        // into the unset slot 2
        clickOk(dialog);
    }));
    const auto& lines = dlgColor->CustomColors();
    EXPECT_EQ(lines[0], "ColorA=FF0000");
    // White chosen over green is a real change, so it is written with six digits although it looks
    // like an empty slot.
    EXPECT_EQ(lines[1], "ColorB=FFFFFF");
    EXPECT_EQ(lines[2], "ColorC=030201");
    EXPECT_EQ(lines[3], "ColorD=FFFFFFFF");
}

// The tests rely on the platform having screens named "left", "right" and "small"; the null result
// makes Placement fail at its first check.
QScreen* screenNamed(const char* name) {
    for (auto* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name)) return screen;
    return nullptr;
}

struct OwnerPlace {
    const char* screen;
    // In the coordinates of the whole desktop, so the position alone decides which monitor the
    // owner lands on.
    QRect geometry;
    Qt::WindowFlags flags;
};

void PrintTo(const OwnerPlace& place, std::ostream* os) {
    *os << place.screen;
}

class Placement : public ColorDialogTest, public testing::WithParamInterface<OwnerPlace> {};

// Whatever the owner's monitor and frame, the dialog's outer frame ends up
// where PlaceDialog puts a frame of its real size on the owner's full monitor.
TEST_P(Placement, CentresTheFrameOnTheOwnersMonitor) {
    QScreen* screen = screenNamed(GetParam().screen);
    ASSERT_NE(screen, nullptr);
    // SetUp has already shown the owner with other flags. Changing the flags hides a window in any
    // case, so it has to be shown and waited for again.
    owner.hide();
    owner.setWindowFlags(GetParam().flags);
    owner.setGeometry(GetParam().geometry);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // If the owner were on another monitor, the expected position would be worked out for the
    // wrong one.
    ASSERT_EQ(owner.screen(), screen);

    // The full monitor, not availableGeometry(), which leaves out panels and task bars.
    const QRect monitor = screen->geometry();
    // Takes the frame as an argument because its size changes when the window system reports the
    // real borders. The expected corner must be worked out anew from each size.
    const auto placed = [&](const QRect& frame) {
        const DialogOrigin origin =
            PlaceDialog({monitor.x(), monitor.y(), monitor.width(), monitor.height()},
                        frame.width(), frame.height());
        return QPoint(origin.x, origin.y);
    };
    QRect frame;
    QSize inner;
    execute([&](QColorDialog& dialog) {
        // The frame is reported late, as on X11; a loaded machine may take a
        // while to deliver it and the move that follows.
        for (int waited = 0; waited < 2000; waited += 20) {
            QTest::qWait(20);
            // Leaves early once the corner fits. After 100 rounds of 20 ms the loop gives up, and
            // the final check reports the misplaced frame. Two seconds also stay within the five
            // that execute allows.
            if (dialog.frameGeometry().topLeft() == placed(dialog.frameGeometry())) break;
        }
        // Copied while the dialog is open, since it may no longer exist once Execute has returned.
        frame = dialog.frameGeometry();
        inner = dialog.size();
        clickCancel(dialog);
    });
    // Before the borders are known, the frame has the same size as the inside, and a dialog placed
    // by that size would pass the position check.
    ASSERT_NE(frame.size(), inner) << "the dialog has a frame";
    EXPECT_EQ(frame.topLeft(), placed(frame));
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, Placement,
    testing::Values(OwnerPlace{"left", QRect(100, 100, 400, 300), Qt::Window},
                    OwnerPlace{"right", QRect(1500, 300, 400, 300), Qt::Window},
                    // the dialog is larger than this monitor: negative free space
                    OwnerPlace{"small", QRect(2400, 550, 200, 150), Qt::Window},
                    // no frame to guess from: the dialog's own frame is used once known
                    OwnerPlace{"right", QRect(1500, 300, 400, 300),
                               Qt::Window | Qt::FramelessWindowHint}),
    [](const testing::TestParamInfo<OwnerPlace>& info) {
        // The monitor "right" is used twice, and test names must be unique: these become
        // owner_on_right and frameless_owner_on_right.
        return std::string(info.param.flags & Qt::FramelessWindowHint ? "frameless_owner_on_"
                                                                      : "owner_on_") +
               info.param.screen;
    });

TEST_F(ColorDialogTest, NothingElseTakesInputWhileItIsOpen) {
    // One button in the owner and one in another window of the program.
    QWidget other;
    other.setGeometry(600, 100, 200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    std::vector<QPushButton*> buttons{new QPushButton(QStringLiteral("In owner"), &owner),
                                      new QPushButton(QStringLiteral("In other"), &other)};
    int clicks = 0;
    for (auto* button : buttons) {
        button->setGeometry(10, 10, 100, 30);
        button->show();
        // The space key goes to the widget with the focus, so each window's button needs it for
        // the key press to count as a click.
        button->setFocus();
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    }
    // Input through the window system, as the user's mouse and keys come.
    auto clickAndPress = [&] {
        for (auto* button : buttons) {
            QWindow* window = button->window()->windowHandle();
            // The button is a direct child of its window, so its geometry is already in window
            // coordinates; the centre is (59, 24).
            QTest::mouseClick(window, Qt::LeftButton, {}, button->geometry().center());
            QTest::keyClick(window, Qt::Key_Space);
        }
    };

    clickAndPress();
    // Two buttons, each with one mouse click and one key press, make 4. This shows that the input
    // does arrive, without which the unchanged count at the end would prove nothing.
    ASSERT_EQ(clicks, 4) << "all reach the buttons when no dialog is open";

    execute([&](QColorDialog& dialog) {
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        clickAndPress();
        clickCancel(dialog);
    });
    // The second round, sent while the dialog was open, added nothing.
    EXPECT_EQ(clicks, 4);
}

TEST_F(ColorDialogTest, ThePreviouslyActiveWindowIsActiveAgain) {
    QWidget other;
    // The active window is deliberately not the owner. Giving activation back to the owner would
    // therefore fail the last check.
    ASSERT_TRUE(showActive(other));

    QWidget* activeWhileOpen = nullptr;
    execute([&](QColorDialog& dialog) {
        // The dialog has to become active first; otherwise `other` would simply have stayed active
        // and the test would show nothing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        activeWhileOpen = QApplication::activeWindow();
        clickOk(dialog);
    });
    // The pointer is compared but not followed, as the dialog may be gone by now.
    EXPECT_NE(activeWhileOpen, &other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
}

TEST_F(ColorDialogTest, AnExceptionLeavesNothingChangedAndReactivates) {
    QWidget other;
    ASSERT_TRUE(showActive(other));
    dlgColor->setColor(0x00010203);

    // The exception leaves `drive` inside the dialog's event loop and has to come out of Execute
    // unchanged. By then a custom colour has been added and the current colour is blue, so there
    // is something to undo.
    EXPECT_THROW(execute([](QColorDialog& dialog) {
                     addToCustomColors(dialog, QColor(0x10, 0x20, 0x30));
                     dialog.setCurrentColor(Qt::blue);
                     throw std::runtime_error("raised while the dialog is open");
                 }),
                 std::runtime_error);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The dialog must be destroyed, not just hidden; otherwise each failed opening would leave one
    // behind in the owner.
    EXPECT_TRUE(owner.findChildren<QColorDialog*>().isEmpty());
    EXPECT_EQ(dlgColor->Color(), 0x00010203u);
    EXPECT_TRUE(dlgColor->CustomColors().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
}

TEST_F(ColorDialogTest, TheOwnerGoingAwayEndsItAsCancelled) {
    // A window of its own on the heap, because the fixture's `owner` is a member and must not be
    // deleted by hand.
    auto* doomed = new QWidget;
    doomed->show();
    auto* component = new TColorDialog(doomed);  // owned by `doomed`
    // Fires while Execute is waiting, so the component is destroyed along with its owner in the
    // middle of its own call. Execute must then return false without touching its members, and the
    // test must not use `component` afterwards.
    QTimer::singleShot(0, [doomed] { delete doomed; });
    EXPECT_FALSE(component->Execute());
}

}  // namespace
}  // namespace tessaline
