// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/application.h"
#include "tests/support/qt_print.h"
#include "tests/support/window_controls.h"

namespace tessaline::test {

// The program's application object, made by the test binary's main().
Application& app();

// Runs the picker through Application::run() with a real TfrmMain and plays
// the steps once the loop has started and the window is ready, each from a
// dispatch of its own in the program's loop, as a user's actions would come.
// Returns run()'s exit code; a window the steps leave open is then closed.
// The window is ready once active; where the platform gives it no keyboard
// (headless Weston), once exposed.
using Step = std::function<void(TfrmMain&)>;
enum class WindowReady { Active, Exposed };
int runPicker(const std::vector<Step>& steps, WindowReady ready = WindowReady::Active);

// What a test saw of one message box.
struct SeenBox {
    QString title;
    QString text;
    QString detailedText;
    QString labelText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons standardButtons;
    int buttonCount = 0;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* owner = nullptr;
    QRect frame;
    QRect screenArea;
    QString screenName;
};

// Watches for modal message boxes while it lives and closes each with its OK
// button, as a user would, after running `whileOpen` on it.
class BoxCloser {
public:
    explicit BoxCloser(std::function<void(QMessageBox&)> whileOpen = {});

    const std::vector<SeenBox>& seen() const { return m_seen; }

private:
    void poll();

    std::function<void(QMessageBox&)> m_whileOpen;
    std::vector<SeenBox> m_seen;
    QTimer m_timer;
};

}  // namespace tessaline::test
