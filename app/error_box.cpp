// SPDX-License-Identifier: MIT
#include "app/error_box.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

namespace tessaline {

namespace {

// Bounds the text inside a box, so a runaway message still gives a box that
// fits on the screen.
constexpr qsizetype kShownCharacters = 1000;
constexpr qsizetype kShownLines = 20;
// The details keep this many characters at each end of a longer message.
constexpr qsizetype kDetailsKept = 5000;

// A quoted text takes at most about this many characters' width: a line of
// the box with room to spare on any screen.
constexpr int kQuotedCharacters = 40;

// Beside its caption a title bar holds the window's icon and three buttons,
// each about as wide as the bar is high; a bar is about its text's height
// and this much more.
constexpr int kTitleBarParts = 4;
constexpr int kTitleBarPadding = 8;
// How much wider a caption is in a title bar than in the box's own font, in
// percent: title fonts are bold and up to half again as large.
constexpr int kTitleFontWidth = 170;

constexpr QChar kEllipsis(0x2026);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

QString cutToBounds(const QString& text) {
    qsizetype cut = std::min(text.size(), kShownCharacters);
    qsizetype lines = 0;
    for (qsizetype at = 0; at < cut; ++at) {
        if (text[at] == u'\n' && ++lines == kShownLines) cut = at;
    }
    if (cut == text.size()) return text;
    if (text[cut - 1].isHighSurrogate()) --cut;
    return text.left(cut) + kEllipsis;
}

bool isBlank(QChar c) {
    return c.isSpace();
}

// Where the quoted text of a message lies: from the first quote that opens a
// word to the last quote that closes one, as in "'12a' is not a valid
// integer value.". Empty when there is none.
struct Span {
    qsizetype from = 0;
    qsizetype length = 0;
};

Span quotedText(const QString& message) {
    qsizetype open = -1;
    for (qsizetype at = 0; at < message.size() && open < 0; ++at)
        if (message[at] == u'\'' && (at == 0 || isBlank(message[at - 1]))) open = at;
    if (open < 0) return {};
    for (qsizetype at = message.size() - 1; at > open; --at) {
        const bool endsWord =
            at + 1 == message.size() || isBlank(message[at + 1]) || message[at + 1].isPunct();
        if (message[at] == u'\'' && endsWord) return {open + 1, at - open - 1};
    }
    return {};
}

// Where the ends of a text longer than 2 x `kept` UTF-16 units stop and
// start again: `kept` units at each end, less where that would split a
// character of two units.
struct Ends {
    qsizetype headEnd = 0;
    qsizetype tailStart = 0;
};

Ends endsOf(const QString& text, qsizetype kept) {
    Ends ends{kept, text.size() - kept};
    if (text[ends.headEnd - 1].isHighSurrogate()) --ends.headEnd;
    if (text[ends.tailStart].isLowSurrogate()) ++ends.tailStart;
    return ends;
}

// At most a line's width of the text: its start and its end, the middle
// given up for an ellipsis. Very long texts are first cut to what a line
// could ever hold, so measuring stays cheap.
QString middleElided(const QString& text, const QFontMetrics& metrics, int width) {
    constexpr qsizetype kKept = 4 * kQuotedCharacters;
    QString shown = text;
    if (shown.size() > 2 * kKept) {
        const Ends ends = endsOf(text, kKept);
        shown = text.left(ends.headEnd) + kEllipsis + text.mid(ends.tailStart);
    }
    return metrics.elidedText(shown, Qt::ElideMiddle, width);
}

// Characters as a reader counts them: a pair of UTF-16 surrogates is one.
qsizetype characterCount(QStringView text) {
    return text.size() -
           std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

// What "Show Details" holds: the whole message, up to a length that Qt's
// text view lays out at once. Qt lays out and shapes a paragraph whole, and
// wrapping one costs time that grows with the square of its length: the
// details of a message of 1 MiB without a line break took minutes, the
// program deaf to everything meanwhile, and even unwrapped no Qt text view
// shapes a line of 10 MiB in under a second. A longer message keeps its
// first and last characters and says in between how many were left out;
// the whole text is still where it came from (the clipboard, a value box).
QString detailsOf(const QString& message) {
    if (message.size() <= 2 * kDetailsKept) return message;
    const Ends ends = endsOf(message, kDetailsKept);
    const qsizetype leftOut =
        characterCount(QStringView(message).sliced(ends.headEnd, ends.tailStart - ends.headEnd));
    return message.left(ends.headEnd) +
           QStringLiteral("%1\n\n[%2]\n\n%1")
               .arg(kEllipsis,
                    QCoreApplication::translate("tessaline::ErrorBox",
                                                "%1 of the message's %2 characters are left out "
                                                "here.")
                        .arg(leftOut)
                        .arg(characterCount(message))) +
           message.mid(ends.tailStart);
}

bool affectsDirection(QChar c) {
    switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            return false;
    }
}

// The text as an isolate of its own: inside, it takes the direction of its
// first strong letter; outside, the words around it keep their order. An end
// of isolate it holds without a start would end ours early, so it is left
// out of what is shown; every isolate it starts is ended with ours.
QString isolated(const QString& text) {
    if (std::none_of(text.begin(), text.end(), affectsDirection)) return text;
    QString shown(kFirstStrongIsolate);
    int open = 0;
    for (const QChar c : text) {
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirLRI || direction == QChar::DirRLI ||
            direction == QChar::DirFSI) {
            ++open;
        } else if (direction == QChar::DirPDI) {
            if (open == 0) continue;
            --open;
        }
        shown += c;
    }
    shown += QString(open + 1, kPopDirectionalIsolate);
    return shown;
}

QString shownText(const QString& message, const QFontMetrics& metrics) {
    const Span quoted = quotedText(message);
    if (quoted.length == 0) return cutToBounds(message);
    const int width = kQuotedCharacters * metrics.averageCharWidth();
    const QString inQuotes = message.mid(quoted.from, quoted.length);
    return cutToBounds(message.left(quoted.from) +
                       isolated(middleElided(inQuotes, metrics, width)) +
                       message.mid(quoted.from + quoted.length));
}

// How wide a box must be for its caption to show whole in a title bar: the
// caption in a title font, bold and larger than the box's own, beside the
// bar's icon and buttons. It is measured in the box's font, which is loaded
// already: loading a bold face would cost the first box of a run some two
// milliseconds. The owner's title bar, where there is one, tells how high a
// bar is.
int widthForCaption(const QString& caption, const QFont& boxFont, const QWidget* owner) {
    const QFontMetrics metrics(boxFont);
    int barHeight = metrics.height() + kTitleBarPadding;
    if (owner != nullptr && owner->isVisible())
        barHeight = std::max(barHeight, owner->geometry().top() - owner->frameGeometry().top());
    const int captionWidth = metrics.horizontalAdvance(caption) * kTitleFontWidth / 100;
    return captionWidth + kTitleBarParts * barHeight;
}

// QMessageBox sizes itself from its layout whenever it shows or changes; a
// spacer across the top row, as high as nothing, keeps that size at least as
// wide as the caption needs, never wider than the screen.
void keepWideEnough(QMessageBox& box, int width, const QWidget* owner) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) return;
    const QScreen* screen = owner != nullptr ? owner->screen() : box.screen();
    if (screen != nullptr) width = std::min(width, screen->availableGeometry().width());
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Fixed),
                  0, 0, 1, grid->columnCount());
}

}  // namespace

QString errorBoxDetails(const QString& message) {
    return detailsOf(message);
}

QMessageBox* makeErrorBox(const QString& caption, const QString& message, QWidget* owner) {
    auto* box = new QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    const QString shown = shownText(message, box->fontMetrics());
    box->setText(shown);
    if (shown != message) box->setDetailedText(errorBoxDetails(message));
    keepWideEnough(*box, widthForCaption(caption, box->font(), owner), owner);
    return box;
}

}  // namespace tessaline
