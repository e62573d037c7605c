// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <utility>

#include "picker/controls.h"
#include "picker/custom_colors.h"

class QColorDialog;
class QWidget;

namespace tessaline {

// The class of dlgColor, the main window's colour dialog component: it keeps
// the colour and the 16 custom colours for the run and offers them in Qt's
// own colour dialog, opened modally over the owner window's monitor.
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
    void placeOnOwnersMonitor(QColorDialog& dialog) const;

    QWidget* m_owner;
    TColor m_color = 0;
    CustomColorLines m_customColors;
};

}  // namespace tessaline
