// SPDX-License-Identifier: MIT
#include <memory>
#include <optional>

#include "app/application.h"
#include "app/command_line.h"
#include "app/console_output.h"
#include "app/start.h"
#include "ui/tfrm_main.h"

int main(int argc, char** argv) {
    // Only a start with arguments may write to the console (their output, a
    // refusal); a plain start of the window leaves the console alone.
    if (argc > 1) tessaline::useStartingConsole();
    const tessaline::CommandLine commandLine(argc, argv);
    if (const std::optional<int> answered = commandLine.answerBeforeStart()) return *answered;
    const std::unique_ptr<tessaline::Application> app = tessaline::startApplication(argc, argv);
    return commandLine.run(*app, [] { return std::make_unique<tessaline::TfrmMain>(); });
}
