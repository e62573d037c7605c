// SPDX-License-Identifier: MIT
// Colours in and out of the real window: Copy, Paste, context menus, tips
// and drops, through the real clipboard of the process (the offscreen
// platform keeps one) and the window's own event dispatch.
#include "ui/transfer/color_transfer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "picker/color_forms.h"
#include "picker/color_text.h"
#include "picker/color_values.h"
#include "picker/errors.h"
#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"
#include "ui/controls/qt_color.h"

namespace tessaline {
namespace {

using test::pasteOver;
using test::retype;
using test::shownColor;
using test::withContextMenu;

// "#RRGGBB" of the colour a swatch shows on screen.
QString hexOf(QWidget* swatch) {
    // QColor::name() gives lower-case digits such as "#336699" or "#cafe01". Upper case makes the
    // result equal to what the menus and the copied text show, so tests can compare the strings
    // directly.
    return shownColor(*swatch).name().toUpper();
}

// Gives an empty string when the clipboard holds no text, so a test that clears the clipboard
// first can tell a copy that wrote nothing from one that wrote the wrong text.
QString clipboardText() {
    return QApplication::clipboard()->text();
}

// The colour data on the clipboard; an invalid colour when there is none.
QColor clipboardColor() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    // The check for colour data comes first, so clipboard contents without a colour give the
    // default QColor. Its isValid() is false and it equals no real colour, black included, which
    // is how tests tell "no colour" from "black".
    return data && data->hasColor() ? qvariant_cast<QColor>(data->colorData()) : QColor();
}

void setClipboard(const std::function<void(QMimeData&)>& fill) {
    auto* data = new QMimeData;
    // The data is filled before it is handed over, because setMimeData() takes ownership of the
    // object. Nothing here deletes it, and it must not be touched after the next line.
    fill(*data);
    QApplication::clipboard()->setMimeData(data);
}

// Presses a key sequence of one key, as the platform binds it. Keys such as
// Copy type no text, and QTest's keyClick knows only those that do.
void press(QWidget* widget, const QKeySequence& sequence) {
    // Only the first combination of the sequence is sent, so a binding made of two strokes would
    // be sent in part. The text of the event stays empty, as it would be for a real Copy or Paste
    // key.
    const QKeyCombination key = sequence[0];
    QTest::sendKeyEvent(QTest::Click, widget, key.key(), QString(), key.keyboardModifiers());
}

// The platform's bindings of Copy or Paste, and the keyboard's own Copy or
// Paste key, which Qt's bindings leave out.
std::vector<QKeySequence> bindings(QKeySequence::StandardKey key) {
    // The bindings depend on the platform the test runs on, so callers loop over whatever comes
    // back and must not rely on a fixed number of keys. Tests that need Ctrl+C or Ctrl+V to be
    // among them assert that separately.
    const QList<QKeySequence> found = QKeySequence::keyBindings(key);
    std::vector<QKeySequence> keys(found.begin(), found.end());
    if (key == QKeySequence::Copy) keys.emplace_back(Qt::Key_Copy);
    if (key == QKeySequence::Paste) keys.emplace_back(Qt::Key_Paste);
    return keys;
}

// The texts of a menu's actions, their access-key marks and shortcut columns left off.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    // Separators are skipped because they carry no text. What follows a tab is the shortcut column
    // and an ampersand marks the access key, so a text such as "&Copy\tCtrl+C" is listed as
    // "Copy".
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) texts << action->text().section('\t', 0, 0).remove('&');
    return texts;
}

QAction* actionNamed(const QMenu& menu, const QString& text) {
    // Compares the same stripped text that actionTexts() lists, and the first match wins. Callers
    // that use the result without a check rely on the item being there, so a renamed menu item has
    // to be renamed in the tests as well.
    for (QAction* action : menu.actions())
        if (action->text().section('\t', 0, 0).remove('&') == text) return action;
    return nullptr;
}

// The tip a widget shows when the pointer rests on it.
QString toolTipOf(QWidget* widget) {
    // Sends the help event directly instead of resting the pointer and waiting for the tip delay.
    // The event carries the position twice, in the widget's coordinates and on the screen. When no
    // tip is visible afterwards the result is an empty string.
    QToolTip::hideText();
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

// Adds clipboard, menu and drop helpers to the window fixture, whose window, ui(), reports and
// answer the tests use throughout. The two lists below hold the controls on which Copy and Paste
// mean a colour. The three value boxes are in neither, since there the same keys copy and paste
// text.
class ColorTransferTest : public test::WindowFixture {
protected:
    std::vector<SwatchEdit*> swatches() const {
        // The order matters: CopyOnASwatchTakesItsOwnColour matches its expected texts to this
        // list by index. The first three show one channel each, the fourth the colour of all
        // three, and the last the colour chosen in the dialog, which the bars do not change.
        return {ui().txtRedCol, ui().txtGreenCol, ui().txtBlueCol, ui().txtRGBCol,
                ui().txtWinPalCol};
    }
    std::vector<QWidget*> barsAndButtons() const {
        return {ui().sbRed, ui().sbGreen, ui().sbBlue, ui().cmdChoose, ui().cmdExit};
    }

    // The bars move one after another, so the window passes through intermediate colours. A bar
    // that already stands at its value emits no signal, and so this call does not by itself
    // rewrite a value box whose text differs from its bar.
    void setChannels(int red, int green, int blue) {
        ui().sbRed->setValue(red);
        ui().sbGreen->setValue(green);
        ui().sbBlue->setValue(blue);
    }

    // Checks that boxes, bars, swatches and hex text agree on one colour. A channel's swatch shows
    // that channel alone: for 51, 102, 153 the red one is (51, 0, 0). The swatch of the chosen
    // colour is left out, because it may differ; tests that care compare it themselves.
    void expectChannels(int red, int green, int blue, const QString& hex) {
        EXPECT_EQ(ui().txtRed->text(), QString::number(red));
        EXPECT_EQ(ui().txtGreen->text(), QString::number(green));
        EXPECT_EQ(ui().txtBlue->text(), QString::number(blue));
        EXPECT_EQ(ui().sbRed->value(), red);
        EXPECT_EQ(ui().sbGreen->value(), green);
        EXPECT_EQ(ui().sbBlue->value(), blue);
        EXPECT_EQ(shownColor(*ui().txtRedCol), QColor(red, 0, 0));
        EXPECT_EQ(shownColor(*ui().txtGreenCol), QColor(0, green, 0));
        EXPECT_EQ(shownColor(*ui().txtBlueCol), QColor(0, 0, blue));
        EXPECT_EQ(shownColor(*ui().txtRGBCol), QColor(red, green, blue));
        EXPECT_EQ(ui().lblHexValue->text(), hex);
    }

    // A drag of `data` entering the window over `target`, then dropped
    // there, through the window's own dispatch. True when the drag was
    // accepted on entering.
    bool dropOn(QWidget* target, const QMimeData& data) {
        // The events go to the native window, not to the target widget, so that Qt's own dispatch
        // finds the widget under the point and decides who is asked. For that the target's centre
        // has to be given in the window's coordinates.
        QWindow* handle = window.windowHandle();
        const QPointF at = target->mapTo(&window, target->rect().center());
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(handle, &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The drop is sent even when the drag was refused on entering. Tests of refused data
        // therefore also show that a drop arriving all the same changes nothing in the window.
        QApplication::sendEvent(handle, &drop);
        if (accepted) {
            // The drag offers both copy and move. Taking it as a move would allow the source
            // program to remove its own data, so an accepted drop has to report a copy.
            EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
        }
        return accepted;
    }
};

// --- Copy ------------------------------------------------------------------

TEST_F(ColorTransferTest, CopyOnABarOrAButtonTakesTheHexTextAndItsColour) {
    setChannels(0x33, 0x66, 0x99);
    const std::vector<QKeySequence> copyKeys = bindings(QKeySequence::Copy);
    // Without this check the loop could pass on a platform whose bindings lack Ctrl+C, because
    // bindings() adds the keyboard's own Copy key and the list is not empty even then.
    ASSERT_NE(std::find(copyKeys.begin(), copyKeys.end(), QKeySequence(Qt::CTRL | Qt::Key_C)),
              copyKeys.end());
    for (QWidget* control : barsAndButtons()) {
        for (const QKeySequence& key : copyKeys) {
            // Cleared in every round, since all rounds expect the same text. Otherwise a key that
            // copies nothing would pass on what the key before it left behind.
            QApplication::clipboard()->clear();
            control->setFocus();
            press(control, key);
            EXPECT_EQ(clipboardText(), "#336699")
                << control->objectName().toStdString() << " " << key.toString().toStdString();
            EXPECT_EQ(clipboardColor(), QColor(0x33, 0x66, 0x99));
        }
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(ColorTransferTest, CopyTakesTheHexTextAsShownEvenWhenItIsLonger) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    ui().sbRed->setValue(255);
    pasteOver(*ui().txtRed, "300");  // the bar is at 255 already: the text stays
    // Moving the green bar makes the window write the hex text again, and it takes red from the
    // box, not from the bar: 300 is 12C, 16 is 10 and blue 0 is 00, which together read #12C1000.
    ui().sbGreen->setValue(16);
    ASSERT_EQ(ui().lblHexValue->text(), "#12C1000");
    ui().sbGreen->setFocus();
    QTest::keyClick(ui().sbGreen, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "#12C1000");
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasColor());  // no colour says that

    // The chosen colour's text, when the dialog wrote it last.
    answer = [](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x0B, 0x0A, 0x00));
        dialog.accept();
    };
    // The answer must be set before this click, as the click is what opens the dialog it drives.
    // Confirming writes the chosen colour into the hex text, so the copy below takes 0B0A00
    // although the bars still stand at 255, 16 and 0.
    QTest::mouseClick(ui().cmdChoose, Qt::LeftButton);
    ui().cmdChoose->setFocus();
    QTest::keyClick(ui().cmdChoose, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "#0B0A00");
    EXPECT_EQ(clipboardColor(), QColor(0x0B, 0x0A, 0x00));
}

TEST_F(ColorTransferTest, CopyOnASwatchTakesItsOwnColour) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    setChannels(0x12, 0xAB, 0xEF);
    answer = [](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0xCA, 0xFE, 0x01));
        dialog.accept();
    };
    QTest::mouseClick(ui().cmdChoose, Qt::LeftButton);
    // In the order of swatches(). From 12, AB, EF each channel's swatch keeps its own two digits
    // with zeros for the others, the fourth shows all three, and the last shows the dialog's
    // colour whatever the bars say.
    const QStringList expected = {"#120000", "#00AB00", "#0000EF", "#12ABEF", "#CAFE01"};
    for (size_t i = 0; i < swatches().size(); ++i) {
        SwatchEdit* swatch = swatches()[i];
        for (const QKeySequence& key : bindings(QKeySequence::Copy)) {
            QApplication::clipboard()->clear();
            swatch->setFocus();
            press(swatch, key);
            EXPECT_EQ(clipboardText(), expected[int(i)]) << swatch->objectName().toStdString();
            EXPECT_EQ(clipboardColor(), QColor(expected[int(i)]));
        }
    }
}

TEST_F(ColorTransferTest, CopyInAValueBoxCopiesItsSelectedText) {
    ui().sbBlue->setValue(128);
    ui().txtBlue->setFocus();
    for (const QKeySequence& key : bindings(QKeySequence::Copy)) {
        QApplication::clipboard()->clear();
        // Selects the whole text again for each key, because copying in a text box takes only what
        // is selected. The clipboard then holds plain text: 128 in a value box is a number and
        // brings no colour data with it.
        QTest::keyClick(ui().txtBlue, Qt::Key_A, Qt::ControlModifier);
        press(ui().txtBlue, key);
        EXPECT_EQ(clipboardText(), "128") << key.toString().toStdString();
        EXPECT_FALSE(clipboardColor().isValid());
    }
}

TEST_F(ColorTransferTest, EveryPasteKeyInAValueBoxPastesText) {
    int value = 10;
    for (const QKeySequence& key : bindings(QKeySequence::Paste)) {
        // Each key pastes a number of its own, 11 for the first and 12 for the next, so a key that
        // does nothing is caught by the old number still standing. The green bar has to follow the
        // pasted text as it follows typed text.
        ++value;
        QApplication::clipboard()->setText(QString::number(value));
        ui().txtGreen->setFocus();
        QTest::keyClick(ui().txtGreen, Qt::Key_A, Qt::ControlModifier);
        press(ui().txtGreen, key);
        EXPECT_EQ(ui().txtGreen->text(), QString::number(value)) << key.toString().toStdString();
        EXPECT_EQ(ui().sbGreen->value(), value);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(ColorTransferTest, EachSwatchHasAMenuThatCopiesItsColour) {
    setChannels(0x33, 0x66, 0x99);
    for (SwatchEdit* swatch : swatches()) {
        QApplication::clipboard()->clear();
        // Read from the screen before the menu opens, so the expected item names the colour the
        // user sees. At 33, 66, 99 the red swatch offers "Copy #330000" and the swatch of all
        // three channels "Copy #336699".
        const QString hex = hexOf(swatch);
        // The two colours of a pair, text and background, can be checked
        // for contrast; a channel's own swatch cannot.
        const bool ofAPair = swatch == ui().txtRGBCol || swatch == ui().txtWinPalCol;
        const QStringList expected =
            ofAPair ? QStringList{"Copy " + hex, "Copy As", "Check Contrast…", "Pick from Screen"}
                    : QStringList{"Copy " + hex, "Copy As", "Pick from Screen"};
        withContextMenu(swatch, [&](QMenu& menu) {
            EXPECT_EQ(actionTexts(menu), expected);
            menu.actions().front()->trigger();
        });
        EXPECT_EQ(clipboardText(), hex) << swatch->objectName().toStdString();
        EXPECT_EQ(clipboardColor(), QColor(hex));
    }
}

// --- Copy As ---------------------------------------------------------------

// What "Copy As" lists for 51, 102, 204.
const QStringList k3366CCForms = {"#3366CC",
                                  "#3366cc",
                                  "3366CC",
                                  "0x3366CC",
                                  "rgb(51, 102, 204)",
                                  "hsl(220, 60%, 50%)",
                                  "oklch(53.2% 0.168 262.3)"};

// Uses the picker's own list of forms, so comparing a menu with it shows that the menu lists them
// all in order, not that the texts are right. The literal list k3366CCForms is what pins the
// spelling of each form.
QStringList formsOf(const QColor& color) {
    QStringList forms;
    for (const std::string& form : colorFormTexts(fromQColor(color)))
        forms << QString::fromStdString(form);
    return forms;
}

// Null both when the menu has no such item and when the item opens no submenu. Callers assert on
// it inside the menu's callback before they look at the items.
QMenu* copyAsMenu(const QMenu& menu) {
    QAction* copyAs = actionNamed(menu, "Copy As");
    return copyAs ? copyAs->menu() : nullptr;
}

// Each item copies its text, with the colour itself for the programs that
// take colours, and the text pasted back gives the colour again.
TEST_F(ColorTransferTest, EachSwatchCopiesItsColourAsEveryForm) {
    answer = [](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0xCA, 0xFE, 0x01));
        dialog.accept();
    };
    QTest::mouseClick(ui().cmdChoose, Qt::LeftButton);
    for (SwatchEdit* swatch : swatches()) {
        for (int item = 0; item < int(kColorFormCount); ++item) {
            // Set again for every item, because the round before ended with a pasted colour in the
            // channels. The swatch of the chosen colour is not affected and stays at CAFE01, so it
            // is tested with that colour in every round.
            setChannels(0x33, 0x66, 0xCC);
            const QColor color = shownColor(*swatch);
            const QStringList forms = formsOf(color);
            if (swatch == ui().txtRGBCol) {
                EXPECT_EQ(forms, k3366CCForms);
            }
            QApplication::clipboard()->clear();
            withContextMenu(swatch, [&](QMenu& menu) {
                QMenu* copyAs = copyAsMenu(menu);
                // A failed ASSERT leaves only this lambda, not the test. The clipboard was cleared
                // beforehand, so the comparisons after the menu fail too instead of passing on an
                // older copy.
                ASSERT_NE(copyAs, nullptr);
                EXPECT_TRUE(copyAs->isEnabled());
                EXPECT_EQ(actionTexts(*copyAs), forms);
                copyAs->actions().at(item)->trigger();
            });
            EXPECT_EQ(clipboardText(), forms[item]) << swatch->objectName().toStdString();
            EXPECT_EQ(clipboardColor(), color) << forms[item].toStdString();
            // And back: the text alone, pasted, gives the colour again.
            QApplication::clipboard()->setText(clipboardText());
            // With all channels at zero the pasted text has to bring the colour back by itself. A
            // paste goes to the channels, so the result is read from the swatch of all three,
            // whichever swatch the text was copied from.
            setChannels(0, 0, 0);
            ui().sbRed->setFocus();
            QTest::keyClick(ui().sbRed, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(shownColor(*ui().txtRGBCol), color) << forms[item].toStdString();
        }
    }
    EXPECT_TRUE(reports.empty());
}

// The hex text's forms are those of the colour it names, the chosen
// colour's too; a text that names none, from a typed value outside 0..255,
// leaves nothing to copy as.
TEST_F(ColorTransferTest, TheHexTextCopiesTheColourItNamesAsEveryForm) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    setChannels(0x33, 0x66, 0xCC);
    withContextMenu(ui().lblHexValue, [](QMenu& menu) {
        QMenu* copyAs = copyAsMenu(menu);
        ASSERT_NE(copyAs, nullptr);
        EXPECT_EQ(actionTexts(*copyAs), k3366CCForms);
        actionNamed(*copyAs, "hsl(220, 60%, 50%)")->trigger();
    });
    // The form can be checked by hand: of 51, 102, 204 the largest and smallest add up to 255,
    // which gives 50% lightness; their difference of 153 out of 255 gives 60% saturation; and the
    // hue is 240 - 60 * 51 / 153 = 220.
    EXPECT_EQ(clipboardText(), "hsl(220, 60%, 50%)");
    EXPECT_EQ(clipboardColor(), QColor(0x33, 0x66, 0xCC));

    answer = [](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0xCA, 0xFE, 0x01));
        dialog.accept();
    };
    QTest::mouseClick(ui().cmdChoose, Qt::LeftButton);
    withContextMenu(ui().lblHexValue, [](QMenu& menu) {
        EXPECT_EQ(actionTexts(*copyAsMenu(menu)), formsOf(QColor(0xCA, 0xFE, 0x01)));
    });

    setChannels(255, 0, 0);
    pasteOver(*ui().txtRed, "300");  // the bar is at 255 already: the text stays
    ui().sbGreen->setValue(16);
    ASSERT_EQ(ui().lblHexValue->text(), "#12C1000");
    withContextMenu(ui().lblHexValue, [](QMenu& menu) {
        QMenu* copyAs = copyAsMenu(menu);
        ASSERT_NE(copyAs, nullptr);
        // The item stays in the menu but is disabled, and its submenu is empty. Copy As must not
        // offer forms of a clamped or cut-down colour for a text like #12C1000, which names none.
        EXPECT_FALSE(copyAs->isEnabled());
        EXPECT_TRUE(copyAs->actions().isEmpty());
    });
}

// From the keyboard: the Menu key opens a focused swatch's menu (on X the
// platform turns the key into a keyboard context menu event; the offscreen
// platform has no such key, so the event is sent here), S opens "Copy As"
// at its first item, the arrows and Return take an item.
TEST_F(ColorTransferTest, CopyAsWorksFromTheKeyboard) {
    setChannels(0x33, 0x66, 0xCC);
    ui().txtRGBCol->setFocus();
    QApplication::clipboard()->clear();
    withContextMenu(
        ui().txtRGBCol,
        [](QMenu& menu) {
            QTest::keyClick(&menu, Qt::Key_S);
            // The topmost popup must now be the submenu. The check against the first menu below
            // catches the case where S opened nothing, as the first menu would then still be the
            // active popup.
            auto* copyAs = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(copyAs, nullptr);
            ASSERT_NE(copyAs, &menu);
            EXPECT_EQ(copyAs->activeAction(), copyAs->actions().front());
            // Four steps down from the first item, index 0, reach index 4, the rgb() form. If a
            // form is added or moved in the list, this count has to change with it.
            for (int i = 0; i < 4; ++i) QTest::keyClick(copyAs, Qt::Key_Down);
            QTest::keyClick(copyAs, Qt::Key_Return);
        },
        QContextMenuEvent::Keyboard);
    EXPECT_EQ(clipboardText(), "rgb(51, 102, 204)");
    EXPECT_EQ(clipboardColor(), QColor(0x33, 0x66, 0xCC));
}

// --- The hex text and the tips ---------------------------------------------

TEST_F(ColorTransferTest, TheHexTextIsSelectableAndCopiedFromItsMenuButTakesNoFocus) {
    setChannels(0xFE, 0xDC, 0xBA);
    HexLabel* label = ui().lblHexValue;
    ui().sbRed->setFocus();
    const int middle = label->height() / 2;
    // Drags from the left edge over a quarter of the label, which selects the beginning of the
    // text but not all of it. The exact number of characters depends on the font, so the checks
    // ask only for a true part of the text from its start.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, middle));
    QTest::mouseMove(label, QPoint(label->width() / 4, middle));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() / 4, middle));
    EXPECT_TRUE(label->hasSelectedText());
    EXPECT_TRUE(QString("#FEDCBA").startsWith(label->selectedText()));
    EXPECT_NE(label->selectedText(), "#FEDCBA");
    // The selection shows, although the label has no focus.
    const QImage shot = label->grab().toImage();
    // The label takes no focus, so its selection is looked for in the palette's inactive highlight
    // colour and not in the active one.
    const QColor highlight = label->palette().color(QPalette::Inactive, QPalette::Highlight);
    // Looks for one pixel of the highlight colour anywhere between two columns. The columns come
    // from the label's width, so this expects one pixel of the grabbed image for each pixel of the
    // label. The start must be highlighted, and the right half must not be.
    const auto highlighted = [&](int from, int to) {
        for (int y = 0; y < shot.height(); ++y)
            for (int x = from; x < to; ++x)
                if (shot.pixelColor(x, y) == highlight) return true;
        return false;
    };
    EXPECT_TRUE(highlighted(0, label->width() / 8));
    EXPECT_FALSE(highlighted(label->width() / 2, label->width()));
    EXPECT_EQ(QApplication::focusWidget(), ui().sbRed);  // C and X still click
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);        // and it is no tab stop

    withContextMenu(label, [](QMenu& menu) {
        EXPECT_EQ(actionTexts(menu), (QStringList{"Copy", "Select All", "Copy As",
                                                  "Check Contrast…", "Pick from Screen"}));
        actionNamed(menu, "Select All")->trigger();
    });
    EXPECT_EQ(label->selectedText(), "#FEDCBA");
    QApplication::clipboard()->clear();
    withContextMenu(label, [](QMenu& menu) {
        EXPECT_TRUE(actionNamed(menu, "Copy")->isEnabled());
        actionNamed(menu, "Copy")->trigger();
    });
    // The whole text is selected here and names a colour, so the menu's Copy brings the colour
    // data along with the text, as the Copy keys do on the bars and buttons.
    EXPECT_EQ(clipboardText(), "#FEDCBA");
    EXPECT_EQ(clipboardColor(), QColor(0xFE, 0xDC, 0xBA));

    label->setSelection(0, 0);  // nothing selected: nothing to copy
    withContextMenu(label,
                    [](QMenu& menu) { EXPECT_FALSE(actionNamed(menu, "Copy")->isEnabled()); });
}

// The tips name the colour too; a hex text longer than #RRGGBB, for a
// channel outside 0..255, stands for no one colour and stays alone.
TEST_F(ColorTransferTest, TheHexTextAndEachSwatchShowTheirWholeTextInATip) {
    retype(*ui().txtGreen, "-5");  // the bar is at 0 already: the text stays
    ui().sbBlue->setValue(1);      // and the hex text is wider than the label
    // The typed -5 appears as a 32-bit two's complement number, FFFFFFFB, between 00 for red and
    // 01 for blue. That makes twelve digits instead of six.
    ASSERT_EQ(ui().lblHexValue->text(), "#00FFFFFFFB01");
    EXPECT_EQ(toolTipOf(ui().lblHexValue), "#00FFFFFFFB01");
    EXPECT_EQ(toolTipOf(ui().txtBlueCol), "#000001 · near black");
    // The swatch can show only one byte per channel. Of -5, or FFFFFFFB, the last byte FB remains,
    // so the swatch and its tip stand for 00FB01 while the hex text keeps all its digits.
    EXPECT_EQ(toolTipOf(ui().txtRGBCol), "#00FB01 · near lime");
    EXPECT_EQ(toolTipOf(ui().txtWinPalCol), "#FFFFFF · white");
    retype(*ui().txtGreen, "127");
    ui().sbRed->setValue(255);
    ui().sbBlue->setValue(80);
    // 127 is 7F and 80 is 50, so the three channels now form a colour that has a name of its own.
    // The tip then gives the name alone; "near" appears only where the closest name stands for
    // another colour, as for 007F00.
    ASSERT_EQ(ui().lblHexValue->text(), "#FF7F50");
    EXPECT_EQ(toolTipOf(ui().lblHexValue), "#FF7F50 · coral");
    EXPECT_EQ(toolTipOf(ui().txtRGBCol), "#FF7F50 · coral");
    EXPECT_EQ(toolTipOf(ui().txtGreenCol), "#007F00 · near green");
}

// --- Paste -----------------------------------------------------------------

struct PasteCase {
    // Pasted exactly as written, with its spaces and line breaks, because the report on a refusal
    // has to quote the whole text.
    std::string text;
    std::optional<std::array<int, 3>> channels;  // nullopt: refused
    // For a refused text this is "#010203", the hex text of the 1, 2, 3 the test sets before each
    // paste. A refusal has to leave the window as it was.
    QString hex;                                 // the hex text after it
};

// GoogleTest finds this function by the type of the argument and uses it to name the parameter in
// its output. It is cut to 40 characters because one case of the table is a text of 1,048,576
// letters.
void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << "'" << c.text.substr(0, 40) << "'";
}

class PasteText : public ColorTransferTest, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteText, AppliesTheColourOrReportsTheWholeText) {
    const PasteCase& c = GetParam();
    setChannels(1, 2, 3);
    QApplication::clipboard()->setText(QString::fromStdString(c.text));
    for (QWidget* control :
         {static_cast<QWidget*>(ui().sbGreen), static_cast<QWidget*>(ui().cmdExit),
          static_cast<QWidget*>(ui().txtRGBCol)}) {
        // Put back before each of the three controls, a bar, a button and a swatch, since an
        // accepted paste into the one before has moved the channels. Without it the later controls
        // would pass even if they ignored the key.
        setChannels(1, 2, 3);
        reports.clear();
        control->setFocus();
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        if (c.channels) {
            const auto [r, g, b] = *c.channels;
            expectChannels(r, g, b, c.hex);
            EXPECT_TRUE(reports.empty());
        } else {
            expectChannels(1, 2, 3, c.hex);
            EXPECT_EQ(reports,
                      std::vector<std::string>{"'" + c.text + "' is not a valid colour value"});
        }
        EXPECT_TRUE(window.isVisible());  // and no access letter was pressed
    }
}

// Alpha comes last and must be full: #3366CCFF is taken and #3366CC80 refused, as is #80336699,
// where the last pair 99 is the alpha. Short forms double each digit, so #369 is #336699.
// Percentages are of 255, so 20% is 51. A channel out of range, like the 300 in rgb(1, 2, 300), is
// refused and not clamped.
INSTANTIATE_TEST_SUITE_P(
    Table, PasteText,
    testing::Values(PasteCase{"#336699", {{51, 102, 153}}, "#336699"},
                    PasteCase{"#369", {{51, 102, 153}}, "#336699"},
                    PasteCase{"  #ABCDEF\n", {{171, 205, 239}}, "#ABCDEF"},
                    PasteCase{"rgb(51, 102, 153)", {{51, 102, 153}}, "#336699"},
                    PasteCase{"rgb( 0 ,255, 7 )", {{0, 255, 7}}, "#00FF07"},
                    PasteCase{"cornflowerblue", {{100, 149, 237}}, "#6495ED"},
                    PasteCase{"CornFlowerBlue", {{100, 149, 237}}, "#6495ED"},
                    PasteCase{"rebeccapurple", {{102, 51, 153}}, "#663399"},
                    PasteCase{"#010203", {{1, 2, 3}}, "#010203"},
                    PasteCase{"#3366cc", {{51, 102, 204}}, "#3366CC"},
                    PasteCase{"3366CC", {{51, 102, 204}}, "#3366CC"},
                    PasteCase{"0x3366CC", {{51, 102, 204}}, "#3366CC"},
                    PasteCase{"#3366CCFF", {{51, 102, 204}}, "#3366CC"},
                    PasteCase{"rgb(51 102 204 / 100%)", {{51, 102, 204}}, "#3366CC"},
                    PasteCase{"rgba(20%, 40%, 80%, 1)", {{51, 102, 204}}, "#3366CC"},
                    PasteCase{"hsl(220, 60%, 50%)", {{51, 102, 204}}, "#3366CC"},
                    PasteCase{"hwb(220 20% 20%)", {{51, 102, 204}}, "#3366CC"},
                    PasteCase{"color(srgb 0.2 0.4 0.8)", {{51, 102, 204}}, "#3366CC"},
                    PasteCase{"oklch(62.8% 0.2577 29.23)", {{255, 0, 0}}, "#FF0000"},
                    PasteCase{"oklab(62.8% 0.2249 0.1258)", {{255, 0, 0}}, "#FF0000"},
                    PasteCase{"51, 102, 204", {{51, 102, 204}}, "#3366CC"},
                    PasteCase{"rgb(51 102 204 / 50%)", std::nullopt, "#010203"},
                    PasteCase{"#3366CC80", std::nullopt, "#010203"},
                    PasteCase{"hsla(220, 60%, 50%, 0.5)", std::nullopt, "#010203"},
                    PasteCase{"oklch(62.8% 0.2577 29.23 / 0.9)", std::nullopt, "#010203"},
                    PasteCase{"hello", std::nullopt, "#010203"},
                    PasteCase{"#12345", std::nullopt, "#010203"},
                    PasteCase{"#80336699", std::nullopt, "#010203"},
                    PasteCase{"#33669980", std::nullopt, "#010203"},
                    PasteCase{"transparent", std::nullopt, "#010203"},
                    PasteCase{"rgb(1, 2, 300)", std::nullopt, "#010203"},
                    PasteCase{"  hello  ", std::nullopt, "#010203"},
                    PasteCase{std::string(1 << 20, 'a'), std::nullopt, "#010203"}));

TEST_F(ColorTransferTest, EveryPasteKeyPastesOnBarsButtonsAndSwatches) {
    const std::vector<QKeySequence> pasteKeys = bindings(QKeySequence::Paste);
    ASSERT_NE(std::find(pasteKeys.begin(), pasteKeys.end(), QKeySequence(Qt::CTRL | Qt::Key_V)),
              pasteKeys.end());
    std::vector<QWidget*> controls = barsAndButtons();
    for (SwatchEdit* swatch : swatches()) controls.push_back(swatch);
    int value = 0;
    for (QWidget* control : controls) {
        for (const QKeySequence& key : pasteKeys) {
            // A new colour for every control and key, so each paste has to move all three bars.
            // Green is twice the value, so the count of controls times keys has to stay at 127 or
            // below for the colour to be valid.
            ++value;
            QApplication::clipboard()->setText(
                QString::fromStdString(HexValueText(value, 2 * value, 255 - value)));
            control->setFocus();
            press(control, key);
            EXPECT_EQ(ui().sbRed->value(), value)
                << control->objectName().toStdString() << " " << key.toString().toStdString();
            EXPECT_EQ(ui().sbGreen->value(), 2 * value);
            EXPECT_EQ(ui().sbBlue->value(), 255 - value);
        }
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(ColorTransferTest, PasteTakesTheColourDataBeforeTheText) {
    setClipboard([](QMimeData& data) {
        data.setColorData(QColor(10, 20, 30));
        data.setText("hello");
    });
    ui().sbRed->setFocus();
    QTest::keyClick(ui().sbRed, Qt::Key_V, Qt::ControlModifier);
    // The text "hello" would have been refused with a report. The colour arriving with no report
    // shows that the text was not used once colour data was there.
    expectChannels(10, 20, 30, "#0A141E");

    setClipboard([](QMimeData& data) { data.setColorData(QColor(40, 50, 60)); });
    QTest::keyClick(ui().sbRed, Qt::Key_V, Qt::ControlModifier);
    expectChannels(40, 50, 60, "#28323C");

    // A colour that is not opaque is no colour to the picker: the text counts.
    setClipboard([](QMimeData& data) {
        data.setColorData(QColor(1, 2, 3, 128));
        data.setText("#070809");
    });
    QTest::keyClick(ui().sbRed, Qt::Key_V, Qt::ControlModifier);
    // The colour data 1, 2, 3 has an alpha of 128, so it is passed over and the text decides. Had
    // the alpha merely been dropped, the channels would read 1, 2, 3 here.
    expectChannels(7, 8, 9, "#070809");
    EXPECT_TRUE(reports.empty());
}

// A clipboard that gives no colour and no text is not reported as if an
// empty text had been pasted.
TEST_F(ColorTransferTest, AClipboardWithNeitherColourNorTextSaysSo) {
    setChannels(4, 5, 6);
    ui().cmdChoose->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(ui().cmdChoose, Qt::Key_V, Qt::ControlModifier);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QApplication::clipboard()->setImage(image);
    QTest::keyClick(ui().cmdChoose, Qt::Key_V, Qt::ControlModifier);
    QApplication::clipboard()->setText(QString());
    QTest::keyClick(ui().cmdChoose, Qt::Key_V, Qt::ControlModifier);
    // QMimeData offers a list of URLs as text when there is no other text. A paste must not read
    // it that way, or the report would quote the file's address as an invalid colour.
    setClipboard([](QMimeData& data) { data.setUrls({QUrl("file:///tmp/x.png")}); });
    QTest::keyClick(ui().cmdChoose, Qt::Key_V, Qt::ControlModifier);
    // One report for each of the four pastes: a cleared clipboard, an image, an empty text and a
    // list of URLs. The channels below must still be the ones set at the start.
    EXPECT_EQ(reports, std::vector<std::string>(4, "The clipboard holds no colour"));
    expectChannels(4, 5, 6, "#040506");
}

TEST_F(ColorTransferTest, APasteFirstGivesInvalidBoxesTheirBarsTextAndReportsNothing) {
    setChannels(10, 20, 30);
    retype(*ui().txtGreen, "abc");
    retype(*ui().txtBlue, "");
    // Drops whatever the typing itself reported, so the empty list at the end speaks for the paste
    // alone. The paste moves focus and bars while two boxes hold no number, and that must not
    // raise their reports again.
    reports.clear();
    QApplication::clipboard()->setText("#336699");
    ui().sbRed->setFocus();
    QTest::keyClick(ui().sbRed, Qt::Key_V, Qt::ControlModifier);
    expectChannels(51, 102, 153, "#336699");
    EXPECT_TRUE(reports.empty());
}

TEST_F(ColorTransferTest, APasteLeavesTheChosenColourAlone) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    answer = [](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x56, 0x34, 0x12));
        dialog.accept();
    };
    QTest::mouseClick(ui().cmdChoose, Qt::LeftButton);
    ASSERT_EQ(ui().lblHexValue->text(), "#563412");
    QApplication::clipboard()->setText("#336699");
    ui().txtWinPalCol->setFocus();
    QTest::keyClick(ui().txtWinPalCol, Qt::Key_V, Qt::ControlModifier);
    // The paste is made on the very swatch that shows the chosen colour, yet it goes to the
    // channels. The hex text changes over from the chosen colour to the pasted one, while the
    // swatch keeps 563412.
    expectChannels(51, 102, 153, "#336699");
    EXPECT_EQ(shownColor(*ui().txtWinPalCol), QColor(0x56, 0x34, 0x12));
}

TEST_F(ColorTransferTest, PasteInAValueBoxPastesText) {
    pasteOver(*ui().txtRed, "#336699");
    EXPECT_EQ(ui().txtRed->text(), "#336699");
    // In a value box the same text that a bar would take as a colour is only text, and no number.
    // The box keeps it, the report is the one for an invalid integer, and the other channels and
    // the hex text stay at zero.
    EXPECT_EQ(reports, std::vector<std::string>{"'#336699' is not a valid integer value"});
    EXPECT_EQ(ui().sbGreen->value(), 0);
    EXPECT_EQ(ui().lblHexValue->text(), "#000000");
}

// --- A colour that comes in whole shows whole, whatever the window showed --

enum class StartingState {
    // Apart from Start, each state leaves some part of the window at odds with the bars: a box
    // holding a number beyond 255, a hex text showing the chosen colour, or a box holding no
    // number.
    Start,
    Typed2555ThenGreenStepped,
    Typed300ThenGreenMoved,
    ColourChosen,
    InvalidText
};
// The two ways a whole colour comes in from outside. Both have to leave the window in the same
// condition, so every state is tested with each.
enum class Route { Paste, Drop };

std::string nameOf(StartingState state) {
    // There is no default branch, so a compiler can warn when a new state is not named here. The
    // last state leaves the switch by break, which gives the function a return on every path. The
    // names become parts of test names and so must be letters and digits only.
    switch (state) {
        case StartingState::Start:
            return "Start";
        case StartingState::Typed2555ThenGreenStepped:
            return "Typed2555ThenGreenStepped";
        case StartingState::Typed300ThenGreenMoved:
            return "Typed300ThenGreenMoved";
        case StartingState::ColourChosen:
            return "ColourChosen";
        case StartingState::InvalidText:
            break;
    }
    return "InvalidText";
}

void PrintTo(StartingState state, std::ostream* os) {
    *os << nameOf(state);
}

void PrintTo(Route route, std::ostream* os) {
    *os << (route == Route::Paste ? "paste" : "drop");
}

class ColourFromAnyState : public ColorTransferTest,
                           public testing::WithParamInterface<std::tuple<StartingState, Route>> {
protected:
    // Brings the window to the state as a user would, and checks it is there.
    void reach(StartingState state) {
        // A failed ASSERT in here returns from reach() only, which is also why it returns void.
        // The test body then carries on from a state that was not reached.
        switch (state) {
            case StartingState::Start:
                break;
            case StartingState::Typed2555ThenGreenStepped:
                // End on the red bar, a 5 typed at the end of the red box, one
                // step of the green bar: the hex text reads 2555 as 9FB.
                ui().sbRed->setFocus();
                QTest::keyClick(ui().sbRed, Qt::Key_End);
                ui().txtRed->setFocus();
                QTest::keyClick(ui().txtRed, Qt::Key_End);
                QTest::keyClick(ui().txtRed, Qt::Key_5);
                // The red bar is at its maximum and does not follow 2555. The step of the green
                // bar is what makes the hex text be written again: 9FB for 2555, then 01 and 00.
                ui().sbGreen->setFocus();
                QTest::keyClick(ui().sbGreen, Qt::Key_Right);
                ASSERT_EQ(ui().txtRed->text(), "2555");
                ASSERT_EQ(ui().lblHexValue->text(), "#9FB0100");
                break;
            case StartingState::Typed300ThenGreenMoved:
                ui().sbRed->setValue(255);
                pasteOver(*ui().txtRed, "300");
                ui().sbGreen->setValue(16);
                ASSERT_EQ(ui().lblHexValue->text(), "#12C1000");
                break;
            case StartingState::ColourChosen:
                setChannels(0x10, 0x20, 0x30);
                answer = [](QColorDialog& dialog) {
                    dialog.setCurrentColor(QColor(0x56, 0x34, 0x12));
                    dialog.accept();
                };
                QTest::mouseClick(ui().cmdChoose, Qt::LeftButton);
                ASSERT_EQ(ui().lblHexValue->text(), "#563412");
                break;
            case StartingState::InvalidText:
                setChannels(0, 10, 20);
                pasteOver(*ui().txtGreen, "abc");
                ASSERT_EQ(reports, std::vector<std::string>{"'abc' is not a valid integer value"});
                // The report of the invalid text belongs to reaching the state. It is removed here
                // because the tests that follow expect the list to be empty after the colour came
                // in.
                reports.clear();
                break;
        }
    }

    void bring(Route route, const QString& text) {
        if (route == Route::Paste) {
            QApplication::clipboard()->setText(text);
            ui().sbBlue->setFocus();
            QTest::keyClick(ui().sbBlue, Qt::Key_V, Qt::ControlModifier);
        } else {
            QMimeData data;
            data.setText(text);
            // The drop lands at the centre of the window, on whatever lies there, and must be
            // accepted in every state.
            EXPECT_TRUE(dropOn(&window, data));
        }
    }
};

// The colour the bars stand at moves no bar, so no handler repaints: the
// route itself must leave the window showing it.
TEST_P(ColourFromAnyState, TheColourOfTheBarsIsShownWhole) {
    const auto [state, route] = GetParam();
    if (state == StartingState::ColourChosen) {
        TESSALINE_NEEDS_QT_COLOR_DIALOG();
    }
    reach(state);
    const QColor chosen = shownColor(*ui().txtWinPalCol);
    // Read after the state is reached. After 300 was typed the bars stand at 255, 16, 0, so the
    // text brought in is #FF1000. No bar moves for it, and still the red box has to change from
    // 300 to 255 and the hex text from #12C1000 to #FF1000.
    const int red = ui().sbRed->value(), green = ui().sbGreen->value(), blue = ui().sbBlue->value();
    const QString hex = QString::fromStdString(HexValueText(red, green, blue));
    bring(route, hex);
    expectChannels(red, green, blue, hex);
    EXPECT_EQ(shownColor(*ui().txtWinPalCol), chosen);
    EXPECT_TRUE(reports.empty());
}

TEST_P(ColourFromAnyState, AnotherColourIsShownWhole) {
    const auto [state, route] = GetParam();
    if (state == StartingState::ColourChosen) {
        TESSALINE_NEEDS_QT_COLOR_DIALOG();
    }
    reach(state);
    // This colour is close to the typed states on purpose of the check: after 2555 the bars
    // already stand at 255, 1, 0 and none moves, after 300 only green moves. The red box has to be
    // corrected although its bar stays where it is.
    bring(route, "#FF0100");
    expectChannels(255, 1, 0, "#FF0100");
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColourFromAnyState,
    testing::Combine(testing::Values(StartingState::Start, StartingState::Typed2555ThenGreenStepped,
                                     StartingState::Typed300ThenGreenMoved,
                                     StartingState::ColourChosen, StartingState::InvalidText),
                     testing::Values(Route::Paste, Route::Drop)),
    [](const testing::TestParamInfo<std::tuple<StartingState, Route>>& info) {
        // Joins state and route into names such as "StartPasted" or "InvalidTextDropped".
        // GoogleTest needs them to be unique within the suite, and five states with two routes
        // give ten.
        return nameOf(std::get<0>(info.param)) +
               (std::get<1>(info.param) == Route::Paste ? "Pasted" : "Dropped");
    });

// --- The keys that were there before ---------------------------------------

TEST_F(ColorTransferTest, CopyAndPasteKeysClickNoButton) {
    QSignalSpy chooses(ui().cmdChoose, &QPushButton::clicked);
    QSignalSpy exits(ui().cmdExit, &QPushButton::clicked);
    QApplication::clipboard()->setText("#010203");
    for (QWidget* control : barsAndButtons()) {
        control->setFocus();
        // C and X are also the access letters of the two buttons. With Ctrl held they must be
        // taken as Copy and Cut and must not reach the buttons as access letters, and neither may
        // C with Ctrl and Shift.
        QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // A click may come late (an animated click): give it time to come.
    EXPECT_FALSE(QTest::qWaitFor([&] { return chooses.count() + exits.count() > 0; }, 300));
    EXPECT_EQ(chooses.count(), 0);
    EXPECT_EQ(exits.count(), 0);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(reports.empty());

    ui().sbBlue->setFocus();  // and a bare C still chooses
    QTest::keyClick(ui().sbBlue, Qt::Key_C);
    // Proves that the spies can see a click at all: the same letter without Ctrl does press the
    // button. Without this the zero counts above could also come from access letters that had
    // stopped working.
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooses.count() == 1; }, 1000));
}

// --- Drops -----------------------------------------------------------------

TEST_F(ColorTransferTest, AColourDroppedAnywhereButOnAValueBoxIsApplied) {
    const std::vector<QWidget*> targets = {
        ui().sbRed,     ui().txtRedCol,    ui().txtRGBCol, ui().imgGreen,    ui().grpRGBPicker,
        ui().cmdChoose, ui().txtWinPalCol, ui().cmdExit,   ui().lblHexValue, ui().grpHexValue,
        &window};
    int value = 0;
    for (QWidget* target : targets) {
        ++value;
        QMimeData data;
        // Each of the eleven targets gets a colour of its own, 1, 101, 201 for the first and 11,
        // 111, 211 for the last, so a target that ignores the drop is caught by the colour left
        // from the one before.
        data.setText(QString::fromStdString(HexValueText(value, 100 + value, 200 + value)));
        EXPECT_TRUE(dropOn(target, data)) << target->objectName().toStdString();
        EXPECT_EQ(ui().sbRed->value(), value) << target->objectName().toStdString();
        EXPECT_EQ(ui().sbGreen->value(), 100 + value);
        EXPECT_EQ(ui().sbBlue->value(), 200 + value);
    }
    QMimeData colorOnly;
    colorOnly.setColorData(QColor(0x33, 0x66, 0x99));
    EXPECT_TRUE(dropOn(ui().txtBlueCol, colorOnly));
    expectChannels(51, 102, 153, "#336699");
    QMimeData named;
    named.setText(" rgb(1, 2, 3) ");
    EXPECT_TRUE(dropOn(ui().sbBlue, named));
    expectChannels(1, 2, 3, "#010203");
    EXPECT_TRUE(reports.empty());
}

TEST_F(ColorTransferTest, WhatIsNoColourIsRefusedAndChangesNothing) {
    setChannels(7, 8, 9);
    // Returns shared pointers because a QMimeData is a QObject and cannot be copied, while the
    // list that fills the vector below copies its elements.
    const auto noColor = [](const std::function<void(QMimeData&)>& fill) {
        auto data = std::make_shared<QMimeData>();
        fill(*data);
        return data;
    };
    const std::vector<std::shared_ptr<QMimeData>> refused = {
        noColor([](QMimeData& d) { d.setText("hello"); }),
        noColor([](QMimeData& d) { d.setText("#80336699"); }),
        noColor([](QMimeData& d) { d.setText("transparent"); }),
        noColor([](QMimeData& d) { d.setUrls({QUrl("file:///tmp/x.png")}); }),
        noColor([](QMimeData& d) { d.setImageData(QImage(2, 2, QImage::Format_RGB32)); }),
        noColor([](QMimeData& d) { d.setColorData(QColor(1, 2, 3, 0)); }),
    };
    for (const auto& data : refused)
        for (QWidget* target :
             {static_cast<QWidget*>(ui().txtRGBCol), static_cast<QWidget*>(ui().sbGreen),
              static_cast<QWidget*>(&window)})
            EXPECT_FALSE(dropOn(target, *data)) << target->objectName().toStdString();
    expectChannels(7, 8, 9, "#070809");
    EXPECT_TRUE(reports.empty());
}

TEST_F(ColorTransferTest, AValueBoxTakesNoColourThatIsNoText) {
    QMimeData colorOnly;
    colorOnly.setColorData(QColor(0x33, 0x66, 0x99));
    // The same data is accepted on a swatch next to the box. Over a box it has to be refused,
    // because the box takes drops as text and this drag carries none.
    for (QWidget* box : {ui().txtRed, ui().txtGreen, ui().txtBlue})
        EXPECT_FALSE(dropOn(box, colorOnly)) << box->objectName().toStdString();
    expectChannels(0, 0, 0, "#000000");
    EXPECT_TRUE(reports.empty());
}

TEST_F(ColorTransferTest, ADropOnAValueBoxIsItsOrdinaryTextDrop) {
    QMimeData data;
    data.setText("#336699");
    data.setColorData(QColor(0x33, 0x66, 0x99));
    EXPECT_TRUE(dropOn(ui().txtGreen, data));
    // The box held "0" and the dropped text is inserted where it lands, so the result is longer
    // than the text itself. For the same reason the report is searched for its fixed part and not
    // compared as a whole.
    EXPECT_TRUE(ui().txtGreen->text().contains("#336699"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("is not a valid integer value"), std::string::npos);
    EXPECT_EQ(ui().sbRed->value(), 0);
    EXPECT_EQ(ui().sbGreen->value(), 0);
}

// --- Data from another program ---------------------------------------------

// Data as another program's clipboard gives it: the formats its owner names,
// and for each what the owner sends, or no bytes, as Qt gives the data of an
// owner that never answers. Every question to the owner is counted.
class OwnerData : public QMimeData {
public:
    // Formats and answers are given separately, so an owner can name a format and then send
    // nothing for it. That is the case the fetching rules are about.
    OwnerData(QStringList formats, std::map<QString, QVariant> answers)
        : m_formats(std::move(formats)), m_answers(std::move(answers)) {}

    QStringList formats() const override {
        ++formatQuestions;
        return m_formats;
    }
    // Counts as a question like formats() does, so it makes no difference which of the two the
    // reading code uses: each use adds one to the same counter.
    bool hasFormat(const QString& format) const override {
        ++formatQuestions;
        return m_formats.contains(format);
    }

    // Mutable because the functions that count are const in QMimeData, and the reading code gets
    // the data through a const object.
    mutable int formatQuestions = 0;
    mutable std::vector<QString> fetched;

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override {
        // Recorded before the answer is looked up, so a fetch that brings nothing is counted too.
        // With a real owner that is the costly one, since the caller waits for it.
        fetched.push_back(format);
        const auto answer = m_answers.find(format);
        return answer == m_answers.end() ? QVariant(QByteArray()) : answer->second;
    }

private:
    QStringList m_formats;
    std::map<QString, QVariant> m_answers;
};

struct OwnerCase {
    const char* name;
    QStringList formats;
    // A format that is named but has no entry here is answered with no bytes. That is how a case
    // describes an owner that offers something and then does not deliver it.
    std::map<QString, QVariant> answers;
    std::vector<QString> fetched;  // in order
    std::optional<TColor> color;   // nullopt: "The clipboard holds no colour"
};

void PrintTo(const OwnerCase& c, std::ostream* os) {
    *os << c.name;
}

// Calls colorFromMimeData() directly on the made-up data, so no window and no clipboard take part.
// Qt's clipboard code could ask questions of its own and spoil the counts.
class PasteFromAnOwner : public testing::TestWithParam<OwnerCase> {};

// One question for the formats, then one fetch at a time, none after a
// fetch that brought nothing: an owner that never answers costs one wait.
TEST_P(PasteFromAnOwner, AsksForTheFormatsOnceAndFetchesOnlyWhatIsUsed) {
    const OwnerCase& c = GetParam();
    const OwnerData data(c.formats, c.answers);
    if (c.color) {
        EXPECT_EQ(colorFromMimeData(&data), *c.color);
    } else {
        try {
            // A plain try block is used so that the message can be compared as well as the type.
            // If the call returns, the next line records the failure, and any other exception type
            // fails the test by leaving it.
            colorFromMimeData(&data);
            ADD_FAILURE() << "a colour was read";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.message(), "The clipboard holds no colour");
        }
    }
    // Exactly one question, even for an owner that names no format. Asking through hasColor() and
    // then hasText() would add to the count each time, so the reading code has to take the list
    // once and decide from it.
    EXPECT_EQ(data.formatQuestions, 1);
    EXPECT_EQ(data.fetched, c.fetched);
}

const QString kColor = QStringLiteral("application/x-color");
const QString kText = QStringLiteral("text/plain");
const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");

// GivesNoColour stops after the colour brought no bytes, although a readable text was on offer. In
// GivesAColourWithAlphaAndAText the colour did arrive and was merely unusable, so the text is
// fetched next. Expected values are 0x00BBGGRR: red 1, green 2, blue 3 is 0x030201.
INSTANTIATE_TEST_SUITE_P(
    Owners, PasteFromAnOwner,
    testing::Values(
        OwnerCase{"NamesNoFormat", {}, {}, {}, std::nullopt},
        OwnerCase{"GivesNoColour",
                  {kColor, kText},
                  {{kText, QStringLiteral("#010203")}},
                  {kColor},
                  std::nullopt},
        OwnerCase{"GivesNoText", {kText, kUtf8Text}, {}, {kText}, std::nullopt},
        OwnerCase{"GivesAnEmptyText", {kText}, {{kText, QString()}}, {kText}, std::nullopt},
        OwnerCase{"OffersOnlyAnImage", {QStringLiteral("image/png")}, {}, {}, std::nullopt},
        OwnerCase{"GivesItsColour",
                  {kColor, kText},
                  {{kColor, QColor(1, 2, 3)}, {kText, QStringLiteral("#040506")}},
                  {kColor},
                  0x030201u},
        OwnerCase{"GivesAColourWithAlphaAndAText",
                  {kColor, kText},
                  {{kColor, QColor(1, 2, 3, 128)}, {kText, QStringLiteral("#040506")}},
                  {kColor, kText},
                  0x060504u},
        OwnerCase{"OffersOnlyTextWithItsCharset",
                  {kUtf8Text},
                  {{kUtf8Text, QStringLiteral("rgb(7, 8, 9)")}},
                  {kUtf8Text},
                  0x090807u}),
    [](const testing::TestParamInfo<OwnerCase>& info) { return std::string(info.param.name); });

// --- The names, checked against Qt's own reading ----------------------------

TEST(ColorNames, EveryNameQtKnowsReadsAsQtReadsIt) {
    QStringList names = QColor::colorNames();
    ASSERT_TRUE(names.removeOne("transparent"));  // Qt's list has it; it has no colour
    // The exact count guards the loop below: if Qt's list grew or shrank, the test would say so
    // instead of quietly checking a different set of names.
    ASSERT_EQ(names.size(), 147);
    for (const QString& name : names) {
        const QColor qt = QColor::fromString(name);
        // Each name is read as Qt lists it, in upper case, and with spaces and a line break around
        // it, as text copied from elsewhere often comes. All three have to give the same colour.
        for (const QString& text : {name, name.toUpper(), "  " + name + "\n"}) {
            const auto ours = parseColorText(text.toStdString());
            ASSERT_TRUE(ours.has_value()) << text.toStdString();
            EXPECT_EQ(toQColor(*ours), qt) << text.toStdString();
        }
    }
    // What Qt reads and the picker refuses, and the other way round.
    for (const char* text : {"transparent", "#80336699", "#123456789", "#123456789ABC"}) {
        // Qt reads eight digits with the alpha first and also takes three or four digits per
        // channel. The picker reads the alpha last and takes no such long forms, so each of these
        // is valid to Qt and must still be refused here.
        EXPECT_TRUE(QColor::fromString(QLatin1String(text)).isValid()) << text;
        EXPECT_FALSE(parseColorText(text)) << text;
    }
    for (const char* text : {"rebeccapurple", "rgb(1, 2, 3)"}) {
        // The first is a name Qt's list does not have and the second a function notation that
        // QColor does not read. Both show that the picker's parser cannot be replaced by a call to
        // QColor::fromString().
        EXPECT_FALSE(QColor::fromString(QLatin1String(text)).isValid()) << text;
        EXPECT_TRUE(parseColorText(text)) << text;
    }
}

}  // namespace
}  // namespace tessaline
