// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "picker/color_values.h"

namespace tessaline {

// What the handlers need of the window's controls. Every change event is a
// synchronous call made before the write that raised it returns, so handlers
// nest; writing the value a control already holds raises nothing.

class ScrollBar {
public:
    virtual ~ScrollBar() = default;
    virtual int position() const = 0;
    // Clamps into the bar's range; raises the change event once, only if the
    // clamped position differs from the current one.
    virtual void setPosition(int position) = 0;
};

class EditBox {
public:
    virtual ~EditBox() = default;
    virtual std::string valueText() const = 0;  // UTF-8
    // Raises the change event once, only if the text differs.
    virtual void setValueText(const std::string& text) = 0;
};

class Swatch {
public:
    virtual ~Swatch() = default;
    virtual void setColor(TColor color) = 0;
};

class Label {
public:
    virtual ~Label() = default;
    virtual void setCaption(const std::string& caption) = 0;
};

// What the choose handler needs of the colour dialog component `dlgColor`.
class ColorDialog {
public:
    virtual ~ColorDialog() = default;
    // Shows the dialog modally: true when the user confirmed a colour with OK,
    // false for every other end (Cancel, Esc, the close box, a failure).
    virtual bool Execute() = 0;
    // The colour offered when the dialog opens; after a confirmed choice, the
    // colour chosen, as 0x00BBGGRR.
    virtual TColor Color() const = 0;
};

}  // namespace tessaline
