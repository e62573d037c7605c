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
}  // namespace

bool screenCanShowTheWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= kLeastScreenDepth) return true;
    const QString line =
        QCoreApplication::translate("tessaline::PlatformStart",
                                    "the screen has %1 bits a pixel; the picker needs a screen of "
                                    "%2 bits or more (thousands of colours)")
            .arg(screen->depth())
            .arg(kLeastScreenDepth);
    std::fprintf(stderr, "%s: %s\n", kProgram, line.toUtf8().constData());
    return false;
}

}  // namespace tessaline
