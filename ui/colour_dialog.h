#pragma once

#include <QFlags>
#include <QObject>
#include <utility>

#include "picker/custom_colours.h"
#include "picker/palette_chooser.h"

class QColorDialog;
class QWidget;

namespace tessaline {

// Extra requests a colour dialog may be given. Qt's dialog is always fully
// open, has no help button and takes every colour, so none of them changes
// it; the program leaves the set empty anyway.
enum class ColorDialogOption {
    FullOpen = 0x1,
    PreventFullOpen = 0x2,
    ShowHelp = 0x4,
    SolidColor = 0x8,
    AnyColor = 0x10,
};
Q_DECLARE_FLAGS(ColorDialogOptions, ColorDialogOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(ColorDialogOptions)

// The class of dlgColor, the main window's colour dialog component: it keeps
// the colour and the 16 custom colours for the run and offers them in Qt's
// own colour dialog, opened modally over the owner window's monitor.
class ColorDialogComponent : public QObject, public ColorDialog {
public:
    // `owner` is the window the dialog belongs to and whose monitor it opens
    // on; it also owns the component.
    explicit ColorDialogComponent(QWidget* owner);

    // Shows the dialog and waits for it. On OK, Color becomes the chosen colour
    // and CustomColors all 16 slots as the dialog left them; any other end
    // changes nothing.
    bool Execute() override;

    TColor Color() const override { return m_color; }
    void setColor(TColor color) { m_color = color; }

    const CustomColorLines& CustomColors() const { return m_customColors; }
    void setCustomColors(CustomColorLines lines) { m_customColors = std::move(lines); }

    ColorDialogOptions Options() const { return m_options; }
    void setOptions(ColorDialogOptions options) { m_options = options; }

private:
    void placeOnOwnersMonitor(QColorDialog& dialog) const;

    QWidget* m_owner;
    TColor m_color = 0;
    CustomColorLines m_customColors;
    ColorDialogOptions m_options;
};

}  // namespace tessaline
