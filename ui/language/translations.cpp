// SPDX-License-Identifier: MIT
#include "ui/language/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string>

namespace tessaline {

namespace {

const QString kOwnFolder = QStringLiteral(":/i18n");
const QString kOwnCatalog = QStringLiteral("tessaline");

struct Catalogs {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
    bool chosen = false;  // useLanguage has run
};

Catalogs& installed() {
    static Catalogs catalogs;
    return catalogs;
}

// The catalog of the first of the locale's languages that has one.
std::unique_ptr<QTranslator> loaded(const QLocale& locale, const QString& name,
                                    const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) return nullptr;
    return translator;
}

// Qt's catalogs: "qt_LANG" gathers Qt's modules where the language has it;
// some languages only have the base module's "qtbase_LANG".
std::unique_ptr<QTranslator> qtCatalog(const QLocale& locale) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (auto qt = loaded(locale, QStringLiteral("qt"), folder)) return qt;
    return loaded(locale, QStringLiteral("qtbase"), folder);
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
    if (slot) QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot) QCoreApplication::installTranslator(slot.get());
}

// Until the program installs its catalogs (before the application object
// exists, and while it is being made) the texts come from this one: the
// command line's, and the lines of a start that opened no display.
const QTranslator* catalogBeforeStart() {
    static const std::unique_ptr<QTranslator> own =
        loaded(QLocale::system(), kOwnCatalog, kOwnFolder);
    return own.get();
}

}  // namespace

void useLanguage(const QLocale& locale) {
    Catalogs& catalogs = installed();
    replace(catalogs.own, loaded(locale, kOwnCatalog, kOwnFolder));
    replace(catalogs.qt, qtCatalog(locale));
    catalogs.chosen = true;
    // Qt posts the change to each window; the windows take it now, so the
    // texts are in the new language once this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString languageInUse() {
    const Catalogs& catalogs = installed();
    return catalogs.own ? catalogs.own->language() : QString();
}

QString translatedText(const char* context, const char* text) {
    if (QCoreApplication::instance() != nullptr && installed().chosen)
        return QCoreApplication::translate(context, text);
    if (const QTranslator* own = catalogBeforeStart()) {
        const QString translated = own->translate(context, text);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(text);
}

std::string translatedUtf8(const char* context, const char* text) {
    return translatedText(context, text).toStdString();
}

}  // namespace tessaline
