// SPDX-License-Identifier: MIT
#include "app/pick_command.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

#include "app/application.h"
#include "app/screen_depth.h"
#include "picker/color_values.h"
#include "ui/pick/screen_picker.h"
#include "ui/setup.h"

namespace tessaline {

int runPickCommand(Application& app) {
    if (!screenCanShowTheWindow()) return 1;
    // The session's end ends the loop as it ends the window's: the pick is
    // then cancelled, and its grab goes with it.
    // The loupe has the window's look.
    setUpUi();

    int exitCode = 1;
    ScreenPicker picker;
    QObject::connect(&picker, &ScreenPicker::picked, [&exitCode](TColor color) {
        std::printf("%s\n", HexValueFromColor(color).c_str());
        std::fflush(stdout);
        exitCode = 0;
        QCoreApplication::exit(0);
    });
    QObject::connect(&picker, &ScreenPicker::cancelled, [] { QCoreApplication::exit(1); });
    QObject::connect(&picker, &ScreenPicker::failed, [](const QString& message) {
        std::fprintf(stderr, "tessaline-color-picker: %s\n", message.toLocal8Bit().constData());
        QCoreApplication::exit(1);
    });
    picker.start();
    app.exec();
    return exitCode;
}

}  // namespace tessaline
