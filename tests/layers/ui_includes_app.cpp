// SPDX-License-Identifier: MIT
// Must not compile: the window knows nothing of the application shell above it.
#include "app/application.h"
#include "ui/tfrm_main.h"
