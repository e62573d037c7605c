// Entry of the application shell's widget tests: the program's own
// application object, made once, so its event guard and error report are
// the ones under test. The offscreen platform gets two laptop-sized screens
// side by side, so a box can be seen to open on the active window's screen.
#include <gtest/gtest.h>

#include "app/application.h"

int main(int argc, char** argv) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TESSALINE_OFFSCREEN_SCREENS);
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    Application app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
