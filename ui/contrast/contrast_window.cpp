// SPDX-License-Identifier: MIT
#include "ui/contrast/contrast_window.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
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

constexpr TColor kWhite = 0x00FFFFFF;
constexpr TColor kBlack = 0;
// Between the main window's frame and this one's.
constexpr int kGapToOwner = 8;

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
    setWindowTitle(tr("Contrast"));
    buildLayout();
    connect(&m_combined, &SwatchEdit::colorChanged, this, &ContrastWindow::refresh);
    connect(&m_chosen, &SwatchEdit::colorChanged, this, &ContrastWindow::refresh);
    m_owner.installEventFilter(this);
    addContextMenuKey(*this);
    refresh();
}

void ContrastWindow::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    m_sample = new ContrastSample(this);
    layout->addWidget(m_sample);

    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* colorsRow = new QHBoxLayout;
    m_colors = new FigureBox(QStringLiteral("contrastColors"), tr("Text and background"), this);
    m_swap = new QPushButton(tr("&Swap"), this);
    m_swap->setObjectName(QStringLiteral("cmdSwap"));
    m_swap->setAccessibleName(tr("Swap text and background"));
    connect(m_swap, &QPushButton::clicked, this, [this] {
        m_swapped = !m_swapped;
        refresh();
    });
    colorsRow->addWidget(m_colors, 1);
    colorsRow->addWidget(m_swap);
    form->addRow(tr("Colours:"), colorsRow);

    m_ratio = new FigureBox(QStringLiteral("contrastRatio"), tr("Contrast ratio"), this);
    form->addRow(tr("Contrast ratio:"), m_ratio);
    for (std::size_t i = 0; i < contrastCriteria().size(); ++i) {
        const ContrastLevel level = contrastCriteria()[i].level;
        m_verdicts[i] = new FigureBox(levelObjectName(level), levelLabel(level), this);
        form->addRow(levelLabel(level) + QLatin1Char(':'), m_verdicts[i]);
    }
    m_apca = new FigureBox(QStringLiteral("apcaLc"), tr("APCA Lc, for information"), this);
    form->addRow(tr("APCA Lc (for information):"), m_apca);
    m_againstWhite = new FigureBox(QStringLiteral("againstWhite"), tr("Against white"), this);
    form->addRow(tr("Against white:"), m_againstWhite);
    m_againstBlack = new FigureBox(QStringLiteral("againstBlack"), tr("Against black"), this);
    form->addRow(tr("Against black:"), m_againstBlack);

    const struct {
        double target;
        const char* key;
        QString label;
        QString useName;
        QString useText;  // one key each: Alt+U and Alt+E
    } nearestRows[] = {{minimumRatio(ContrastLevel::AaNormal), "Aa", tr("Nearest AA"),
                        tr("Use nearest AA"), tr("&Use")},
                       {minimumRatio(ContrastLevel::AaaNormal), "Aaa", tr("Nearest AAA"),
                        tr("Use nearest AAA"), tr("Us&e")}};
    for (std::size_t i = 0; i < m_nearest.size(); ++i) {
        const auto& row = nearestRows[i];
        const QString key = QString::fromLatin1(row.key);
        Nearest& nearest = m_nearest[i];
        nearest.target = row.target;
        auto* line = new QHBoxLayout;
        nearest.swatch = new SwatchEdit(this);
        nearest.swatch->setObjectName(QStringLiteral("nearest%1Swatch").arg(key));
        nearest.swatch->setAccessibleName(tr("%1 colour").arg(row.label));
        nearest.swatch->setFixedWidth(nearest.swatch->sizeHint().height() * 2);
        nearest.text = new FigureBox(QStringLiteral("nearest%1Text").arg(key), row.label, this);
        nearest.use = new QPushButton(row.useText, this);
        nearest.use->setObjectName(QStringLiteral("cmdUseNearest%1").arg(key));
        nearest.use->setAccessibleName(row.useName);
        connect(nearest.use, &QPushButton::clicked, this,
                [this, &nearest] { emit colorUsed(nearest.color); });
        line->addWidget(nearest.swatch);
        line->addWidget(nearest.text, 1);
        line->addWidget(nearest.use);
        form->addRow(row.label + QLatin1Char(':'), line);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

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
    for (std::size_t i = 0; i < m_verdicts.size(); ++i)
        m_verdicts[i]->setFigure(passes(ratio, contrastCriteria()[i].level) ? tr("Pass")
                                                                            : tr("Fail"));
    m_apca->setFigure(QString::fromStdString(apcaText(apcaContrast(text, background))));
    const TColor combined = fromQColor(m_combined.background());
    const TColor chosen = fromQColor(m_chosen.background());
    m_againstWhite->setFigure(shownRatio(contrastRatio(combined, kWhite)));
    m_againstBlack->setFigure(shownRatio(contrastRatio(combined, kBlack)));
    for (Nearest& nearest : m_nearest) showNearest(nearest, combined, chosen);
}

void ContrastWindow::showNearest(Nearest& nearest, TColor combined, TColor chosen) {
    const auto color = nearestPassingColor(combined, chosen, nearest.target);
    nearest.swatch->setEnabled(color.has_value());
    nearest.use->setEnabled(color.has_value());
    if (!color) {
        // No colour to show: the swatch shows the background it would be on.
        nearest.swatch->setColor(chosen);
        nearest.text->setFigure(tr("None reaches %1:1").arg(nearest.target));
        return;
    }
    nearest.color = *color;
    nearest.swatch->setColor(*color);
    nearest.text->setFigure(hexOf(*color));
}

QString ContrastWindow::spokenSummary() const {
    const double ratio = contrastRatio(textColor(), backgroundColor());
    const int hundredths = shownHundredths(ratio);
    const QString figure = QStringLiteral("%1.%2")
                               .arg(hundredths / 100)
                               .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    return passes(ratio, ContrastLevel::AaNormal) ? tr("contrast %1 to 1, passes AA").arg(figure)
                                                  : tr("contrast %1 to 1, fails AA").arg(figure);
}

QString ContrastWindow::report() const {
    return QString::fromStdString(contrastReport(textColor(), backgroundColor()));
}

void ContrastWindow::copyReport() const {
    QGuiApplication::clipboard()->setText(report());
}

void ContrastWindow::open() {
    // Qt matches the owner's shortcuts in its tool windows too: the key that
    // opened the window, pressed in it, goes back to the owner.
    if (isActiveWindow()) return m_owner.activateWindow();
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
    adjustSize();
    const QRect ownerFrame = m_owner.frameGeometry();
    const QSize margins = ownerFrame.size() - m_owner.size();
    const QSize frame = size() + margins;
    QScreen* screen = m_owner.screen();
    const QRect area = screen ? screen->availableGeometry() : ownerFrame;
    const DialogOrigin origin =
        PlaceBeside(rectOf(area), rectOf(ownerFrame), frame.width(), frame.height(), kGapToOwner);
    move(origin.x, origin.y);
}

// Under the colour dialog or the error box, modal to the whole program, it
// is disabled as the main window is blocked.
bool ContrastWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) setEnabled(false);
    if (event->type() == QEvent::WindowUnblocked) setEnabled(true);
    return QWidget::event(event);
}

// The main window closing (not being minimised) closes this one.
bool ContrastWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_owner && event->type() == QEvent::Hide && !event->spontaneous()) close();
    return QWidget::eventFilter(watched, event);
}

void ContrastWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        m_owner.activateWindow();
        return event->accept();
    }
    QWidget::keyPressEvent(event);
}

void ContrastWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(tr("Copy &Report"), this, &ContrastWindow::copyReport);
    menu.exec(event->globalPos());
}

}  // namespace tessaline
