// SPDX-License-Identifier: MIT
#include <memory>

#include "app/application.h"
#include "app/pick_command.h"
#include "app/platform_choice.h"
#include "ui/tfrm_main.h"

int main(int argc, char** argv) {
    // Before the application object: it loads the platform it is told.
    tessaline::choosePlatform(argc, argv);
    tessaline::Application app(argc, argv);
    if (tessaline::asksForPick(argc, argv)) return tessaline::runPickCommand();
    return app.run([] { return std::make_unique<tessaline::TfrmMain>(); });
}
