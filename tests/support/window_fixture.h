// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QContextMenuEvent>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/window_controls.h"
#include "ui/tfrm_main.h"

class QColorDialog;
class QLineEdit;
class QMenu;

namespace tessaline::test {

// The colour in the middle of a control, as drawn on screen.
QColor shownColor(QWidget& control);

// Replaces the whole text of a box by typing, as a user would (an empty text
// by deleting the selection).
void retype(QLineEdit& box, const QString& text);

// Pastes over the whole text of a box, as a user would with Ctrl+A, Ctrl+V.
void pasteOver(QLineEdit& box, const QString& text);

// Opens a context menu on `widget` as a right click does (or, with the
// keyboard reason, as the platform does for the Menu key) and hands the menu
// to `use` once it is shown; the menu is closed afterwards unless `use`
// closed it.
void withContextMenu(QWidget* widget, const std::function<void(QMenu&)>& use,
                     QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse);

// The main window, shown and active, with its failures collected in
// `reports` rather than shown in a box. Choose opens the colour dialog
// modally: `answer` answers it once it is open, and without one it is
// cancelled, so a test goes on.
class WindowFixture : public testing::Test {
protected:
    void SetUp() override;

    const WindowControls& ui() const { return m_controls; }

    TfrmMain window;
    std::vector<std::string> reports;
    std::function<void(QColorDialog&)> answer;

private:
    WindowControls m_controls{window};
    QTimer m_dialogAnswerer;
};

}  // namespace tessaline::test

namespace tessaline::test {

// Whether Choose opens Qt's colour dialog, which a fixture's `answer`
// answers: on Linux. On Windows it opens the system's, which the offscreen
// platform of these tests never shows; tests/windows/ drives it under Wine.
bool choosesInQtsColorDialog();

}  // namespace tessaline::test

// The first line of a test that answers the colour dialog: where Choose
// opens the system's, the test says so and is skipped.
#define TESSALINE_NEEDS_QT_COLOR_DIALOG()                                        \
    if (!::tessaline::test::choosesInQtsColorDialog())                           \
    GTEST_SKIP() << "Choose opens the system's colour dialog on this platform, " \
                    "which tests/windows/ drives"
