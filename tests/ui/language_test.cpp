// SPDX-License-Identifier: MIT
// The window in the user's language: the program's catalogs and Qt's, every
// caption translated with its access key, and no text wider than its control
// in any shipped language or in a pseudo-language 40 % longer than English.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/clipped_texts.h"
#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"
#include "ui/language/color_name_text.h"
#include "ui/language/translations.h"

namespace tessaline {
namespace {

using test::clippedTexts;
using test::describe;
using test::mnemonicTextWidth;

// Every text 40 % longer than it is written, by its own letters repeated,
// so any text that would not fit a longer language fails the layout check.
class LongerTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        QString letters = text;
        letters.remove(QLatin1Char('&'));
        if (letters.isEmpty()) return text;
        const auto extra = qsizetype(std::ceil(letters.size() * 0.4));
        QString longer = text;
        for (qsizetype i = 0; i < extra; ++i) longer += letters.at(i % letters.size());
        return longer;
    }
};

// The window after the language changed under it, as an open window hears it.
class LanguageTest : public test::WindowFixture {
protected:
    void TearDown() override {
        if (m_pseudo) QCoreApplication::removeTranslator(m_pseudo.get());
        useLanguage(QLocale::c());
    }

    void usePseudoLanguage() {
        useLanguage(QLocale::c());
        m_pseudo = std::make_unique<LongerTexts>();
        QCoreApplication::installTranslator(m_pseudo.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private:
    std::unique_ptr<LongerTexts> m_pseudo;
};

struct Captions {
    const char* language;
    const char* title;
    const char* rgbPicker;
    const char* winPal;
    const char* hexValue;
    const char* choose;
    const char* exit;
};

const Captions kCaptions[] = {
    {"de", "Tessaline Farbwähler", "RGB-Auswahl", "Windows-Palette", "Hexwert", "&Wählen",
     "&Beenden"},
    {"fr", "Sélecteur de couleurs Tessaline", "Sélecteur RVB", "Palette Windows", "Valeur hex",
     "&Choisir", "&Quitter"},
    {"es", "Selector de color Tessaline", "Selector RGB", "Paleta de Windows", "Valor hex",
     "&Elegir", "&Salir"},
};

TEST_F(LanguageTest, EachShippedLanguageGivesEveryCaptionItsTranslation) {
    for (const Captions& expected : kCaptions) {
        SCOPED_TRACE(expected.language);
        useLanguage(QLocale(QString::fromLatin1(expected.language)));
        EXPECT_EQ(languageInUse(), QString::fromLatin1(expected.language));
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(expected.title));
        EXPECT_EQ(ui().grpRGBPicker->title(), QString::fromUtf8(expected.rgbPicker));
        EXPECT_EQ(ui().grpWinPal->title(), QString::fromUtf8(expected.winPal));
        EXPECT_EQ(ui().grpHexValue->title(), QString::fromUtf8(expected.hexValue));
        EXPECT_EQ(ui().cmdChoose->text(), QString::fromUtf8(expected.choose));
        EXPECT_EQ(ui().cmdExit->text(), QString::fromUtf8(expected.exit));
        // The values are the user's, not texts to translate.
        EXPECT_EQ(ui().txtRed->text(), "0");
        EXPECT_EQ(ui().lblHexValue->text(), "#000000");
    }
}

TEST_F(LanguageTest, WithoutACatalogEveryTextStaysAsWritten) {
    useLanguage(QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_EQ(languageInUse(), "");
    EXPECT_EQ(window.windowTitle(), "Tessaline Color Picker");
    EXPECT_EQ(ui().grpRGBPicker->title(), "RGB Picker");
    EXPECT_EQ(ui().grpWinPal->title(), "Windows Palette");
    EXPECT_EQ(ui().grpHexValue->title(), "Hex Value");
    EXPECT_EQ(ui().cmdChoose->text(), "&Choose");
    EXPECT_EQ(ui().cmdExit->text(), "E&xit");
}

TEST_F(LanguageTest, NoTextIsWiderThanItsControlInAnyShippedLanguage) {
    EXPECT_EQ(describe(clippedTexts(window)), "") << "English";
    for (const Captions& language : kCaptions) {
        useLanguage(QLocale(QString::fromLatin1(language.language)));
        ASSERT_EQ(languageInUse(), QString::fromLatin1(language.language));
        EXPECT_EQ(describe(clippedTexts(window)), "") << language.language;
    }
}

TEST_F(LanguageTest, NoTextIsWiderThanItsControlInALanguageFortyPercentLonger) {
    const int englishWidth = mnemonicTextWidth(*ui().grpWinPal, ui().grpWinPal->title());
    usePseudoLanguage();
    // The pseudo-language does lengthen the captions.
    ASSERT_GE(mnemonicTextWidth(*ui().grpWinPal, ui().grpWinPal->title()), englishWidth * 1.3);
    EXPECT_EQ(describe(clippedTexts(window)), "");
}

TEST_F(LanguageTest, AltAndATranslatedAccessKeyClicksItsButton) {
    struct Case {
        const char* language;
        Qt::Key choose;
        Qt::Key exit;
    };
    for (const Case& keys : {Case{"de", Qt::Key_W, Qt::Key_B}, Case{"fr", Qt::Key_C, Qt::Key_Q},
                             Case{"es", Qt::Key_E, Qt::Key_S}}) {
        SCOPED_TRACE(keys.language);
        useLanguage(QLocale(QString::fromLatin1(keys.language)));
        QSignalSpy chooses(ui().cmdChoose, &QPushButton::clicked);
        QSignalSpy exits(ui().cmdExit, &QPushButton::clicked);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ui().txtGreen->setFocus();
        QTest::keyClick(ui().txtGreen, keys.choose, Qt::AltModifier);
        EXPECT_EQ(chooses.count(), 1);
        // The colour dialog it opened is cancelled; the window is active again.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ui().txtGreen->setFocus();
        QTest::keyClick(ui().txtGreen, keys.exit, Qt::AltModifier);
        EXPECT_EQ(exits.count(), 1);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(LanguageTest, ColourNamesStayAsCssSpellsThemAmongTranslatedWords) {
    EXPECT_EQ(colorNameText(0x517FFF), "near coral");  // #FF7F51, TColor is 0x00BBGGRR
    useLanguage(QLocale(QStringLiteral("fr")));
    EXPECT_EQ(colorNameText(0x507FFF), "coral");
    EXPECT_EQ(colorNameText(0x517FFF), "proche de coral");
    EXPECT_EQ(namedHexText(QStringLiteral("#FF7F51"), QStringLiteral(" · ")),
              "#FF7F51 · proche de coral");
}

// Qt's own catalog: the colour dialog's buttons and captions, read from the
// dialog's widgets.
TEST_F(LanguageTest, TheColourDialogSpeaksGermanFromQtsCatalog) {
    useLanguage(QLocale(QStringLiteral("de_DE")));
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    QStringList buttons;
    for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        buttons << button->text().remove(QLatin1Char('&'));
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(labels.contains(QStringLiteral("Grundfarben"))) << labels.join(" | ").toStdString();
    QStringList pushButtons;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        pushButtons << button->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(pushButtons.contains(QStringLiteral("Farbe vom Bildschirm wählen")))
        << pushButtons.join(" | ").toStdString();
}

}  // namespace
}  // namespace tessaline
