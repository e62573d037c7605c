// SPDX-License-Identifier: MIT
#include "test_locale.h"

namespace tessaline::test {

// Windows takes the language from the user's settings, not from the
// environment; under Wine those come from the Unix locale that the test
// runner (wine-run) pins.
void useTheCLocale() {}

}  // namespace tessaline::test
