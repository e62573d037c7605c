// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

namespace tessaline {

class TfrmMain;

// The program's application object: its title, icon, look and version, the
// start-up and run of the one window `frmMain`, and the error report that
// every event's dispatch falls back on.
class Application : public QApplication {
    Q_OBJECT
public:
    using WindowFactory = std::function<std::unique_ptr<TfrmMain>()>;

    // Makes the application object with its icon and version. Qt takes its
    // own arguments (-platform, -display, -qwindowgeometry, ...) out of argv.
    // The program makes it through startApplication, which prepares the
    // environment the platform's start reads.
    Application(int& argc, char** argv);
    ~Application() override;

    // Sets the title, look and font (setUpUi), creates `frmMain` with the factory, shows
    // it and runs the loop until it closes or the session ends (SIGTERM,
    // SIGHUP, SIGINT). Returns the exit code: 0 after either, 1 when the
    // start failed (after the "Application Error" box, or a line on standard
    // error when the screen cannot show the window).
    int run(const WindowFactory& createMainWindow);

    // The main window while run() runs, else null.
    TfrmMain* frmMain() const { return m_frmMain.get(); }

    // Shows the exception's message in the error box and returns when the box
    // is dismissed. Never throws; while a box is open, further reports are
    // dropped rather than stacked.
    void reportError(const std::exception& error) noexcept;

    // Every event's dispatch: an exception that escapes it is reported and
    // the event counts as handled.
    bool notify(QObject* receiver, QEvent* event) override;

    static QString title();

private:
    void showErrorBox(const std::exception& error);
    void showStartupFailure(const std::exception& error) noexcept;

    std::unique_ptr<TfrmMain> m_frmMain;
    QPointer<QWidget> m_pressed;
    bool m_reporting = false;
};

}  // namespace tessaline
