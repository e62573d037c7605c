// SPDX-License-Identifier: MIT
#include <memory>

#include "app/application.h"
#include "app/start.h"
#include "ui/tfrm_main.h"

int main(int argc, char** argv) {
    const std::unique_ptr<tessaline::Application> app = tessaline::startApplication(argc, argv);
    return app->run([] { return std::make_unique<tessaline::TfrmMain>(); });
}
