// SPDX-License-Identifier: MIT
// The contrast window on the real main window: how it opens, that every
// figure follows every route that changes either colour, Swap, Use, the
// report, what Tab and assistive technology reach, and the modal rule.
#include "ui/contrast/contrast_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "picker/contrast.h"
#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"
#include "ui/contrast/contrast_sample.h"
#include "ui/contrast/figure_box.h"
#include "ui/controls/qt_color.h"

namespace tessaline {
namespace {

using test::withContextMenu;

// TColor keeps red in its lowest byte, so red 200 alone is 0x0000C8 and #3366CC is 0xCC6633. White
// and black read the same in either order; the other literals in these tests have to be read back
// to front.
constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kBlack = 0;

// Turns the byte order round for display: 0xCC6633 gives "#3366CC", the form the window's figures
// and the hex text are compared in.
QString hexOf(TColor color) {
    return QString::fromStdString(HexValueFromColor(color));
}

// The fixture supplies the main window, its controls through ui(), the answer callback that a
// colour dialog is handed to, and the list of reports. The helpers here look the contrast window's
// controls up by object name at each call, so they need openWithKeys() to have run first. The
// expected figures are computed with the functions of picker/contrast.h, which makes these tests a
// check that the window shows the right results, not a check of the formulas.
class ContrastWindowTest : public test::WindowFixture {
protected:
    QAction* checkContrastAction() const {
        return window.findChild<QAction*>(QStringLiteral("actCheckContrast"));
    }

    // The window, once open; null before.
    ContrastWindow* contrast() const { return window.findChild<ContrastWindow*>(); }

    // Opens the window as a user would, with the shortcut sent to the widget that has the focus;
    // with no argument that is the red bar. GoogleTest's ASSERT macros return without a value, so
    // a function that returns a reference has to use EXPECT.
    ContrastWindow& openWithKeys(QWidget* focus = nullptr) {
        focus = focus ? focus : ui().sbRed;
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_NE(contrast(), nullptr) << "no contrast window";
        // Runs the event loop until the window is visible or the wait times out. The lambda asks
        // contrast() again on each turn, so it copes with a window that is not there yet.
        EXPECT_TRUE(QTest::qWaitFor([this] { return contrast() && contrast()->isVisible(); }));
        return *contrast();
    }

    // Dereferences contrast(), so it may be called only once the window has been opened.
    FigureBox& figure(const char* name) const {
        return test::control<FigureBox>(*contrast(), name);
    }
    QString shown(const char* name) const { return figure(name).text(); }
    QPushButton& button(const char* name) const {
        return test::control<QPushButton>(*contrast(), name);
    }

    // Read from the painted swatch, not from the bars, so a test compares the figures with the
    // colour the user really sees.
    TColor combined() const { return fromQColor(ui().txtRGBCol->background()); }
    TColor chosen() const { return fromQColor(ui().txtWinPalCol->background()); }

    // Every figure the window shows, worked out here from the two swatches.
    void expectFiguresOf(TColor text, TColor background, const std::string& what) const {
        // The order of the two colours matters to the "on" text, the APCA value and the sample,
        // but not to the ratio. After a swap the caller therefore passes the chosen colour as the
        // text.
        const double ratio = contrastRatio(text, background);
        EXPECT_EQ(shown("contrastColors"), hexOf(text) + " on " + hexOf(background)) << what;
        EXPECT_EQ(shown("contrastRatio").toStdString(), ratioText(ratio)) << what;
        // Paired by index with contrastCriteria(), so the names must stay in the order of that
        // list: a new or moved criterion needs the same change here, and in the count of the loop
        // below.
        const char* verdicts[] = {"verdictAaNormal", "verdictAaLarge", "verdictAaaNormal",
                                  "verdictAaaLarge", "verdictNonText"};
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(shown(verdicts[i]),
                      passes(ratio, contrastCriteria()[i].level) ? "Pass" : "Fail")
                << what << ": " << verdicts[i];
        EXPECT_EQ(shown("apcaLc").toStdString(), apcaText(apcaContrast(text, background))) << what;
        // The sample is asked for its own colours, as it could lag behind the figures or have its
        // pair the wrong way round while the texts are right.
        const auto& sample = test::control<ContrastSample>(*contrast(), "contrastSample");
        EXPECT_EQ(fromQColor(sample.textColor()), text) << what;
        EXPECT_EQ(fromQColor(sample.backgroundColor()), background) << what;
        // White, black and the nearest colours are always the combined colour's.
        EXPECT_EQ(shown("againstWhite").toStdString(), ratioText(contrastRatio(combined(), kWhite)))
            << what;
        EXPECT_EQ(shown("againstBlack").toStdString(), ratioText(contrastRatio(combined(), kBlack)))
            << what;
        // The search starts from the combined colour and measures against the chosen one, whatever
        // the text and background arguments are, so a swap leaves these figures alone. When no
        // colour reaches the target the box says so, and arg() writes 7.0 as "7", giving "None
        // reaches 7:1".
        for (const auto& [name, target] :
             {std::pair{"nearestAaText", 4.5}, std::pair{"nearestAaaText", 7.0}}) {
            const auto nearest = nearestPassingColor(combined(), chosen(), target);
            EXPECT_EQ(shown(name),
                      nearest ? hexOf(*nearest) : QStringLiteral("None reaches %1:1").arg(target))
                << what << ": " << name;
        }
    }
};

TEST_F(ContrastWindowTest, CtrlShiftKOpensItBesideTheWindowWhereverTheFocusIs) {
    // The action is there from the start, while the window it opens is made on first use; the null
    // check on contrast() has to come before any key is sent.
    QAction* action = checkContrastAction();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "Check Contrast…");
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
    EXPECT_EQ(contrast(), nullptr) << "made before it was asked for";
    // On the wide monitor, where it has room on the right.
    window.move(1100, 100);
    // The move reaches the window through events, so the screen is waited for; without this the
    // placement could be worked out for the old monitor.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.screen()->name() == "right"; }));
    // A value box, a bar, a swatch and two buttons: widgets that treat keys differently, none of
    // which may swallow the shortcut.
    for (QWidget* focus : std::vector<QWidget*>{ui().txtRed, ui().sbGreen, ui().txtRGBCol,
                                                ui().cmdChoose, ui().cmdExit}) {
        ContrastWindow& opened = openWithKeys(focus);
        EXPECT_EQ(opened.windowTitle(), "Contrast");
        EXPECT_EQ(opened.parentWidget(), &window);
        // A tool window with the main window as its parent stays with it, and not being modal it
        // leaves the main window usable.
        EXPECT_EQ(opened.windowType(), Qt::Tool);
        EXPECT_FALSE(opened.isModal());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&opened));
        // Beside the window, not over it, on its monitor.
        EXPECT_FALSE(opened.frameGeometry().intersects(window.frameGeometry()))
            << opened.frameGeometry().x() << "," << opened.frameGeometry().width() << " beside "
            << window.frameGeometry().x() << "," << window.frameGeometry().width();
        EXPECT_EQ(opened.screen(), window.screen());
        // Closed and the main window made active again, so that the next round starts from the
        // same state and its keys go to a control in the active window.
        opened.close();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // A value box keeps its text.
    EXPECT_EQ(ui().txtRed->text(), "0");
    // One window, made once.
    EXPECT_EQ(window.findChildren<ContrastWindow*>().size(), 1);
}

TEST_F(ContrastWindowTest, CheckContrastIsInTheMenusOfTheColoursAndTheHexTextBeforePickFromScreen) {
    const QAction* pick = window.findChild<QAction*>(QStringLiteral("actPickFromScreen"));
    for (QWidget* control :
         std::vector<QWidget*>{ui().txtRGBCol, ui().txtWinPalCol, ui().lblHexValue}) {
        const std::string name = control->objectName().toStdString();
        withContextMenu(control, [&](QMenu& menu) {
            const QList<QAction*> actions = menu.actions();
            // Guards the indexes below, which count back from the end as far as size() - 4. An
            // ASSERT inside the lambda leaves only the lambda, so the next control is still tried.
            ASSERT_GE(actions.size(), 5) << name;
            EXPECT_EQ(actions.back(), pick) << name;
            // Counted from the end because the controls' menus may begin differently: the
            // separator is fourth from last, Check Contrast third from last and Pick from Screen
            // last.
            EXPECT_EQ(actions[actions.size() - 3], checkContrastAction()) << name;
            EXPECT_TRUE(actions[actions.size() - 4]->isSeparator()) << name;
        });
    }
    // The channels' own swatches are no pair of colours.
    for (QWidget* control :
         std::vector<QWidget*>{ui().txtRedCol, ui().txtGreenCol, ui().txtBlueCol})
        withContextMenu(control, [&](QMenu& menu) {
            EXPECT_FALSE(menu.actions().contains(checkContrastAction()))
                << control->objectName().toStdString();
        });
    // Chosen as a user chooses it: the menu closes, then the window opens.
    withContextMenu(ui().txtWinPalCol, [this](QMenu& menu) {
        // Return triggers the active action, so this goes through the menu's own closing, which
        // calling trigger() would leave out.
        menu.setActiveAction(checkContrastAction());
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    EXPECT_TRUE(QTest::qWaitFor([this] { return contrast() && contrast()->isVisible(); }));
}

TEST_F(ContrastWindowTest, EveryFigureFollowsEveryChangeOfEitherColour) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    openWithKeys();
    expectFiguresOf(kBlack, kWhite, "at the start");
    // One way to change a colour, with the two swatch colours expected after it. The steps build
    // on each other, so each expected pair includes what the earlier steps left behind.
    struct Step {
        const char* what;
        std::function<void()> act;
        TColor combined, chosen;
    };
    const QColor chosenInDialog(0x33, 0x66, 0x99);
    // Called with the colour dialog while it is open. It must be set before the step that clicks
    // cmdChoose, and it captures by reference, so chosenInDialog has to outlive that step.
    answer = [&](QColorDialog& dialog) {
        dialog.setCurrentColor(chosenInDialog);
        dialog.accept();
    };
    // Traced through: red 200 gives 0x0000C8, End takes green to 255 for 0x00FFC8, and decimal 64
    // in blue is 0x40 for 0x40FFC8. The paste replaces the three channels at once. The dialog
    // changes only the chosen colour, (0x33, 0x66, 0x99) becoming 0x996633, and the drop changes
    // only the combined one.
    const Step steps[] = {
        {"the red bar dragged to 200", [this] { ui().sbRed->setValue(200); }, 0x0000C8, kWhite},
        {"End on the green bar",
         [this] {
             ui().sbGreen->setFocus();
             QTest::keyClick(ui().sbGreen, Qt::Key_End);
         },
         0x00FFC8, kWhite},
        {"64 typed into the blue box", [this] { test::retype(*ui().txtBlue, "64"); }, 0x40FFC8,
         kWhite},
        {"#3366CC pasted on a bar",
         [this] {
             QApplication::clipboard()->setText("#3366CC");
             ui().sbRed->setFocus();
             QTest::keyClick(ui().sbRed, Qt::Key_V, Qt::ControlModifier);
         },
         0xCC6633, kWhite},
        {"a colour chosen in the dialog",
         [this] { QTest::mouseClick(ui().cmdChoose, Qt::LeftButton); }, 0xCC6633, 0x996633},
        {"#777777 dropped on the window",
         [this] {
             // Through the window's own dispatch, as a drag from elsewhere comes.
             QMimeData data;
             data.setText("#777777");
             const QPoint at = ui().grpHexValue->mapTo(&window, ui().grpHexValue->rect().center());
             // Qt expects a drag to enter before it drops, so the enter event goes first. Both are
             // sent synchronously, which lets them point at mime data on the stack.
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(window.windowHandle(), &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(window.windowHandle(), &drop);
         },
         0x777777, 0x996633},
    };
    for (const Step& step : steps) {
        step.act();
        // These stop the test, because a wrong colour here would make the later steps fail too and
        // hide which route broke.
        ASSERT_EQ(combined(), step.combined) << step.what;
        ASSERT_EQ(chosen(), step.chosen) << step.what;
        // At once: no turn of the event loop between the change and the figures.
        expectFiguresOf(step.combined, step.chosen, step.what);
    }
    // The message is evaluated only when the check fails, that is when reports has an entry, so
    // front() is not called on an empty list.
    EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(ContrastWindowTest, SwapMakesTheChosenColourTheTextForTheSampleAndApca) {
    ContrastWindow& opened = openWithKeys();
    QApplication::clipboard()->setText("#3366CC");
    ui().sbRed->setFocus();
    QTest::keyClick(ui().sbRed, Qt::Key_V, Qt::ControlModifier);
    // Kept from before the swap: the ratio must come out the same with the colours exchanged,
    // while the APCA value must change, as it depends on which colour is the text.
    const QString ratio = shown("contrastRatio");
    const QString lc = shown("apcaLc");
    button("cmdSwap").click();
    EXPECT_TRUE(opened.swapped());
    expectFiguresOf(kWhite, 0xCC6633, "swapped");
    EXPECT_EQ(shown("contrastRatio"), ratio);
    EXPECT_NE(shown("apcaLc"), lc);
    EXPECT_TRUE(shown("apcaLc").startsWith('-')) << "white text on blue is reverse polarity";
    // Still swapped while the colours change.
    ui().sbGreen->setValue(0);
    expectFiguresOf(kWhite, 0xCC0033, "swapped, then green at 0");
    // A second press undoes the first, and the pair is the current one: green went from 0x66 to 0
    // in between, so 0xCC6633 has become 0xCC0033.
    button("cmdSwap").click();
    expectFiguresOf(0xCC0033, kWhite, "swapped back");
}

// "Use" takes the nearest colour into the channels as a paste does: the bars
// move, the swatches and the hex text show it, and it passes.
TEST_F(ContrastWindowTest, UseTakesTheNearestColourIntoTheChannels) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    openWithKeys();
    QApplication::clipboard()->setText("#777777");  // 4.47:1 on white
    ui().sbRed->setFocus();
    QTest::keyClick(ui().sbRed, Qt::Key_V, Qt::ControlModifier);
    // The second round starts from the colour the first one left. That colour was picked to just
    // reach 4.5, so there is still something to change on the way to 7.
    for (const auto& [text, use, target] :
         {std::tuple{"nearestAaText", "cmdUseNearestAa", 4.5},
          std::tuple{"nearestAaaText", "cmdUseNearestAaa", 7.0}}) {
        const TColor before = combined();
        const auto nearest = nearestPassingColor(before, kWhite, target);
        ASSERT_TRUE(nearest.has_value());
        // If the nearest colour were the current one, pressing Use would change nothing and the
        // checks after it would prove nothing.
        ASSERT_NE(*nearest, before) << use;
        EXPECT_EQ(shown(text), hexOf(*nearest));
        EXPECT_EQ(
            fromQColor(test::control<SwatchEdit>(
                           *contrast(), target == 4.5 ? "nearestAaSwatch" : "nearestAaaSwatch")
                           .background()),
            *nearest);
        QTest::mouseClick(&button(use), Qt::LeftButton);
        // Bars, value box, swatch and hex text are checked separately, since each could be left
        // behind when the channels are set from code.
        EXPECT_EQ(ui().sbRed->value(), redOf(*nearest)) << use;
        EXPECT_EQ(ui().sbGreen->value(), greenOf(*nearest)) << use;
        EXPECT_EQ(ui().sbBlue->value(), blueOf(*nearest)) << use;
        EXPECT_EQ(ui().txtRed->text().toInt(), redOf(*nearest)) << use;
        EXPECT_EQ(combined(), *nearest) << use;
        EXPECT_EQ(ui().lblHexValue->text(), hexOf(*nearest)) << use;
        // Holds in both rounds, because a colour that reaches 7 reaches 4.5 as well.
        EXPECT_EQ(shown("verdictAaNormal"), "Pass") << use;
        // Now it passes, it is its own nearest.
        EXPECT_EQ(shown(text), hexOf(*nearest)) << use;
    }
    // Against a middle grey nothing reaches 7: Use is greyed.
    answer = [](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x77, 0x77, 0x77));
        dialog.accept();
    };
    // Against #777777 black gives about 4.69:1 and white just under 4.5:1. The AA target can
    // therefore be met and its button stays enabled, but nothing gets to 7.
    QTest::mouseClick(ui().cmdChoose, Qt::LeftButton);
    EXPECT_EQ(shown("nearestAaaText"), "None reaches 7:1");
    EXPECT_FALSE(button("cmdUseNearestAaa").isEnabled());
    EXPECT_TRUE(button("cmdUseNearestAa").isEnabled());
}

TEST_F(ContrastWindowTest, TheContextMenuCopiesTheReport) {
    ContrastWindow& opened = openWithKeys();
    // 51, 102 and 204 are 0x33, 0x66 and 0xCC, the #3366CC of the expected report.
    ui().sbBlue->setValue(204);
    ui().sbGreen->setValue(102);
    ui().sbRed->setValue(51);
    // Emptied first, so that the text found after the menu can only have come from Copy Report.
    QApplication::clipboard()->clear();
    // Asked for on the window and on a figure in it, because a text box could otherwise bring up
    // its own edit menu instead of the window's.
    for (QWidget* where : std::vector<QWidget*>{&opened, &figure("contrastRatio")}) {
        withContextMenu(where, [](QMenu& menu) {
            ASSERT_EQ(menu.actions().size(), 1);
            EXPECT_EQ(menu.actions().front()->text(), "Copy &Report");
            menu.actions().front()->trigger();
            menu.close();
        });
        EXPECT_EQ(QApplication::clipboard()->text(),
                  "#3366CC on #FFFFFF: 5.36:1, AA pass, AAA fail (normal text); APCA Lc 76.3");
    }
    button("cmdSwap").click();
    withContextMenu(&opened, [](QMenu& menu) {
        menu.actions().front()->trigger();
        menu.close();
    });
    // The report follows the swap: white is now named first, as the text.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), contrastReport(kWhite, 0xCC6633));
}

TEST_F(ContrastWindowTest, TabReachesEveryControlAndEachFigureIsReadByNameAndValue) {
    ContrastWindow& opened = openWithKeys();
    // It opens with the focus on the ratio.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == &figure("contrastRatio"); }));
    std::set<QWidget*> reached;
    // The set drops repeats, so going round the tab chain more than once does no harm. The focus
    // is checked before each key, as a Tab that led out of the window would spoil the rest of the
    // count.
    for (int i = 0; i < 40; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->window(), &opened) << focus->objectName().toStdString();
        reached.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (QWidget* control : opened.findChildren<QWidget*>()) {
        // Only these three kinds are expected in the tab chain; labels and the sample are children
        // too and are passed over.
        const bool isControl = qobject_cast<FigureBox*>(control) ||
                               qobject_cast<QPushButton*>(control) ||
                               qobject_cast<SwatchEdit*>(control);
        if (isControl) {
            EXPECT_TRUE(reached.count(control)) << control->objectName().toStdString();
        }
    }
    struct Read {
        const char* object;
        const char* name;
        const char* value;
    };
    // Values for black on white, the colours at the start. The combined colour is black, so
    // against black it has the lowest possible ratio, 1.00:1, and as it passes both targets it is
    // its own nearest colour.
    for (const auto& [object, name, value] : {
             Read{"contrastColors", "Text and background", "#000000 on #FFFFFF"},
             Read{"contrastRatio", "Contrast ratio", "21.00:1"},
             Read{"verdictAaNormal", "AA normal text", "Pass"},
             Read{"verdictAaLarge", "AA large text", "Pass"},
             Read{"verdictAaaNormal", "AAA normal text", "Pass"},
             Read{"verdictAaaLarge", "AAA large text", "Pass"},
             Read{"verdictNonText", "Non-text", "Pass"},
             Read{"apcaLc", "APCA Lc, for information", "106.0"},
             Read{"againstWhite", "Against white", "21.00:1"},
             Read{"againstBlack", "Against black", "1.00:1"},
             Read{"nearestAaText", "Nearest AA", "#000000"},
             Read{"nearestAaaText", "Nearest AAA", "#000000"},
         }) {
        // Goes through Qt's accessibility interface, which is what a screen reader is given, so a
        // figure that looks right but has no name fails here.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&figure(object));
        ASSERT_NE(read, nullptr) << object;
        EXPECT_EQ(read->text(QAccessible::Name), name) << object;
        EXPECT_EQ(read->text(QAccessible::Value), value) << object;
        EXPECT_TRUE(read->state().readOnly) << object;
    }
    QAccessibleInterface* use = QAccessible::queryAccessibleInterface(&button("cmdUseNearestAa"));
    EXPECT_EQ(use->text(QAccessible::Name), "Use nearest AA");
    QAccessibleInterface* sample = QAccessible::queryAccessibleInterface(
        &test::control<ContrastSample>(opened, "contrastSample"));
    EXPECT_EQ(sample->role(), QAccessible::Graphic);
    EXPECT_EQ(sample->text(QAccessible::Description), "#000000 on #FFFFFF");
}

// While the colour dialog or an error box is open, the window is disabled
// with the main window, and Use changes nothing.
TEST_F(ContrastWindowTest, TheModalRuleHoldsForIt) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    ContrastWindow& opened = openWithKeys();
    // 119 is 0x77, so the combined colour is 0x777777. On white that falls just short of 4.5:1,
    // which gives Use something to do.
    ui().sbRed->setValue(119);
    ui().sbGreen->setValue(119);
    ui().sbBlue->setValue(119);
    // Set by the callback and asserted afterwards; without it the test would pass even if no
    // dialog had opened and nothing had been tried.
    bool triedUnderTheDialog = false;
    answer = [&](QColorDialog& dialog) {
        EXPECT_FALSE(opened.isEnabled());
        // click() does nothing on a disabled button, and a button is disabled along with its
        // window. The colour and the swap state must both stay as they were.
        button("cmdUseNearestAa").click();
        button("cmdSwap").click();
        EXPECT_EQ(combined(), 0x777777u);
        EXPECT_FALSE(opened.swapped());
        triedUnderTheDialog = true;
        dialog.reject();
    };
    ui().cmdChoose->click();
    ASSERT_TRUE(triedUnderTheDialog);
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.isEnabled(); }));

    bool triedUnderTheBox = false;
    // Set up before exec(), which does not return until the box is closed; the timer fires in the
    // event loop that exec() runs.
    QTimer::singleShot(100, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(opened.isEnabled());
        // Use goes to the main window, which runs no handler under a box.
        emit opened.colorUsed(0x00FF00);
        EXPECT_EQ(combined(), 0x777777u);
        triedUnderTheBox = true;
        // Ends the exec() below, so it has to be the last step here.
        box->accept();
    });
    QMessageBox box(QMessageBox::Critical, "Error", "'x' is not a valid integer value.",
                    QMessageBox::Ok, &window);
    box.exec();
    ASSERT_TRUE(triedUnderTheBox);
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.isEnabled(); }));
    // The same press that was refused under the dialog now works, which shows that it was the
    // modal state that held it back.
    button("cmdUseNearestAa").click();
    EXPECT_NE(combined(), 0x777777u) << "Use does nothing once the box is gone";
}

TEST_F(ContrastWindowTest, ItClosesWithTheMainWindowAndEscClosesIt) {
    ContrastWindow& opened = openWithKeys();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
    QTest::keyClick(&figure("contrastRatio"), Qt::Key_Escape);
    EXPECT_FALSE(opened.isVisible());
    // The reference from the first opening is still good: Esc only hides the window, and the
    // shortcut shows the same object again.
    openWithKeys();
    ASSERT_TRUE(opened.isVisible());
    ui().cmdExit->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(opened.isVisible());
}

}  // namespace
}  // namespace tessaline
