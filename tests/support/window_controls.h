// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "ui/controls/channel_edit.h"
#include "ui/controls/channel_scroll_bar.h"
#include "ui/controls/command_button.h"
#include "ui/controls/hex_label.h"
#include "ui/controls/swatch_edit.h"
#include "ui/strips/image_box.h"

namespace tessaline::test {

// A control of a window by its name; throws if there is none of that class.
template <typename Widget>
Widget& control(const QWidget& window, const char* name) {
    // The search goes through all descendants, so controls nested in group boxes are found too.
    // Both the object name and the class must match: a widget of the right name but another class
    // gives null.
    auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    // An exception rather than a GoogleTest assertion, because a fatal assertion can only return
    // from a void function and this one must return a reference.
    if (widget == nullptr) throw std::logic_error(std::string("no control ") + name);
    return *widget;
}

// The main window's controls by the names its description gives them, as
// tests reach them: `ui.sbRed`, `ui.txtRGBCol`, ...
struct WindowControls {
    // Looks every control up once, so the window must have built its children already, and the
    // first one missing throws before a test body runs. An object that holds both the window and
    // this struct must declare the window first, as members are initialised in order of
    // declaration.
    explicit WindowControls(const QWidget& window)
        : grpRGBPicker(&control<QGroupBox>(window, "grpRGBPicker")),
          sbRed(&control<ChannelScrollBar>(window, "sbRed")),
          sbGreen(&control<ChannelScrollBar>(window, "sbGreen")),
          sbBlue(&control<ChannelScrollBar>(window, "sbBlue")),
          txtRed(&control<ChannelEdit>(window, "txtRed")),
          txtGreen(&control<ChannelEdit>(window, "txtGreen")),
          txtBlue(&control<ChannelEdit>(window, "txtBlue")),
          txtRedCol(&control<SwatchEdit>(window, "txtRedCol")),
          txtGreenCol(&control<SwatchEdit>(window, "txtGreenCol")),
          txtBlueCol(&control<SwatchEdit>(window, "txtBlueCol")),
          txtRGBCol(&control<SwatchEdit>(window, "txtRGBCol")),
          imgRed(&control<ImageBox>(window, "imgRed")),
          imgGreen(&control<ImageBox>(window, "imgGreen")),
          imgBlue(&control<ImageBox>(window, "imgBlue")),
          grpWinPal(&control<QGroupBox>(window, "grpWinPal")),
          cmdChoose(&control<CommandButton>(window, "cmdChoose")),
          txtWinPalCol(&control<SwatchEdit>(window, "txtWinPalCol")),
          cmdExit(&control<CommandButton>(window, "cmdExit")),
          grpHexValue(&control<QGroupBox>(window, "grpHexValue")),
          lblHexValue(&control<HexLabel>(window, "lblHexValue")) {}

    // None of these is null once construction succeeds. The window's widget tree owns the
    // controls, so the pointers must not be used after the window is gone. Being plain pointers,
    // they let a test change a control even through a const WindowControls.
    QGroupBox* grpRGBPicker;
    ChannelScrollBar* sbRed;
    ChannelScrollBar* sbGreen;
    ChannelScrollBar* sbBlue;
    ChannelEdit* txtRed;
    ChannelEdit* txtGreen;
    ChannelEdit* txtBlue;
    SwatchEdit* txtRedCol;
    SwatchEdit* txtGreenCol;
    SwatchEdit* txtBlueCol;
    SwatchEdit* txtRGBCol;
    ImageBox* imgRed;
    ImageBox* imgGreen;
    ImageBox* imgBlue;
    QGroupBox* grpWinPal;
    CommandButton* cmdChoose;
    SwatchEdit* txtWinPalCol;
    CommandButton* cmdExit;
    QGroupBox* grpHexValue;
    HexLabel* lblHexValue;
};

}  // namespace tessaline::test
