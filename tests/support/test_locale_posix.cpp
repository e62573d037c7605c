// SPDX-License-Identifier: MIT
#include <cstdlib>

#include "test_locale.h"

namespace tessaline::test {

// LC_ALL comes before LC_MESSAGES and LANG for the C library and for Qt;
// Qt also takes its languages from LANGUAGE, even under LC_ALL=C.
void useTheCLocale() {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    ::unsetenv("LANGUAGE");
}

}  // namespace tessaline::test
