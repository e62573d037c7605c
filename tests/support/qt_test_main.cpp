// SPDX-License-Identifier: MIT
// Entry of every widget test binary: one application object for the whole
// binary, on the offscreen platform at a pixel ratio of 1, so pixel checks
// are exact. A binary may name a file of offscreen screens
// (TESSALINE_TEST_SCREENS) and the program's own application class
// (TESSALINE_TEST_APPLICATION) instead of a plain QApplication.
#include <gtest/gtest.h>

#include <QByteArray>

#ifdef TESSALINE_TEST_APPLICATION
#include "app/application.h"
#include "app/error_box.h"
using TestApplication = tessaline::Application;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif

int main(int argc, char** argv) {
    // Discovery runs without the tests' environment, so it is set here too.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
#ifdef TESSALINE_TEST_SCREENS
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TESSALINE_TEST_SCREENS);
#else
    if (platform.isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "1");
    // The tests read the texts as written, in English, whatever the
    // language, style and platform theme of the session they run in;
    // a test of another language or theme sets it itself.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("QT_STYLE_OVERRIDE");
    if (!qEnvironmentVariableIsSet("TESSALINE_TEST_THEME")) qunsetenv("QT_QPA_PLATFORMTHEME");
    TestApplication app(argc, argv);
#ifdef TESSALINE_TEST_APPLICATION
    // The tests read and answer Qt's box; the system's has no window on
    // the offscreen platform. The system's box is driven under Wine by
    // tests/windows/.
    tessaline::useQtErrorBoxes();
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
