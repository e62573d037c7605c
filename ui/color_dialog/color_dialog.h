// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <utility>

#include "picker/controls.h"
#include "picker/custom_colors.h"

class QWidget;

namespace tessaline {

// The class of dlgColor, the main window's colour dialog component: it keeps
// the colour and the 16 custom colours for the run and offers them in the
// platform's colour dialog, opened modally and placed on the owner window's
// monitor: Qt's own dialog on Linux (color_dialog_linux.cpp), the system's
// ChooseColorW on Windows (color_dialog_windows.cpp).
class TColorDialog : public QObject, public ColorDialog {
    Q_OBJECT
public:
    // `owner` is the window the dialog belongs to and whose monitor it opens
    // on; it also owns the component.
    explicit TColorDialog(QWidget* owner);

    // Shows the dialog and waits for it. On OK, Color becomes the chosen colour
    // and CustomColors all 16 slots as the dialog left them; any other end
    // changes nothing.
    bool Execute() override;

    TColor Color() const override { return m_color; }
    void setColor(TColor color) { m_color = color; }

    const CustomColorLines& CustomColors() const { return m_customColors; }
    void setCustomColors(CustomColorLines lines) { m_customColors = std::move(lines); }

private:
    // Runs the platform's dialog from `color` and `customColors` and waits for it.
    // On OK it answers true with both as the dialog left them; otherwise it
    // answers false, and what it left in them is not used.
    bool runDialog(TColor& color, CustomColorArray& customColors);

    QWidget* m_owner;
    TColor m_color = 0;
    CustomColorLines m_customColors;
};

}  // namespace tessaline
