// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

namespace tessaline {

// The program speaks the user's language where it has a catalog for it: its
// own texts from the catalogs built into it (":/i18n/tessaline_LANG.qm"), and
// Qt's own (the colour dialog, the edit menus, the message box's button) from
// Qt's translations folder, the "qt_" catalog with "qtbase_" as fallback.
// Without a catalog for any of the locale's languages every text stays as
// written, in English.

// Installs the catalogs for the locale's languages on the application,
// replacing those of an earlier call; the widgets hear a LanguageChange.
// Needs a QCoreApplication.
void useLanguage(const QLocale& locale = QLocale());

// The language whose catalog of ours was loaded by the last useLanguage, such
// as "de"; empty when the texts stay in English.
QString languageInUse();

// A text of ours in the user's language, also before useLanguage has run
// (the command line's help and refusals, before the application object
// exists; a start that opens no display, while it is being made): then the
// catalog for the system's locale is read on first use, standalone.
QString translatedText(const char* context, const char* text);
std::string translatedUtf8(const char* context, const char* text);

}  // namespace tessaline
