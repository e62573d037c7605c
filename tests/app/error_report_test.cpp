// SPDX-License-Identifier: MIT
// The error report in-process, offscreen: the error box for failures that end
// a handler or any other event, and what the window is left with after it.
#include <gtest/gtest.h>
#include <jerror.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "picker/errors.h"
#include "picker_session.h"
#include "tests/support/window_fixture.h"
#include "ui/strips/image_box.h"
#include "ui/tfrm_main.h"

namespace tessaline::test {
namespace {

const QString kTitle = QStringLiteral("Tessaline Color Picker");

// Puts a text into an edit without running its handler: the state a window
// is left in after an earlier error.
void holdText(TfrmMain& window, const char* edit, const QString& text) {
    auto& box = control<QLineEdit>(window, edit);
    const QSignalBlocker quiet(&box);
    box.setText(text);
}

// An object whose events fail the way the caller says: the exceptions that
// no handler of ours catches, which only the application's guard sees.
class Thrower : public QObject {
public:
    explicit Thrower(std::function<void()> raise) : m_raise(std::move(raise)) {}

    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) m_raise();
        return QObject::event(event);
    }

    void post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }

private:
    std::function<void()> m_raise;
};

void expectStandardErrorBox(const SeenBox& box) {
    EXPECT_EQ(box.title, kTitle);
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(box.labelFormat, Qt::PlainText);
    EXPECT_EQ(box.labelText, box.text);
}

struct EditCase {
    const char* name;
    std::function<void(QLineEdit&)> edit;
    QString left;
    QString message;
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

class HandlerFailure : public testing::TestWithParam<EditCase> {};

TEST_P(HandlerFailure, ShowsTheErrorBoxAndGivesTheFocusBack) {
    const EditCase& c = GetParam();
    BoxCloser closer;
    const int exitCode = runPicker({[&](TfrmMain& window) {
        auto& txtRed = control<QLineEdit>(window, "txtRed");
        c.edit(txtRed);

        ASSERT_EQ(closer.seen().size(), 1u);
        const SeenBox& box = closer.seen().front();
        expectStandardErrorBox(box);
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.buttonCount, 1);
        // Over the window that was active, on its screen.
        EXPECT_LE((box.frame.center() - window.frameGeometry().center()).manhattanLength(), 4);
        EXPECT_TRUE(box.screenArea.contains(box.frame));

        // Activation is asynchronous on every windowing system.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(QApplication::focusWidget(), &txtRed);
        EXPECT_EQ(txtRed.text(), c.left);
    }});
    EXPECT_EQ(exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ChannelEdits, HandlerFailure,
    testing::Values(EditCase{"PastedLetters", [](QLineEdit& e) { pasteOver(e, "12a"); }, "12a",
                             "'12a' is not a valid integer value."},
                    EditCase{"Emptied", [](QLineEdit& e) { retype(e, ""); }, "",
                             "'' is not a valid integer value."},
                    EditCase{"PastedMarkup", [](QLineEdit& e) { pasteOver(e, "<b>7</b>&amp;"); },
                             "<b>7</b>&amp;", "'<b>7</b>&amp;' is not a valid integer value."}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(HandlerFailure, OpensTheBoxOnTheScreenOfTheActiveWindow) {
    BoxCloser closer;
    QString windowScreen;
    runPicker({[&](TfrmMain& window) {
        window.move(1280 + 400, 300);  // onto the right-hand screen
        QTest::qWait(50);
        windowScreen = window.screen()->name();
        pasteOver(control<QLineEdit>(window, "txtGreen"), "0x");
        ASSERT_EQ(closer.seen().size(), 1u);
        const SeenBox& box = closer.seen().front();
        EXPECT_EQ(box.screenName, windowScreen);
        EXPECT_TRUE(box.screenArea.contains(box.frame));
        EXPECT_LE((box.frame.center() - window.frameGeometry().center()).manhattanLength(), 4);
    }});
    EXPECT_EQ(windowScreen, "Right");
}

TEST(HandlerFailure, TheLoopGoesOnAndTheWindowStillWorks) {
    BoxCloser closer;
    const int exitCode = runPicker({
        [](TfrmMain& window) { pasteOver(control<QLineEdit>(window, "txtRed"), "x"); },
        [](TfrmMain& window) {
            // A step of its own: the program's loop dispatched it after the box.
            pasteOver(control<QLineEdit>(window, "txtRed"), "255");
            EXPECT_EQ(control<QScrollBar>(window, "sbRed").value(), 255);
            EXPECT_EQ(control<QLabel>(window, "lblHexValue").text(), "#FF0000");
        },
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(closer.seen().size(), 1u);
}

struct RaiseCase {
    const char* name;
    std::function<void()> raise;
    QString message;
};

void PrintTo(const RaiseCase& c, std::ostream* out) {
    *out << c.name;
}

class AnyEventFailure : public testing::TestWithParam<RaiseCase> {};

TEST_P(AnyEventFailure, IsReportedAndTheLoopGoesOn) {
    const RaiseCase& c = GetParam();
    Thrower thrower(c.raise);
    BoxCloser closer;
    bool reachedLaterStep = false;
    const int exitCode = runPicker({
        [&](TfrmMain& window) {
            control<QLineEdit>(window, "txtBlue").setFocus();
            thrower.post();
        },
        [](TfrmMain&) {},  // the failing event was dispatched by the loop before this
        [&](TfrmMain& window) {
            reachedLaterStep = true;
            ASSERT_EQ(closer.seen().size(), 1u);
            const SeenBox& box = closer.seen().front();
            expectStandardErrorBox(box);
            EXPECT_EQ(box.text, c.message);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            EXPECT_EQ(QApplication::focusWidget(), &control<QLineEdit>(window, "txtBlue"));
        },
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(reachedLaterStep);
}

INSTANTIATE_TEST_SUITE_P(
    Exceptions, AnyEventFailure,
    // The full-stop rule itself is error_text_test's; one row shows it is applied.
    testing::Values(
        RaiseCase{"RuntimeError", [] { throw std::runtime_error("Disk full"); }, "Disk full."},
        RaiseCase{"ConvertError",
                  [] { throw tessaline::EConvertError("'$G' is not a valid integer value"); },
                  "'$G' is not a valid integer value."},
        RaiseCase{"Markup", [] { throw std::runtime_error("<i>a</i> &lt; b"); },
                  "<i>a</i> &lt; b."},
        RaiseCase{"NotAStdException", [] { throw 42; }, "Unknown exception."}),
    [](const testing::TestParamInfo<RaiseCase>& info) { return std::string(info.param.name); });

struct LongCase {
    const char* name;
    QString message;
    // Between the ends the details keep of the message and its full stop.
    QString leftOut;
};

void PrintTo(const LongCase& c, std::ostream* out) {
    *out << c.name;
}

class RunawayMessage : public testing::TestWithParam<LongCase> {};

// The details hold the message's first and last 5000 UTF-16 units (less
// where that would split a character) and say how much of it is left out.
TEST_P(RunawayMessage, GivesABoxThatFitsTheScreenAndDetailsThatKeepItsEnds) {
    const QString message = GetParam().message;
    Thrower thrower([&] { throw std::runtime_error(message.toStdString()); });
    BoxCloser closer;
    runPicker({[&](TfrmMain&) { thrower.post(); }, [](TfrmMain&) {}});

    ASSERT_EQ(closer.seen().size(), 1u);
    const SeenBox& box = closer.seen().front();
    expectStandardErrorBox(box);
    const QString whole = message + ".";
    const QString between = QStringLiteral("\u2026\n\n[") + GetParam().leftOut +
                            QStringLiteral(" characters are left out here.]\n\n\u2026");
    const qsizetype at = box.detailedText.indexOf(between);
    ASSERT_GE(at, 4999) << box.detailedText.left(200).toStdString();
    EXPECT_LE(at, 5000);
    EXPECT_EQ(box.detailedText.left(at), whole.left(at));
    const qsizetype tail = box.detailedText.size() - at - between.size();
    EXPECT_GE(tail, 4999);
    EXPECT_LE(tail, 5000);
    EXPECT_EQ(box.detailedText.right(tail), whole.right(tail));
    ASSERT_TRUE(box.text.endsWith(QChar(0x2026)));
    const QString kept = box.text.chopped(1);
    EXPECT_TRUE(message.startsWith(kept));
    EXPECT_GT(kept.size(), 100);
    EXPECT_FALSE(kept.back().isHighSurrogate());
    EXPECT_LE(box.frame.width(), box.screenArea.width());
    EXPECT_LE(box.frame.height(), box.screenArea.height());
}

QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, RunawayMessage,
    testing::Values(
        LongCase{"OneWord", QString(100000, u'x'), "90001 of the message's 100001"},
        LongCase{"ManyWords", repeated("word ", 20000) + "end", "90004 of the message's 100004"},
        LongCase{"ManyLines", repeated("a line of text\n", 6667) + "end",
                 "90009 of the message's 100009"},
        LongCase{"JustOverTheWhole", QString(10000, u'x'), "1 of the message's 10001"},
        // 2999 characters kept at the start, 2500 at the end.
        LongCase{"WideCharacters", QString(999, u'x') + repeated(QString::fromUtf8("😀"), 50000),
                 "45501 of the message's 51000"}),
    [](const testing::TestParamInfo<LongCase>& info) { return std::string(info.param.name); });

TEST(ErrorReport, DetailsHoldAMessageOfUpTo10000UnitsWhole) {
    const QString message = QString(9000, u'x') + QStringLiteral(" ") + QString(998, u'y');
    Thrower thrower([&] { throw std::runtime_error(message.toStdString()); });
    BoxCloser closer;
    runPicker({[&](TfrmMain&) { thrower.post(); }, [](TfrmMain&) {}});
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen().front().detailedText, message + ".");
}

TEST(ErrorReport, ShowsOneBoxAtATime) {
    Thrower second([] { throw std::runtime_error("Second"); });
    bool sameBoxAfter = false;
    BoxCloser closer([&](QMessageBox& box) {
        second.post();
        QTest::qWait(50);  // the failing event is dispatched while the box is open
        app().reportError(std::runtime_error("Third"));
        sameBoxAfter = QApplication::activeModalWidget() == &box;
    });
    Thrower first([] { throw std::runtime_error("First"); });
    runPicker({[&](TfrmMain&) { first.post(); }, [](TfrmMain&) {}});

    EXPECT_TRUE(sameBoxAfter);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen().front().text, "First.");
}

// A failure while the box itself is being shown must neither loop nor stop it.
class FailOnBoxShow : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            throw std::runtime_error("Box failed");
        return false;
    }
};

TEST(ErrorReport, SurvivesAFailureWhileShowingTheBox) {
    FailOnBoxShow filter;
    app().installEventFilter(&filter);
    BoxCloser closer;
    Thrower first([] { throw std::runtime_error("First"); });
    const int exitCode = runPicker({[&](TfrmMain&) { first.post(); }, [](TfrmMain&) {}});
    app().removeEventFilter(&filter);

    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen().front().text, "First.");
}

TEST(ErrorReport, EndsAMouseGrab) {
    QWidget* grabberAfter = nullptr;
    Thrower thrower([] { throw std::runtime_error("Grab"); });
    BoxCloser closer;
    runPicker({
        [&](TfrmMain& window) {
            control<QLineEdit>(window, "txtGreen").grabMouse();
            thrower.post();
        },
        [](TfrmMain&) {},
        [&](TfrmMain&) { grabberAfter = QWidget::mouseGrabber(); },
    });
    EXPECT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(grabberAfter, nullptr);
}

// Qt closes an open menu when the box opens; the box must still work.
TEST(ErrorReport, WorksWhileAMenuIsOpen) {
    QMenu menu;
    menu.addAction(QStringLiteral("Paste"));
    bool popupAfter = true;
    Thrower thrower([] { throw std::runtime_error("Under a popup"); });
    BoxCloser closer;
    const int exitCode = runPicker({
        [&](TfrmMain& window) {
            menu.popup(window.mapToGlobal(QPoint(20, 20)));
            QTest::qWait(20);
            thrower.post();
        },
        [](TfrmMain&) {},
        [&](TfrmMain& window) {
            popupAfter = menu.isVisible();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        },
    });
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen().front().text, "Under a popup.");
    EXPECT_FALSE(popupAfter);
}

QRect partOf(QScrollBar& bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

struct PressCase {
    const char* name;
    // Presses on the bar (and moves) until a change fails.
    std::function<void(QScrollBar&)> press;
};

void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class InterruptedPress : public testing::TestWithParam<PressCase> {};

// sbRed's handler reads txtGreen, which holds a text that is no number, so
// the first change of the bar fails while the mouse button is still down.
TEST_P(InterruptedPress, LeavesNoBarStuck) {
    int atBoxOpen = -1;
    int afterWaitInBox = -1;
    BoxCloser closer([&](QMessageBox&) {
        atBoxOpen = app().frmMain()->findChild<QScrollBar*>("sbRed")->value();
        QTest::qWait(400);  // longer than the first auto-repeat delay
        afterWaitInBox = app().frmMain()->findChild<QScrollBar*>("sbRed")->value();
    });
    runPicker({[&](TfrmMain& window) {
        holdText(window, "txtGreen", "abc");
        auto& sbRed = control<QScrollBar>(window, "sbRed");
        GetParam().press(sbRed);

        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_EQ(closer.seen().front().text, "'abc' is not a valid integer value.");
        EXPECT_EQ(afterWaitInBox, atBoxOpen);
        EXPECT_FALSE(sbRed.isSliderDown());
        const int settled = sbRed.value();
        EXPECT_GT(settled, 0);

        // The button is still down for the test's mouse: a bar still in its
        // drag would follow this move, a held arrow or track repeat meanwhile.
        const QRect groove = partOf(sbRed, QStyle::SC_ScrollBarGroove);
        QTest::mouseMove(&sbRed, QPoint(groove.right() - 20, groove.center().y()));
        QTest::qWait(400);
        EXPECT_EQ(sbRed.value(), settled);
        EXPECT_FALSE(sbRed.isSliderDown());
        QTest::mouseRelease(&sbRed, Qt::LeftButton, {},
                            QPoint(groove.right() - 20, groove.center().y()));
        EXPECT_EQ(sbRed.value(), settled);
    }});
}

INSTANTIATE_TEST_SUITE_P(
    ScrollBar, InterruptedPress,
    testing::Values(PressCase{"ThumbDrag",
                              [](QScrollBar& bar) {
                                  const QPoint grip =
                                      partOf(bar, QStyle::SC_ScrollBarSlider).center();
                                  QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
                                  QTest::mouseMove(&bar, grip + QPoint(30, 0));
                              }},
                    PressCase{"HeldArrow",
                              [](QScrollBar& bar) {
                                  QTest::mousePress(
                                      &bar, Qt::LeftButton, {},
                                      partOf(bar, QStyle::SC_ScrollBarAddLine).center());
                              }},
                    PressCase{"HeldTrack",
                              [](QScrollBar& bar) {
                                  QTest::mousePress(
                                      &bar, Qt::LeftButton, {},
                                      partOf(bar, QStyle::SC_ScrollBarAddPage).center());
                              }}),
    [](const testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

// The red strip's record with its scan naming Huffman tables it never
// defines: the headers read, the decode at the first paint fails.
QByteArray recordWithUndefinedHuffmanTables() {
    QFile file(QStringLiteral(":/strips/imgRed"));
    if (!file.open(QIODevice::ReadOnly)) throw std::logic_error("no red strip");
    QByteArray record = file.readAll();
    qsizetype at = record.indexOf("\xFF\xD8");
    for (at += 2; static_cast<quint8>(record[at + 1]) != 0xDA;)
        at += 2 + (static_cast<quint8>(record[at + 2]) << 8 | static_cast<quint8>(record[at + 3]));
    record[at + 6] = 0x33;  // the first component's tables: DC 3, AC 3
    return record;
}

bool anyWidgetIsPainting() {
    const QWidgetList widgets = QApplication::allWidgets();
    return std::any_of(widgets.begin(), widgets.end(), [](const QWidget* widget) {
        return widget->testAttribute(Qt::WA_WState_InPaintEvent);
    });
}

// Qt's painting is not built for an exception: a strip that fails to decode
// is reported once, after the paint, and left empty.
TEST(StripFailure, IsReportedOnceAfterThePaintAndTheStripStaysEmpty) {
    bool paintingUnderTheBox = true;
    BoxCloser closer([&](QMessageBox&) { paintingUnderTheBox = anyWidgetIsPainting(); });
    QImage drawn;
    QImage bare;
    const int exitCode = runPicker({
        [](TfrmMain& window) {
            control<ImageBox>(window, "imgRed")
                .loadPictureRecord(recordWithUndefinedHuffmanTables());
        },
        [](TfrmMain& window) { control<ImageBox>(window, "imgRed").repaint(); },
        [](TfrmMain&) {},  // the report comes from an event of its own
        [&](TfrmMain& window) {
            auto& strip = control<ImageBox>(window, "imgRed");
            const QRect area(strip.mapTo(&window, QPoint(0, 0)), strip.size());
            drawn = window.grab(area).toImage();
            strip.hide();
            bare = window.grab(area).toImage();
            strip.show();
        },
    });
    EXPECT_EQ(exitCode, 0);
    ASSERT_EQ(closer.seen().size(), 1u);
    expectStandardErrorBox(closer.seen().front());
    EXPECT_EQ(closer.seen().front().text,
              "JPEG error #" + QString::number(JERR_NO_HUFF_TABLE) + ".");
    EXPECT_FALSE(paintingUnderTheBox);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn, bare);  // what the group box paints where no strip is
}

}  // namespace
}  // namespace tessaline::test
