// SPDX-License-Identifier: MIT
// The window under a desktop's own platform theme: qt6ct, as a desktop
// without KDE or GNOME sets it, with one of its dark colour schemes and a
// 16 pt general font, in a configuration folder of the test's own. The
// window takes the scheme's colours and the font, scales its layout to the
// font's text height, cuts no caption, and every swatch still shows its own
// colour. Its own main(): the theme is read once, as the application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "picker/contrast.h"
#include "tests/support/clipped_texts.h"
#include "tests/support/qt_print.h"
#include "tests/support/window_fixture.h"
#include "ui/controls/qt_color.h"
#include "ui/look/readable_palette.h"
#include "ui/look/text_height_scaling.h"

namespace tessaline {
namespace {

using test::shownColor;

// The scheme's colour of a role, as qt6ct reads it: its active colours are
// listed in the order of Qt's colour roles.
QColor schemeColour(QPalette::ColorRole role) {
    const QSettings scheme(QStringLiteral(TESSALINE_QT6CT_SCHEME), QSettings::IniFormat);
    const QStringList colours =
        scheme.value(QStringLiteral("ColorScheme/active_colors")).toStringList();
    if (colours.size() <= role) return {};
    return QColor::fromString(colours.at(role).trimmed());
}

const QColor kClassicFace(212, 208, 200);

class DesktopThemeTest : public test::WindowFixture {};

TEST_F(DesktopThemeTest, TheFaceWindowAndTextColoursAreTheSchemes) {
    const QColor face = schemeColour(QPalette::Window);
    ASSERT_TRUE(face.isValid()) << "no colour scheme in " << TESSALINE_QT6CT_SCHEME;
    ASSERT_NE(face, kClassicFace);
    const QPalette colours = QApplication::palette();
    EXPECT_EQ(colours.color(QPalette::Window), face);
    EXPECT_EQ(colours.color(QPalette::Button), schemeColour(QPalette::Button));
    EXPECT_EQ(colours.color(QPalette::Base), schemeColour(QPalette::Base));
    EXPECT_EQ(colours.color(QPalette::WindowText), schemeColour(QPalette::WindowText));
    // On screen: the window's face, and the chosen colour's swatch in the
    // window colour until a colour is chosen.
    EXPECT_EQ(window.grab().toImage().pixelColor(3, 3), face);
    EXPECT_EQ(shownColor(*ui().grpHexValue), face);
    EXPECT_EQ(shownColor(*ui().txtWinPalCol), schemeColour(QPalette::Base));
}

TEST_F(DesktopThemeTest, EverySwatchShowsItsOwnColour) {
    ui().sbRed->setValue(200);
    ui().sbGreen->setValue(100);
    ui().sbBlue->setValue(50);
    EXPECT_EQ(shownColor(*ui().txtRedCol), QColor(200, 0, 0));
    EXPECT_EQ(shownColor(*ui().txtGreenCol), QColor(0, 100, 0));
    EXPECT_EQ(shownColor(*ui().txtBlueCol), QColor(0, 0, 50));
    EXPECT_EQ(shownColor(*ui().txtRGBCol), QColor(200, 100, 50));
    // The dark window colour of the scheme is a colour like any other.
    const QColor base = schemeColour(QPalette::Base);
    ui().sbRed->setValue(base.red());
    ui().sbGreen->setValue(base.green());
    ui().sbBlue->setValue(base.blue());
    EXPECT_EQ(shownColor(*ui().txtRGBCol), base);
}

TEST_F(DesktopThemeTest, EveryControlTakesTheDesktopsFontAndTheLayoutItsTextHeight) {
    const QFont desktop = QApplication::font();
    EXPECT_EQ(desktop.family(), "DejaVu Sans");
    EXPECT_EQ(desktop.pointSize(), 16);
    for (const QWidget* control : window.findChildren<QWidget*>())
        EXPECT_EQ(control->font(), desktop) << control->objectName().toStdString();
    const int height = measuredTextHeight(window.font());
    ASSERT_GT(height, kDesignedTextHeight);
    EXPECT_EQ(window.size(), QSize(mulDiv(438, height, kDesignedTextHeight),
                                   mulDiv(207, height, kDesignedTextHeight)));
    EXPECT_EQ(ui().cmdExit->geometry().right() + 1, mulDiv(336 + 97, height, kDesignedTextHeight));
    EXPECT_EQ(ui().txtRed->height(), height + 8);
}

TEST_F(DesktopThemeTest, NoCaptionIsWiderOrTallerThanItsControl) {
    EXPECT_EQ(test::describe(test::clippedTexts(window)), "");
    const QFontMetrics metrics(ui().lblHexValue->font());
    EXPECT_GE(ui().lblHexValue->contentsRect().height(), metrics.height());
    EXPECT_EQ(ui().lblHexValue->text(), "#000000");
}

TEST_F(DesktopThemeTest, TheHexTextReadsOnTheFaceAndTheFocusShowsOnASwatch) {
    const QPalette label = ui().lblHexValue->palette();
    EXPECT_GE(contrastRatio(fromQColor(label.color(QPalette::WindowText)),
                            fromQColor(label.color(QPalette::Window))),
              kLeastTextContrast);
    // The hex text's pixels: some are far from the face.
    const QImage text = ui().lblHexValue->grab().toImage();
    const QColor face = label.color(QPalette::Window);
    bool readable = false;
    for (int y = 0; y < text.height() && !readable; ++y)
        for (int x = 0; x < text.width() && !readable; ++x)
            readable = contrastRatio(fromQColor(text.pixelColor(x, y)), fromQColor(face)) >= 4.5;
    EXPECT_TRUE(readable) << "no pixel of the hex text stands out from the face";
    // A black swatch with the focus looks other than without it.
    ui().cmdExit->setFocus();
    const QImage unfocused = ui().txtRedCol->grab().toImage();
    ui().txtRedCol->setFocus();
    ASSERT_TRUE(ui().txtRedCol->hasFocus());
    EXPECT_NE(ui().txtRedCol->grab().toImage(), unfocused);
}

}  // namespace
}  // namespace tessaline

namespace {

// qt6ct's settings, in a folder of the test's own: the colour scheme and a
// general font of 16 points.
void writeQt6ctSettings(const QString& configFolder) {
    QDir().mkpath(configFolder + QStringLiteral("/qt6ct"));
    QFile file(configFolder + QStringLiteral("/qt6ct/qt6ct.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    file.write(
        "[Appearance]\n"
        "color_scheme_path=" TESSALINE_QT6CT_SCHEME
        "\n"
        "custom_palette=true\n"
        "\n[Fonts]\n"
        "general=\"DejaVu Sans,16,-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n");
}

}  // namespace

int main(int argc, char** argv) {
    // Never the user's own settings: a home of the test's own.
    const QTemporaryDir home;
    if (!home.isValid()) return 1;
    const QString config = home.path() + QStringLiteral("/config");
    writeQt6ctSettings(config);
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("QT_STYLE_OVERRIDE");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
