// SPDX-License-Identifier: MIT
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include "ui/look/desktop_palette.h"

namespace tessaline {

// Qt's Windows theme makes its system palette from the system's own colours
// (GetSysColor: COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT…), which are
// the desktop's, a high-contrast scheme's included: clBtnFace and the rest
// are exactly these.
std::optional<QPalette> desktopPalette() {
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    if (theme == nullptr) return std::nullopt;
    const QPalette* given = theme->palette(QPlatformTheme::SystemPalette);
    if (given == nullptr) return std::nullopt;
    return *given;
}

}  // namespace tessaline
