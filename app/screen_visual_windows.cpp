// SPDX-License-Identifier: MIT
#include "app/screen_depth.h"

namespace tessaline {

// Windows' screens show colours directly at 15 bits and more.
QString colourMapVisual() {
    return {};
}

}  // namespace tessaline
