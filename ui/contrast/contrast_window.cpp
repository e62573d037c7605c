// SPDX-License-Identifier: MIT
#include "ui/contrast/contrast_window.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "picker/contrast.h"
#include "picker/dialog_placement.h"
#include "ui/accessibility/keyboard_menu.h"
#include "ui/contrast/contrast_sample.h"
#include "ui/contrast/figure_box.h"
#include "ui/controls/qt_color.h"
#include "ui/controls/swatch_edit.h"

namespace tessaline {

namespace {

// Shows contrast figures for two swatches that belong to another window and are only read here.
// The constructor builds the controls, then writes their texts, then fills in the figures. After
// that a colour change in either swatch, Swap, a change of language and an opening while hidden
// all lead to refresh(), which reads both swatches afresh and rewrites every figure. Besides its
// widgets the window remembers the swap flag and, for each nearest row, the last colour found,
// which that row's Use button sends out through colorUsed.
constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kBlack = 0;
// Between the main window's frame and this one's.
constexpr int kGapToOwner = 8;

// The switch has no default, so a compiler that warns about unhandled enumerators points here, and
// to levelObjectName(), when a level is added. The empty string is for a value outside the
// enumerators.
QString levelLabel(ContrastLevel level) {
    switch (level) {
        case ContrastLevel::AaNormal:
            return ContrastWindow::tr("AA normal text");
        case ContrastLevel::AaLarge:
            return ContrastWindow::tr("AA large text");
        case ContrastLevel::AaaNormal:
            return ContrastWindow::tr("AAA normal text");
        case ContrastLevel::AaaLarge:
            return ContrastWindow::tr("AAA large text");
        case ContrastLevel::NonText:
            return ContrastWindow::tr("Non-text");
    }
    return {};
}

QString levelObjectName(ContrastLevel level) {
    switch (level) {
        case ContrastLevel::AaNormal:
            return QStringLiteral("verdictAaNormal");
        case ContrastLevel::AaLarge:
            return QStringLiteral("verdictAaLarge");
        case ContrastLevel::AaaNormal:
            return QStringLiteral("verdictAaaNormal");
        case ContrastLevel::AaaLarge:
            return QStringLiteral("verdictAaaLarge");
        case ContrastLevel::NonText:
            return QStringLiteral("verdictNonText");
    }
    return {};
}

QString shownRatio(double ratio) {
    return QString::fromStdString(ratioText(ratio));
}

QString hexOf(TColor color) {
    return QString::fromStdString(HexValueFromColor(color));
}

// A hex text at its widest in the box's font: its widest digit six times.
QString widestHex(const QWidget& box) {
    QChar widest = QLatin1Char('0');
    for (const QChar digit : QStringLiteral("0123456789ABCDEF"))
        if (box.fontMetrics().horizontalAdvance(digit) >
            box.fontMetrics().horizontalAdvance(widest))
            widest = digit;
    return QLatin1Char('#') + QString(6, widest);
}

// Width and height are passed rather than right() and bottom(), which in QRect lie one pixel short
// of left + width: a screen 1920 wide at x = 0 has right() 1919.
MonitorRect rectOf(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

}  // namespace

ContrastWindow::ContrastWindow(QWidget& owner, SwatchEdit& combined, SwatchEdit& chosen)
    : QWidget(&owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_owner(owner),
      m_combined(combined),
      m_chosen(chosen) {
    setObjectName(QStringLiteral("frmContrast"));
    // The order matters: retranslate() and refresh() write through the pointers that buildLayout()
    // sets. The refresh() at the end is needed because the connections only report later changes,
    // not the colours the swatches already have.
    buildLayout();
    retranslate();
    connect(&m_combined, &SwatchEdit::colorChanged, this, &ContrastWindow::refresh);
    connect(&m_chosen, &SwatchEdit::colorChanged, this, &ContrastWindow::refresh);
    m_owner.installEventFilter(this);
    addContextMenuKey(*this);
    refresh();
}

namespace {

// A row of the form: its caption, named for the figure it stands for, and
// what it captions.
template <typename Field>
QLabel* addRow(QWidget& window, QFormLayout& form, const QString& figureName, Field* field) {
    // Field is a widget in some rows and a layout in others, and QFormLayout has an addRow()
    // overload for each. Given a label instead of a string, addRow() sets no buddy, so an
    // ampersand in a caption would not lead to the field.
    auto* caption = new QLabel(&window);
    caption->setObjectName(figureName + QStringLiteral("Caption"));
    form.addRow(caption, field);
    return caption;
}

}  // namespace

// The controls, without their texts: retranslate() writes those.
void ContrastWindow::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    m_sample = new ContrastSample(this);
    layout->addWidget(m_sample);

    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* colorsRow = new QHBoxLayout;
    m_colors = new FigureBox(QStringLiteral("contrastColors"), QString(), this);
    m_swap = new QPushButton(this);
    m_swap->setObjectName(QStringLiteral("cmdSwap"));
    // Swap changes no swatch; it only flips which one textColor() and backgroundColor() read, so
    // refresh() has to be called by hand here.
    connect(m_swap, &QPushButton::clicked, this, [this] {
        m_swapped = !m_swapped;
        refresh();
    });
    colorsRow->addWidget(m_colors, 1);
    colorsRow->addWidget(m_swap);
    m_captions.colors = addRow(*this, *form, m_colors->objectName(), colorsRow);

    m_ratio = new FigureBox(QStringLiteral("contrastRatio"), QString(), this);
    m_captions.ratio = addRow(*this, *form, m_ratio->objectName(), m_ratio);
    // The position in contrastCriteria() ties a box, its caption and its level together, here and
    // in retranslate() and refresh(). The arrays have five places, so a sixth criterion needs them
    // enlarged first.
    for (std::size_t i = 0; i < contrastCriteria().size(); ++i) {
        m_verdicts[i] =
            new FigureBox(levelObjectName(contrastCriteria()[i].level), QString(), this);
        m_captions.verdicts[i] = addRow(*this, *form, m_verdicts[i]->objectName(), m_verdicts[i]);
    }
    m_apca = new FigureBox(QStringLiteral("apcaLc"), QString(), this);
    m_captions.apca = addRow(*this, *form, m_apca->objectName(), m_apca);
    m_againstWhite = new FigureBox(QStringLiteral("againstWhite"), QString(), this);
    m_captions.againstWhite = addRow(*this, *form, m_againstWhite->objectName(), m_againstWhite);
    m_againstBlack = new FigureBox(QStringLiteral("againstBlack"), QString(), this);
    m_captions.againstBlack = addRow(*this, *form, m_againstBlack->objectName(), m_againstBlack);

    // The rows stand in the order of m_nearest, AA before AAA. The table of texts in retranslate()
    // is matched to them by index alone, so both tables must be reordered or extended together.
    const struct {
        double target;
        const char* key;
    } nearestRows[] = {{minimumRatio(ContrastLevel::AaNormal), "Aa"},
                       {minimumRatio(ContrastLevel::AaaNormal), "Aaa"}};
    for (std::size_t i = 0; i < m_nearest.size(); ++i) {
        const auto& row = nearestRows[i];
        // The key goes into the object names: Aa gives nearestAaSwatch, nearestAaText and
        // cmdUseNearestAa.
        const QString key = QString::fromLatin1(row.key);
        Nearest& nearest = m_nearest[i];
        nearest.target = row.target;
        auto* line = new QHBoxLayout;
        nearest.swatch = new SwatchEdit(this);
        nearest.swatch->setObjectName(QStringLiteral("nearest%1Swatch").arg(key));
        nearest.swatch->setFixedWidth(nearest.swatch->sizeHint().height() * 2);
        nearest.text = new FigureBox(QStringLiteral("nearest%1Text").arg(key), QString(), this);
        nearest.use = new QPushButton(this);
        nearest.use->setObjectName(QStringLiteral("cmdUseNearest%1").arg(key));
        // Capturing nearest by reference is sound because it is bound to an element of the member
        // array m_nearest, which never moves while the window exists. The click therefore sends
        // the colour showNearest() stored last, not the one from when the row was built.
        connect(nearest.use, &QPushButton::clicked, this,
                [this, &nearest] { emit colorUsed(nearest.color); });
        line->addWidget(nearest.swatch);
        line->addWidget(nearest.text, 1);
        line->addWidget(nearest.use);
        nearest.caption = addRow(*this, *form, nearest.text->objectName(), line);
    }
    // The window always takes its layout's size hint and cannot be resized by the user, so it
    // follows by itself when texts of another language need more or less room.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Every text of the window that is not a figure, in the language in use:
// at the start and at each change of language.
void ContrastWindow::retranslate() {
    setWindowTitle(tr("Contrast"));
    m_colors->setAccessibleName(tr("Text and background"));
    // Measured once in the font of m_colors and used again below for the boxes of the nearest
    // colours.
    const QString hex = widestHex(*m_colors);
    m_colors->makeRoomFor({tr("%1 on %2").arg(hex, hex)});
    m_swap->setText(tr("&Swap"));
    m_swap->setAccessibleName(tr("Swap text and background"));
    m_captions.colors->setText(tr("Colours:"));
    m_ratio->setAccessibleName(tr("Contrast ratio"));
    m_captions.ratio->setText(tr("Contrast ratio:"));
    for (std::size_t i = 0; i < m_verdicts.size(); ++i) {
        const QString label = levelLabel(contrastCriteria()[i].level);
        m_verdicts[i]->setAccessibleName(label);
        m_verdicts[i]->makeRoomFor({tr("Pass"), tr("Fail")});
        m_captions.verdicts[i]->setText(tr("%1:", "a caption").arg(label));
    }
    m_apca->setAccessibleName(tr("APCA Lc, for information"));
    m_captions.apca->setText(tr("APCA Lc (for information):"));
    m_againstWhite->setAccessibleName(tr("Against white"));
    m_captions.againstWhite->setText(tr("Against white:"));
    m_againstBlack->setAccessibleName(tr("Against black"));
    m_captions.againstBlack->setText(tr("Against black:"));

    const struct {
        QString label;
        QString useName;
        QString useText;  // one key each: Alt+U and Alt+E
    } nearestRows[] = {{tr("Nearest AA"), tr("Use nearest AA"), tr("&Use")},
                       {tr("Nearest AAA"), tr("Use nearest AAA"), tr("Us&e")}};
    for (std::size_t i = 0; i < m_nearest.size(); ++i) {
        const auto& row = nearestRows[i];
        Nearest& nearest = m_nearest[i];
        nearest.swatch->setAccessibleName(tr("%1 colour").arg(row.label));
        nearest.text->setAccessibleName(row.label);
        // These are the two kinds of text showNearest() can put in the box: the sentence for no
        // result, or a hex value.
        nearest.text->makeRoomFor({noneReaches(nearest.target), hex});
        nearest.use->setText(row.useText);
        nearest.use->setAccessibleName(row.useName);
        nearest.caption->setText(tr("%1:", "a caption").arg(row.label));
    }
}

void ContrastWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The figures' words ("Pass", "None reaches…") too.
        refresh();
    }
    QWidget::changeEvent(event);
}

// This and backgroundColor() test the flag with the swatches in opposite places, so between them
// they return both colours, whichever way Swap stands. Change one only together with the other.
TColor ContrastWindow::textColor() const {
    return fromQColor((m_swapped ? m_chosen : m_combined).background());
}

TColor ContrastWindow::backgroundColor() const {
    return fromQColor((m_swapped ? m_combined : m_chosen).background());
}

// Every figure from the two swatches as they are now: called for each
// change of either, and for Swap.
void ContrastWindow::refresh() {
    const TColor text = textColor(), background = backgroundColor();
    m_sample->setColors(toQColor(text), toQColor(background));
    m_colors->setFigure(tr("%1 on %2").arg(hexOf(text), hexOf(background)));
    const double ratio = contrastRatio(text, background);
    m_ratio->setFigure(shownRatio(ratio));
    // The verdicts are worked out from the ratio itself, not from the text shown in the ratio box.
    for (std::size_t i = 0; i < m_verdicts.size(); ++i)
        m_verdicts[i]->setFigure(passes(ratio, contrastCriteria()[i].level) ? tr("Pass")
                                                                            : tr("Fail"));
    m_apca->setFigure(QString::fromStdString(apcaText(apcaContrast(text, background))));
    // From here on the swatches are read directly, past the swap flag: the figures against white
    // and black and the nearest colours are for the combined colour even while Swap makes it the
    // background.
    const TColor combined = fromQColor(m_combined.background());
    const TColor chosen = fromQColor(m_chosen.background());
    m_againstWhite->setFigure(shownRatio(contrastRatio(combined, kWhite)));
    m_againstBlack->setFigure(shownRatio(contrastRatio(combined, kBlack)));
    for (Nearest& nearest : m_nearest) showNearest(nearest, combined, chosen);
}

// The number is written without trailing zeros: 4.5 gives 4.5:1 and 7.0 gives 7:1. retranslate()
// passes the same sentence to makeRoomFor(), so it is built in this one place.
QString ContrastWindow::noneReaches(double target) {
    return tr("None reaches %1:1").arg(target);
}

void ContrastWindow::showNearest(Nearest& nearest, TColor combined, TColor chosen) {
    const auto color = nearestPassingColor(combined, chosen, nearest.target);
    // Without a result nearest.color keeps its earlier value. Disabling the button is what stops a
    // click from sending that stale colour, so this must stay ahead of the early return.
    nearest.swatch->setEnabled(color.has_value());
    nearest.use->setEnabled(color.has_value());
    if (!color) {
        // No colour to show: the swatch shows the background it would be on.
        nearest.swatch->setColor(chosen);
        nearest.text->setFigure(noneReaches(nearest.target));
        return;
    }
    nearest.color = *color;
    nearest.swatch->setColor(*color);
    nearest.text->setFigure(hexOf(*color));
}

QString ContrastWindow::spokenSummary() const {
    const double ratio = contrastRatio(textColor(), backgroundColor());
    // Splitting whole hundredths keeps the spoken figure to two decimals: 536 gives 5 and 36, so
    // 5.36. The padding to two digits matters for 1205, which gives 12 and 05; without it the
    // figure would read 12.5.
    const int hundredths = shownHundredths(ratio);
    const QString figure = QStringLiteral("%1.%2")
                               .arg(hundredths / 100)
                               .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    return passes(ratio, ContrastLevel::AaNormal) ? tr("contrast %1 to 1, passes AA").arg(figure)
                                                  : tr("contrast %1 to 1, fails AA").arg(figure);
}

// The one-line report in the user's language; in English it is the
// picker's contrastReport.
QString ContrastWindow::report() const {
    // Both colours come through the swap-aware getters, so after Swap the report names them in the
    // swapped order, as the window shows them.
    const TColor text = textColor(), background = backgroundColor();
    const double ratio = contrastRatio(text, background);
    // The second argument of tr() keeps these lower-case words apart from the Pass and Fail of the
    // verdict boxes, so a translator can word the two differently.
    const auto verdict = [&](ContrastLevel level) {
        return passes(ratio, level) ? tr("pass", "in the report") : tr("fail", "in the report");
    };
    return tr("%1 on %2: %3, AA %4, AAA %5 (normal text); APCA Lc %6")
        .arg(hexOf(text), hexOf(background), shownRatio(ratio), verdict(ContrastLevel::AaNormal),
             verdict(ContrastLevel::AaaNormal),
             QString::fromStdString(apcaText(apcaContrast(text, background))));
}

void ContrastWindow::copyReport() const {
    QGuiApplication::clipboard()->setText(report());
}

void ContrastWindow::open() {
    // Qt matches the owner's shortcuts in its tool windows too: the key that
    // opened the window, pressed in it, goes back to the owner.
    if (isActiveWindow()) return m_owner.activateWindow();
    // A window already on screen is neither refreshed nor moved: the swatch signals have kept it
    // current, and the user may have put it elsewhere. For a hidden one refresh() comes before
    // placeBesideOwner(), so that the size is taken with the current figures written. On a later
    // opening focusWidget() still gives the control that last had the focus, and the focus stays
    // there.
    if (!isVisible()) {
        refresh();
        placeBesideOwner();
        show();
        // A screen reader starts on the figure the window is for.
        if (focusWidget() == nullptr) m_ratio->setFocus(Qt::ActiveWindowFocusReason);
    }
    raise();
    activateWindow();
}

// The frame this window will have is taken to be as thick as the owner's.
void ContrastWindow::placeBesideOwner() {
    // The size must be settled first, since the placement below depends on it and a window not yet
    // shown may not have its layout's size.
    adjustSize();
    const QRect ownerFrame = m_owner.frameGeometry();
    // An owner of 800 x 600 with a frame of 816 x 639 gives margins of 16 x 39, so a window of 300
    // x 400 is placed as one of 316 x 439.
    const QSize margins = ownerFrame.size() - m_owner.size();
    const QSize frame = size() + margins;
    QScreen* screen = m_owner.screen();
    // The available area leaves out taskbars and docks. If the owner has no screen, its own frame
    // stands in for the area.
    const QRect area = screen ? screen->availableGeometry() : ownerFrame;
    const DialogOrigin origin =
        PlaceBeside(rectOf(area), rectOf(ownerFrame), frame.width(), frame.height(), kGapToOwner);
    // move() on a top-level window sets the corner of its frame, so the origin needs no correction
    // for the margins.
    move(origin.x, origin.y);
}

// Under the colour dialog or the error box, modal to the whole program, it
// is disabled as the main window is blocked.
bool ContrastWindow::event(QEvent* event) {
    // Unblocking enables the window whatever its state was before, so nothing else in this class
    // may use setEnabled() on the window to keep it disabled.
    if (event->type() == QEvent::WindowBlocked) setEnabled(false);
    if (event->type() == QEvent::WindowUnblocked) setEnabled(true);
    return QWidget::event(event);
}

// The main window closing (not being minimised) closes this one.
bool ContrastWindow::eventFilter(QObject* watched, QEvent* event) {
    // A spontaneous Hide comes from the window system, as when the owner is minimised, and is let
    // pass; a Hide made by the program itself, as in closing, is not spontaneous. The event is
    // only watched and still reaches the owner.
    if (watched == &m_owner && event->type() == QEvent::Hide && !event->spontaneous()) close();
    return QWidget::eventFilter(watched, event);
}

void ContrastWindow::keyPressEvent(QKeyEvent* event) {
    // Only the bare key closes the window; Shift+Escape, for one, goes on to QWidget. The owner is
    // activated explicitly after the close, so the keyboard returns to it rather than to whichever
    // window the system would choose.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        m_owner.activateWindow();
        return event->accept();
    }
    QWidget::keyPressEvent(event);
}

void ContrastWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The menu can live on the stack because exec() returns only once it has closed; popup() would
    // return at once and the menu would be destroyed with this scope.
    QMenu menu(this);
    menu.addAction(tr("Copy &Report"), this, &ContrastWindow::copyReport);
    menu.exec(event->globalPos());
}

}  // namespace tessaline
