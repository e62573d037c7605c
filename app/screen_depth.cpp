// SPDX-License-Identifier: MIT
#include "app/screen_depth.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

namespace tessaline {

namespace {
constexpr const char* kProgram = "tessaline-color-picker";
constexpr int kLeastScreenDepth = 15;
}  // namespace

bool screenCanShowTheWindow() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= kLeastScreenDepth) return true;
    std::fprintf(stderr,
                 "%s: the screen has %d bits a pixel; the picker needs a screen of %d bits or "
                 "more (thousands of colours)\n",
                 kProgram, screen->depth(), kLeastScreenDepth);
    return false;
}

}  // namespace tessaline
