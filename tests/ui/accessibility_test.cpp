// SPDX-License-Identifier: MIT
// What assistive technology reads of the window, through Qt's accessibility
// interfaces: the role, name, description and value of every control, the
// events that tell a screen reader the hex text has changed, the order of
// the events Tab sends, and the colour announced once it settles. What Orca
// itself says is checked on a real X server (tests/e2e/screen_reader_e2e.sh).
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QMetaEnum>
#include <QTest>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"
#include "ui/accessibility/color_announcer.h"
#include "ui/contrast/contrast_window.h"

namespace tessaline {
namespace {

using test::pasteOver;
using test::retype;

QAccessibleInterface& accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) throw std::logic_error("no accessible interface");
    return *iface;
}

// What a screen reader would read of a control, in one line per field.
struct Reading {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QString value;  // the value interface's number, else the Value text
};

Reading read(QObject* object) {
    QAccessibleInterface& iface = accessible(object);
    Reading reading{iface.role(), iface.text(QAccessible::Name),
                    iface.text(QAccessible::Description), iface.text(QAccessible::Value)};
    if (QAccessibleValueInterface* value = iface.valueInterface())
        reading.value = value->currentValue().toString();
    return reading;
}

void PrintTo(const Reading& r, std::ostream* out) {
    *out << "role " << QMetaEnum::fromType<QAccessible::Role>().valueToKey(r.role) << ", name \""
         << r.name.toStdString() << "\", description \"" << r.description.toStdString()
         << "\", value \"" << r.value.toStdString() << '"';
}

bool operator==(const Reading& a, const Reading& b) {
    return a.role == b.role && a.name == b.name && a.description == b.description &&
           a.value == b.value;
}

// One event as a screen reader gets it: what changed, and what the control's
// name reads at that moment.
struct SeenEvent {
    QAccessible::Event type;
    QObject* object;
    QString name;
};

std::vector<SeenEvent>& seenEvents() {
    static std::vector<SeenEvent> events;
    return events;
}

void collectEvent(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    seenEvents().push_back(
        {event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString()});
}

// No assistive technology ever connects on the offscreen platform, so the
// tests turn accessibility on themselves, as one would by connecting, and
// take the events in place of the platform's bridge.
class AccessibilityTest : public test::WindowFixture {
protected:
    static void SetUpTestSuite() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(collectEvent);
    }
    static void TearDownTestSuite() { QAccessible::installUpdateHandler(nullptr); }

    void SetUp() override {
        test::WindowFixture::SetUp();
        seenEvents().clear();
    }
};

struct Expected {
    const char* control;
    Reading reading;
};

TEST_F(AccessibilityTest, EveryControlIsReadAsItShows) {
    using A = QAccessible;
    const Expected table[] = {
        {"frmMain", {A::Window, "Tessaline Color Picker", "", ""}},
        {"grpRGBPicker", {A::Grouping, "RGB Picker", "", ""}},
        {"imgRed", {A::Graphic, "Red gradient", "", ""}},
        {"imgGreen", {A::Graphic, "Green gradient", "", ""}},
        {"imgBlue", {A::Graphic, "Blue gradient", "", ""}},
        {"sbRed", {A::ScrollBar, "Red", "", "0"}},
        {"sbGreen", {A::ScrollBar, "Green", "", "0"}},
        {"sbBlue", {A::ScrollBar, "Blue", "", "0"}},
        {"txtRed", {A::EditableText, "Red value", "", "0"}},
        {"txtGreen", {A::EditableText, "Green value", "", "0"}},
        {"txtBlue", {A::EditableText, "Blue value", "", "0"}},
        {"txtRedCol", {A::EditableText, "Red colour", "#000000", ""}},
        {"txtGreenCol", {A::EditableText, "Green colour", "#000000", ""}},
        {"txtBlueCol", {A::EditableText, "Blue colour", "#000000", ""}},
        {"txtRGBCol", {A::EditableText, "Combined colour", "#000000", ""}},
        {"grpWinPal", {A::Grouping, "Windows Palette", "", ""}},
        {"cmdChoose", {A::Button, "Choose", "", ""}},
        {"txtWinPalCol", {A::EditableText, "Chosen colour", "#FFFFFF", ""}},
        {"cmdExit", {A::Button, "Exit", "", ""}},
        {"grpHexValue", {A::Grouping, "Hex Value", "", ""}},
        {"lblHexValue", {A::StaticText, "#000000", "", ""}},
    };
    for (const Expected& e : table) {
        QObject* control = e.control == std::string("frmMain")
                               ? static_cast<QObject*>(&window)
                               : window.findChild<QObject*>(e.control);
        ASSERT_NE(control, nullptr) << e.control;
        EXPECT_EQ(read(control), e.reading) << e.control;
    }
}

TEST_F(AccessibilityTest, TheHexTextIsReadInTheContextOfItsGroup) {
    QAccessibleInterface& label = accessible(ui().lblHexValue);
    const auto labels = label.relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), ui().grpHexValue);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name), "Hex Value");
}

// The hex text after each change, and what a screen reader is told: the
// label's name changed, and reading it then gives the new text.
TEST_F(AccessibilityTest, EveryChangeOfTheHexTextIsAnnounced) {
    struct Step {
        const char* what;
        std::function<void(const test::WindowControls&)> act;
        QString hexText;
    };
    const Step steps[] = {
        {"End on the red bar",
         [](const test::WindowControls& ui) {
             ui.sbRed->setFocus();
             QTest::keyClick(ui.sbRed, Qt::Key_End);
         },
         "#FF0000"},
        {"300 pasted into the red box",
         [](const test::WindowControls& ui) { pasteOver(*ui.txtRed, "300"); }, "#FF0000"},
        {"16 on the green bar", [](const test::WindowControls& ui) { ui.sbGreen->setValue(16); },
         "#12C1000"},
    };
    for (const Step& step : steps) {
        seenEvents().clear();
        const QString before = ui().lblHexValue->text();
        step.act(ui());
        EXPECT_EQ(ui().lblHexValue->text(), step.hexText) << step.what;
        EXPECT_EQ(read(ui().lblHexValue).name, step.hexText) << step.what;

        std::vector<QString> announced;
        for (const SeenEvent& event : seenEvents())
            if (event.object == ui().lblHexValue && event.type == QAccessible::NameChanged)
                announced.push_back(event.name);
        if (before == step.hexText)
            EXPECT_TRUE(announced.empty()) << step.what;
        else
            EXPECT_EQ(announced, std::vector<QString>{step.hexText}) << step.what;
    }
    // The swatches and the bars keep describing what they show.
    EXPECT_EQ(read(ui().txtRGBCol).description, "#2C1000");
    EXPECT_EQ(read(ui().sbGreen).value, "16");
    EXPECT_EQ(read(ui().txtRed).value, "300");
}

// What else a change of a bar tells a screen reader: the bar's new value and
// the new colour of its swatch and of the combined swatch.
TEST_F(AccessibilityTest, ABarsChangeAnnouncesItsValueAndTheNewColours) {
    ui().sbBlue->setValue(200);
    const auto sent = [](QObject* object, QAccessible::Event type) {
        return std::any_of(seenEvents().begin(), seenEvents().end(), [&](const SeenEvent& e) {
            return e.object == object && e.type == type;
        });
    };
    EXPECT_TRUE(sent(ui().sbBlue, QAccessible::ValueChanged));
    EXPECT_TRUE(sent(ui().txtBlueCol, QAccessible::DescriptionChanged));
    EXPECT_TRUE(sent(ui().txtRGBCol, QAccessible::DescriptionChanged));
    EXPECT_EQ(read(ui().txtBlueCol).description, "#0000C8");
    EXPECT_EQ(read(ui().txtBlue).value, "200");
}

// --- The boxes ---------------------------------------------------------------

std::vector<QLineEdit*> swatchesOf(const test::WindowControls& ui) {
    return {ui.txtRedCol, ui.txtGreenCol, ui.txtBlueCol, ui.txtRGBCol, ui.txtWinPalCol};
}

std::vector<QLineEdit*> valueBoxesOf(const test::WindowControls& ui) {
    return {ui.txtRed, ui.txtGreen, ui.txtBlue};
}

TEST_F(AccessibilityTest, SwatchesAreReadOnlyAndValueBoxesEditable) {
    for (QLineEdit* swatch : swatchesOf(ui())) {
        QAccessibleInterface& iface = accessible(swatch);
        EXPECT_TRUE(iface.state().readOnly) << swatch->objectName().toStdString();
        EXPECT_FALSE(iface.state().editable) << swatch->objectName().toStdString();
        EXPECT_EQ(iface.editableTextInterface(), nullptr) << swatch->objectName().toStdString();
    }
    for (QLineEdit* box : valueBoxesOf(ui())) {
        QAccessibleInterface& iface = accessible(box);
        EXPECT_TRUE(iface.state().editable) << box->objectName().toStdString();
        EXPECT_FALSE(iface.state().readOnly) << box->objectName().toStdString();
        EXPECT_NE(iface.editableTextInterface(), nullptr) << box->objectName().toStdString();
    }
}

// A box's text as Orca 43 reads it: run by run from the first character
// (the attribute run at each offset, from that offset on), runs of one
// language joined into one, that text then spoken.
QString readRunByRun(QAccessibleTextInterface& text) {
    std::vector<std::pair<int, int>> runs;
    for (int offset = 0; offset < text.characterCount();) {
        int start = 0, end = 0;
        text.attributes(offset, &start, &end);
        if (runs.empty())
            runs.emplace_back(std::max(start, offset), end);
        else
            runs.back().second = end;
        offset = std::max(end, offset + 1);
    }
    return runs.empty() ? QString() : text.text(runs.front().first, runs.back().second);
}

TEST_F(AccessibilityTest, AValueBoxIsReadWhole) {
    ui().sbRed->setValue(255);
    // Each text stays as typed: the bar takes it without writing it back.
    for (const QString text : {"255", "0255", "$FF", "0x0000FF", "300"}) {
        pasteOver(*ui().txtRed, text);
        ASSERT_EQ(ui().txtRed->text(), text);
        QAccessibleTextInterface* iface = accessible(ui().txtRed).textInterface();
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->characterCount(), text.size());
        EXPECT_EQ(readRunByRun(*iface), text);
        // Each character on the box's line, each to the right of the one before;
        // a box scrolls a text too wide for it as it paints, the caret in view.
        ui().txtRed->repaint();
        const QRect box(ui().txtRed->mapToGlobal(QPoint(0, 0)), ui().txtRed->size());
        for (int i = 0; i < text.size(); ++i) {
            const QRect character = iface->characterRect(i);
            EXPECT_GT(character.center().y(), box.top()) << text.toStdString() << " " << i;
            EXPECT_LT(character.center().y(), box.bottom()) << text.toStdString() << " " << i;
            if (i > 0) {
                EXPECT_GT(character.x(), iface->characterRect(i - 1).x());
            }
        }
        EXPECT_TRUE(box.contains(iface->characterRect(int(text.size()) - 1).center()))
            << text.toStdString();
    }
}

// --- Tab -----------------------------------------------------------------

bool isTextEvent(QAccessible::Event type) {
    return type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged;
}

// A screen reader takes the first event that puts a control under the caret
// or the focus as the news that the focus is there: a text event before the
// focus event makes it move there silently, and read the focus event as old
// news or the selection before the box. So Tab, each way round the window,
// must tell of the focus first, a swatch must send no text events at all
// (it has no text), and a value box must still end with its text selected.
TEST_F(AccessibilityTest, TabTellsOfTheFocusBeforeAnyTextEvent) {
    ui().sbRed->setValue(254);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        ui().sbRed->setFocus();
        for (int stop = 0; stop < 13; ++stop) {
            seenEvents().clear();
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget* reached = QApplication::focusWidget();
            const std::string where = reached->objectName().toStdString();
            std::vector<QString> events;
            for (const SeenEvent& event : seenEvents())
                if (event.object == reached &&
                    (event.type == QAccessible::Focus || isTextEvent(event.type)))
                    events.push_back(
                        QMetaEnum::fromType<QAccessible::Event>().valueToKey(event.type));
            ASSERT_FALSE(events.empty()) << where;
            EXPECT_EQ(events.front(), "Focus") << where;
            if (qobject_cast<SwatchEdit*>(reached)) {
                EXPECT_EQ(events, std::vector<QString>{"Focus"}) << where;
            } else if (auto* box = qobject_cast<ChannelEdit*>(reached)) {
                EXPECT_EQ(box->selectedText(), box->text()) << where;
                EXPECT_TRUE(box->hasSelectedText()) << where;
            }
        }
        EXPECT_EQ(QApplication::focusWidget(), ui().sbRed) << "thirteen stops round";
    }
}

// --- The colour, once it settles -------------------------------------------

class ColorAnnouncementTest : public AccessibilityTest {
protected:
    ColorAnnouncer& announcer() const { return *window.findChild<ColorAnnouncer*>(); }
    ColorNotice& notice() const { return *window.findChild<ColorNotice*>(); }

    // What the notice said each time it appeared since the events were cleared.
    std::vector<QString> announced() const {
        std::vector<QString> names;
        for (const SeenEvent& event : seenEvents())
            if (event.object == &notice() && event.type == QAccessible::ObjectShow)
                names.push_back(event.name);
        return names;
    }

    // Runs `act` and waits for the first announcement after it; gives what
    // was announced and how long after `act` the first came.
    std::pair<std::vector<QString>, qint64> announcedAfter(const std::function<void()>& act) {
        seenEvents().clear();
        act();
        QElapsedTimer sinceAct;
        sinceAct.start();
        EXPECT_TRUE(announced().empty()) << "announced before the colour settled";
        EXPECT_TRUE(QTest::qWaitFor([this] { return !announced().empty(); }, 5000))
            << "nothing announced";
        return {announced(), sinceAct.elapsed()};
    }
};

TEST_F(ColorAnnouncementTest, TheAnnouncerIsANotificationInAStatusBarThatNoOneSees) {
    EXPECT_EQ(accessible(&announcer()).role(), QAccessible::StatusBar);
    EXPECT_EQ(accessible(&notice()).role(), QAccessible::Notification);
    EXPECT_EQ(accessible(&notice()).parent()->object(), &announcer());
    EXPECT_EQ(accessible(&announcer()).parent()->object(), &window);
    for (QWidget* widget :
         {static_cast<QWidget*>(&announcer()), static_cast<QWidget*>(&notice())}) {
        EXPECT_TRUE(widget->size().isEmpty());
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(announcer().announcement(), "#000000, black");
}

// Every route that sets a colour ends in the hex text being written: each is
// announced once, when it has settled, as the hex text shows it and with
// the colour's name.
TEST_F(ColorAnnouncementTest, EachNewColourIsAnnouncedOnceWhenItSettles) {
    TESSALINE_NEEDS_QT_COLOR_DIALOG();
    struct Step {
        const char* what;
        std::function<void(const test::WindowControls&)> act;
        QString announcement;
    };
    const Step steps[] = {
        {"End on the red bar",
         [](const test::WindowControls& ui) {
             ui.sbRed->setFocus();
             QTest::keyClick(ui.sbRed, Qt::Key_End);
         },
         "#FF0000, red"},
        {"128 typed into the green box",
         [](const test::WindowControls& ui) { retype(*ui.txtGreen, "128"); },
         "#FF8000, near darkorange"},
        {"#336699 pasted on the blue bar",
         [](const test::WindowControls& ui) {
             QApplication::clipboard()->setText("#336699");
             ui.sbBlue->setFocus();
             QTest::keyClick(ui.sbBlue, Qt::Key_V, Qt::ControlModifier);
         },
         "#336699, near steelblue"},
        {"thirty steps of the blue bar",
         [](const test::WindowControls& ui) {
             for (int i = 0; i < 30; ++i) QTest::keyClick(ui.sbBlue, Qt::Key_Right);
         },
         "#3366B7, near royalblue"},
        {"300 in the red box, then a step of the green bar: a channel outside 0..255 "
         "names no colour",
         [](const test::WindowControls& ui) {
             ui.sbRed->setValue(255);
             pasteOver(*ui.txtRed, "300");
             ui.sbGreen->setFocus();
             QTest::keyClick(ui.sbGreen, Qt::Key_Right);
         },
         "#12C67B7"},
        {"#008000 chosen in the colour dialog",
         [](const test::WindowControls& ui) { QTest::mouseClick(ui.cmdChoose, Qt::LeftButton); },
         "#008000, green"},
        {"the same chosen again: the hex text stays, but a colour was chosen",
         [](const test::WindowControls& ui) { QTest::mouseClick(ui.cmdChoose, Qt::LeftButton); },
         "#008000, green"},
    };
    answer = [](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x00, 0x80, 0x00));
        dialog.accept();
    };
    const qint64 settle = ColorAnnouncer::kSettleTime.count();
    for (const Step& step : steps) {
        const auto [names, after] = announcedAfter([&] { step.act(ui()); });
        EXPECT_EQ(names, std::vector<QString>{step.announcement}) << step.what;
        EXPECT_GE(after, settle * 9 / 10) << step.what;
        EXPECT_EQ(announcer().announcement(), step.announcement) << step.what;
    }
    // Nothing more comes after the last.
    QTest::qWait(int(settle) * 3 / 2);
    EXPECT_EQ(announced().size(), 1u);
}

// A thumb held still after a drag has not settled: the colour is announced
// once the button is let go.
TEST_F(ColorAnnouncementTest, NothingIsAnnouncedWhileAMouseButtonIsHeld) {
    const qint64 settle = ColorAnnouncer::kSettleTime.count();
    ChannelScrollBar& bar = *ui().sbGreen;
    const QPoint thumb(16 + 8, bar.height() / 2);  // the thumb sits at the left end
    seenEvents().clear();
    QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, thumb);
    QTest::mouseMove(&bar, thumb + QPoint(60, 0));
    ASSERT_GT(bar.value(), 0) << "the drag moved nothing";
    QTest::qWait(int(settle) * 2);
    EXPECT_TRUE(announced().empty());
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, thumb + QPoint(60, 0));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !announced().empty(); }, 5000));
    EXPECT_EQ(announced(), std::vector<QString>{announcer().announcement()});
    EXPECT_TRUE(announcer().announcement().startsWith(ui().lblHexValue->text() + ", "));
}

// With the contrast window open, each colour is spoken with its ratio to
// the chosen colour and the AA verdict, once; closed, as before.
TEST_F(ColorAnnouncementTest, WithTheContrastWindowOpenTheRatioIsSpokenToo) {
    ui().sbRed->setFocus();
    QTest::keyClick(ui().sbRed, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    auto* contrast = window.findChild<ContrastWindow*>();
    ASSERT_NE(contrast, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return contrast->isVisible(); }));
    struct Step {
        const char* what;
        std::function<void(const test::WindowControls&)> act;
        QString announcement;
    };
    const Step steps[] = {
        {"End on the red bar", [](const test::WindowControls& ui) { ui.sbRed->setValue(255); },
         "#FF0000, red, contrast 3.99 to 1, fails AA"},
        {"#3366CC pasted",
         [](const test::WindowControls& ui) {
             QApplication::clipboard()->setText("#3366CC");
             ui.sbBlue->setFocus();
             QTest::keyClick(ui.sbBlue, Qt::Key_V, Qt::ControlModifier);
         },
         "#3366CC, near royalblue, contrast 5.36 to 1, passes AA"},
        {"the window closed, then #777777 pasted",
         [contrast](const test::WindowControls& ui) {
             contrast->close();
             QApplication::clipboard()->setText("#777777");
             ui.sbBlue->setFocus();
             QTest::keyClick(ui.sbBlue, Qt::Key_V, Qt::ControlModifier);
         },
         "#777777, near grey"},
    };
    for (const Step& step : steps) {
        const auto [names, after] = announcedAfter([&] { step.act(ui()); });
        EXPECT_EQ(names, std::vector<QString>{step.announcement}) << step.what;
    }
}

}  // namespace
}  // namespace tessaline
