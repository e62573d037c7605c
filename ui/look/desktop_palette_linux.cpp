// SPDX-License-Identifier: MIT
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include "ui/look/desktop_palette.h"

namespace tessaline {

// Qt asks the platform theme for the system palette. A theme that reads the
// desktop's colours (qt6ct's colour scheme, KDE's kdeglobals, a GTK theme
// where Qt reads one) gives its own palette; one that knows of none (Qt's
// generic and GNOME themes, the GTK 3 theme of Qt 6.4, the offscreen and
// bare X sessions) leaves it to QPlatformTheme, which answers with a
// placeholder made on the spot: Qt's Fusion palette. A palette equal to what
// a plain QPlatformTheme answers is that placeholder, whichever theme gave
// it; any other palette is the desktop's. (A desktop scheme that were the
// Fusion palette to the last brush would read as none, which costs nothing
// but the classic face instead of Fusion's grey.)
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
