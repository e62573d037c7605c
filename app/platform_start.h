// SPDX-License-Identifier: MIT
#pragma once

namespace tessaline {

// The start of Qt's platform: the part of making the application object that
// opens the display. Qt answers a start that cannot open one (no DISPLAY, a
// display with no server, a platform plugin that cannot load) with qFatal,
// which aborts and leaves a core after telling the user to reinstall. Between
// these two calls such a start instead says in one line on standard error
// which display was tried and that a graphical session is needed, and ends
// the process with exit code 1. Every other message goes out as before.
//
// beforePlatformStart also prepares what the start reads of the environment
// (the session bus, the runtime folder) and returns argc, to be handed on to
// the application object. afterPlatformStart puts the environment back and
// finds the accessibility bus.
int& beforePlatformStart(int& argc, char** argv);
void afterPlatformStart();

// Whether the toolkit can draw on the screen the window opens on. Qt's
// backing stores need a screen of 15 or more bits a pixel: on an 8-bit one
// every window stays black. There this says so in one line on standard error
// and answers false.
bool screenCanShowTheWindow();

}  // namespace tessaline
