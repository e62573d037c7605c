// SPDX-License-Identifier: MIT
#include "ui/tfrm_main.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWindow>
#include <stdexcept>
#include <utility>

#include "picker/apply_color.h"
#include "picker/choose_handler.h"
#include "ui/accessibility/color_announcer.h"
#include "ui/accessibility/keyboard_menu.h"
#include "ui/color_dialog/color_dialog.h"
#include "ui/contrast/contrast_action.h"
#include "ui/contrast/contrast_window.h"
#include "ui/look/text_height_scaling.h"
#include "ui/look/window_font.h"
#include "ui/look/window_place.h"
#include "ui/pick/pick_action.h"
#include "ui/pick/screen_picker.h"
#include "ui/setup.h"
#include "ui/transfer/color_transfer.h"
#include "ui/transfer/transfer_keys.h"
#include "ui_main_window.h"

namespace tessaline {

namespace {

constexpr QPoint kStoredPlace{192, 130};

// Before any of the window's widgets exists, since they take the
// application's style and font when they are made.
QWidget* afterSetUp(QWidget* parent) {
    setUpUi();
    return parent;
}

// The bars and buttons have no text of their own: keys that would edit text
// elsewhere (C, X, Copy, Paste) act on the window there.
bool isBarOrButton(const QWidget* widget) {
    return qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget);
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(afterSetUp(parent), Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<::Ui::TfrmMain>()) {
    // The window's own font, which every control takes.
    setFont(withEveryPropertySet(QApplication::font()));
    // setupUi sets every text before it makes the connections, so no handler
    // runs while the window is built.
    m_ui->setupUi(this);
    setFixedSize(size());
    scaleToTextHeight(*this, measuredTextHeight(font()));
    // Qt scales the whole window by the screen's pixel ratio; its place on
    // the screen is in the screen's own pixels and does not scale.
    placeWindowAt(*this, kStoredPlace);

    m_dlgColor = new TColorDialog(this);
    m_dlgColor->setObjectName(QStringLiteral("dlgColor"));

    m_sync = std::make_unique<ChannelSync>(pickerControls());
    setAcceptDrops(true);

    m_screenPicker = new ScreenPicker(this);
    m_screenPicker->setWindow(this);
    connect(makePickFromScreenAction(*this), &QAction::triggered, this, &TfrmMain::pickFromScreen);
    connect(m_screenPicker, &ScreenPicker::picked, this, [this](TColor color) {
        pickEnded([this, color] { applyColor(pickerControls(), color); });
    });
    connect(m_screenPicker, &ScreenPicker::failed, this, [this](const QString& message) {
        pickEnded([this, message] { reportPickFailure(message); });
    });
    // However the modal window closed (its own handler, the application's
    // error report), the focus comes back to a window of the program.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TfrmMain::runPendingPickOutcome);
    m_announcer = new ColorAnnouncer(this, m_ui->lblHexValue->text());
    connect(m_ui->lblHexValue, &HexLabel::captionWritten, m_announcer,
            &ColorAnnouncer::hexTextWritten);
    // While the contrast window is open, a colour is spoken with its ratio.
    m_announcer->setAddition([this] {
        return m_contrast && m_contrast->isVisible() ? m_contrast->spokenSummary() : QString();
    });
    connect(makeCheckContrastAction(*this), &QAction::triggered, this, &TfrmMain::checkContrast);
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ui->txtRGBCol, m_ui->txtWinPalCol, m_ui->lblHexValue})
        offerCheckContrast(*control);
    addContextMenuKey(*this);
}

TfrmMain::~TfrmMain() = default;

PickerControls TfrmMain::pickerControls() const {
    auto& w = *m_ui;
    return PickerControls{
        {*w.sbRed, *w.txtRed, *w.txtRedCol},
        {*w.sbGreen, *w.txtGreen, *w.txtGreenCol},
        {*w.sbBlue, *w.txtBlue, *w.txtBlueCol},
        *w.txtRGBCol,
        *w.lblHexValue,
    };
}

// Qt blocks a modal window's input to the windows under it, but not what
// reaches a control another way: a shortcut matched while the window manager
// has not yet moved the focus to the new window, or a timer. So the rule is
// kept here: while the colour dialog or the error box is open, none of the
// window's handlers runs, and no second modal window can open from one.
bool TfrmMain::blockedByModalWindow() const {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != this;
}

// Failures are reported here, at the edge of our own code, rather than let
// them unwind through Qt's event delivery, which is not built for exceptions.
// A nested handler reports its failure and returns; the handler around it has
// nothing left to do after the write that ran it, so the outcome is the same.
template <typename Handler>
void TfrmMain::runHandler(Handler handler) {
    if (blockedByModalWindow()) return;
    if (!m_errorReport) {
        handler();
    } else {
        try {
            handler();
        } catch (const std::exception& error) {
            m_errorReport(error);
        }
    }
    // A handler that opened a modal window has seen it close.
    runPendingPickOutcome();
}

void TfrmMain::pickEnded(std::function<void()> outcome) {
    m_pendingPickOutcomes.push_back(std::move(outcome));
    runPendingPickOutcome();
}

// Every outcome that can run now runs, in order. One that opened a modal
// window (a failure's box) has seen it close when it returns, and what came
// meanwhile follows at once: the focus may have come back before the box was
// gone, so no later focus change need come for it.
void TfrmMain::runPendingPickOutcome() {
    while (!m_pendingPickOutcomes.empty() && !blockedByModalWindow()) {
        const std::function<void()> outcome = std::move(m_pendingPickOutcomes.front());
        m_pendingPickOutcomes.pop_front();
        outcome();
    }
}

void TfrmMain::sbRedChange() {
    runHandler([this] { m_sync->sbRedChange(); });
}
void TfrmMain::sbGreenChange() {
    runHandler([this] { m_sync->sbGreenChange(); });
}
void TfrmMain::sbBlueChange() {
    runHandler([this] { m_sync->sbBlueChange(); });
}
void TfrmMain::txtRedChange() {
    runHandler([this] { m_sync->txtRedChange(); });
}
void TfrmMain::txtGreenChange() {
    runHandler([this] { m_sync->txtGreenChange(); });
}
void TfrmMain::txtBlueChange() {
    runHandler([this] { m_sync->txtBlueChange(); });
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
    if (transferKeyPressed(event)) return;
    const auto modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (isBarOrButton(focusWidget()) && modifiers == Qt::NoModifier) {
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_ui->cmdChoose),
                                        static_cast<QAbstractButton*>(m_ui->cmdExit)}) {
            const QKeySequence accessKey = QKeySequence::mnemonic(button->text());
            if (!accessKey.isEmpty() && accessKey[0].key() == event->key()) {
                button->click();
                event->accept();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void TfrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslatePickFromScreen(*this);
        retranslateCheckContrast(*this);
    }
    QWidget::changeEvent(event);
}

bool TfrmMain::focusNextPrevChild(bool next) {
    const bool moved = QWidget::focusNextPrevChild(next);
    if (auto* box = qobject_cast<ChannelEdit*>(focusWidget())) box->finishTabFocus();
    return moved;
}

bool TfrmMain::transferKeyPressed(QKeyEvent* event) {
    const QWidget* focused = focusWidget();
    // The value boxes keep Copy and Paste for their text and never hand
    // them on; a swatch copies its own colour and hands Paste on.
    const bool barOrButton = isBarOrButton(focused);
    if (barOrButton && isCopyKey(*event)) {
        copyColorText(m_ui->lblHexValue->text());
    } else if ((barOrButton || qobject_cast<const SwatchEdit*>(focused)) && isPasteKey(*event)) {
        pasteColor();
    } else {
        return false;
    }
    event->accept();
    return true;
}

void TfrmMain::pasteColor() {
    runHandler([this] { applyColor(pickerControls(), colorFromClipboard()); });
}

// A drag that a control ignores comes on to the window, its place mapped
// into the window. Over a value box it is the box's own text drop, even when
// the box refuses it (colour data with no text): the window takes no part.
// A drag that comes back to the control it started from (a press and a
// release a few pixels apart start one) is no drop: it would write the
// control's own colour over the channels, a channel swatch wiping two of them.
std::optional<TColor> TfrmMain::droppedColor(const QDropEvent& event) const {
    const QWidget* target = childAt(event.position().toPoint());
    if (qobject_cast<const ChannelEdit*>(target)) return std::nullopt;
    const auto* source = qobject_cast<const QWidget*>(event.source());
    if (target && source && (target == source || source->isAncestorOf(target))) return std::nullopt;
    if (!(event.possibleActions() & Qt::CopyAction)) return std::nullopt;
    return mimeDataColor(event.mimeData());
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedColor(*event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TfrmMain::dropEvent(QDropEvent* event) {
    const auto color = droppedColor(*event);
    if (!color) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    runHandler([this, color] { applyColor(pickerControls(), *color); });
}

void TfrmMain::cmdChooseClick() {
    runHandler([this] {
        tessaline::cmdChooseClick(*m_dlgColor, *m_ui->txtWinPalCol, *m_ui->lblHexValue);
    });
}

void TfrmMain::cmdExitClick() {
    runHandler([this] { close(); });
}

void TfrmMain::checkContrast() {
    runHandler([this] {
        if (m_contrast == nullptr) {
            m_contrast = new ContrastWindow(*this, *m_ui->txtRGBCol, *m_ui->txtWinPalCol);
            // "Use" takes the colour in as a paste does.
            connect(m_contrast, &ContrastWindow::colorUsed, this, [this](TColor color) {
                runHandler([this, color] { applyColor(pickerControls(), color); });
            });
        }
        m_contrast->open();
    });
}

void TfrmMain::pickFromScreen() {
    runHandler([this] { m_screenPicker->start(); });
}

// A pick that could not be made goes to the error report as any failure of
// a handler does.
void TfrmMain::reportPickFailure(const QString& message) {
    runHandler([&message] { throw std::runtime_error(message.toStdString()); });
}

}  // namespace tessaline
