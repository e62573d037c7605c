// SPDX-License-Identifier: MIT
#include "app/pick_command.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/application.h"
#include "app/pick_output.h"
#include "app/screen_depth.h"
#include "picker/color_values.h"
#include "ui/pick/screen_picker.h"
#include "ui/setup.h"

namespace tessaline {

namespace {

constexpr const char* kProgram = "tessaline-color-picker";

std::string lostColourLine(const std::string& hex, const QString& reason) {
    return std::string(kProgram) + ": the picked colour " + hex +
           " could not be written to standard output: " + reason.toLocal8Bit().toStdString() + "\n";
}

}  // namespace

std::optional<int> refusePickBeforeStart() {
    if (PickOutput::standardOutputOpen()) return std::nullopt;
    std::fprintf(stderr, "%s: standard output is closed: a picked colour would be lost\n",
                 kProgram);
    return 1;
}

int runPickCommand(Application& app) {
    if (!screenCanShowTheWindow()) return 1;
    // The session's end ends the loop as it ends the window's: the pick is
    // then cancelled, and its grab goes with it.
    // The loupe has the window's look.
    setUpUi();

    int exitCode = 1;
    std::string hex;  // the colour picked, once it is
    ScreenPicker picker;
    PickOutput output;
    QObject::connect(&picker, &ScreenPicker::picked, [&](TColor color) {
        hex = HexValueFromColor(color);
        output.write(hex + "\n");
    });
    QObject::connect(&output, &PickOutput::written, [&exitCode] {
        exitCode = 0;
        QCoreApplication::exit(0);
    });
    // A colour that does not reach the reader is a failed pick, not a
    // picked one: the caller would go on with nothing.
    QObject::connect(&output, &PickOutput::failed, [&hex](const QString& reason) {
        tellOnStandardErrorIfReady(lostColourLine(hex, reason));
        QCoreApplication::exit(1);
    });
    QObject::connect(&picker, &ScreenPicker::cancelled, [] { QCoreApplication::exit(1); });
    QObject::connect(&picker, &ScreenPicker::failed, [](const QString& message) {
        std::fprintf(stderr, "%s: %s\n", kProgram, message.toLocal8Bit().constData());
        QCoreApplication::exit(1);
    });
    picker.start();
    app.exec();
    // The session ended while a reader held the colour back.
    if (output.pending())
        tellOnStandardErrorIfReady(lostColourLine(hex, QStringLiteral("the session ended")));
    return exitCode;
}

}  // namespace tessaline
