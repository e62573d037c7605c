// SPDX-License-Identifier: MIT
#include <private/qgenericunixthemes_p.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include <optional>

#include "ui/look/window_font.h"

namespace tessaline {

namespace {

// The general font the platform theme gives programs, where the desktop sets
// one: qt6ct's, KDE's, GTK's gtk-font-name. Qt's generic and GNOME themes,
// the offscreen one, and KDE's without a setting all give the same stand-in,
// "Sans Serif" 9 pt, that no desktop chose; a font equal to the one Qt's
// generic theme gives is that stand-in.
std::optional<QFont> desktopFont() {
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    if (theme == nullptr) return std::nullopt;
    const QFont* given = theme->font(QPlatformTheme::SystemFont);
    if (given == nullptr) return std::nullopt;
    const QGenericUnixTheme generic;
    const QFont* standIn = generic.font(QPlatformTheme::SystemFont);
    if (standIn != nullptr && *given == *standIn) return std::nullopt;
    return *given;
}

}  // namespace

// The desktop's font where it sets one; the layout then follows its text
// height. Elsewhere DejaVu Sans at 11 pixels, which has the text height of
// "MS Sans Serif" 8 pt, and every Debian desktop has it.
QFont windowFont() {
    if (std::optional<QFont> desktop = desktopFont()) return *desktop;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

}  // namespace tessaline
