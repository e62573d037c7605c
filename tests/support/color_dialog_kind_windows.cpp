// SPDX-License-Identifier: MIT
#include "tests/support/window_fixture.h"

namespace tessaline::test {

bool choosesInQtsColorDialog() {
    return false;
}

}  // namespace tessaline::test
