#pragma once

#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

#include "picker/channel_sync.h"

namespace Ui {
class TfrmMain;
}

namespace tessaline {

class TColorDialog;

// The picker's one window, `frmMain`. Its controls and their wiring come from
// main_window.ui; the slots hand each event to the picker's handlers.
class TfrmMain : public QWidget {
    Q_OBJECT
public:
    using ErrorReport = std::function<void(const std::exception&)>;

    // Sets up what the window needs of the application first (setUpUi), so
    // it can be built in any process that has a QApplication.
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Where a failure that ends a handler goes. Without one it propagates.
    void setErrorReport(ErrorReport report) { m_errorReport = std::move(report); }

    // The colour dialog component; it keeps its colour and custom colours
    // for the life of the window.
    TColorDialog* dlgColor = nullptr;

public slots:
    void sbRedChange();
    void sbGreenChange();
    void sbBlueChange();
    void txtRedChange();
    void txtGreenChange();
    void txtBlueChange();
    void cmdChooseClick();
    void cmdExitClick();

protected:
    // The letters of the buttons' access keys work without Alt while a bar or
    // a button has the focus; edit boxes take them as text.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool blockedByModalWindow() const;
    template <typename Handler>
    void runHandler(Handler handler);

    std::unique_ptr<::Ui::TfrmMain> m_ui;
    std::unique_ptr<ChannelSync> m_sync;
    ErrorReport m_errorReport;
};

}  // namespace tessaline
