// SPDX-License-Identifier: MIT
#include "ui/look/desktop_palette.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace tessaline {

// Qt asks the platform theme for the system palette. A theme that reads the
// desktop's colours gives its own palette: Qt's Windows theme makes it from
// the system colours (GetSysColor: COLOR_BTNFACE, COLOR_WINDOW,
// COLOR_WINDOWTEXT...), a high-contrast scheme's included; on Linux qt6ct
// from its colour scheme, KDE's theme from kdeglobals. A theme that knows of
// none (Qt's generic and GNOME themes, the GTK 3 theme of Qt 6.4, the
// offscreen platform's, a bare X session's) leaves it to QPlatformTheme,
// which answers with a placeholder made on the spot: Qt's Fusion palette. A
// palette equal to what a plain QPlatformTheme answers is that placeholder,
// whichever theme gave it; any other palette is the desktop's. (A desktop
// scheme that were the Fusion palette to the last brush would read as none,
// which costs nothing but the classic face instead of Fusion's grey.)
std::optional<QPalette> desktopPalette() {
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    if (theme == nullptr) return std::nullopt;
    const QPalette* given = theme->palette(QPlatformTheme::SystemPalette);
    if (given == nullptr) return std::nullopt;
    const QPlatformTheme knowsNothing;
    const QPalette* placeholder = knowsNothing.palette(QPlatformTheme::SystemPalette);
    if (placeholder != nullptr && *given == *placeholder) return std::nullopt;
    return *given;
}

}  // namespace tessaline
