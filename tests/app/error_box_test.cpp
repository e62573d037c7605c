// SPDX-License-Identifier: MIT
// How the error box shows a message: wide enough for its caption, the end of
// a long quoted text readable, and the program's own words in their order
// whatever the quoted text holds.
#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "picker_session.h"
#include "tests/support/window_fixture.h"
#include "ui/tfrm_main.h"

namespace tessaline::test {
namespace {

const QString kProgramWords = QStringLiteral("' is not a valid integer value.");

// The label that shows the box's text.
QLabel& textLabel(QMessageBox& box) {
    return control<QLabel>(box, "qt_msgbox_label");
}

struct ShownBox {
    SeenBox seen;
    QString labelText;
    QFont labelFont;
    Qt::LayoutDirection labelDirection = Qt::LeftToRight;
    int labelWidth = 0;
    int boxWidth = 0;
};

// Pastes the text into the red box and returns what the error box showed.
ShownBox boxForPasted(const QString& text) {
    ShownBox shown;
    BoxCloser closer([&](QMessageBox& box) {
        QLabel& label = textLabel(box);
        shown.labelText = label.text();
        shown.labelFont = label.font();
        shown.labelDirection = label.layoutDirection();
        shown.labelWidth = label.contentsRect().width();
        shown.boxWidth = box.width();
    });
    runPicker({[&](TfrmMain& window) { pasteOver(control<QLineEdit>(window, "txtRed"), text); }});
    if (closer.seen().size() != 1) throw std::logic_error("no single error box");
    shown.seen = closer.seen().front();
    return shown;
}

// A window manager writes the caption in a bold title font, with the
// window's icon and three buttons beside it, each about as wide as the title
// bar is high.
TEST(ErrorBox, IsWideEnoughForItsCaption) {
    for (const QString& typed : {QString(), QStringLiteral("q")}) {
        const ShownBox shown = boxForPasted(typed);
        // The caption in a bold font half again as large as the box's text,
        // beside an icon and three buttons as wide as a bar of that text is high.
        QFont titleFont = QApplication::font();
        titleFont.setPixelSize(QApplication::font().pixelSize() * 3 / 2);
        titleFont.setBold(true);
        const QFontMetrics title(titleFont);
        const int titleBarHeight = QFontMetrics(QApplication::font()).height() + 8;
        EXPECT_GE(shown.boxWidth,
                  title.horizontalAdvance(Application::title()) + 4 * titleBarHeight)
            << "the box for '" << typed.toStdString() << "'";
        EXPECT_EQ(shown.seen.title, Application::title());
    }
}

// A text that wraps nowhere loses its middle on screen, so the closing quote
// and the program's words stay in the box; the details keep the message.
TEST(ErrorBox, ALongTextWithoutBlanksKeepsItsEndReadable) {
    const QString typed = QString(300, u'7') + QStringLiteral("x") + QString(200, u'9');
    const ShownBox shown = boxForPasted(typed);
    const QString message = "'" + typed + kProgramWords;
    EXPECT_EQ(shown.seen.detailedText, message);
    EXPECT_TRUE(shown.labelText.startsWith("'777")) << shown.labelText.toStdString();
    EXPECT_TRUE(shown.labelText.endsWith("999" + kProgramWords)) << shown.labelText.toStdString();
    EXPECT_TRUE(shown.labelText.contains(QChar(0x2026)));
    const QFontMetrics metrics(shown.labelFont);
    for (const QString& word : shown.labelText.split(u' '))
        EXPECT_LE(metrics.horizontalAdvance(word), shown.labelWidth) << word.toStdString();
    EXPECT_LE(shown.seen.frame.width(), shown.seen.screenArea.width());
}

// Where each character of a one-line text is drawn, from the left edge of
// its first glyph; format characters (the bidi marks), which draw nothing,
// get no place.
std::vector<std::optional<qreal>> drawnAt(const QString& text, const QFont& font,
                                          Qt::LayoutDirection direction) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    std::vector<std::optional<qreal>> at;
    for (int i = 0; i < text.size(); ++i) {
        std::optional<qreal> left;
        if (text[i].category() == QChar::Other_Format) {
            at.push_back(left);
            continue;
        }
        for (const QGlyphRun& run : layout.glyphRuns(i, 1))
            for (const QPointF& position : run.positions())
                if (!left || position.x() < *left) left = position.x();
        at.push_back(left);
    }
    return at;
}

struct BidiCase {
    const char* name;
    QString typed;
};

void PrintTo(const BidiCase& c, std::ostream* out) {
    *out << c.name;
}

class QuotedBidiText : public testing::TestWithParam<BidiCase> {};

// An override or a right-to-left text inside the quote stays inside it: the
// program's words read left to right, the message itself is kept unchanged.
TEST_P(QuotedBidiText, LeavesTheProgramsWordsInTheirOrder) {
    const QString typed = GetParam().typed;
    const ShownBox shown = boxForPasted(typed);
    const QString message = "'" + typed + kProgramWords;
    EXPECT_EQ(shown.seen.detailedText, message);

    // The closing quote and the words after it are drawn after everything
    // before them, each to the right of the one before.
    const qsizetype wordsAt = shown.labelText.lastIndexOf(kProgramWords);
    ASSERT_GT(wordsAt, 0) << shown.labelText.toStdString();
    const auto at = drawnAt(shown.labelText, shown.labelFont, shown.labelDirection);
    qreal rightmost = -1;
    for (qsizetype i = 0; i < shown.labelText.size(); ++i) {
        if (!at[i]) continue;
        if (i >= wordsAt) {
            ASSERT_GT(*at[i], rightmost)
                << "character " << i << " of " << shown.labelText.toStdString();
        }
        rightmost = std::max(rightmost, *at[i]);
    }
    // Nothing of the typed text is lost: only isolation marks, which draw
    // nothing, come and go.
    const auto unmarked = [](QString text) {
        return text.remove(QChar(0x2068)).remove(QChar(0x2069));
    };
    EXPECT_EQ(unmarked(shown.labelText), unmarked(message));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedBidiText,
    testing::Values(BidiCase{"Override", QString::fromUtf8("12\u202Eab")},
                    BidiCase{"Embedding", QString::fromUtf8("\u202B7a")},
                    BidiCase{"OpenIsolate", QString::fromUtf8("\u20677a")},
                    BidiCase{"StrayIsolateEndThenOverride", QString::fromUtf8("a\u2069\u202Eb")}),
    [](const testing::TestParamInfo<BidiCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaline::test
