// SPDX-License-Identifier: MIT
#include "app/console_output.h"

namespace tessaline {

void useStartingConsole() {
    // A Linux program inherits its terminal, file or pipe as its streams:
    // there is nothing to attach.
}

}  // namespace tessaline
