// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "picker/channel_sync.h"

namespace Ui {
class TfrmMain;
}

namespace tessaline {

class ColorAnnouncer;
class ContrastWindow;
class TColorDialog;
class ScreenPicker;

// The picker's one window, `frmMain`. Its controls and their wiring come from
// main_window.ui; the slots hand each event to the picker's handlers.
class TfrmMain : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Window")
public:
    using ErrorReport = std::function<void(const std::exception&)>;

    // Sets up what the window needs of the application first (setUpUi), so
    // it can be built in any process that has a QApplication.
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Where a failure that ends a handler goes. Without one it propagates.
    void setErrorReport(ErrorReport report) { m_errorReport = std::move(report); }

public slots:
    void sbRedChange();
    void sbGreenChange();
    void sbBlueChange();
    void txtRedChange();
    void txtGreenChange();
    void txtBlueChange();
    void cmdChooseClick();
    void cmdExitClick();
    // Ctrl+Shift+P and "Pick from Screen": a colour from anywhere on the
    // screen, taken in as a paste is.
    void pickFromScreen();
    // Ctrl+Shift+K and "Check Contrast…": the contrast window, opened beside
    // the window or brought to the front; Ctrl+Shift+K in it comes back.
    void checkContrast();

protected:
    // The letters of the buttons' access keys work without Alt while a bar or
    // a button has the focus; edit boxes take them as text.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab. Once Qt has told assistive technology of the new
    // focus, a value box they reached selects its text (ChannelEdit).
    bool focusNextPrevChild(bool next) override;
    // A language installed while the window is open (useLanguage) gives
    // its captions, names and menu items their new texts; the values stay.
    void changeEvent(QEvent* event) override;
    // A colour dropped anywhere but on a value box, which takes text drops
    // itself, or on the control the drag started from, is applied as a paste
    // is; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool blockedByModalWindow() const;
    template <typename Handler>
    void runHandler(Handler handler);

    PickerControls pickerControls() const;
    // Copy and Paste on the controls that have no text of their own: Copy on
    // a bar or a button takes the hex text out, Paste on a bar, a button or
    // a swatch reads the clipboard as a colour. True when the key was one.
    bool transferKeyPressed(QKeyEvent* event);
    void pasteColor();
    // The colour a drag or drop over the window would apply, if any.
    std::optional<TColor> droppedColor(const QDropEvent& event) const;
    void reportPickFailure(const QString& message);
    // How a pick ended (its colour applied, or its failure reported), run
    // at once, or kept while a modal window is open and run once it closes.
    void pickEnded(std::function<void()> outcome);
    void runPendingPickOutcome();

    std::unique_ptr<::Ui::TfrmMain> m_ui;
    std::unique_ptr<ChannelSync> m_sync;
    // The colour dialog component, dlgColor; a child of the window, it keeps
    // its colour and custom colours for the life of the window.
    TColorDialog* m_dlgColor = nullptr;
    ScreenPicker* m_screenPicker = nullptr;
    // Speaks each new colour to a screen reader once it settles.
    ColorAnnouncer* m_announcer = nullptr;
    // Made when first asked for; a tool window of this one's.
    ContrastWindow* m_contrast = nullptr;
    // A pick through the desktop portal leaves the window free, so the
    // colour dialog or the error box may be open when the desktop answers:
    // its answer waits here, and is not lost.
    std::deque<std::function<void()>> m_pendingPickOutcomes;
    ErrorReport m_errorReport;
};

}  // namespace tessaline
