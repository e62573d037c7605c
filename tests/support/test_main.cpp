// SPDX-License-Identifier: MIT
// Entry of every test binary without widgets (the widget tests have
// qt_test_main.cpp): GoogleTest's, in the C locale whatever the language of
// the session that runs the tests.
#include <gtest/gtest.h>

#include "test_locale.h"

int main(int argc, char** argv) {
    tessaline::test::useTheCLocale();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
