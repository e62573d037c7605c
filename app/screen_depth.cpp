// SPDX-License-Identifier: MIT
#include "app/screen_depth.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <cstdio>

namespace tessaline {

namespace {
constexpr const char* kProgram = "tessaline-color-picker";
constexpr int kLeastScreenDepth = 15;

void refuse(const QString& line) {
    std::fprintf(stderr, "%s: %s\n", kProgram, line.toUtf8().constData());
}

}  // namespace

// Writes its own refusal to standard error, so a caller only has to stop: runPickCommand returns 1
// on false, before it makes a picker.
bool screenCanShowTheWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The limit itself passes: 15 bits go on, 8 are refused. With no primary screen there is no
    // depth to judge, and the check is skipped.
    if (screen != nullptr && screen->depth() < kLeastScreenDepth) {
        refuse(QCoreApplication::translate("tessaline::PlatformStart",
                                           "the screen has %1 bits a pixel; the picker needs a "
                                           "screen of %2 bits or more (thousands of colours)")
                   .arg(screen->depth())
                   .arg(kLeastScreenDepth));
        return false;
    }
    // Depth alone does not settle it: a 24-bit DirectColor screen passes the test above, yet its
    // pixels still go through a colour map.
    const QString mapped = colourMapVisual();
    if (!mapped.isEmpty()) {
        refuse(QCoreApplication::translate("tessaline::PlatformStart",
                                           "the screen's pixels go through a colour map (its "
                                           "visual is %1); the picker needs a TrueColor screen")
                   .arg(mapped));
        return false;
    }
    return true;
}

}  // namespace tessaline
