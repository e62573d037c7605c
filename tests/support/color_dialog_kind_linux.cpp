// SPDX-License-Identifier: MIT
#include "tests/support/window_fixture.h"

namespace tessaline::test {

bool choosesInQtsColorDialog() {
    return true;
}

}  // namespace tessaline::test
