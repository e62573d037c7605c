// SPDX-License-Identifier: MIT
#include <private/qgenericunixthemes_p.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformfontdatabase.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformtheme.h>

#include <optional>

#include "ui/look/window_font.h"

namespace tessaline {

namespace {

// The general font the platform theme gives programs, where the desktop sets
// one: qt6ct's, KDE's, GTK's gtk-font-name. Two fonts are no desktop's
// choice: the stand-in "Sans Serif" 9 pt that Qt's generic and GNOME themes,
// the offscreen one and KDE's without a setting all give (the one Qt's
// generic theme gives), and the font Qt falls back on when nobody names one,
// the font database's default, which qt6ct gives when no font is chosen in it.
bool isStandIn(const QFont& font) {
    const QGenericUnixTheme generic;
    const QFont* genericFont = generic.font(QPlatformTheme::SystemFont);
    if (genericFont != nullptr && font == *genericFont) return true;
    const QPlatformFontDatabase* database =
        QGuiApplicationPrivate::platformIntegration()->fontDatabase();
    return database != nullptr && font == database->defaultFont();
}

std::optional<QFont> desktopFont() {
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    if (theme == nullptr) return std::nullopt;
    const QFont* given = theme->font(QPlatformTheme::SystemFont);
    if (given == nullptr || isStandIn(*given)) return std::nullopt;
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
