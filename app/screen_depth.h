// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace tessaline {

// Whether the toolkit can draw on the screen the window opens on. Qt's
// backing stores need a screen of 15 or more bits a pixel: on an 8-bit one
// every window stays black. On an X screen whose pixels are indices into a
// colour map (a DirectColor or PseudoColor visual) Qt draws each colour as
// the pixel of that number, so no colour would show as what it is named.
// There this says so in one line on standard error and answers false.
bool screenCanShowTheWindow();

// The class of the screen's visual ("DirectColor", ...) where its pixels go
// through a colour map; empty where they are colours. Per platform.
QString colourMapVisual();

}  // namespace tessaline
