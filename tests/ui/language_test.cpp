// SPDX-License-Identifier: MIT
// The window in the user's language: the program's catalogs and Qt's, every
// caption translated with its access key, and no text wider than its control
// in any shipped language or in a pseudo-language 40 % longer than English.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/clipped_texts.h"
#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"
#include "ui/contrast/contrast_window.h"
#include "ui/contrast/figure_box.h"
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
        // The letters only: a "%1" repeated would repeat its argument.
        letters.remove(QRegularExpression(QStringLiteral("%[0-9]")));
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

// The contrast window, opened from the main window as its key opens it, with
// the figures at their longest: every verdict shown both ways, and a
// background no AAA colour reaches.
class ContrastLanguageTest : public LanguageTest {
protected:
    ContrastWindow& openContrast() {
        window.findChild<QAction*>(QStringLiteral("actCheckContrast"))->trigger();
        auto* contrast = window.findChild<ContrastWindow*>();
        EXPECT_NE(contrast, nullptr);
        return *contrast;
    }

    // Black text on mid grey: AA passes, AAA fails, and no colour reaches 7:1.
    void showLongestFigures() { ui().txtWinPalCol->setColor(0x00777777); }

    // The text of a control of the window, or what is missing.
    template <typename Control>
    static QString textOf(const ContrastWindow& contrast, const QString& name) {
        const auto* control = contrast.findChild<Control*>(name);
        return control ? control->text() : QStringLiteral("(no %1)").arg(name);
    }
    static QString shown(const ContrastWindow& contrast, const char* figure) {
        return textOf<FigureBox>(contrast, QString::fromLatin1(figure));
    }
    static QString caption(const ContrastWindow& contrast, const char* figure) {
        return textOf<QLabel>(contrast, QString::fromLatin1(figure) + "Caption");
    }
    static QString buttonText(const ContrastWindow& contrast, const char* name) {
        return textOf<QPushButton>(contrast, QString::fromLatin1(name));
    }
};

struct ContrastTexts {
    const char* language;
    const char* title;
    const char* swap;
    const char* ratioCaption;
    const char* aaaNormalCaption;
    const char* fail;
    const char* noneReaches;
    const char* report;
    const char* spoken;
    const char* action;
};

const ContrastTexts kContrastTexts[] = {
    {"", "Contrast", "&Swap", "Contrast ratio:", "AAA normal text:", "Fail", "None reaches 7:1",
     "#000000 on #777777: 4.68:1, AA pass, AAA fail (normal text); APCA Lc 33.0",
     "contrast 4.68 to 1, passes AA", "Check Contrast…"},
    {"de", "Kontrast", "&Tauschen", "Kontrastverhältnis:", "AAA normaler Text:", "Nicht bestanden",
     "Keine erreicht 7:1",
     "#000000 auf #777777: 4.68:1, AA bestanden, AAA nicht bestanden (normaler Text); APCA Lc 33.0",
     "Kontrast 4.68 zu 1, besteht AA", "Kontrast prüfen…"},
    {"fr", "Contraste", "&Inverser",
     "Rapport de contraste\u00a0:", "AAA texte normal\u00a0:", "Échoué", "Aucune n’atteint 7:1",
     "#000000 sur #777777\u00a0: 4.68:1, AA réussi, AAA échoué (texte normal)\u00a0; APCA Lc 33.0",
     "contraste 4.68 pour 1, réussit AA", "Vérifier le contraste…"},
    {"es", "Contraste", "&Intercambiar", "Relación de contraste:", "AAA texto normal:", "No cumple",
     "Ninguno alcanza 7:1",
     "#000000 sobre #777777: 4.68:1, AA cumple, AAA no cumple (texto normal); APCA Lc 33.0",
     "contraste 4.68 a 1, cumple AA", "Comprobar el contraste…"},
};

// Opened in English, the window follows each change of language.
TEST_F(ContrastLanguageTest, TheContrastWindowSpeaksEachShippedLanguage) {
    showLongestFigures();
    ContrastWindow& contrast = openContrast();
    for (const ContrastTexts& expected : kContrastTexts) {
        SCOPED_TRACE(expected.language);
        useLanguage(*expected.language ? QLocale(QString::fromLatin1(expected.language))
                                       : QLocale::c());
        EXPECT_EQ(contrast.windowTitle(), QString::fromUtf8(expected.title));
        EXPECT_EQ(buttonText(contrast, "cmdSwap"), QString::fromUtf8(expected.swap));
        EXPECT_EQ(caption(contrast, "contrastRatio"), QString::fromUtf8(expected.ratioCaption));
        EXPECT_EQ(caption(contrast, "verdictAaaNormal"),
                  QString::fromUtf8(expected.aaaNormalCaption));
        EXPECT_EQ(shown(contrast, "verdictAaaNormal"), QString::fromUtf8(expected.fail));
        EXPECT_EQ(shown(contrast, "nearestAaaText"), QString::fromUtf8(expected.noneReaches));
        EXPECT_EQ(contrast.report(), QString::fromUtf8(expected.report));
        EXPECT_EQ(contrast.spokenSummary(), QString::fromUtf8(expected.spoken));
        EXPECT_EQ(window.findChild<QAction*>(QStringLiteral("actCheckContrast"))->text(),
                  QString::fromUtf8(expected.action));
        // The figures are the colours' own.
        EXPECT_EQ(shown(contrast, "contrastRatio"), "4.68:1");
        EXPECT_EQ(shown(contrast, "apcaLc"), "33.0");
    }
}

TEST_F(ContrastLanguageTest, NoContrastTextIsWiderThanItsControlInAnyLanguage) {
    ContrastWindow& contrast = openContrast();
    const int englishWidth = mnemonicTextWidth(contrast, buttonText(contrast, "cmdSwap"));
    const auto checkBothStates = [&](const std::string& language) {
        // Black on black fails everything; black on grey shows the rest.
        // Each time the window has laid itself out anew, as it does once
        // the change has reached it.
        ui().txtWinPalCol->setColor(0);
        QApplication::processEvents();
        EXPECT_EQ(describe(clippedTexts(contrast)), "") << language << ", black on black";
        showLongestFigures();
        QApplication::processEvents();
        EXPECT_EQ(describe(clippedTexts(contrast)), "") << language << ", black on grey";
    };
    checkBothStates("English");
    for (const Captions& language : kCaptions) {
        useLanguage(QLocale(QString::fromLatin1(language.language)));
        ASSERT_EQ(languageInUse(), QString::fromLatin1(language.language));
        checkBothStates(language.language);
    }
    usePseudoLanguage();
    ASSERT_GE(mnemonicTextWidth(contrast, buttonText(contrast, "cmdSwap")), englishWidth * 1.3);
    checkBothStates("the pseudo-language");
}

// A language whose words for the figures are far longer than their
// captions and than the sample line: the boxes still show them whole.
class LongFigureWords : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        if (text == "None reaches %1:1") return "Not a single colour of this hue reaches %1:1";
        if (text == "Fail") return "Does not pass, by some margin";
        if (text == "%1 on %2") return "%1 written on a background of %2";
        return {};
    }
};

TEST_F(ContrastLanguageTest, TheFiguresKeepRoomForTheirLongestWords) {
    ContrastWindow& contrast = openContrast();
    LongFigureWords words;
    QCoreApplication::installTranslator(&words);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    showLongestFigures();
    QApplication::processEvents();
    EXPECT_EQ(shown(contrast, "nearestAaaText"), "Not a single colour of this hue reaches 7:1");
    EXPECT_EQ(describe(clippedTexts(contrast)), "");
    QCoreApplication::removeTranslator(&words);
}

// The contrast window is a tool window of the main one, which hears the
// main window's access keys as well: in each language its keys differ from
// each other and from the main window's.
TEST_F(ContrastLanguageTest, TheContrastWindowsAccessKeysAreItsOwnInEachLanguage) {
    ContrastWindow& contrast = openContrast();
    for (const char* language : {"", "de", "fr", "es"}) {
        SCOPED_TRACE(language);
        useLanguage(*language ? QLocale(QString::fromLatin1(language)) : QLocale::c());
        QStringList keys;
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->window() != &window && button->window() != &contrast) continue;
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            ASSERT_FALSE(key.isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(keys.contains(key.toString()))
                << button->objectName().toStdString() << ": " << key.toString().toStdString();
            keys << key.toString();
        }
        EXPECT_EQ(keys.size(), 5);
    }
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
