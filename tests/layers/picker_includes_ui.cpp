// SPDX-License-Identifier: MIT
// Must not compile: the picker's logic knows nothing of the Qt layer above it.
#include "picker/controls.h"
#include "ui/tfrm_main.h"
