// SPDX-License-Identifier: MIT
#include <csignal>

#include "app/application.h"
#include "app/display_failure.h"
#include "app/platform_choice.h"
#include "app/platform_start.h"
#include "app/scale_factor.h"
#include "app/session_bus.h"
#include "app/session_end.h"
#include "app/start.h"

namespace tessaline {

namespace {

// A desktop theme may have Qt load GTK (QT_QPA_PLATFORMTHEME=gtk3), and GTK
// keeps what its widgets remember (the colour chooser's last colour) in
// GSettings, which is the user's dconf database. The program keeps nothing
// between runs, so GTK's settings stay in this process's memory.
void keepToolkitSettingsInMemory() {
    qputenv("GSETTINGS_BACKEND", "memory");
}

}  // namespace

std::unique_ptr<Application> startApplication(int& argc, char** argv) {
    // Standard error may be a pipe whose reader has gone (a launcher that
    // closed it): a warning written there must fail quietly, not end the run.
    std::signal(SIGPIPE, SIG_IGN);
    // Before anything that takes time: a session may end while the display
    // is still being opened.
    const int sessionEndSocket = takeSessionEndSignals();

    // What Qt's start reads: the platform list, the scale factor, the
    // session bus, the temporary folder. The platform is chosen before the object exists
    // because the object loads the one it is told.
    const bool chosenByProgram = !choosePlatform(argc, argv).empty();
    ignoreUnusableScaleFactor();
    keepToolkitSettingsInMemory();
    keepSessionBusOff();
    keepSilentSessionBusOff(sessionEndSocket);
    const RuntimeFolderLeftUnmade runtimeFolder;

    PlatformStartWatch watch(platformTries(argc, argv, chosenByProgram), sessionEndSocket);
    auto app = std::make_unique<Application>(argc, argv);
    watch.finish();

    // Before any window, so that the accessibility bridge finds the bus.
    useAnnouncedAccessibilityBus();
    return app;
}

}  // namespace tessaline
